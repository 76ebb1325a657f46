// Plain coordinates: no projection, and positions written as decimal numbers.

#include "coordplug/common/grid.h"
#include "platform/number_text.h"

#include <cmath>
#include <limits>

namespace kv {
namespace {

std::string NumberText(float value)
{
    const std::string text = Format("%.1f", value);
    // Cut short to fit the caller's buffer, it would read as another number.
    return text.size() < CoordTextSize ? text : Format("%.8e", value);
}

class PlainGrid : public Grid {
public:
    std::string_view ValidChars() const override { return "0-9."; }
    TCoords ToGrid(TCoords geographic) override { return geographic; }
    TCoords ToGeographic(TCoords position) override { return position; }
    CoordTexts TextsOf(TCoords position) override { return {NumberText(position.x), NumberText(position.y)}; }

    std::optional<TCoords> PositionOf(std::string_view textX, std::string_view textY) override
    {
        const std::optional<float> x = Coordinate(textX);
        const std::optional<float> y = Coordinate(textY);
        if (!x || !y)
            return std::nullopt;
        return TCoords{*x, *y};
    }

private:
    /// The number at the start of the text. "nan", "inf" and what no float can hold are no coordinate.
    static std::optional<float> Coordinate(std::string_view text)
    {
        const std::optional<double> value = TakeDouble(text);
        if (!value || !(std::abs(*value) <= std::numeric_limits<float>::max()))
            return std::nullopt;
        return static_cast<float>(*value);
    }
};

} // namespace

Grid& PluginGrid()
{
    static PlainGrid grid;
    return grid;
}

} // namespace kv
