#include "maplib/kvmaps.h"
#include "models/frame/model.h"
#include "models/frame/terrain_options.h"
#include "models/kvhata/hata_formulas.h"
#include "models/link/irregularity.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

// Hata's formulas for land mobile radio, extended beyond 20 km as in Recommendation ITU-R P.529.
namespace kv {
namespace {

constexpr double ExtensionStartKm = 20;

struct DistanceTerms {
    double FreeSpaceLoss;
    double LogKm;
    double LnLogKm;
    double Extension; ///< log(d / 20 km) to the power of 0.8, and 0 up to that distance.
};

class HataModel final : public Model {
public:
    HataModel(Link& link, const TerrainProfile& profile);

    void Tabulate(int sampleCount) override;
    void AnalyseProfile() override;
    double CalcPt(int i) override;

private:
    double HataLoss(const DistanceTerms& distance, float effectiveHeight, int areaClass);

    const Link& link_;
    const TerrainProfile& profile_;
    TerrainOptions options_;
    TerrainIrregularityHistogram irregularity_;
    double losslessField_;
    std::array<double, UrbanHigh + 1> fixedLoss_{}; ///< By AreaClass: the terms of frequency and receiving antenna.
    std::vector<DistanceTerms> distances_;
    float lastHeight_ = 1; ///< Most samples of a profile share one effective height, and so its logarithm.
    double logHeight_ = 0;
};

HataModel::HataModel(Link& link, const TerrainProfile& profile)
    : link_(link), profile_(profile), options_(link, profile, link.OptionsOr(OptionReceiverTerrain)),
      irregularity_(profile), losslessField_(link.Frequency.PowerToField(LinkBudget(link.Tx, link.Rx, 0)))
{
    const FrequencyTerms& frequency = link.Frequency;
    for (int area = OpenArea; area <= UrbanHigh; ++area) {
        fixedLoss_[area] = 69.55 + 26.16 * frequency.LogMhz() -
                           MobileHeightCorrection(frequency, link.Rx.Height, area) - AreaCorrection(frequency, area);
    }
}

void HataModel::Tabulate(int sampleCount)
{
    options_.Tabulate(sampleCount);
    distances_.resize(sampleCount);
    for (int i = profile_.SamplesWithin(NearZone); i < sampleCount; ++i) {
        const double km = profile_.Distance(i) / MetresPerKm;
        distances_[i] = {
            .FreeSpaceLoss = link_.Frequency.FreeSpaceLoss(profile_.Distance(i)),
            .LogKm = Log10(km),
            .LnLogKm = std::log(Log10(km)),
            .Extension = km > ExtensionStartKm ? std::pow(Log10(km / ExtensionStartKm), 0.8) : 0,
        };
    }
}

void HataModel::AnalyseProfile()
{
    options_.AnalyseProfile();
    irregularity_.Reset();
}

double HataModel::CalcPt(int i)
{
    if (profile_.Distance(i) <= NearZone)
        return NearZoneField(link_.Tx, profile_.Distance(i));

    const DistanceTerms& distance = distances_[i];
    const char code = profile_.Code(i);
    double loss = HataLoss(distance, options_.EffectiveHeight(i), Classify(code)) + options_.ReceiverSideLoss(i);
    if (options_.Has(OptionIrregularity))
        loss += TerrainCorrection(irregularity_.At(i), link_.Frequency.Mhz());
    if (Forest(code))
        loss += ForestLossDb;
    return std::max<double>(losslessField_ - std::max(loss, distance.FreeSpaceLoss), LowestValue);
}

double HataModel::HataLoss(const DistanceTerms& distance, float effectiveHeight, int areaClass)
{
    if (effectiveHeight != lastHeight_) {
        lastHeight_ = effectiveHeight;
        logHeight_ = Log10(effectiveHeight);
    }
    const double lossAt1Km = fixedLoss_[areaClass] - 13.82 * logHeight_;
    const double lossPerDecade = 44.9 - 6.55 * logHeight_;
    if (distance.Extension == 0)
        return lossAt1Km + lossPerDecade * distance.LogKm;

    const double exponent =
        1 + (0.14 + 0.000187 * link_.Frequency.Mhz() + 0.00107 * effectiveHeight) * distance.Extension;
    return lossAt1Km + lossPerDecade * std::exp(exponent * distance.LnLogKm);
}

} // namespace

std::unique_ptr<Model> MakeModel(Link& link, const TerrainProfile& profile)
{
    return std::make_unique<HataModel>(link, profile);
}

FrequencyRange UsableFrequencies()
{
    return {150, 1800};
}

} // namespace kv
