// The Gauss-Krüger grid of 1942, zones 3 and 4.

#include "coordplug/common/degree_grid.h"
#include "coordplug/kv1942/gk.h"

namespace kv {
namespace {

class GaussKruegerGrid : public DegreeGrid {
public:
    GaussKruegerGrid() : DegreeGrid(Seconds::Rounded), ellipsoid_(TBS::Read(ModulePathOf(this))) {}

    std::string_view Name() const override { return "1942"; }
    std::string_view ValidChars() const override { return R"(0-9NWSE'")"; }
    TCoords ToGrid(TCoords geographic) override { return ellipsoid_.LL_GK(geographic); }
    TCoords ToGeographic(TCoords position) override { return ellipsoid_.GK_LL(position); }

private:
    TElips ellipsoid_;
};

// Made when the library is loaded, which is when the tables are read.
GaussKruegerGrid TheGrid;

} // namespace

Grid& PluginGrid()
{
    return TheGrid;
}

} // namespace kv
