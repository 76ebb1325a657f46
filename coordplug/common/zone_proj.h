#pragma once

#include "coordplug/common/degree_grid.h"

#include <array>
#include <numbers>

namespace kv {

/// The central point of a zone.
struct ZoneParameters {
    long double m0; ///< The scale there.
    long double B0; ///< Latitude in radians.
    long double L0; ///< Longitude in radians.
    long double X0; ///< Northing in metres.
    long double Y0; ///< Easting in metres.
};

constexpr long double RadiansOf(int degrees, int minutes, int seconds)
{
    return ((degrees * 60 + minutes) * 60 + seconds) * std::numbers::pi_v<long double> / (180 * 3600);
}

/// The oblique stereographic projection of a zone, as power series of the fifth order around its central point.
///
/// The series follow the projection to about 2.5 cm within one degree of that point. There is no range check: further
/// out the accuracy falls.
class TZoneProj {
public:
    explicit TZoneProj(const ZoneParameters& zone);

    /// Latitude and longitude (y and x) to northing and easting (y and x).
    TCoords LL_XY(TCoords geographic) const;
    TCoords XY_LL(TCoords position) const;

    /// Entry [i][j] is the coefficient of north^i * east^j, the two being differences from the central point.
    using Series = std::array<std::array<long double, 6>, 6>;

private:
    ZoneParameters zone_;
    Series northing_;
    Series easting_;
    Series latitude_;
    Series longitude_;
};

/// A grid of one stereographic zone.
class ZoneGrid : public DegreeGrid {
public:
    ZoneGrid(std::string_view name, std::string_view validChars, Seconds seconds, const ZoneParameters& zone)
        : DegreeGrid(seconds), name_(name), validChars_(validChars), projection_(zone)
    {
    }

    std::string_view Name() const override { return name_; }
    std::string_view ValidChars() const override { return validChars_; }
    TCoords ToGrid(TCoords geographic) override { return projection_.LL_XY(geographic); }
    TCoords ToGeographic(TCoords position) override { return projection_.XY_LL(position); }

private:
    std::string_view name_;
    std::string_view validChars_;
    TZoneProj projection_;
};

} // namespace kv
