// What a network of many stations costs: kvprop through many tasks, and the removal of a receiver class or a station
// in the main window. Each figure is also given per task or station, which stays flat for as long as the work grows
// linearly.

#include "bench/large_project.h"
#include "bench/offscreen_application.h"
#include "platform/number_text.h"
#include "tests/calculator/task_runs.h"

#include <benchmark/benchmark.h>

namespace kv::test {
namespace {

constexpr int MapCells = 1000;

/// Tasks of kvhata out to 1 km, from stations spread over a map of 100 km, with their results in one folder.
fs::path WriteTasks(const TempDir& dir, int tasks)
{
    constexpr int Spread = 90;
    constexpr double CellsApart = 10.5;
    std::string text = Format("[CONFIG]\nMap=%s\nMAXRANGE=1\nTasks=%d\n", (dir / "map").c_str(), tasks);
    const MapHeader map = TestMapHeader(MapCells, MapCells);
    for (int task = 1; task <= tasks; ++task) {
        const int place = task - 1;
        text +=
            Format("[TASK%d]\nName=Station %d\nMETHOD=kvhata\nX=%.1f\nY=%.1f\nHb=30\nHm=1.5\nO=%s/r%d.kvo\n", task,
                   task, map.X0 + map.dX * (20 + CellsApart * (place % Spread)),
                   map.Y0 + map.dY * (20 + CellsApart * (place / Spread % Spread)), (dir / "results").c_str(), task);
    }
    return dir.Write("tasks.dat", text);
}

struct MapFolder {
    MapFolder() { WriteTestMap(Dir / "map", TestMapHeader(MapCells, MapCells), MountainHeight); }

    TempDir Dir;
};

/// From an empty result folder, as on the first F9 of a network.
void Calculate(benchmark::State& state)
{
    static const MapFolder folder;
    const TempDir& dir = folder.Dir;
    const auto tasks = static_cast<int>(state.range(0));
    const fs::path taskFile = WriteTasks(dir, tasks);
    for ([[maybe_unused]] const auto run : state) {
        state.PauseTiming();
        fs::remove_all(dir / "results");
        fs::create_directory(dir / "results");
        state.ResumeTiming();
        const ProcessResult result = RunProcess({StagedLib("kvprop"), taskFile}, {});
        if (result.ExitCode != 0)
            state.SkipWithError(result.Errors.c_str());
    }
    state.counters["per_task"] =
        benchmark::Counter(tasks, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

/// Each removal starts from the project as it was made, just opened.
void Remove(benchmark::State& state, Clock::duration (LargeProject::*removal)(int), int place)
{
    const OffscreenApplication application;
    const auto stations = static_cast<int>(state.range(0));
    LargeProject project(stations);
    for ([[maybe_unused]] const auto run : state) {
        project.Restore();
        project.Open(true);
        state.SetIterationTime(std::chrono::duration<double>((project.*removal)(place)).count());
    }
    state.counters["per_station"] =
        benchmark::Counter(stations, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

/// The first class, whose results were never made, while the folder holds those of the last.
void RemoveReceiverClass(benchmark::State& state)
{
    Remove(state, &LargeProject::RemoveReceiverClass, 0);
}

void RemoveStation(benchmark::State& state)
{
    Remove(state, &LargeProject::RemoveStation, static_cast<int>(state.range(0) / 2));
}

BENCHMARK(Calculate)->ArgName("tasks")->Arg(1000)->Arg(4000)->Arg(8000)->Iterations(3)->UseRealTime()->Unit(
    benchmark::kMillisecond);

void Stations(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgName("stations")->Arg(1000)->Arg(4000)->Arg(20000);
    benchmark->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
}
BENCHMARK(RemoveReceiverClass)->Apply(Stations);
BENCHMARK(RemoveStation)->Apply(Stations);

} // namespace
} // namespace kv::test
