#include "models/frame/model_frame.h"

#include <algorithm>
#include <cmath>

namespace kv {
namespace {

bool IsPositive(float value)
{
    return std::isfinite(value) && value > 0;
}

} // namespace

void ModelFrame::SetGlobalData(float frequencyMhz, float step)
{
    Cleanup();
    if (!IsPositive(frequencyMhz) || !IsPositive(step))
        return;
    link_.Frequency.SetFrequency(frequencyMhz * 1e6);
    profile_ = TerrainProfile(step);
    if (hasTxRx_)
        RenewModel();
}

bool ModelFrame::SetTxRx(float txHeight, float rxHeight, int pol, float timePercent, int options)
{
    link_.Tx.SetHeight(txHeight);
    link_.Rx.SetHeight(rxHeight);
    link_.Tx.Pol = link_.Rx.Pol = pol;
    link_.TimePercent = timePercent;
    link_.Options = options;
    hasTxRx_ = true;
    RenewModel();
    return model_ != nullptr;
}

void ModelFrame::SetProfile(std::span<const float> heights, const int* codes)
{
    if (profile_.Step() <= 0)
        return;
    profile_.Assign(heights, codes);
    PassProfile();
}

float ModelFrame::CalcPt(int i)
{
    if (!model_ || i < 0 || i >= profile_.Size())
        return NoValue;
    const double result = model_->CalcPt(i);
    return std::isnan(result) ? float{NoValue} : static_cast<float>(result);
}

void ModelFrame::Cleanup() noexcept
{
    model_.reset();
    profile_ = TerrainProfile();
}

void ModelFrame::RenewModel()
{
    model_ = MakeModel(link_, profile_);
    tabulatedCount_ = 0;
    PassProfile();
}

void ModelFrame::PassProfile()
{
    if (!model_ || profile_.Size() == 0)
        return;
    if (profile_.Size() > tabulatedCount_) {
        // The radials of a sweep grow a sample at a time, so the tables grow ahead of them.
        tabulatedCount_ = std::max(profile_.Size(), tabulatedCount_ + tabulatedCount_ / 2);
        model_->Tabulate(tabulatedCount_);
    }
    link_.Tx.z = profile_.Heights()[0];
    model_->AnalyseProfile();
}

} // namespace kv
