#include "models/link/horizons.h"

namespace kv {

void TransmitterHorizon::Scan(const TerrainProfile& profile, int count, float top, float least)
{
    const std::span<const float> heights = profile.Corrected();
    steepest_.resize(std::max(count, 1));
    float steepest = least;
    steepest_[0] = steepest;
    for (int k = 1; k < count; ++k) {
        steepest = std::max(steepest, (heights[k] - top) / static_cast<float>(profile.Distance(k)));
        steepest_[k] = steepest;
    }
}

void ReceiverHorizon::Tabulate(int sampleCount)
{
    inverseDistances_ = CountdownTable(sampleCount, [this](int samples) { return 1 / profile_.Distance(samples); });
}

std::optional<KnifeEdge> CrossHorizons(const FrequencyTerms& frequency, double distance, double txTop, double txSlope,
                                       double rxTop, double rxSlope)
{
    if (txSlope + rxSlope <= 0)
        return std::nullopt;
    const double d1 = (rxTop - txTop + rxSlope * distance) / (txSlope + rxSlope);
    const double d2 = distance - d1;
    if (d1 <= 0 || d2 <= 0)
        return std::nullopt;
    const double height = ((txTop - rxTop) / distance + txSlope) * d1;
    if (height < 0 && -height >= 0.5 * frequency.FresnelRadius(d1, d2))
        return std::nullopt;
    return KnifeEdge{d1, d2, height};
}

} // namespace kv
