// A stereographic grid of a single zone, which has no name.

#include "coordplug/common/zone_proj.h"

namespace kv {

Grid& PluginGrid()
{
    constexpr ZoneParameters Zone{
        .m0 = 0.9996L, .B0 = RadiansOf(52, 10, 0), .L0 = RadiansOf(19, 10, 0), .X0 = 500000, .Y0 = 600000};
    static ZoneGrid grid("", R"(0-9NWSE'")", Seconds::Rounded, Zone);
    return grid;
}

} // namespace kv
