#include "models/frame/model.h"
#include "models/link/vector_scan.h"

#include <algorithm>
#include <cmath>
#include <vector>

// The clearance of the first Fresnel zone: 100 % when the terrain stays out of it, 50 % when the terrain touches the
// sight line, and 0 % when it fills the zone.
//
// Seen from the transmitting antenna, let sample k rise by e[k] per sample and the sight line to sample n by s. The
// terrain then stands k (e[k] - s) above the line, where the zone's radius is sqrt(wavelength step k (n - k) / n). In
// radii that is
//
//     (e[k] - s) sqrt(k / (n - k)) / sqrt(wavelength step / n).
//
// The part before the last division is called the intrusion here. Its e[k] does not depend on the receiver and its
// root grows with k, so the largest e[k] of a stretch limits the intrusion of all the samples in it.
namespace kv {
namespace {

constexpr int StretchLength = 32;

class SightModel final : public Model {
public:
    SightModel(const Link& link, const TerrainProfile& profile) : link_(link), profile_(profile) {}

    void Tabulate(int sampleCount) override;
    void AnalyseProfile() override;
    double CalcPt(int i) override;

private:
    struct SightLine {
        int N;      ///< The receiver's sample.
        float Rise; ///< In metres per sample.

        /// The sample next to the receiver is skipped: the terminal stands on it, so it cannot be an obstacle.
        int End() const { return N - 1; }
    };

    static int FirstOf(int stretch) { return 1 + stretch * StretchLength; }
    static int StretchesBefore(int end) { return (end - 1 + StretchLength - 1) / StretchLength; }

    float FresnelClearance(const SightLine& line);
    float IntrusionLimit(const SightLine& line, int stretch) const;
    float DeepestIntrusion(const SightLine& line, int stretch, float least) const;

    const Link& link_;
    const TerrainProfile& profile_;
    std::vector<float> roots_;
    CountdownTable inverseRoots_;
    std::vector<float> rises_;        ///< e[k].
    std::vector<float> stretchRises_; ///< The largest e[k] of each stretch.
    int worstStretch_ = 0;            ///< Where the previous receiver had its worst obstacle.
};

void SightModel::Tabulate(int sampleCount)
{
    roots_.resize(sampleCount);
    for (int k = 0; k < sampleCount; ++k)
        roots_[k] = std::sqrt(static_cast<float>(k));
    inverseRoots_ = CountdownTable(sampleCount, [](int samples) { return 1 / std::sqrt(samples); });
}

void SightModel::AnalyseProfile()
{
    const std::span<const float> heights = profile_.Corrected();
    const int count = profile_.Size();
    const float top = link_.Tx.Top();
    rises_.resize(count);
    for (int k = 1; k < count; ++k)
        rises_[k] = (heights[k] - top) / static_cast<float>(k);

    stretchRises_.clear();
    for (int first = FirstOf(0); first < count; first += StretchLength) {
        const auto itself = [](auto rise) { return rise; };
        stretchRises_.push_back(
            MaxOfTerms(std::min(StretchLength, count - first), rises_[first], itself, &rises_[first]));
    }
}

double SightModel::CalcPt(int i)
{
    if (i <= 2)
        return 100;
    const float rxTop = profile_.Corrected()[i] + link_.Rx.Height;
    return std::trunc(FresnelClearance({.N = i, .Rise = (rxTop - link_.Tx.Top()) / static_cast<float>(i)}));
}

float SightModel::FresnelClearance(const SightLine& line)
{
    const auto radius = static_cast<float>(std::sqrt(link_.Frequency.Wavelength() * profile_.Step() / line.N));
    const int stretchCount = StretchesBefore(line.End());

    // Neighbouring receivers mostly share their worst obstacle. Starting there lets the scan skip nearly all the rest.
    const int likeliest = std::min(worstStretch_, stretchCount - 1);
    float deepest = DeepestIntrusion(line, likeliest, -radius);
    for (int stretch = stretchCount - 1; stretch >= 0 && deepest < radius; --stretch) {
        if (stretch == likeliest || IntrusionLimit(line, stretch) <= deepest)
            continue;
        const float intrusion = DeepestIntrusion(line, stretch, deepest);
        if (intrusion > deepest) {
            deepest = intrusion;
            worstStretch_ = stretch;
        }
    }
    return std::max(50 - 50 * (deepest / radius), 0.0F);
}

float SightModel::IntrusionLimit(const SightLine& line, int stretch) const
{
    const float excess = stretchRises_[stretch] - line.Rise;
    const int k = excess < 0 ? FirstOf(stretch) : std::min(FirstOf(stretch + 1), line.End()) - 1;
    return excess * roots_[k] * *inverseRoots_.From(line.N - k);
}

float SightModel::DeepestIntrusion(const SightLine& line, int stretch, float least) const
{
    const int first = FirstOf(stretch);
    const auto intrusion = [sightRise = line.Rise](auto rise, auto rootFromTx, auto inverseRootToRx) {
        return (rise - sightRise) * rootFromTx * inverseRootToRx;
    };
    return MaxOfTerms(std::min(StretchLength, line.End() - first), least, intrusion, &rises_[first], &roots_[first],
                      inverseRoots_.From(line.N - first));
}

} // namespace

std::unique_ptr<Model> MakeModel(Link& link, const TerrainProfile& profile)
{
    return std::make_unique<SightModel>(link, profile);
}

FrequencyRange UsableFrequencies()
{
    return {30, 300000};
}

} // namespace kv
