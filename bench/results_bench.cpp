#include "models/model_exports.h"
#include "platform/number_text.h"
#include "tests/korvane/core/results/plain_results.h"

#include <benchmark/benchmark.h>

#include <cmath>

// The conversion of one result of 100 km around a station on a 100 m grid: 3.1 million cells with a value.
namespace kv::test {
namespace {

constexpr int RangeCells = 1000;

struct WideResult : SmallProject {
    explicit WideResult(const char* antenna) : SmallProject(TestMapHeader(2 * RangeCells + 1, 2 * RangeCells + 1))
    {
        const TReceiver& receiver = Project().NewReceiverClass("Mobile", 2.5, 3);
        TBaseStation& station = Station("Tower", RangeCells, RangeCells);
        station.Antenna = antenna;
        station.A = 30;
        WriteResult(*this, station, receiver, ResultHeader(*this, station, receiver), [](int col, int row) {
            const bool inRange = std::hypot(col - RangeCells, row - RangeCells) <= RangeCells;
            return inRange ? MountainHeight(col, row) / 20 : NoValue;
        });
    }

    ResultRequest Request() const { return {Project(), 0, 0, LinkDirection::StationTransmits}; }
    Raster Plain() const { return PlainFieldResult(Request(), Env, Map); }
    Raster Apply() { return ApplyFieldResult(Request(), Env, Map).value(); }
};

void PlainFormula(benchmark::State& state)
{
    const WideResult result("Yagi.ant");
    for ([[maybe_unused]] const auto round : state)
        benchmark::DoNotOptimize(result.Plain());
}

void ReadResult(benchmark::State& state, const char* antenna)
{
    WideResult result(antenna);
    for ([[maybe_unused]] const auto round : state)
        benchmark::DoNotOptimize(result.Apply());
    state.SetLabel(Format("%.5f %% of the cells as by the plain formula",
                          100 * ShareOfEqualCells(result.Apply(), result.Plain())));
}

BENCHMARK(PlainFormula)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadResult, Directional, "Yagi.ant")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadResult, Omnidirectional, "Omni.ant")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kv::test
