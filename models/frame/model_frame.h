#pragma once

#include "models/frame/model.h"

#include <memory>
#include <span>

namespace kv {

/// The state of a plug-in's one calculation. It lets the model see only a complete set-up and valid samples.
class ModelFrame {
public:
    /// A frequency or step that is not a positive number leaves the frame without global data.
    void SetGlobalData(float frequencyMhz, float step);

    /// True when the model can calculate for this link.
    bool SetTxRx(float txHeight, float rxHeight, int pol, float timePercent, int options);

    void SetProfile(std::span<const float> heights, const int* codes);

    float CalcPt(int i);

    /// Keeps the antennas and the options, and releases everything else.
    void Cleanup() noexcept;

private:
    void RenewModel();
    void PassProfile();

    Link link_;
    bool hasTxRx_ = false;
    TerrainProfile profile_;
    std::unique_ptr<Model> model_;
    int tabulatedCount_ = 0;
};

} // namespace kv
