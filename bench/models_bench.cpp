#include "tests/models/model_support.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

// The propagation models against their plain versions, on profiles of 100 km at steps of 100 m. The counter "speedup"
// should reach 4 for the field-strength models and 10 for line of sight.
namespace kv::test {
namespace {

constexpr int SampleCount = 1000;
constexpr int PathCount = 16;

using Landscape = Heights (*)(int count, int path);

/// The processor time in seconds that the model takes for every sample of the profiles.
double Calculate(const ModelPlugin& model, const std::vector<Heights>& profiles, const std::vector<int>& codes)
{
    const std::clock_t start = std::clock();
    for (const Heights& heights : profiles) {
        GiveProfile(model, heights, codes);
        for (int i = 1; i < SampleCount; ++i)
            benchmark::DoNotOptimize(model.CalcPt(i));
    }
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

void Model(benchmark::State& state, const char* name, Landscape landscape, int options = DefaultModelOptions)
{
    const ModelPlugin fast = LoadModel(name);
    const ModelPlugin plain = LoadPlainModel(name);
    if (!Prepare(fast, {.Options = options}) || !Prepare(plain, {.Options = options})) {
        state.SkipWithError("the model has no curves");
        return;
    }
    std::vector<Heights> profiles(PathCount);
    std::ranges::generate(profiles, [&, path = 0]() mutable { return landscape(SampleCount, path++); });
    const std::vector<int> codes = MixedClutter(SampleCount);

    // The two take turns, so that a change in the machine's load meets both alike.
    double fastSeconds = 0;
    double plainSeconds = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        fastSeconds += Calculate(fast, profiles, codes);
        plainSeconds += Calculate(plain, profiles, codes);
    }
    const double samples = static_cast<double>(state.iterations()) * PathCount * (SampleCount - 1);
    state.counters["ns_per_sample"] = 1e9 * fastSeconds / samples;
    state.counters["speedup"] = plainSeconds / fastSeconds;
}

constexpr int AllOptions = OptionIrregularity | OptionProfileHeight | OptionReceiverTerrain | OptionKnifeEdge;

BENCHMARK_CAPTURE(Model, Hata_Mountains, "kvhata", Mountains);
BENCHMARK_CAPTURE(Model, Hata_Lowland, "kvhata", Lowland);
BENCHMARK_CAPTURE(Model, Hata_AllOptions, "kvhata", Mountains, AllOptions);
BENCHMARK_CAPTURE(Model, P1546_Mountains, "kvp1546", Mountains);
BENCHMARK_CAPTURE(Model, P1546_Lowland, "kvp1546", Lowland);
BENCHMARK_CAPTURE(Model, P370_Mountains, "kvp370", Mountains);
BENCHMARK_CAPTURE(Model, P370_Lowland, "kvp370", Lowland);
BENCHMARK_CAPTURE(Model, P370_AllOptions, "kvp370", Mountains, AllOptions);
BENCHMARK_CAPTURE(Model, P370_Irregularity, "kvp370", Mountains, OptionIrregularity);
BENCHMARK_CAPTURE(Model, Sight_Mountains, "kvsight", Mountains);
BENCHMARK_CAPTURE(Model, Sight_Lowland, "kvsight", Lowland);

} // namespace
} // namespace kv::test
