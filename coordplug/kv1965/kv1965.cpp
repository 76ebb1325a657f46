// Zone I of the grid of 1965.

#include "coordplug/common/zone_proj.h"

namespace kv {

Grid& PluginGrid()
{
    constexpr ZoneParameters Zone{
        .m0 = 0.9998L, .B0 = RadiansOf(50, 37, 30), .L0 = RadiansOf(21, 5, 0), .X0 = 467000, .Y0 = 637000};
    static ZoneGrid grid("1965", R"(0-9NSWE'")", Seconds::Truncated, Zone);
    return grid;
}

} // namespace kv
