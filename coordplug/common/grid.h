#pragma once

#include "coordplug/coord_exports.h"

#include <optional>
#include <string>
#include <string_view>

namespace kv {

struct CoordTexts {
    std::string X;
    std::string Y;
};

/// What tells one coordinate plug-in from another.
class Grid {
public:
    virtual ~Grid() = default;

    virtual std::string_view Name() const { return {}; }
    virtual std::string_view ValidChars() const = 0;

    virtual TCoords ToGrid(TCoords geographic) = 0;
    virtual TCoords ToGeographic(TCoords position) = 0;

    virtual CoordTexts TextsOf(TCoords position) = 0;
    virtual std::optional<TCoords> PositionOf(std::string_view textX, std::string_view textY) = 0;
};

/// The object behind the exports. Each plug-in defines this function.
Grid& PluginGrid();

} // namespace kv
