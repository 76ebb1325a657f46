#include "coordplug/common/zone_proj.h"

#include "coordplug/common/krasovsky.h"

#include <cmath>

namespace kv {
namespace {

using Series = TZoneProj::Series;

constexpr int Order = 5;

long double Sqr(long double x)
{
    return x * x;
}

/// The ellipsoid at the central point, in the customary symbols.
struct Centre {
    explicit Centre(const ZoneParameters& zone)
        : N(zone.m0 * krasovsky::SemiMajorAxisM /
            std::sqrt(1 - krasovsky::EccentricitySquared * Sqr(std::sin(zone.B0)))),
          c(std::cos(zone.B0)), t(std::tan(zone.B0)), t2(Sqr(t)), t4(Sqr(t2)),
          eta2(krasovsky::SecondEccentricitySquared * Sqr(c)), eta4(Sqr(eta2))
    {
    }

    long double N; ///< The prime-vertical radius of curvature, scaled.
    long double c; ///< Cosine of the latitude.
    long double t; ///< Tangent of the latitude.
    long double t2;
    long double t4;
    long double eta2;
    long double eta4;
};

/// Multiplies coefficient [i][j] by factor * perNorth^i * perEast^j.
Series Scaled(Series series, long double factor, long double perNorth, long double perEast)
{
    for (int i = 0; i <= Order; ++i) {
        for (int j = 0; j <= Order; ++j)
            series[i][j] *= factor * std::pow(perNorth, i) * std::pow(perEast, j);
    }
    return series;
}

Series NorthingSeries(const Centre& centre)
{
    const auto& [N, c, t, t2, t4, eta2, eta4] = centre;
    Series k{};
    k[1][0] = 1 - eta2 + eta4 - eta2 * eta4;
    k[2][0] = 1.5L * t * (eta2 - 2 * eta4);
    k[3][0] = (1 + 4 * eta2 - 6 * t2 * eta2 - 9 * eta4 + 42 * t2 * eta4) / 12;
    k[4][0] = -t * eta2 / 8;
    k[5][0] = 1.0L / 120;
    k[0][2] = t / 2;
    k[1][2] = (1 - 2 * t2 + 2 * t2 * eta2 - 6 * t2 * eta4) / 4;
    k[2][2] = -(3 + 2 * eta2 + 6 * t2 * eta2) / 8;
    k[3][2] = -(1 + t2) / 24;
    k[0][4] = t * (2 - t2 + 6 * eta2) / 24;
    k[1][4] = (2 - 11 * t2 + 2 * t4) / 48;
    return Scaled(k, N, 1, c);
}

Series EastingSeries(const Centre& centre)
{
    const auto& [N, c, t, t2, t4, eta2, eta4] = centre;
    Series k{};
    k[0][1] = 1;
    k[1][1] = -t * (1 - eta2 + eta4);
    k[2][1] = (-1 + eta2 - 6 * t2 * eta2 - eta4 + 12 * t2 * eta4) / 4;
    k[3][1] = -t * (1 + 5 * eta2 - 6 * t2 * eta2) / 12;
    k[4][1] = -1.0L / 24;
    k[0][3] = (1 - 2 * t2 + eta2) / 12;
    k[1][3] = -t * (2 - t2 + 4 * eta2 + t2 * eta2) / 6;
    k[2][3] = (7 * t2 - 2) / 24;
    k[0][5] = (2 - 11 * t2 + 2 * t4) / 240;
    return Scaled(k, N, 1, c);
}

Series LatitudeSeries(const Centre& centre)
{
    const auto& [N, c, t, t2, t4, eta2, eta4] = centre;
    Series k{};
    k[1][0] = 1 + eta2;
    k[2][0] = -1.5L * t * (eta2 + eta4);
    k[0][2] = -t * (1 + eta2) / 2;
    k[3][0] = (-1 - 8 * eta2 + 6 * t2 * eta2 - 13 * eta4 + 36 * t2 * eta4) / 12;
    k[1][2] = (-1 - 2 * t2 - 2 * eta2 + 4 * t2 * eta2 - eta4 + 6 * t2 * eta4) / 4;
    k[4][0] = 0.75L * t * eta2;
    k[2][2] = t * (-1 - 2 * t2 + 8 * eta2 + t2 * eta2) / 4;
    k[0][4] = t * (3 + 3 * t2 + 2 * eta2 - 6 * t2 * eta2) / 24;
    k[5][0] = 1.0L / 80;
    k[3][2] = -(3 * t2 + 4 * t4) / 8;
    k[1][4] = (1 + 6 * t2 + 6 * t4) / 16;
    return Scaled(k, 1, 1 / N, 1 / N);
}

Series LongitudeSeries(const Centre& centre)
{
    const auto& [N, c, t, t2, t4, eta2, eta4] = centre;
    const long double third = 1 + 4 * t2 + eta2;
    const long double fourth = t * (3 + 6 * t2 - eta2);
    const long double fifth = 1 + 12 * t2 + 16 * t4;
    Series k{};
    k[0][1] = 1;
    k[1][1] = t;
    k[2][1] = third / 4;
    k[0][3] = -third / 12;
    k[3][1] = fourth / 6;
    k[1][3] = -fourth / 6;
    k[4][1] = fifth / 16;
    k[2][3] = -fifth / 8;
    k[0][5] = fifth / 80;
    return Scaled(k, 1 / c, 1 / N, 1 / N);
}

/// Horner's rule in both variables.
long double Sum(const Series& series, long double north, long double east)
{
    long double sum = 0;
    for (int i = Order; i >= 0; --i) {
        long double row = 0;
        for (int j = Order - i; j >= 0; --j)
            row = row * east + series[i][j];
        sum = sum * north + row;
    }
    return sum;
}

} // namespace

TZoneProj::TZoneProj(const ZoneParameters& zone) : zone_(zone)
{
    const Centre centre(zone);
    northing_ = NorthingSeries(centre);
    easting_ = EastingSeries(centre);
    latitude_ = LatitudeSeries(centre);
    longitude_ = LongitudeSeries(centre);
}

TCoords TZoneProj::LL_XY(TCoords geographic) const
{
    const long double north = geographic.y - zone_.B0;
    const long double east = geographic.x - zone_.L0;
    return {static_cast<float>(zone_.Y0 + Sum(easting_, north, east)),
            static_cast<float>(zone_.X0 + Sum(northing_, north, east))};
}

TCoords TZoneProj::XY_LL(TCoords position) const
{
    const long double north = position.y - zone_.X0;
    const long double east = position.x - zone_.Y0;
    return {static_cast<float>(zone_.L0 + Sum(longitude_, north, east)),
            static_cast<float>(zone_.B0 + Sum(latitude_, north, east))};
}

} // namespace kv
