#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace kv {

/// The gain of a direction without field, which NEC prints as -999.99 dB; a gain up to this one is such a null.
constexpr float NecNullGain = -999;

struct NecCutPoint {
    int Angle = 0;  ///< 0..359
    float Gain = 0; ///< dBi
};

/// The directions of one plane that a file gives, by increasing angle.
using NecCut = std::vector<NecCutPoint>;

/// The frequency and the total gains in the output of a NEC run, as the Fortran NEC-2 and nec2c write it.
///
/// A gain that is not a number is NEC's null: a run without excitation prints "-nan" in every row.
///
/// Theta counts from the zenith and phi from the main direction; both are truncated to whole degrees and brought into
/// 0..359. Only the tables of the first frequency that has any count; where several of them give a direction, the
/// last one holds.
class NecOutput {
public:
    /// Nothing when the text holds no row of a radiation pattern.
    static std::optional<NecOutput> NecParse(std::string_view text);

    /// The frequency of the tables in MHz; 0 when the file names none.
    float NecFrequency() const { return frequencyMhz_; }

    /// dBi, at least -999.
    float NecMaxGain() const;

    /// dB along the horizon, at most the largest float; 0 when the file lacks either direction.
    float NecFrontToBack() const;

    /// The plane theta = 90 by phi.
    NecCut NecHorizontalCut() const;

    /// The plane phi = 0 by theta.
    NecCut NecVerticalCut() const;

private:
    /// False when the line is no row, which ends its table. A row begins with five numbers.
    bool ReadRow(std::string_view line);

    /// By theta and phi.
    std::map<std::pair<int, int>, float> gainTable_;
    float frequencyMhz_ = 0;
};

} // namespace kv
