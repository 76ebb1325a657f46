#include "platform/number_text.h"
#include "tests/models/plain/plain.h"

#include <algorithm>
#include <cmath>

namespace kv::plain {
namespace {

using std::log10;
using std::sqrt;

constexpr double Heights[] = {10, 20, 37.5, 75, 150, 300, 600, 1200};

std::vector<std::vector<double>> rows; // A distance, and then the field for each of the Heights.
double profileHeight = 0;

double InterpolateField(double h1, double dkm)
{
    int i = 0;
    while (i < 6 && h1 >= Heights[i + 1])
        ++i;
    std::size_t j = 0;
    while (j + 2 < rows.size() && dkm >= rows[j + 1][0])
        ++j;
    const std::vector<double>& near = rows[j];
    const std::vector<double>& far = rows[j + 1];
    const double wh = log10(h1 / Heights[i]) / log10(Heights[i + 1] / Heights[i]);
    const double wd = log10(dkm / near[0]) / log10(far[0] / near[0]);
    const double ea = near[i + 1] + (far[i + 1] - near[i + 1]) * wd;
    const double eb = near[i + 2] + (far[i + 2] - near[i + 2]) * wd;
    return ea + (eb - ea) * wh;
}

double FieldLowAntenna(double h1, double dkm)
{
    const double dH = 4.1 * sqrt(h1);
    const double d10 = 4.1 * sqrt(10.0);
    if (dkm >= dH)
        return InterpolateField(10, dkm + d10 - dH);
    return InterpolateField(10, d10) + InterpolateField(10, dkm) - InterpolateField(10, dH);
}

double HeightForPath(const State& s, int k)
{
    if (k * s.Step >= 15000)
        return profileHeight;
    const int j = static_cast<int>(0.2 * k);
    double sum = 0;
    for (int m = j; m <= k; ++m)
        sum += s.H[m];
    return s.TxTop() - sum / (k - j + 1);
}

double J(double v)
{
    return 6.9 + 20 * log10(sqrt((v - 0.1) * (v - 0.1) + 1) + v - 0.1);
}

double ClearanceAngleCorrection(const State& s, double theta)
{
    return J(0.036 * sqrt(s.F)) - J(0.065 * std::clamp(theta, -0.8, 40.0) * sqrt(s.F));
}

double TxClearanceAngle(const State& s, int i)
{
    const int end = static_cast<int>(std::min<double>(i, 15000 / s.Step));
    double m = -1000;
    for (int k = 1; k < end; ++k)
        m = std::max(m, (s.Hc[k] - s.TxTop()) / k);
    return ClearanceAngleCorrection(s, Degrees(std::atan(m / s.Step)));
}

double RxClearanceAngle(const State& s, int i)
{
    const int last = static_cast<int>(std::max(500 / s.Step, i - 16000 / s.Step));
    double m = -1000;
    for (int k = i - 1; k >= last; --k)
        m = std::max(m, (s.Hc[k] - s.RxTop(i)) / (i - k));
    const double theta1 = std::atan(m / s.Step);
    const double theta2 = std::atan((s.Hc[0] + s.Hb - s.RxTop(i)) / (i * s.Step));
    return ClearanceAngleCorrection(s, Degrees(theta1 - theta2));
}

double ReceiverHeightCorrection(const State& s, double d, double h1, int area)
{
    const double r = area == 3 ? 20 : area == 4 ? 30 : 10;
    const double modified = std::max((d * r - 15 * h1) / (d - 15), 1.0);
    if (area >= 2 && s.Hm < modified) {
        const double hdif = modified - s.Hm;
        return 6.03 - J(0.0108 * sqrt(s.F) * sqrt(hdif * Degrees(std::atan(hdif / 27))));
    }
    return (3.2 + 6.2 * log10(s.F)) * log10(s.Hm / modified);
}

} // namespace

void FrequencyRange(float& lowest, float& highest)
{
    lowest = 30;
    highest = 3000;
}

bool PrepareLink(State& s)
{
    const double lo = s.F >= 600 ? 600 : 100;
    const double hi = s.F >= 600 ? 2000 : 600;
    rows = ReadCurveRows("p1546-land.csv", Format("%g,%g,", s.Pr, lo));
    const std::vector<std::vector<double>> upper = ReadCurveRows("p1546-land.csv", Format("%g,%g,", s.Pr, hi));
    const double w = log10(s.F / lo) / log10(hi / lo);
    for (std::size_t j = 0; j < rows.size(); ++j) {
        for (std::size_t i = 1; i < rows[j].size(); ++i)
            rows[j][i] += (upper[j][i] - rows[j][i]) * w;
    }
    return !rows.empty();
}

void PrepareProfile(const State& s)
{
    profileHeight = s.TxTop() - MeanTerrainHeight(s);
}

double Result(const State& s, int i)
{
    const double d = i * s.Step;
    if (d <= 1000)
        return FreeSpaceField(d);
    const double h1 = HeightForPath(s, i);
    double e = 0;
    if (h1 < 0)
        e = FieldLowAntenna(0, d / 1000) + TxClearanceAngle(s, i);
    else if (h1 < 10)
        e = FieldLowAntenna(h1, d / 1000);
    else if (h1 < 3000)
        e = InterpolateField(h1, d / 1000);
    else
        return -128;
    e += ReceiverHeightCorrection(s, d, h1, s.AreaClass(i)) + RxClearanceAngle(s, i);
    if (s.IsForest(i))
        e -= 10;
    return std::max(std::min(e - 22.15, FreeSpaceField(d)), -127.0);
}

} // namespace kv::plain
