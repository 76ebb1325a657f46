#include "bench/large_project.h"
#include "bench/offscreen_application.h"

#include <QDialog>
#include <benchmark/benchmark.h>

#include <functional>

// Opening a large project in the main window, and what the user then does with its stations. Each figure is also given
// per station, which stays flat for as long as every step grows linearly.
namespace kv::test {
namespace {

/// Times a step with the large project, and with the single station, which gives the time that the other stations add
/// to it. Both figures are given per station.
void Measure(benchmark::State& state, const std::function<Clock::duration(LargeProject&, bool large)>& step)
{
    const OffscreenApplication application;
    const auto stations = static_cast<double>(state.range(0));
    LargeProject project(static_cast<int>(state.range(0)));
    double added = 0;
    for ([[maybe_unused]] const auto run : state) {
        const double single = std::chrono::duration<double>(step(project, false)).count();
        const double large = std::chrono::duration<double>(step(project, true)).count();
        state.SetIterationTime(large);
        added += large - single;
    }
    state.counters["per_station"] =
        benchmark::Counter(stations, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["us_per_added_station"] =
        benchmark::Counter(1e6 * added / (stations - 1), benchmark::Counter::kAvgIterations);
}

/// A step that follows the opening of the project.
Clock::duration AfterOpening(LargeProject& project, bool large, const std::function<void()>& step)
{
    project.Open(large);
    const Clock::time_point start = Clock::now();
    step();
    return Clock::now() - start;
}

void OpenProject(benchmark::State& state)
{
    Measure(state, [](LargeProject& project, bool large) { return project.Open(large); });
}

void ImportOldProject(benchmark::State& state)
{
    Measure(state, [](LargeProject& project, bool large) { return project.Open(large, ".kvn"); });
}

/// The calculation dialog (F9) and the result-selection dialog of the field-strength display (Ctrl+F), each shown and
/// cancelled.
void ShowStationDialogs(benchmark::State& state)
{
    Measure(state, [](LargeProject& project, bool large) {
        return AfterOpening(project, large, [&project] {
            project.ShowAndCancel("actRunCalculations");
            project.ShowAndCancel("actField");
        });
    });
}

/// Each saves the project and lists the stations anew.
void AddAndRemoveStation(benchmark::State& state)
{
    Measure(state, [](LargeProject& project, bool large) {
        return AfterOpening(project, large, [&project] { project.AddAndRemoveStation(); });
    });
}

void Sizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgName("stations")->Arg(1000)->Arg(5000)->Arg(20000);
    benchmark->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
}
BENCHMARK(OpenProject)->Apply(Sizes);
BENCHMARK(ImportOldProject)->Apply(Sizes);
BENCHMARK(ShowStationDialogs)->Apply(Sizes);
BENCHMARK(AddAndRemoveStation)->Apply(Sizes);

} // namespace
} // namespace kv::test
