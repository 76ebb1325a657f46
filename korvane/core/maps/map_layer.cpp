#include "korvane/core/maps/map_layer.h"

#include <cmath>

namespace kv {

bool UserObject::HoldsDegrees() const
{
    return std::abs(X) < 360 && std::abs(Y) < 90;
}

std::span<const LayerNode> TLayerTree::Layers() const
{
    if (Roots.empty())
        return {};
    return Roots.front().Children;
}

} // namespace kv
