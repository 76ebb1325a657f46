#include "coordplug/coordinate_plugin.h"
#include "platform/binary.h"
#include "platform/numeric.h"
#include "tests/support/test_files.h"

#include <gmock/gmock.h>

#include <array>

namespace kv::test {
namespace {

using testing::FieldsAre;
using testing::Pair;

constexpr double MetresPerRadian = 6.39e6;

CoordinatePlugin Load(const std::string& name)
{
    return CoordinatePlugin::Load(StagedLib(name + ".so")).value();
}

TCoords ToGrid(const CoordinatePlugin& plugin, double longitudeDeg, double latitudeDeg)
{
    TCoords at{static_cast<float>(longitudeDeg * RadiansPerDegree), static_cast<float>(latitudeDeg * RadiansPerDegree)};
    plugin.ConvertTo(&at, &at);
    return at;
}

TCoords ToGeographic(const CoordinatePlugin& plugin, TCoords position)
{
    TCoords geographic{-1, -1};
    plugin.ConvertFrom(&position, &geographic);
    return geographic;
}

std::pair<std::string, std::string> TextsOf(const CoordinatePlugin& plugin, TCoords position)
{
    std::string x(2 * CoordTextSize, '#');
    std::string y = x;
    plugin.MakeText(&position, x.data(), y.data());
    EXPECT_LT(x.find_last_not_of('#'), std::size_t{CoordTextSize});
    EXPECT_LT(y.find_last_not_of('#'), std::size_t{CoordTextSize});
    return {x.substr(0, x.find('\0')), y.substr(0, y.find('\0'))};
}

/// Whether kv1942 reads an easting outside both zones as one of zone 4.
bool FallsBackOnZone4(const CoordinatePlugin& plugin, float easting)
{
    const double offsetInZone4 = (easting - 4'500'000) / MetresPerRadian;
    const double longitude = ToGeographic(plugin, {easting, 0}).x;
    return std::abs(longitude - 21 * RadiansPerDegree - std::atan(std::sinh(offsetInZone4))) < 0.005;
}

void CopyKv1942(const TempDir& dir, const std::string& stem)
{
    fs::create_directories((dir / stem).parent_path());
    for (const std::string extension : {".so", ".b2s", ".s2b"})
        fs::copy_file(StagedLib("kv1942" + extension), dir / (stem + extension), fs::copy_options::overwrite_existing);
}

// The answers of PROJ, all with +ellps=krass:
//   kv1942  +proj=tmerc +lon_0=15 +x_0=3500000, and from 18° east +lon_0=21 +x_0=4500000
//   kv1965  +proj=sterea +lat_0=50d37'30" +lon_0=21d05 +k=0.9998 +x_0=637000 +y_0=467000
//   kvkv    +proj=sterea +lat_0=52d10 +lon_0=19d10 +k=0.9996 +x_0=600000 +y_0=500000
constexpr struct {
    const char* Plugin;
    double LongitudeDeg;
    double LatitudeDeg;
    float Easting;
    float Northing;
} ProjAnswers[] = {
    {"kv1942", 12, 54, 3303297.15, 5990188.81},      {"kv1942", 15, 52, 3500000.00, 5763444.76},
    {"kv1942", 14.25, 49.5, 3445671.92, 5485601.79}, {"kv1942", 17.99, 50, 3714357.05, 5545230.85},
    {"kv1942", 16, 0.5, 3611322.85, 55296.62},       {"kv1942", 18, 54.75, 4306852.00, 6073637.42},
    {"kv1942", 21, 52, 4500000.00, 5763444.76},      {"kv1942", 22.5, 49, 4609757.79, 5430807.59},
    {"kv1942", 24, 50.5, 4712833.38, 5600863.60},    {"kv1942", 19.5, 80, 4470912.42, 8885668.25},
    {"kv1965", 19.59, 49.13, 528020.92, 301823.24},  {"kv1965", 22.57, 52.12, 738821.95, 634337.92},
    {"kv1965", 19.59, 52.12, 534721.49, 634347.19},  {"kv1965", 22.57, 49.13, 745492.61, 301813.57},
    {"kv1965", 21.38, 50.02, 658257.57, 399756.71},  {"kvkv", 17.68, 50.68, 494950.80, 335718.58},
    {"kvkv", 20.66, 53.66, 698696.50, 667156.93},    {"kvkv", 17.68, 53.66, 501744.06, 667147.79},
    {"kvkv", 20.66, 50.68, 705520.23, 335728.16},    {"kvkv", 19.47, 51.57, 621023.80, 433680.58},
};

TEST(CoordinatePlugins, AgreeWithProjToAMetreBothWays)
{
    for (const auto& [name, longitude, latitude, easting, northing] : ProjAnswers) {
        SCOPED_TRACE(testing::Message() << name << ' ' << longitude << ' ' << latitude);
        const CoordinatePlugin plugin = Load(name);
        const TCoords back = ToGeographic(plugin, {easting, northing});
        const double east = (back.x - longitude * RadiansPerDegree) * std::cos(back.y);
        EXPECT_LE(std::hypot(east, back.y - latitude * RadiansPerDegree) * MetresPerRadian, 1);
        const TCoords position = ToGrid(plugin, longitude, latitude);
        EXPECT_LE(std::hypot(position.x - easting, position.y - northing), 1);
    }
}

TEST(CoordinatePlugins, NameThemselvesWithinTheCallersBuffer)
{
    const std::array<const char*, 3> plugins[] = {{"kv1942", "1942", "0-9NWSE'\""},
                                                  {"kv1965", "1965", "0-9NSWE'\""},
                                                  {"kvkv", "", "0-9NWSE'\""},
                                                  {"kvnull", "", "0-9."}};
    char text[CoordTextSize] = "";
    for (const auto& [file, name, validChars] : plugins) {
        Load(file).GetSysName(text, sizeof text);
        EXPECT_STREQ(text, name);
        Load(file).GetValidChars(text, sizeof text, 0);
        EXPECT_STREQ(text, validChars);
    }
    Load("kv1965").GetSysName(text, 3);
    Load("kvkv").GetSysName(text, 0);
    EXPECT_STREQ(text, "19");
}

TEST(CoordinatePlugins, StepTowardTheDestinationAndRestOnIt)
{
    const CoordinatePlugin plugin = Load("kvkv");
    TCoords here{0, 0};
    const TCoords destination{300, 400};
    plugin.Orthodrome(&here, &destination, 100);
    EXPECT_THAT(here, FieldsAre(60, 80));
    here = destination;
    plugin.Orthodrome(&here, &destination, 100);
    EXPECT_THAT(here, FieldsAre(300, 400));
}

TEST(CoordinatePlugins, KeepTextsOfAnyPositionInsideTheBuffers)
{
    for (const char* name : {"kv1942", "kv1965", "kvkv", "kvnull"}) {
        const CoordinatePlugin plugin = Load(name);
        for (const float value : {NAN, INFINITY, -INFINITY, 3e38F, -1e17F, 1.001e7F, -1.0F}) {
            TextsOf(plugin, {value, value});
            TextsOf(plugin, {4'500'000, value});
        }
    }
}

TEST(CoordinatePlugins, AreNotMistakenForOtherFiles)
{
    for (const char* name : {"libkvmaps.so", "kv1942.b2s", "missing.so"})
        EXPECT_FALSE(CoordinatePlugin::Load(StagedLib(name))) << name;
}

TEST(DegreeText, RoundsOrTruncatesTheSeconds)
{
    for (const char* name : {"kv1942", "kvkv", "kv1965"}) {
        const CoordinatePlugin plugin = Load(name);
        const char* longitude = std::string_view(name) == "kv1965" ? "19E59'59\"" : "20E00'00\"";
        EXPECT_THAT(TextsOf(plugin, ToGrid(plugin, 19.9999, 51.0851)), Pair(longitude, "51N05'06\"")) << name;
    }
    EXPECT_THAT(TextsOf(Load("kv1965"), {637000, 467000}), Pair("21E05'00\"", "50N37'30\""));
    EXPECT_THAT(TextsOf(Load("kv1942"), {4'500'000, -110'576}), Pair("21E00'00\"", "1S00'00\""));
    EXPECT_THAT(TextsOf(Load("kv1942"), {4'500'000, 0}), Pair("21E00'00\"", "0S00'00\""));
}

TEST(DegreeText, IsReadWithItsHemisphereAndCheckedAgainstARange)
{
    const CoordinatePlugin plugin = Load("kv1965");
    TCoords position{};
    plugin.ExtractData("17W30'00\"", "1S00'36\"", &position);
    const TCoords expected = ToGrid(plugin, -17.5, -1.01);
    EXPECT_THAT(position, FieldsAre(expected.x, expected.y));

    const TCoords min{636'990, 466'990};
    const TCoords max{637'010, 467'010};
    EXPECT_EQ(plugin.ValidateInput("21E05'00\"", "50N37'30\"", &min, &max), 1);
    EXPECT_EQ(plugin.ValidateInput("21E05'01\"", "50N37'30\"", &min, &max), 0);
    EXPECT_EQ(plugin.ValidateInput("21E05'00\"", "50N37'29\"", &min, &max), 0);
    TCoords centre{};
    plugin.ExtractData("21E05'00\"", "50N37'30\"", &centre);
    EXPECT_EQ(plugin.ValidateInput("21E05'00\"", "50N37'30\"", &centre, &centre), 1) << "the range holds its ends";
    for (const char* incomplete : {"21E05'", "21E05\"", "21N05'00\"", ""}) {
        plugin.ExtractData(incomplete, "50N37'30\"", &position);
        EXPECT_THAT(position, FieldsAre(expected.x, expected.y)) << incomplete;
        EXPECT_EQ(plugin.ValidateInput(incomplete, "50N37'30\"", &min, &max), 0) << incomplete;
    }
}

TEST(PlainCoordinates, AreDecimalNumbersInAnyLocale)
{
    const PolishLocale polish;
    const CoordinatePlugin plugin = Load("kvnull");
    EXPECT_THAT(ToGeographic(plugin, {1234.5, -7}), FieldsAre(1234.5, -7));
    EXPECT_THAT(TextsOf(plugin, {1234.56F, -7.04F}), Pair("1234.6", "-7.0"));
    TCoords position{};
    plugin.ExtractData("12.5 m", TextsOf(plugin, {0, -3e30F}).second.c_str(), &position);
    EXPECT_THAT(position, FieldsAre(12.5, -3e30F));

    const TCoords min{-1e30F, -1e30F};
    const TCoords max{1e30F, 1e30F};
    for (const char* notACoordinate : {"nan", "-inf", "1e39", "x"}) {
        plugin.ExtractData("1", notACoordinate, &position);
        EXPECT_THAT(position, FieldsAre(12.5, -3e30F)) << notACoordinate;
        EXPECT_EQ(plugin.ValidateInput(notACoordinate, "1", &min, &max), 0) << notACoordinate;
    }
}

TEST(GaussKrueger, GivesTheOriginOutsideItsZones)
{
    const CoordinatePlugin plugin = Load("kv1942");
    const std::pair<double, double> outside[] = {{11.999, 50}, {24.001, 50}, {20, -0.1},
                                                 {20, 90.1},   {NAN, 50},    {20, NAN}};
    for (const auto& [longitude, latitude] : outside)
        EXPECT_THAT(ToGrid(plugin, longitude, latitude), FieldsAre(0, 0)) << longitude << ' ' << latitude;
    EXPECT_NEAR(ToGrid(plugin, 21, 90).y, 10'002'137.5, 1);
    const TCoords equator = ToGrid(plugin, 21, 0);
    EXPECT_NEAR(equator.x, 4'500'000, 1) << "the equator is in the zone";
    EXPECT_NEAR(equator.y, 0, 1);
}

TEST(GaussKrueger, PutsItsEasternEdgeInZone4WhicheverZoneCameBefore)
{
    const CoordinatePlugin plugin = Load("kv1942");
    ToGrid(plugin, 15, 50);
    EXPECT_NEAR(ToGrid(plugin, 24, 50.5).x, 4'712'833.4, 1);
}

TEST(GaussKrueger, RemembersItsZoneOnlyWhileLoadedAndSharesItWithNoOtherPlugin)
{
    const TempDir dir;
    CopyKv1942(dir, "Maps.old/twin");
    {
        const CoordinatePlugin plugin = Load("kv1942");
        const CoordinatePlugin twin = CoordinatePlugin::Load(dir / "maps.OLD/twin.dll").value();
        ToGrid(plugin, 15, 50);
        EXPECT_TRUE(FallsBackOnZone4(twin, 5'000'000));
        EXPECT_FALSE(FallsBackOnZone4(plugin, 5'000'000));
        EXPECT_TRUE(FallsBackOnZone4(twin, 2'999'000));
    }
    EXPECT_TRUE(FallsBackOnZone4(Load("kv1942"), 5'000'000));
    EXPECT_FALSE(FallsBackOnZone4(Load("kv1942"), 2'999'000));
}

TEST(GaussKrueger, GivesTheOriginWithAMissingOrShortTable)
{
    const TempDir dir;
    for (const char* table : {"grid.b2s", "grid.s2b"}) {
        for (const int size : {-1, 0, 12, 40'000, 40'004}) {
            SCOPED_TRACE(testing::Message() << table << ' ' << size);
            CopyKv1942(dir, "grid");
            if (size < 0)
                fs::remove(dir / table);
            else
                fs::resize_file(dir / table, size);
            const CoordinatePlugin plugin = CoordinatePlugin::Load(dir / "grid.so").value();
            EXPECT_THAT(ToGrid(plugin, 20, 50), FieldsAre(0, 0));
            EXPECT_THAT(ToGeographic(plugin, {4'500'000, 5'500'000}), FieldsAre(0, 0));
        }
        // One value is no table to interpolate in.
        std::string single;
        AppendRecord(single, 0.0001);
        AppendRecord(single, 0.0);
        AppendRecord(single, std::uint32_t{1});
        CopyKv1942(dir, "grid");
        dir.Write(table, single);
        const CoordinatePlugin plugin = CoordinatePlugin::Load(dir / "grid.so").value();
        EXPECT_THAT(ToGrid(plugin, 20, 50), FieldsAre(0, 0)) << table;
    }
}

} // namespace
} // namespace kv::test
