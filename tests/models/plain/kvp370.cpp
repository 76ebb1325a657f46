#include "platform/number_text.h"
#include "tests/models/plain/plain.h"

#include <algorithm>
#include <cmath>

namespace kv::plain {
namespace {

using std::log10;

constexpr double Heights[] = {37.5, 75, 150, 300, 600, 1200};

using Rows = std::vector<std::vector<double>>; // A distance, and then the field for each of the Heights.

Rows curveRows;
Rows rows50; // For 10 % of time: the field never falls below the one for 50 %.
double bandTerm = 0;
double profileHeight = 0;
double deltaH = 0;

std::size_t DistanceIndex(const Rows& rows, double dkm)
{
    std::size_t j = rows.size() - 2;
    while (j > 0 && rows[j][0] > dkm)
        --j;
    return j;
}

double Line(double x0, double y0, double x1, double y1, double x)
{
    return y0 + (y1 - y0) * (x - x0) / (x1 - x0);
}

double E37(const Rows& rows, double dkm)
{
    const std::size_t j = DistanceIndex(rows, dkm);
    return Line(rows[j][0], rows[j][1], rows[j + 1][0], rows[j + 1][1], dkm);
}

double InterpolateCurves(const Rows& rows, double h1, double dkm)
{
    if (h1 < 37.5) {
        const double dH = 4.1 * std::sqrt(h1);
        double e = E37(rows, dkm) + rows[12][1];
        if (dkm > dH)
            e -= 26 * log10(dkm / dH);
        return e - E37(rows, dH) - bandTerm;
    }
    int i = 4;
    while (Heights[i] > h1)
        --i;
    const std::size_t j = DistanceIndex(rows, dkm);
    const double e0 = Line(Heights[i], rows[j][i + 1], Heights[i + 1], rows[j][i + 2], h1);
    const double e1 = Line(Heights[i], rows[j + 1][i + 1], Heights[i + 1], rows[j + 1][i + 2], h1);
    return Line(rows[j][0], e0, rows[j + 1][0], e1, dkm) - bandTerm;
}

double TerrainIrregularity(const State& s)
{
    int first = static_cast<int>(10000 / s.Step);
    int end = static_cast<int>(50000 / s.Step);
    if (first >= s.N())
        first = 0;
    if (end >= s.N())
        end = s.N() - 1;

    // In single precision, as the levels are stepped and compared: their rounding decides which step counts a height.
    float lo = s.H[first];
    float hi = lo;
    for (int k = first; k < end; ++k) {
        lo = std::min(lo, s.H[k]);
        hi = std::max(hi, s.H[k]);
    }
    int c = 0;
    do {
        lo = static_cast<float>(lo + 0.1);
        c = 0;
        for (int k = first; k < end; ++k)
            c += s.H[k] < lo ? 1 : 0;
        c = std::max(c, 1);
    } while ((end - first) / c > 10);
    if (c < 2)
        return 0;
    do {
        hi = static_cast<float>(hi - 0.1);
        c = 0;
        for (int k = first; k < end; ++k)
            c += s.H[k] > hi ? 1 : 0;
        c = std::max(c, 1);
    } while ((end - first) / c > 10);
    if (c < 2)
        return 0;
    return hi - lo;
}

std::pair<double, double> DeltaHBand(double dkm)
{
    if (dkm < 20)
        return {0.4 * (dkm - 10) - 10, 0.2 * (dkm - 10) - 5};
    if (dkm < 30)
        return {0.3 * (dkm - 20) - 6, 0.1 * (dkm - 20) - 3};
    if (dkm < 50)
        return {0.15 * (dkm - 30) - 3, 0.1 * (dkm - 30) - 2};
    if (dkm < 80)
        return {4.0 / 30 * (dkm - 50), 2.0 / 30 * (dkm - 50)};
    if (dkm < 100)
        return {0.15 * (dkm - 80) + 4, 0.075 * (dkm - 80) + 2};
    if (dkm < 150)
        return {0.06 * (dkm - 100) + 7, 0.03 * (dkm - 100) + 3.5};
    if (dkm < 300)
        return {(dkm - 150) / 15 + 10, (dkm - 150) / 30 + 5};
    return {0.04 * (dkm - 300) + 20, 0.015 * (dkm - 300) + 10};
}

double DeltaHCorrection(double dkm)
{
    if (deltaH < 10)
        return 0;
    const auto [a, b] = DeltaHBand(dkm);
    if (deltaH <= 50)
        return a * (deltaH - 10) / 40;
    if (deltaH <= 100)
        return a;
    return deltaH <= 200 ? a - (a - b) * (deltaH - 100) / 100 : b;
}

double ReceiverHeightGain(double hm, int area)
{
    const double b = area == 1 ? 4 : area == 2 ? 6 : 8;
    return b / 3 * 10 * log10(hm / 10);
}

} // namespace

void FrequencyRange(float& lowest, float& highest)
{
    lowest = 30;
    highest = 1000;
}

bool PrepareLink(State& s)
{
    if (s.Options == -1)
        s.Options = 12;
    const double f = std::trunc(s.F);
    bandTerm = 20 * log10(f < 300 ? f / 100 : f / 550);
    const char* band = f < 300 ? "VHF" : "UHF";
    curveRows = ReadCurveRows("p370-land.csv", Format("%g,%s,", s.Pr, band));
    rows50 = s.Pr == 10 ? ReadCurveRows("p370-land.csv", Format("50,%s,", band)) : Rows();
    return !curveRows.empty();
}

void PrepareProfile(const State& s)
{
    if (s.Options & 0x04)
        profileHeight = EffectiveHeight(s, MeanTerrainHeight(s));
    if (s.Options & 0x02)
        deltaH = TerrainIrregularity(s);
}

double Result(const State& s, int i)
{
    const double d = i * s.Step;
    if (d <= 1000)
        return 127;
    const double h1 = s.Options & 0x04 ? profileHeight : EffectiveHeight(s, MeanTerrainHeightAt(s, i));
    double curves = InterpolateCurves(curveRows, h1, d / 1000);
    if (!rows50.empty())
        curves = std::max(curves, InterpolateCurves(rows50, h1, d / 1000));
    const double e = curves - 22.15 + ReceiverHeightGain(s.Hm, s.AreaClass(i));
    double c = ReceiverSideLoss(s, i);
    if (s.Options & 0x02)
        c += DeltaHCorrection(d / 1000);
    if (s.IsForest(i))
        c += 10;
    return std::max(std::min(e - c, FreeSpaceField(d)), -127.0);
}

} // namespace kv::plain
