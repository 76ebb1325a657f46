#include "maplib/kvmaps.h"
#include "models/frame/model.h"
#include "models/frame/terrain_options.h"
#include "models/kvp370/curves.h"
#include "models/link/irregularity.h"

#include <algorithm>
#include <array>
#include <vector>

// Recommendation ITU-R P.370: VHF and UHF broadcasting over land, 30 to 1000 MHz.
namespace kv {
namespace {

using p370::Curves;

constexpr int DefaultOptions = OptionProfileHeight | OptionReceiverTerrain;

// The delta-h correction in dB by distance: for 50 to 100 m, and for more than 200 m.
constexpr std::array<double, 9> DeltaHDistancesKm{10, 20, 30, 50, 80, 100, 150, 300, 500};
constexpr std::array<double, 9> HillyCorrections{-10, -6, -3, 0, 4, 7, 10, 20, 28};
constexpr std::array<double, 9> MountainCorrections{-5, -3, -2, 0, 2, 3.5, 5, 10, 13};

struct DistanceTerms {
    Curves::Distance OnCurves;
    double FreeSpaceField;
    double HillyCorrection;
    double MountainCorrection;
};

/// Positive where the field is weaker.
double DeltaHCorrection(const DistanceTerms& distance, double deltaH)
{
    if (deltaH <= 50)
        return distance.HillyCorrection * std::max(0.0, deltaH - 10) / 40;
    const double mountainShare = std::clamp((deltaH - 100) / 100, 0.0, 1.0);
    return distance.HillyCorrection + (distance.MountainCorrection - distance.HillyCorrection) * mountainShare;
}

/// The gain over the 10 m for which the curves are drawn.
double ReceiverHeightGain(const Receiver& rx, int areaClass)
{
    constexpr std::array<double, UrbanHigh + 1> DbPerDoubling{6, 4, 6, 8, 8};
    return DbPerDoubling[areaClass] / 3 * ToDecibels(rx.Height / 10.0);
}

class P370Model final : public Model {
public:
    P370Model(Link& link, const TerrainProfile& profile, Curves curves, std::optional<Curves> floor);

    void Tabulate(int sampleCount) override;
    void AnalyseProfile() override;
    double CalcPt(int i) override;

private:
    double CurveField(const DistanceTerms& distance, int i, float effectiveHeight);

    const Link& link_;
    const TerrainProfile& profile_;
    TerrainOptions options_;
    Curves curves_;
    std::optional<Curves> floor_; ///< For 10 % of time: the curves for 50 %, whose field it is never weaker than.
    std::array<double, UrbanHigh + 1> heightGain_{}; ///< By AreaClass.
    std::vector<DistanceTerms> distances_;
    std::vector<Curves::Distance> floorDistances_;
    double deltaH_ = 0;
    float lastHeight_ = 0; ///< Most samples of a profile share one effective height, which is never 0.
    Curves::Height height_;
    Curves::Height floorHeight_;
};

P370Model::P370Model(Link& link, const TerrainProfile& profile, Curves curves, std::optional<Curves> floor)
    : link_(link), profile_(profile), options_(link, profile, link.OptionsOr(DefaultOptions)),
      curves_(std::move(curves)), floor_(std::move(floor))
{
    for (int area = OpenArea; area <= UrbanHigh; ++area)
        heightGain_[area] = ReceiverHeightGain(link.Rx, area);
}

void P370Model::Tabulate(int sampleCount)
{
    options_.Tabulate(sampleCount);
    distances_.resize(sampleCount);
    floorDistances_.resize(floor_ ? sampleCount : 0);
    for (int i = profile_.SamplesWithin(NearZone); i < sampleCount; ++i) {
        const double km = profile_.Distance(i) / MetresPerKm;
        const Bracket band = FindBracket(DeltaHDistancesKm, km);
        distances_[i] = {
            .OnCurves = curves_.AtDistance(km),
            .FreeSpaceField = FreeSpaceField(link_.Tx.Power, profile_.Distance(i)),
            .HillyCorrection = band.Interpolate(HillyCorrections),
            .MountainCorrection = band.Interpolate(MountainCorrections),
        };
        if (floor_)
            floorDistances_[i] = floor_->AtDistance(km);
    }
}

void P370Model::AnalyseProfile()
{
    options_.AnalyseProfile();
    if (options_.Has(OptionIrregularity))
        deltaH_ = TerrainIrregularity(profile_);
}

double P370Model::CalcPt(int i)
{
    if (profile_.Distance(i) <= NearZone)
        return NearRangeValue;

    const DistanceTerms& distance = distances_[i];
    const char code = profile_.Code(i);
    double field = CurveField(distance, i, options_.EffectiveHeight(i)) + heightGain_[Classify(code)];
    field -= options_.ReceiverSideLoss(i);
    if (options_.Has(OptionIrregularity))
        field -= DeltaHCorrection(distance, deltaH_);
    if (Forest(code))
        field -= ForestLossDb;
    return std::max<double>(std::min(field, distance.FreeSpaceField), LowestValue);
}

double P370Model::CurveField(const DistanceTerms& distance, int i, float effectiveHeight)
{
    if (effectiveHeight != lastHeight_) {
        lastHeight_ = effectiveHeight;
        height_ = curves_.AtHeight(effectiveHeight);
        if (floor_)
            floorHeight_ = height_.IsLow ? floor_->AtHeight(effectiveHeight) : height_; // The same heights have curves.
    }
    double field = Curves::InterpolateCurves(height_, distance.OnCurves);
    // Above the highest curve the two time percentages extrapolate apart, and below the lowest each shifts its curve by
    // its own horizon: there the 10 % field could come out weaker.
    if (floor_)
        field = std::max(field, Curves::InterpolateCurves(floorHeight_, floorDistances_[i]));
    return field - CurvePowerExcessDb;
}

} // namespace

std::unique_ptr<Model> MakeModel(Link& link, const TerrainProfile& profile)
{
    std::optional<Curves> curves = Curves::LoadCurveResources(link.Frequency.Mhz(), link.TimePercent);
    if (!curves)
        return nullptr;
    std::optional<Curves> floor;
    if (link.TimePercent == 10)
        floor = Curves::LoadCurveResources(link.Frequency.Mhz(), 50);
    return std::make_unique<P370Model>(link, profile, std::move(*curves), std::move(floor));
}

FrequencyRange UsableFrequencies()
{
    return {30, 1000};
}

} // namespace kv
