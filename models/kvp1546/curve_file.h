#pragma once

#include <array>
#include <string_view>

// The file of the land curves of Recommendation ITU-R P.1546. It has no header: its axes are the ones given here.
namespace kv::p1546 {

constexpr std::string_view CurveFileName = "e1546.bin";

constexpr std::array<double, 3> CurveTimePercents{1, 10, 50};
constexpr std::array<double, 3> CurveFrequenciesMhz{100, 600, 2000};

/// Of the transmitting antenna, in metres.
constexpr std::array<double, 8> CurveHeights{10, 20, 37.5, 75, 150, 300, 600, 1200};

constexpr std::array<double, 78> CurveDistancesKm{
    1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  13,  14,  15,  16,  17,  18,  19,  20,
    25,  30,  35,  40,  45,  50,  55,  60,  65,  70,  75,  80,  85,  90,  95,  100, 110, 120, 130, 140,
    150, 160, 170, 180, 190, 200, 225, 250, 275, 300, 325, 350, 375, 400, 425, 450, 475, 500, 525, 550,
    575, 600, 625, 650, 675, 700, 725, 750, 775, 800, 825, 850, 875, 900, 925, 950, 975, 1000};

/// Field strengths in dB(uV/m) for 1 kW e.r.p., by height and then by distance.
using CurveMatrix = std::array<std::array<double, CurveDistancesKm.size()>, CurveHeights.size()>;

/// The whole file: by time percentage and then by frequency.
using CurveFile = std::array<std::array<CurveMatrix, CurveFrequenciesMhz.size()>, CurveTimePercents.size()>;
static_assert(sizeof(CurveFile) == 44928);

} // namespace kv::p1546
