#pragma once

#include <span>
#include <vector>

namespace kv {

/// The stretch of terrain, in metres from the transmitter, whose mean gives the effective height.
struct EHRange {
    double Low = 3000;
    double High = 15000;
};

/// The terrain along one path. Sample k lies k * Step() metres from the transmitter.
class TerrainProfile {
public:
    explicit TerrainProfile(double step = 0) : step_(step) {}

    /// Copies the heights, up to the first that is no finite number, and as many code words; null stands for zeros.
    void Assign(std::span<const float> heights, const int* codes);

    int Size() const { return static_cast<int>(heights_.size()); }
    double Step() const { return step_; }
    double Distance(int k) const { return k * step_; }

    /// The index of the last sample that is at most that far from sample 0, on a profile without end.
    int SamplesWithin(double distance) const;

    /// The index of the first sample that is at least that far from sample 0, on a profile without end.
    int SamplesToCover(double distance) const;

    /// Above sea level.
    std::span<const float> Heights() const { return heights_; }

    /// The heights less the earth's bulge.
    std::span<const float> Corrected() const { return corrected_; }

    /// The byte of the code word that Classify and Forest read.
    char Code(int k) const { return codes_[k]; }

    /// The mean height of the samples first <= k < end, all within the default EHRange's far end; that of sample 0
    /// when there is none.
    double MeanHeight(int first, int end) const;

    /// The mean of the range, or of as much of it as the profile covers.
    double MeanTerrainHeight(const EHRange& range) const;

    /// The mean of the range as far as sample `i`, which counts too.
    double MeanTerrainHeightAt(const EHRange& range, int i) const;

private:
    void CorrectHeights();
    void SumHeights();

    double step_;
    std::vector<float> bulge_; ///< As long as the longest profile so far.
    std::vector<float> heights_;
    std::vector<float> corrected_;
    std::vector<char> codes_;
    std::vector<double> sumsBefore_; ///< Element k is the sum of the heights before sample k.
};

} // namespace kv
