#include "korvane/core/environ/model_loading.h"
#include "korvane/core/maps/loaded_map.h"
#include "korvane/core/project/project.h"

#include <algorithm>

namespace kv {
namespace {

constexpr float LongestPathKm = 1000;
constexpr float FixedLinkTimePercentage = 50;

/// What the receiving end contributes to a prediction.
struct FarEnd {
    float Height;
    std::string_view Method;
    float TimePercentage;
};

std::optional<FarEnd> FindFarEnd(const TProject& project, int farBaseIndex, int receiverIndex)
{
    if (const TBaseStation* station = project.BaseAt(farBaseIndex))
        return FarEnd{station->H, project.Method, FixedLinkTimePercentage};
    const TReceiver* receiver = project.ReceiverAt(receiverIndex);
    if (farBaseIndex >= 0 || receiver == nullptr)
        return std::nullopt;
    return FarEnd{receiver->H, receiver->Method, receiver->Prob};
}

std::vector<float> CalculateProfile(const ModelPlugin& model, std::span<const float> heights,
                                    std::span<const int> codes)
{
    // A clutter file may end before the elevation file does; the model reads a code for every height.
    std::vector<int> allCodes(codes.begin(), codes.end());
    allCodes.resize(heights.size());

    const int count = static_cast<int>(heights.size());
    std::vector<float> results(count);
    model.SetProfile(count, heights.data(), codes.empty() ? nullptr : allCodes.data());
    model.CalcProfile(1, count, results.data());
    results.front() = NearRangeValue;
    return results;
}

} // namespace

std::optional<std::vector<float>> TProject::PredictProfile(const LoadedMap& map, std::span<const float> heights,
                                                           std::span<const int> codes, int baseIndex, int farBaseIndex,
                                                           int receiverIndex) const
{
    const TBaseStation* station = BaseAt(baseIndex);
    const std::optional<FarEnd> farEnd = FindFarEnd(*this, farBaseIndex, receiverIndex);
    const std::span<const float> known(heights.begin(), std::ranges::find(heights, map.LoadedMapHeader.nodata));
    if (station == nullptr || station->H <= 0 || !farEnd || farEnd->Height <= 0 || known.empty())
        return std::nullopt;

    const std::optional<ModelPlugin> model = LoadModelPlugin(env_, farEnd->Method);
    if (!model)
        return std::nullopt;

    std::optional<std::vector<float>> results;
    model->SetGlobalData(F, map.LoadedMapHeader.resolution, LongestPathKm);
    if (model->SetTxRx(station->H, farEnd->Height, station->TxPol, farEnd->TimePercentage, DefaultModelOptions) != 0)
        results = CalculateProfile(*model, known, codes);
    model->Cleanup();
    return results;
}

} // namespace kv
