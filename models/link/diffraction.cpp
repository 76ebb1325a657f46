#include "models/link/diffraction.h"

#include <cmath>

namespace kv {
namespace {

/// The field behind the edge as a fraction of that in free space.
double RelativeField(double x)
{
    if (x > 1)
        return 1;
    if (x > 0)
        return 0.5 + 0.62 * x;
    if (x > -1)
        return 0.5 * std::exp(0.92 * x);
    if (x > -2.4)
        return 0.4 - std::sqrt(0.1184 - Square(0.1 * x + 0.38));
    return -0.225 / x;
}

} // namespace

double KnifeEdgeDiffraction(const FrequencyTerms& frequency, const KnifeEdge& edge)
{
    return KnifeEdgeApproximation(-edge.H * std::sqrt(2 / frequency.Wavelength() * (1 / edge.D1 + 1 / edge.D2)));
}

double KnifeEdgeApproximation(double x)
{
    return -20 * Log10(RelativeField(x));
}

double ClearanceAngleLoss(double degrees)
{
    if (degrees <= -2.5)
        return 2.33 * degrees - 10;
    if (degrees <= -1)
        return 4.67 * degrees - 5.33;
    if (degrees <= -0.5)
        return 8 * degrees - 2;
    if (degrees <= 0)
        return 16 * degrees + 2;
    if (degrees <= 0.857)
        return 21 * degrees + 2;
    return 20;
}

} // namespace kv
