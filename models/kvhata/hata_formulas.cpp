#include "models/kvhata/hata_formulas.h"

#include "maplib/kvmaps.h"
#include "models/link/interpolation.h"

#include <algorithm>
#include <array>

namespace kv {
namespace {

using IrregularityRow = std::array<double, 13>;

constexpr IrregularityRow DeltaHAxis{10, 15, 20, 30, 40, 50, 70, 100, 150, 200, 300, 400, 500};
constexpr IrregularityRow LossUpTo500Mhz{-1.5, 0, 1, 3, 4, 6, 8, 11, 14, 16, 20, 23, 25};
constexpr IrregularityRow LossUpTo1000Mhz{-1.5, -0.5, 0, 1, 2, 3, 5, 7, 10, 12, 16, 20, 22};
constexpr IrregularityRow LossAbove1000Mhz{-1.5, 0, 1, 2.5, 4, 5, 7, 9, 11.5, 14, 18, 21, 24};

// Hata's open area is wholly clear of obstacles. Real open country is taken to be this much worse.
constexpr double QuasiOpenLossDb = 5;

} // namespace

double MobileHeightCorrection(const FrequencyTerms& frequency, double rxHeight, int areaClass)
{
    const double logF = frequency.LogMhz();
    if (areaClass != UrbanHigh)
        return (1.1 * logF - 0.7) * rxHeight - (1.56 * logF - 0.8);

    const double lowBand = 8.29 * Square(Log10(1.54 * rxHeight)) - 1.1;
    const double highBand = 3.2 * Square(Log10(11.75 * rxHeight)) - 4.97;
    if (frequency.Mhz() <= 200)
        return lowBand;
    if (frequency.Mhz() >= 400)
        return highBand;
    return (lowBand + highBand) / 2;
}

double AreaCorrection(const FrequencyTerms& frequency, int areaClass)
{
    const double logF = frequency.LogMhz();
    if (areaClass == OpenArea)
        return 4.78 * Square(logF) - 18.33 * logF + 40.94 - QuasiOpenLossDb;
    if (areaClass == Suburban)
        return 2 * Square(Log10(frequency.Mhz() / 28)) + 5.4;
    return 0;
}

double TerrainCorrection(double deltaH, double frequencyMhz)
{
    const Bracket bracket = FindBracket(DeltaHAxis, std::clamp(deltaH, DeltaHAxis.front(), DeltaHAxis.back()));
    if (frequencyMhz <= 500)
        return bracket.Interpolate(LossUpTo500Mhz);
    return bracket.Interpolate(frequencyMhz <= 1000 ? LossUpTo1000Mhz : LossAbove1000Mhz);
}

} // namespace kv
