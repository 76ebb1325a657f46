#pragma once

#include "coordplug/common/grid.h"

namespace kv {

enum class Seconds { Rounded, Truncated };

/// A grid whose positions are written as longitude and latitude: 21E05'00" and 50N37'30".
class DegreeGrid : public Grid {
public:
    explicit DegreeGrid(Seconds seconds) : seconds_(seconds) {}

    CoordTexts TextsOf(TCoords position) override;
    std::optional<TCoords> PositionOf(std::string_view textX, std::string_view textY) override;

private:
    Seconds seconds_;
};

} // namespace kv
