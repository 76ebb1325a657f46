#include "maplib/kvmaps.h"
#include "platform/shared_library.h"
#include "tests/support/test_files.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

constexpr int WindowSize = 11;

/// Loads a private copy of the map library, so that a kvgeo can be put beside it.
class GeoWalk : public testing::Test {
protected:
    GeoWalk()
    {
        fs::copy_file(StagedLib("libkvmaps.so"), dir / "maps.so");
        library = SharedLibrary::Load(dir / "maps.so");
    }

    void SetUp() override
    {
        ASSERT_TRUE(library && library->Bind("_ZN2kv7InitMapEPKci", initMap) &&
                    library->Bind("_ZN2kv9SetBoundsEiiii", setBounds) && library->Bind("_ZN2kv8CloseMapEv", closeMap) &&
                    library->Bind("_ZN2kv19GetOrthodromePointsEPKNS_5PointES2_fPNS_6MapIdxE", getPoints));
    }

    void InstallGeo(const fs::path& file) const { fs::copy_file(file, dir / "kvgeo.so"); }

    /// The number of cells on a map whose window reaches from (0, 0) to (1000, 1000).
    int Walk(std::string_view system, Point from, Point to)
    {
        MapHeader header = TestMapHeader(WindowSize, WindowSize);
        SetFieldText(header.name, system);
        header.X0 = header.Y0 = 0;
        WriteTestMap(dir / "map", header, MountainHeight);
        EXPECT_EQ(initMap((dir / "map").c_str(), 0), 0);
        setBounds(0, 0, WindowSize, WindowSize);
        const int count = getPoints(&from, &to, 100, cells.data());
        closeMap();
        return count;
    }

    TempDir dir;
    std::optional<SharedLibrary> library;
    decltype(&InitMap) initMap = nullptr;
    decltype(&SetBounds) setBounds = nullptr;
    decltype(&CloseMap) closeMap = nullptr;
    decltype(&GetOrthodromePoints) getPoints = nullptr;
    std::vector<MapIdx> cells = std::vector<MapIdx>(MaxGeoPathCells(WindowSize, WindowSize));
};

TEST_F(GeoWalk, EndsAtTheWindowsEdgeOnGeoMapsOnly)
{
    const Point from{500, 300};
    const Point to{2000, 300};
    EXPECT_EQ(Walk("geo", from, to), 15);

    InstallGeo(StagedLib("kvnull.so"));
    EXPECT_EQ(Walk("GeO", from, to), 5);
    EXPECT_EQ(cells[4].ix, 9);
    EXPECT_EQ(cells[4].iy, 3);
    EXPECT_EQ(Walk("geo2", from, to), 15);
    EXPECT_EQ(Walk("geo", {-500, 300}, to), 1);
    EXPECT_EQ(Walk("geo", from, {700, 300}), 3);
}

TEST_F(GeoWalk, EndsEvenIfTheStepsGoRoundInCircles)
{
    InstallGeo(ProgramPath().replace_filename("circling_geo.so"));
    EXPECT_EQ(Walk("geo", {500, 300}, {2000, 300}), 78);
}

} // namespace
} // namespace kv::test
