#include "tests/models/plain/plain.h"

#include <algorithm>
#include <cmath>

namespace kv::plain {

void FrequencyRange(float& lowest, float& highest)
{
    lowest = 30;
    highest = 300000;
}

bool PrepareLink(State& /*s*/)
{
    return true;
}

void PrepareProfile(const State& /*s*/) {}

double Result(const State& s, int i)
{
    double line = s.TxTop();
    const double slope = (line - s.RxTop(i)) / std::max(i, 1);
    double result = 100;
    for (int k = 1; k <= i - 2; ++k) {
        line -= slope;
        const double r = FresnelRadius(s, k * s.Step, (i - k) * s.Step);
        const double v = line - r >= s.Hc[k] ? 100 : std::max(0.0, 50 + 50 * (line - s.Hc[k]) / r);
        result = std::min(result, v);
    }
    return std::trunc(result);
}

} // namespace kv::plain
