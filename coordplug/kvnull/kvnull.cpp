// Plain coordinates: no projection, and positions written as decimal numbers.

#include "coordplug/common/grid.h"
#include "platform/number_text.h"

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
        const std::optional<double> x = TakeDouble(textX);
        const std::optional<double> y = TakeDouble(textY);
        if (!x || !y)
            return std::nullopt;
        return TCoords{static_cast<float>(*x), static_cast<float>(*y)};
    }
};

} // namespace

Grid& PluginGrid()
{
    static PlainGrid grid;
    return grid;
}

} // namespace kv
