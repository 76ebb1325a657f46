#pragma once

#include "tools/demo/drainage.h"

#include <string_view>

namespace kv::demo {

struct Settlement {
    std::string_view Name; ///< UTF-8
    Spot Centre;
    double RadiusKm = 0;

    bool IsTown() const { return RadiusKm >= 1; }
};

/// The invented land of the demo.
struct Country {
    Heights Ground;
    Drainage Waters;
    Mask Lakes;
    std::vector<Settlement> Settlements;
};

Country MakeCountry();

/// The ClutterCode of every cell: houses on the valley floors, forest on the slopes.
Grid<char> MakeClutter(const Country& country);

} // namespace kv::demo
