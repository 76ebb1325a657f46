// Whole tasks of 100 km around the middle of a map, as the user waits for them. The map is generated, or the one whose
// path without extension KV_BENCH_MAP gives.

#include "platform/number_text.h"
#include "tests/calculator/task_runs.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace kv::test {
namespace {

enum class Calculator { Console, Window, Plain };

fs::path MapIn(const TempDir& dir)
{
    if (const char* given = std::getenv("KV_BENCH_MAP"))
        return fs::absolute(given);
    WriteTestMap(dir / "map", TestMapHeader(2100, 2100), MountainHeight,
                 [](int col, int row) { return (col / 16 + row / 16) % 8 * 0x12; });
    return dir / "map";
}

void Sweep(benchmark::State& state, const char* method, Calculator calculator)
{
    static const TempDir dir;
    static const fs::path map = MapIn(dir);
    static const fs::path plain = InstallPlainCalculator(dir);
    const MapHeader grid = ReadMapHeader(InputFile::Open(map.string() + ".elv").value()).value();
    const fs::path tasks = dir.Write(
        "tasks",
        Format("[CONFIG]\nMap=%s\n[TASK1]\nName=Tower\nMETHOD=%s\nX=%f\nY=%f\nHb=50\nO=%s/result.kvo\n", map.c_str(),
               method, grid.X0 + grid.dX * grid.cols / 2, grid.Y0 + grid.dY * grid.rows / 2, dir.Path().c_str()));

    ProcessOptions options{plain.parent_path()};
    if (calculator == Calculator::Window)
        options.Environment["QT_QPA_PLATFORM"] = "offscreen";
    for ([[maybe_unused]] const auto run : state) {
        const ProcessResult result =
            RunProcess({calculator == Calculator::Plain ? plain : StagedLib("kvprop"), tasks}, options);
        if (result.ExitCode != 0)
            state.SkipWithError(result.Errors.c_str());
    }
}

const bool registered = [] {
    for (const char* method : {"kvhata", "ITU-R 1546", "ITU-R 370", "KVSIGHT"}) {
        for (const auto& [name, calculator] :
             {std::pair("console", Calculator::Console), {"window", Calculator::Window}, {"plain", Calculator::Plain}})
            benchmark::RegisterBenchmark(Format("Sweep/%s/%s", method, name).c_str(), Sweep, method, calculator)
                ->UseRealTime()
                ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace
} // namespace kv::test
