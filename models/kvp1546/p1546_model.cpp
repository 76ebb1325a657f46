#include "maplib/kvmaps.h"
#include "models/frame/model.h"
#include "models/kvp1546/corrections.h"
#include "models/kvp1546/curves.h"
#include "models/link/horizons.h"

#include <algorithm>
#include <cmath>
#include <vector>

// Recommendation ITU-R P.1546: point-to-area prediction over land, 30 to 3000 MHz.
namespace kv {
namespace {

using p1546::Curves;

constexpr EHRange AveragedRange;

// The Recommendation does not apply to effective heights from here on, in metres.
constexpr double HeightLimit = 3000;

// A horizon that has no terrain in it falls by this many metres per sample.
constexpr double OpenDrop = 1000;

struct DistanceTerms {
    Curves::Column Fields;
    double GroundLevelField; ///< Of a transmitting antenna with the effective height 0.
    double FreeSpaceField;
    double ClutterLean;
};

class P1546Model final : public Model {
public:
    P1546Model(const Link& link, const TerrainProfile& profile, const Curves& curves);

    void Tabulate(int sampleCount) override;
    void AnalyseProfile() override;
    double CalcPt(int i) override;

private:
    double EffectiveHeight(int i) const;
    double CurveField(int i, double height) const;
    double TxClearanceAngle(int i) const;
    p1546::Correction RxClearanceAngle(int i) const;

    const Link& link_;
    const TerrainProfile& profile_;
    Curves curves_;
    p1546::Corrections corrections_;
    float openSlope_;
    int txHorizonEnd_;     ///< The transmitter's horizon lies before this sample.
    int firstScanned_;     ///< The receiver's horizon lies no nearer to the transmitter than this sample...
    int clearanceSamples_; ///< ...and at most this many samples away.
    std::vector<DistanceTerms> distances_;
    TransmitterHorizon txHorizon_;
    ReceiverHorizon rxHorizon_;

    // These hold for every sample beyond the averaged range.
    double farHeight_ = 0;
    Bracket farHeightAmongCurves_;
    double farTxClearance_ = 0;
};

P1546Model::P1546Model(const Link& link, const TerrainProfile& profile, const Curves& curves)
    : link_(link), profile_(profile), curves_(curves), corrections_(link.Frequency, link.Rx.Height),
      openSlope_(static_cast<float>(-OpenDrop / profile.Step())),
      txHorizonEnd_(profile.SamplesWithin(AveragedRange.High)), firstScanned_(profile.SamplesWithin(CAB)),
      clearanceSamples_(profile.SamplesToCover(CAMax)), rxHorizon_(profile)
{
}

void P1546Model::Tabulate(int sampleCount)
{
    rxHorizon_.Tabulate(sampleCount);
    distances_.resize(sampleCount);
    for (int i = profile_.SamplesWithin(NearZone); i < sampleCount; ++i) {
        const double km = profile_.Distance(i) / MetresPerKm;
        distances_[i] = {
            .Fields = curves_.AtDistance(km),
            .GroundLevelField = curves_.FieldLowAntenna(0, km),
            .FreeSpaceField = FreeSpaceField(link_.Tx.Power, profile_.Distance(i)),
            .ClutterLean = p1546::Corrections::ClutterLean(profile_.Distance(i)),
        };
    }
}

void P1546Model::AnalyseProfile()
{
    const int horizonEnd = std::min(profile_.Size(), txHorizonEnd_);
    txHorizon_.Scan(profile_, horizonEnd, link_.Tx.Top(), openSlope_);
    farTxClearance_ = TxClearanceAngle(horizonEnd);
    farHeight_ = link_.Tx.Top() - profile_.MeanTerrainHeight(AveragedRange);
    farHeightAmongCurves_ = curves_.AtHeight(std::max(farHeight_, p1546::CurveHeights.front()));
}

double P1546Model::CalcPt(int i)
{
    const double distance = profile_.Distance(i);
    if (distance <= NearZone)
        return NearZoneField(link_.Tx, distance);
    const double height = EffectiveHeight(i);
    if (height >= HeightLimit)
        return NoValue;

    const char code = profile_.Code(i);
    double field = CurveField(i, height) - CurvePowerExcessDb;
    const p1546::Correction rxCorrection =
        corrections_.ReceiverHeightCorrection(distances_[i].ClutterLean, height, Classify(code)) + RxClearanceAngle(i);
    field += rxCorrection.Decibels();
    if (Forest(code))
        field -= ForestLossDb;
    return std::max<double>(std::min(field, distances_[i].FreeSpaceField), LowestValue);
}

// A shorter path takes its mean terrain from the last four fifths of its length.
double P1546Model::EffectiveHeight(int i) const
{
    if (profile_.Distance(i) >= AveragedRange.High)
        return farHeight_;
    return link_.Tx.Top() - profile_.MeanHeight(i / 5, i + 1);
}

double P1546Model::CurveField(int i, double height) const
{
    if (height < 0)
        return distances_[i].GroundLevelField + (i >= txHorizonEnd_ ? farTxClearance_ : TxClearanceAngle(i));
    if (height < p1546::CurveHeights.front())
        return curves_.FieldLowAntenna(height, profile_.Distance(i) / MetresPerKm);
    const Bracket amongCurves = height == farHeight_ ? farHeightAmongCurves_ : curves_.AtHeight(height);
    return amongCurves.Interpolate(distances_[i].Fields);
}

double P1546Model::TxClearanceAngle(int i) const
{
    return corrections_.ClearanceAngleCorrection(txHorizon_.SlopeBefore(i)).Decibels();
}

// The angle counts from the line to the transmitting antenna, not from the horizontal.
p1546::Correction P1546Model::RxClearanceAngle(int i) const
{
    const float top = profile_.Corrected()[i] + link_.Rx.Height;
    const float horizonSlope = rxHorizon_.Slope(i, top, std::max(firstScanned_, i - clearanceSamples_), i, openSlope_);
    const float sightSlope = (link_.Tx.Top() - top) / static_cast<float>(profile_.Distance(i));
    return corrections_.ClearanceAngleCorrection(horizonSlope, sightSlope);
}

} // namespace

std::unique_ptr<Model> MakeModel(Link& link, const TerrainProfile& profile)
{
    const std::optional<Curves> curves = Curves::LoadCurves(link.TimePercent, link.Frequency.Mhz());
    return curves ? std::make_unique<P1546Model>(link, profile, *curves) : nullptr;
}

FrequencyRange UsableFrequencies()
{
    return {30, 3000};
}

} // namespace kv
