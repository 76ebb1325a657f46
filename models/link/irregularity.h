#pragma once

#include "models/link/terrain_profile.h"

#include <vector>

// The terrain irregularity delta-h: the height in metres that 10 % of a stretch exceeds, less the one that 90 %
// exceeds.
namespace kv {

/// Delta-h of the stretch 10 to 50 km from the transmitter, or of the whole profile when it ends before that stretch.
/// The two heights are found in steps of 0.1 m from the lowest and the highest, taken in single precision. Never
/// negative.
double TerrainIrregularity(const TerrainProfile& profile);

/// Delta-h of the 10 km before a sample, from heights in whole metres. Quickest for samples in increasing order.
class TerrainIrregularityHistogram {
public:
    explicit TerrainIrregularityHistogram(const TerrainProfile& profile) : profile_(profile) {}

    /// To be called when the profile has changed.
    void Reset();

    double At(int i);

private:
    int WholeMetres(int k) const;
    void Advance(int length);

    const TerrainProfile& profile_;
    std::vector<int> sorted_; ///< The heights of the samples just before end_, in ascending order.
    int end_ = 0;
};

} // namespace kv
