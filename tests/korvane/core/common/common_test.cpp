#include "korvane/core/common/colour.h"
#include "korvane/core/common/geo_text.h"
#include "korvane/core/common/geometry.h"
#include "korvane/core/common/list_text.h"
#include "korvane/core/common/storable_text.h"
#include "korvane/core/common/texts.h"
#include "platform/error.h"
#include "tests/support/test_files.h"

#include <gmock/gmock.h>

#include <array>

namespace kv::test {
namespace {

using testing::ElementsAre;

TEST(GeoText, RoundsToTheSecondAndCarries)
{
    EXPECT_EQ(FormatLongitude(10.99999F), "011E00.00");
    EXPECT_EQ(FormatLongitude(-0.5F), "000W30.00");
    EXPECT_EQ(FormatLatitude(52.504167F), "52N30.15");
    EXPECT_EQ(FormatLatitude(0), "00S00.00");
}

TEST(GeoText, ReadsBackEverySecondThatItWrites)
{
    for (int seconds = -180 * 3600; seconds <= 180 * 3600; seconds += 97) {
        const double degrees = seconds / 3600.0;
        ASSERT_NEAR(ParseLongitude(FormatLongitude(static_cast<float>(degrees))), degrees, 1e-9);
        ASSERT_NEAR(ParseLatitude(FormatLatitude(static_cast<float>(degrees / 2))), degrees / 2, 0.501 / 3600);
    }
}

TEST(GeoText, ReadsWholeSecondsAndTakesMissingFieldsAsZero)
{
    EXPECT_DOUBLE_EQ(ParseLongitude("10E05.5"), 10 + 5 / 60.0 + 5 / 3600.0);
    EXPECT_DOUBLE_EQ(ParseLongitudeDms("19W15'36\""), -19.26);
    EXPECT_DOUBLE_EQ(ParseLatitudeDms(" 52N30'36\""), 52.51);
    EXPECT_DOUBLE_EQ(ParseLatitude("52N30"), 52.5);
    EXPECT_DOUBLE_EQ(ParseLatitude("north"), 0);
}

TEST(ListText, FillsEveryPlaceWhateverTheNumberOfItems)
{
    std::array values{7, 8, 9, 10};
    ParseIntList("", values);
    EXPECT_THAT(values, ElementsAre(7, 7, 7, 7));
    ParseIntList("1,, 2", values);
    EXPECT_THAT(values, ElementsAre(1, 2, 1, 1));
    ParseIntList("x,-2,3.9,4,5", values);
    EXPECT_THAT(values, ElementsAre(0, -2, 3, 4));
    EXPECT_THAT(ParseFloatArray("1,2", -1), ElementsAre());
    EXPECT_THAT(LinearRamp(360, 4), ElementsAre(0, 90, 180, 270));
}

TEST(ListText, RoundsHalvesAwayFromZeroAndUsesAPointInAnyLocale)
{
    const PolishLocale locale;
    EXPECT_EQ(FormatFloatList("0.0", std::array{0.25F, -0.25F, -0.04F, 120.0F}), "0.3,-0.3,0.0,120.0");
    EXPECT_EQ(FormatDoubleList("###0", std::array{0.5, 2.5, -2.5, 12345.4}), "1,3,-3,12345");
    EXPECT_EQ(FormatIntList(std::array{0, -3}), "0,-3");
    EXPECT_THAT(ParseFloatArray("1.5, -2.25", 3), ElementsAre(1.5, -2.25, 1.5));
    EXPECT_EQ(FormatFloatText("%.1f MHz", 145.5F), "145.5 MHz");
}

TEST(Colour, IsWrittenWithItsBytesUnswapped)
{
    EXPECT_EQ(ColorToText(255), "#0000FF");
    EXPECT_EQ(TextToColor("#a0B1c2"), 0xA0B1C2U);
    EXPECT_EQ(SwapRedBlue(0xFF112233), 0x332211U);
    for (const char* text : {"", "#", "#red", "0000FF"})
        EXPECT_EQ(TextToColor(text), std::nullopt) << text;
}

TEST(Texts, LoseEveryOccurrenceOfARemovedCharacter)
{
    EXPECT_EQ(RemoveChar(" a b  c ", ' '), "abc");
    EXPECT_EQ(RemoveChar(std::string("a\0b", 3), '\0'), "ab");
}

TEST(Texts, MakeFileNames)
{
    EXPECT_EQ(ReplaceExtension("/p.1/a.b.kvn", "kvp"), "/p.1/a.b.kvp");
    EXPECT_EQ(ReplaceExtension("/p.1/a", ".kvp"), "/p.1/a.kvp");
    EXPECT_THAT(TimeStampId(), testing::MatchesRegex("0[0-5][0-9A-F]{6}"));
}

TEST(Rect, IntersectsOnlyWhereAPixelIsShared)
{
    const Rect rect{0, 0, 10, 5};
    EXPECT_TRUE(RectsIntersect(rect, OffsetRectCopy(rect, 9, -4)));
    EXPECT_FALSE(RectsIntersect(rect, OffsetRectCopy(rect, 10, 0)));
    EXPECT_FALSE(RectsIntersect(rect, OffsetRectCopy(rect, 0, -5)));
    EXPECT_FALSE(RectsIntersect(rect, {2, 2, 2, 4}));
}

TEST(StorableText, RefusesExactlyWhatEachFormatCannotHold)
{
    using enum TextPlace;
    const std::tuple<TextPlace, std::string_view, bool> cases[] = {
        {ProjectText, "\";>", true}, {ObjectName, ",", false}, {RegistryName, "=", false},
        {RegistryValue, "=", false}, {ModelExe, ",=", true},   {ModelLibrary, ",=", false},
        {TaskValue, "", true}};
    for (const auto& [place, separators, mayBeEmpty] : cases) {
        std::string refused;
        for (int code = 0; code < 256; ++code) {
            if (WhyNotStorable(std::string{'a', static_cast<char>(code), 'b'}, place))
                refused += static_cast<char>(code);
        }
        EXPECT_EQ(refused, std::string("\0\n\r", 3) + std::string(separators));
        EXPECT_EQ(!WhyNotStorable("", place), mayBeEmpty);
    }
    EXPECT_THAT([] { RequireStorable("a,b", ObjectName); }, testing::ThrowsMessage<Error>(testing::HasSubstr("','")));
}

} // namespace
} // namespace kv::test
