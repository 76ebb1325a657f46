#include "tests/models/plain/plain.h"

#include "platform/files.h"
#include "platform/number_text.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>

namespace kv::plain {
namespace {

double Mean(const State& s, int a, int b)
{
    if (b <= a)
        return s.H[0];
    double sum = 0;
    for (int k = a; k < b; ++k)
        sum += s.H[k];
    return sum / (b - a);
}

double KnifeEdgeApproximation(double x)
{
    if (x > 1)
        return 0;
    if (x > 0)
        return -20 * std::log10(0.5 + 0.62 * x);
    if (x > -1)
        return -20 * std::log10(0.5 * std::exp(0.92 * x));
    if (x > -2.4)
        return -20 * std::log10(0.4 - std::sqrt(0.1184 - (0.1 * x + 0.38) * (0.1 * x + 0.38)));
    return -20 * std::log10(-0.225 / x);
}

double ClearanceAngleLoss(double t)
{
    if (t > 0.857)
        return 20;
    if (t > 0)
        return 21 * t + 2;
    if (t > -0.5)
        return 16 * t + 2;
    if (t > -1)
        return 8 * t - 2;
    if (t > -2.5)
        return 4.67 * t - 5.33;
    return 2.33 * t - 10;
}

double RxClearanceCorrection(const State& s, int i)
{
    const int cab = static_cast<int>(500 / s.Step);
    double max = -20;
    double x = s.Step;
    for (int k = i - 2; x < 16000 && k > cab; --k, x += s.Step)
        max = std::max(max, (s.Hc[k] - s.RxTop(i)) / x);
    return ClearanceAngleLoss(-Degrees(std::atan(max)));
}

struct Horizons {
    double TxMax = -20;
    double RxMax = -20;
    double RxAngleSlope = -20;
};

Horizons ClearanceAngles(const State& s, int n)
{
    Horizons horizons;
    for (int k = 1; k <= n - 3; ++k)
        horizons.TxMax = std::max(horizons.TxMax, (s.Hc[k] - s.TxTop()) / (k * s.Step));
    const int cab = static_cast<int>(500 / s.Step);
    double x = s.Step;
    for (int k = n - 2; k > cab; --k, x += s.Step) {
        const double slope = (s.Hc[k] - s.RxTop(n)) / x;
        if (slope > horizons.RxMax) {
            horizons.RxMax = slope;
            if (x < 16000)
                horizons.RxAngleSlope = slope;
        }
    }
    return horizons;
}

double KnifeEdgeOrAngleLoss(const State& s, int n)
{
    const auto [txMax, rxMax, rxAngleSlope] = ClearanceAngles(s, n);
    const double d = n * s.Step;
    if (txMax + rxMax > 0) {
        const double d1 = (s.RxTop(n) - s.TxTop() + rxMax * d) / (txMax + rxMax);
        const double d2 = d - d1;
        const double h = ((s.TxTop() - s.RxTop(n)) / d + txMax) * d1;
        if (d1 > 0 && d2 > 0 && (h >= 0 || std::abs(h) / FresnelRadius(s, d1, d2) < 0.5))
            return KnifeEdgeApproximation(-h * std::sqrt((2 / s.Wavelength()) * (1 / d1 + 1 / d2)));
    }
    return -ClearanceAngleLoss(-Degrees(std::atan(rxAngleSlope)));
}

} // namespace

int State::AreaClass(int i) const
{
    if (Codes[i] & 0x40)
        return 4;
    if (Codes[i] & 0x20)
        return 3;
    return Codes[i] & 0x10 ? 2 : 1;
}

double Degrees(double radians)
{
    return radians * 57.29577951308232;
}

double FreeSpaceField(double d)
{
    return 20 * std::log10(std::sqrt(30.0 * 10) / d) + 120;
}

double MeanTerrainHeight(const State& s)
{
    return Mean(s, static_cast<int>(3000 / s.Step), static_cast<int>(std::min<double>(15000 / s.Step, s.N())));
}

double MeanTerrainHeightAt(const State& s, int i)
{
    return Mean(s, static_cast<int>(1000 / s.Step), static_cast<int>(std::min<double>(15000 / s.Step, i) + 1));
}

double EffectiveHeight(const State& s, double meanTerrain)
{
    return std::max(s.TxTop() - meanTerrain, 1.0);
}

double ReceiverSideLoss(const State& s, int i)
{
    if (!(s.Options & 0x08))
        return 0;
    return s.Options & 0x10 ? KnifeEdgeOrAngleLoss(s, i) : -RxClearanceCorrection(s, i);
}

std::vector<std::vector<double>> ReadCurveRows(const std::string& fileName, const std::string& key)
{
    const std::string text = ReadFile(fs::path(KV_CURVES_DIR) / fileName).value_or("");
    std::vector<std::vector<double>> rows;
    for (const std::string_view line : SplitLines(text)) {
        if (!line.starts_with(key))
            continue;
        rows.emplace_back();
        for (const std::string_view cell : Tokenize(line.substr(key.size()), ","))
            rows.back().push_back(LeadingDouble(cell));
    }
    return rows;
}

} // namespace kv::plain
