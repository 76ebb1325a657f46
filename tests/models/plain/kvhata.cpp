#include "tests/models/plain/plain.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kv::plain {
namespace {

using std::log10;
using std::pow;

double profileHeight = 0;

double MobileHeightCorrection(double f, double hm, int area)
{
    if (area <= 3)
        return (1.1 * log10(f) - 0.7) * hm - (1.56 * log10(f) - 0.8);
    const double low = 8.29 * pow(log10(1.54 * hm), 2) - 1.1;
    const double high = 3.2 * pow(log10(11.75 * hm), 2) - 4.97;
    if (f > 200 && f < 400)
        return (low + high) / 2;
    return f <= 200 ? low : high;
}

double AreaCorrection(double f, int area)
{
    if (area == 1)
        return 4.78 * pow(log10(f), 2) - 18.33 * log10(f) + 40.94 - 5;
    return area == 2 ? 2 * pow(log10(f / 28), 2) + 5.4 : 0;
}

double HataLoss(double f, double hb, double hm, double dkm, int area)
{
    const double a = 69.55 + 26.16 * log10(f) - 13.82 * log10(hb) - MobileHeightCorrection(f, hm, area);
    const double b = 44.9 - 6.55 * log10(hb);
    if (dkm <= 20)
        return a + b * log10(dkm) - AreaCorrection(f, area);
    const double exponent = 1 + (0.14 + 0.000187 * f + 0.00107 * hb) * pow(log10(dkm / 20), 0.8);
    return a + b * pow(log10(dkm), exponent) - AreaCorrection(f, area);
}

double TerrainIrregularityHistogram(const State& s, int i)
{
    const int start = std::max(i - static_cast<int>(10000 / s.Step), 0);
    const int n = i - start;
    const auto [lowest, highest] = std::minmax_element(s.H.begin(), s.H.begin() + i);
    const int firstBin = std::min(static_cast<int>(*lowest), 0);
    std::vector<int> bins(static_cast<int>(*highest) - firstBin + 1);
    for (int k = start; k < i; ++k)
        ++bins[static_cast<int>(s.H[k]) - firstBin];

    const auto firstBinReaching = [&](int tenths) {
        int bin = 0;
        for (int sum = bins[0]; 10 * sum < tenths * n; sum += bins[bin])
            ++bin;
        return bin;
    };
    return firstBinReaching(9) - firstBinReaching(1);
}

double TerrainCorrection(double deltaH, double f)
{
    constexpr double Points[] = {10, 15, 20, 30, 40, 50, 70, 100, 150, 200, 300, 400, 500};
    constexpr double Rows[3][13] = {{-1.5, 0, 1, 3, 4, 6, 8, 11, 14, 16, 20, 23, 25},
                                    {-1.5, -0.5, 0, 1, 2, 3, 5, 7, 10, 12, 16, 20, 22},
                                    {-1.5, 0, 1, 2.5, 4, 5, 7, 9, 11.5, 14, 18, 21, 24}};
    const double* row = Rows[f <= 500 ? 0 : f <= 1000 ? 1 : 2];
    if (deltaH <= 10)
        return row[0];
    for (int k = 0; k < 12; ++k) {
        if (deltaH <= Points[k + 1])
            return row[k] + (row[k + 1] - row[k]) * (deltaH - Points[k]) / (Points[k + 1] - Points[k]);
    }
    return row[12];
}

} // namespace

void FrequencyRange(float& lowest, float& highest)
{
    lowest = 150;
    highest = 1800;
}

bool PrepareLink(State& s)
{
    if (s.Options == -1)
        s.Options = 8;
    return true;
}

void PrepareProfile(const State& s)
{
    if (s.Options & 0x04)
        profileHeight = EffectiveHeight(s, MeanTerrainHeight(s));
}

double Result(const State& s, int i)
{
    const double d = i * s.Step;
    if (d <= 1000)
        return FreeSpaceField(d);
    const double hb = s.Options & 0x04 ? profileHeight : EffectiveHeight(s, MeanTerrainHeightAt(s, i));
    double loss = HataLoss(s.F, hb, s.Hm, d / 1000, s.AreaClass(i));
    if (s.Options & 0x02)
        loss += TerrainCorrection(TerrainIrregularityHistogram(s, i), s.F);
    loss += ReceiverSideLoss(s, i);
    if (s.IsForest(i))
        loss += 10;
    loss = std::max(loss, 20 * log10(4 * std::numbers::pi * d / s.Wavelength()));

    const double dbm = 10 * log10(10.0) + 30 - loss;
    const double field = 20 * log10(std::numbers::pi / s.Wavelength()) + 120 + 10 * log10(480.0) + (dbm - 30);
    return std::max(field, -127.0);
}

} // namespace kv::plain
