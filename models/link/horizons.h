#pragma once

#include "models/link/diffraction.h"
#include "models/link/terrain_profile.h"
#include "models/link/vector_scan.h"

#include <optional>
#include <vector>

// Horizons over the corrected heights. A slope is the rise in metres per metre of distance.
namespace kv {

/// Terrain within this many metres of the transmitter is no part of the receiver's horizon.
constexpr double CAB = 500;

/// The receiver's clearance angle takes in this many metres of terrain.
constexpr double CAMax = 16000;

/// The horizon of the transmitting antenna, for every length of path.
class TransmitterHorizon {
public:
    /// Looks along the first `count` samples from the altitude `top`. No slope is taken to be lower than `least`.
    void Scan(const TerrainProfile& profile, int count, float top, float least);

    /// The steepest slope to any of the samples 1 <= k < end, where `end` is at most the count that was scanned.
    float SlopeBefore(int end) const { return steepest_[std::max(end - 1, 0)]; }

private:
    std::vector<float> steepest_;
};

/// Looks back toward the transmitter.
class ReceiverHorizon {
public:
    explicit ReceiverHorizon(const TerrainProfile& profile) : profile_(profile) {}

    /// Prepares for profiles of up to that many samples.
    void Tabulate(int sampleCount);

    /// The steepest slope, and at least `least`, from the altitude `top` at sample `eye` to the samples first <= k <
    /// end before it.
    float Slope(int eye, float top, int first, int end, float least) const
    {
        if (end <= first)
            return least;
        const auto slope = [top](auto height, auto inverseDistance) { return (height - top) * inverseDistance; };
        return MaxOfTerms(end - first, least, slope, &profile_.Corrected()[first], inverseDistances_.From(eye - first));
    }

private:
    const TerrainProfile& profile_;
    CountdownTable inverseDistances_;
};

/// The edge at which the two antennas' horizon lines cross; nothing when it leaves half the first Fresnel zone clear.
std::optional<KnifeEdge> CrossHorizons(const FrequencyTerms& frequency, double distance, double txTop, double txSlope,
                                       double rxTop, double rxSlope);

} // namespace kv
