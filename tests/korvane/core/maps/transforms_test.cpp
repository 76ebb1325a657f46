#include "korvane/core/maps/transforms.h"
#include "platform/error.h"
#include "platform/numeric.h"
#include "tests/korvane/core/maps/map_fixture.h"

#include <gmock/gmock.h>

namespace kv::test {
namespace {

using testing::FieldsAre;
using testing::HasSubstr;
using Transforms = MapFixture;

TEST_F(Transforms, LeadFromAPixelToDegreesAndBack)
{
    Load();
    EXPECT_THAT(ScreenToMap(Map, {0, 0}, 4), FieldsAre(600000, 401000));
    EXPECT_THAT(ScreenToMap(Map, {80, 40}, 4), FieldsAre(602000, 400000));

    const MapPoint point{600595, 400205};
    const GeoPoint position = MapPointToGeo(Map, point);
    EXPECT_NEAR(GeoToMapPoint(Map, position).x, point.x, 1);
    EXPECT_NEAR(GeoToMapPoint(Map, position).y, point.y, 1);
    EXPECT_THAT(GeoToScreen(Map, position, 4).value(), FieldsAre(23, 31));
    EXPECT_NEAR(GreatCircleDistance(position, MapPointToGeo(Map, {point.x + 3000, point.y + 4000})), 5000, 25);
    EXPECT_THAT(MakePositionTexts(Map, point).value(), FieldsAre(HasSubstr("E"), HasSubstr("N")));
}

TEST_F(Transforms, MakeUpNoPositionWithoutAPlugin)
{
    LoadWithoutPlugin();
    EXPECT_FALSE(GeoToScreen(Map, {19, 52}, 1));
    EXPECT_FALSE(MapToGeo(Map, {600000, 400000}));
    EXPECT_FALSE(MakePositionTexts(Map, {600000, 400000}));
    EXPECT_THROW(MapPointToGeo(Map, {600000, 400000}), Error);
    EXPECT_THAT([&] { GeoToMapPoint(Map, {}); }, testing::ThrowsMessage<Error>(HasSubstr("\"utm\"")));
}

TEST(Sphere, BearingsCountClockwiseFromNorth)
{
    const std::tuple<GeoPoint, GeoPoint, double> cases[] = {{{0, 0}, {0, 1}, 0},
                                                            {{0, 0}, {1, 0}, 90},
                                                            {{0, 0}, {0, -1}, 180},
                                                            {{0, 0}, {-1, 0}, 270},
                                                            {{0, 0}, {90, 45}, 45},
                                                            {{5, 5}, {5, 5}, 180},
                                                            {{21, 50}, {21.7, 49.999}, 89.86},
                                                            {{21, 50}, {20.3, 49.999}, 270.14}};
    for (const auto& [from, to, degrees] : cases)
        EXPECT_NEAR(GreatCircleAzimuth(from, to) * DegreesPerRadian, degrees, 0.005);
}

TEST(Sphere, DistancesHoldForIdenticalAndOppositePoints)
{
    EXPECT_NEAR(GreatCircleDistance({19, 50}, {19, 51}), 111194.93, 0.01);
    for (int tenths = 0; tenths < 900; ++tenths) {
        const GeoPoint point{19, tenths / 10.0};
        ASSERT_NEAR(GreatCircleDistance(point, point), 0, 0.2);
        ASSERT_NEAR(GreatCircleDistance(point, {-161, -point.Latitude}), 20015086.8, 0.2);
    }
    EXPECT_NEAR(ProfileBulge(10000, 10000, 4.0F / 3), 5.887, 0.0005);
}

} // namespace
} // namespace kv::test
