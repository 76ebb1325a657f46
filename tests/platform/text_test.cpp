#include "platform/binary.h"
#include "platform/code_page.h"
#include "platform/number_text.h"
#include "platform/numeric.h"
#include "platform/text.h"
#include "tests/support/test_files.h"

#include <gmock/gmock.h>

#include <climits>
#include <clocale>
#include <numeric>
#include <set>
#include <utility>
#include <vector>

namespace kv::test {
namespace {

using testing::ElementsAre;

TEST(Text, SplitsLinesAndTokens)
{
    EXPECT_THAT(SplitLines("a\r\n\nb c\n"), ElementsAre("a", "", "b c"));
    EXPECT_THAT(SplitLines("a\nb"), ElementsAre("a", "b"));
    EXPECT_THAT(Tokenize(",,a, b,c", ", "), ElementsAre("a", "b", "c"));
    EXPECT_EQ(Trim(" \t a b\r\n"), "a b");
    EXPECT_EQ(Trim("  "), "");
}

TEST(Text, FoldsTheCaseOfLettersAsWindowsDoes)
{
    EXPECT_TRUE(EqualsNoCase("Geo", "gEO"));
    EXPECT_FALSE(EqualsNoCase("[", "{"));
    EXPECT_FALSE(StartsWithNoCase("ge", "geo"));
    EXPECT_FALSE(EndsWithNoCase("nt", ".ant"));
    EXPECT_EQ(FindNoCase("a GAIN", "gain"), 2U);
    EXPECT_EQ(FindNoCase("a GAI", "gain"), std::string_view::npos);

    EXPECT_TRUE(EqualsNoCase("WIELKOŚĆ LITER.MAP", "Wielkość liter.map"));
    EXPECT_TRUE(EqualsNoCase(Utf8ToCp1250("GÓRY ŚWIĘTOKRZYSKIE").value(), Utf8ToCp1250("Góry Świętokrzyskie").value()));
    EXPECT_TRUE(StartsWithNoCase("ŁÓDŹ/MAPY", "łódź"));
    EXPECT_TRUE(EndsWithNoCase("Góry.ELV", ".elv"));
    EXPECT_EQ(FindNoCase("/mapy/ŁÓDŹ/a.map", "łódź"), 6U);
    // The same letters in the two encodings are different names, and a letter is not its plain form.
    EXPECT_FALSE(EqualsNoCase("Ł", Utf8ToCp1250("ł").value()));
    EXPECT_FALSE(EqualsNoCase("Ł", "L"));
}

TEST(Text, FoldsEveryPairOfLettersOfTheCodePageAndNothingElse)
{
    // Capital and small letter, as the code page's chart pairs them.
    constexpr std::string_view Pairs =
        "ŠšŚśŤťŽžŹźŁłĄąŞşĽľŻżŔŕÁáÂâĂăÄäĹĺĆćÇçČčÉéĘęËëĚěÍíÎîĎďĐđŃńŇňÓóÔôŐőÖöŘřŮůÚúŰűÜüÝýŢţ";
    std::set<std::pair<std::string, std::string>> pairs;
    for (std::size_t i = 0; i + 4 <= Pairs.size(); i += 4) {
        pairs.emplace(Pairs.substr(i, 2), Pairs.substr(i + 2, 2));
        pairs.emplace(Pairs.substr(i + 2, 2), Pairs.substr(i, 2));
    }
    ASSERT_EQ(pairs.size(), 80U);
    for (int a = 0x80; a < 0x100; ++a) {
        for (int b = 0x80; b < 0x100; ++b) {
            if (a == b)
                continue;
            const std::string windowsA(1, static_cast<char>(a));
            const std::string windowsB(1, static_cast<char>(b));
            const std::string utf8A = Cp1250ToUtf8(windowsA);
            const std::string utf8B = Cp1250ToUtf8(windowsB);
            const bool paired = pairs.contains({utf8A, utf8B});
            EXPECT_EQ(EqualsNoCase(windowsA, windowsB), paired) << utf8A << ' ' << utf8B;
            EXPECT_EQ(EqualsNoCase("x" + utf8A, "X" + utf8B), paired) << utf8A << ' ' << utf8B;
        }
    }
}

TEST(Text, KeysTextsThatAreEqualWithoutRegardToCaseAlike)
{
    std::vector<std::string> texts;
    for (int byte = 0; byte < 0x100; ++byte) {
        const std::string windows(1, static_cast<char>(byte));
        for (const std::string& letter : {windows, Cp1250ToUtf8(windows)}) {
            texts.push_back("a" + letter + "Z");
            texts.push_back(letter + "\x80");
        }
    }
    for (const std::string& a : texts) {
        for (const std::string& b : texts) {
            if (EqualsNoCase(a, b)) {
                EXPECT_EQ(NoCaseKey(a), NoCaseKey(b)) << a << ' ' << b;
            }
        }
    }
    EXPECT_EQ(NoCaseKey("WIELKOŚĆ LITER.MAP"), NoCaseKey("Wielkość liter.map"));
}

TEST(CodePage, CarriesEveryByteThroughUtf8)
{
    EXPECT_EQ(Cp1250ToUtf8("\xA3\xF3"
                           "d\x9F \x80"),
              "Łódź €");
    std::string all(256, '\0');
    std::iota(all.begin(), all.end(), 0);
    EXPECT_EQ(Utf8ToCp1250(Cp1250ToUtf8(all)), all);
}

TEST(CodePage, RefusesForeignCharactersAndBrokenUtf8)
{
    for (const char* text : {"Москва", "a\xC5", "\xC0\x80", "\xA3"})
        EXPECT_EQ(Utf8ToCp1250(text), std::nullopt) << text;
}

TEST(CodePage, ConvertsAFileThatAnEditorSavedAsUtf8)
{
    const std::string windows = Utf8ToCp1250("Sowia Góra").value();
    EXPECT_EQ(Cp1250TextOfFile("\xEF\xBB\xBF<Base Name=\"Sowia Góra\">\r\n", "\"<>\r\n"),
              "<Base Name=\"" + windows + "\">\r\n");
    // A piece that the code page cannot hold whole, or that is no UTF-8, stays as it was read.
    EXPECT_EQ(Cp1250TextOfFile("\xEF\xBB\xBFSowia Góra=Góra 北,Łódź,\xA3\xF3\x64\x9F", "=,"),
              windows + "=Góra 北," + Utf8ToCp1250("Łódź").value() + ",\xA3\xF3\x64\x9F");
    // Without the mark a file is the code page's already.
    EXPECT_EQ(Cp1250TextOfFile("Sowia Góra", ","), "Sowia Góra");
    EXPECT_EQ(Cp1250TextOfFile("\xEF\xBB\xBF", ","), "");
}

TEST(CodePage, TellsUtf8FromWhatIsNot)
{
    for (const char* text : {"", "Łódź", "Москва", "\xF0\x9F\x93\xA1", "\x7F"})
        EXPECT_TRUE(IsUtf8(text)) << text;
    // Broken, overlong, a surrogate, beyond U+10FFFF, and "Łódź" in the code page.
    for (const char* text :
         {"a\xC5", "\xC0\x80", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xA3\xF3\x64\x9F"})
        EXPECT_FALSE(IsUtf8(text)) << text;
}

TEST(CodePage, ReadsATextThatIsAlsoUtf8BothWaysTheLikelierFirst)
{
    const auto windows = [](std::string_view utf8) { return Utf8ToCp1250(utf8).value(); };
    struct Case {
        std::string Text;
        std::vector<std::string> Readings;
    };
    const std::vector<Case> cases = {
        // Polish capitals in the code page, which UTF-8 reads as Cyrillic and IPA letters.
        {windows("PÓŁNOC"), {"PÓŁNOC", "PӣNOC"}},
        {windows("CZĘŚCI.map"), {"CZĘŚCI.map", "CZʌCI.map"}},
        {windows("SPÓŁKA.usr"), {"SPÓŁKA.usr", "SPӣKA.usr"}},
        // UTF-8 that the code page spells, and UTF-8 that it cannot, kept as read.
        {"PÓŁNOC", {"PÓŁNOC", Cp1250ToUtf8("PÓŁNOC")}},
        {"Kraków", {"Kraków", Cp1250ToUtf8("Kraków")}},
        {"Москва", {"Москва", Cp1250ToUtf8("Москва")}},
        {"北", {"北", Cp1250ToUtf8("北")}},
        // Only one reading.
        {windows("Łódź"), {"Łódź"}},
        {"Demo.map", {"Demo.map"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8Readings(c.Text), c.Readings) << Cp1250ToUtf8(c.Text);
}

TEST(CodePage, KnowsTextSavedAsUtf16)
{
    using std::string_view_literals::operator""sv;
    for (const std::string_view content : {"\xFF\xFE<\0M\0"sv, "\xFE\xFF\0<\0M"sv, "\xFF\xFE"sv})
        EXPECT_TRUE(IsUtf16(content));
    for (const std::string_view content : {"", "\xFF", "\xEF\xBB\xBF<Map>", "\xFE\xFE"})
        EXPECT_FALSE(IsUtf16(content));
}

TEST(NumberText, UsesAPointWhereTheLocaleHasAComma)
{
    const PolishLocale polish;
    EXPECT_EQ(Format("%.2f %s", 1.5, "dB"), "1.50 dB");
    EXPECT_EQ(LeadingDouble("1.5"), 1.5);
    EXPECT_EQ(LeadingDouble("1,5"), 1);
    EXPECT_EQ(LeadingDouble("1.5e999"), INFINITY);
    EXPECT_EQ(ShortestText(145.1F), "145.1");
    EXPECT_STREQ(std::localeconv()->decimal_point, ",");
}

TEST(NumberText, TakesNumbersOffTheFront)
{
    std::string_view text = " +12\t-3.5e1x";
    EXPECT_EQ(TakeInt(text), 12);
    EXPECT_EQ(TakeDouble(text), -35);
    EXPECT_EQ(TakeDouble(text), std::nullopt);
    EXPECT_EQ(text, "x");
}

TEST(NumberText, ParsesOnlyAWholeText)
{
    EXPECT_EQ(ParseInt(" +7 "), 7);
    EXPECT_EQ(ParseDouble(" -.5\t"), -0.5);
    for (const char* text : {"", "+", "+-1", "- 1", "1 2", "1x"}) {
        EXPECT_EQ(ParseInt(text), std::nullopt) << text;
        EXPECT_EQ(ParseDouble(text), std::nullopt) << text;
    }
}

TEST(NumberText, CopesWithTheEndsOfTheRanges)
{
    EXPECT_EQ(LeadingInt("99999999999"), INT_MAX);
    EXPECT_EQ(LeadingInt("-99999999999"), INT_MIN);
    EXPECT_EQ(ParseInt("2147483648"), std::nullopt);
    EXPECT_EQ(LeadingDouble("1e-999"), 0);
    EXPECT_EQ(TruncToInt(-1e30), INT_MIN);
    EXPECT_EQ(TruncToInt(NAN), 0);
    for (const float value : {std::numeric_limits<float>::lowest(), -std::numeric_limits<float>::denorm_min()})
        EXPECT_EQ(static_cast<float>(LeadingDouble(ShortestText(value))), value);
}

TEST(Binary, FieldsHoldTextWithAndWithoutATerminator)
{
    char field[4] = {'a', 'b', 'c', 'd'};
    EXPECT_EQ(FieldText(field), "abcd");
    SetFieldText(field, "longer");
    EXPECT_EQ(FieldText(field), "lon");
}

} // namespace
} // namespace kv::test
