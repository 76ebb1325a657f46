#pragma once

#include "coordplug/coord_exports.h"
#include "coordplug/kv1942/arc_tables.h"

namespace kv {

/// The Krasovsky ellipsoid with the Gauss-Krüger projection in the 6° zones 3 and 4 (12° to 24° east).
class TElips {
public:
    /// Without tables every conversion gives (0, 0).
    explicit TElips(std::optional<TBS> tables) : tables_(std::move(tables)) {}

    /// The meridian and the prime-vertical radius of curvature in metres, at a latitude in radians.
    static double M(double latitude);
    static double N(double latitude);

    /// Geographic to grid; (0, 0) south of the equator and outside the two zones.
    TCoords LL_GK(TCoords geographic);

    /// Grid to geographic. An easting outside both zones is taken in the zone used last, or else in the nearer one.
    TCoords GK_LL(TCoords position);

private:
    struct Zone {
        double L0; ///< The central meridian in radians.
        double Y0; ///< Its easting in metres.
    };

    /// Selects the zone of that number.
    const Zone& L0Y0(int number);

    std::optional<TBS> tables_;
    std::optional<Zone> zone_;
};

} // namespace kv
