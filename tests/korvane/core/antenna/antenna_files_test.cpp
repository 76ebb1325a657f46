#include "korvane/core/antenna/antenna.h"
#include "platform/binary.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/number_text.h"
#include "tests/korvane/core/antenna/refusals.h"
#include "tests/support/test_files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <numeric>

namespace kv::test {
namespace {

using testing::Each;
using testing::StrEq;
using testing::ThrowsMessage;

TAntenna Load(std::string_view fileName, std::string_view content)
{
    const TempDir dir;
    return TAntenna(dir.Write(fileName, content));
}

/// The gain and the two patterns, which rise from 1/720 to 1.
std::string BinaryPart(float gainDbi)
{
    std::array<float, 721> values{};
    std::iota(values.begin(), values.end(), 0);
    for (float& value : values)
        value /= 720;
    values[0] = gainDbi;
    std::string bytes;
    AppendRecord(bytes, values);
    return bytes;
}

/// A panel of 1 dBi in the tagged form.
std::string TaggedFile()
{
    return std::string("KVANT40\0Panel", 13) + std::string(135, '\0') + BinaryPart(1).substr(4);
}

/// The bytes with a float in place of those at the offset.
std::string WithFloat(std::string bytes, std::size_t offset, float value)
{
    std::memcpy(bytes.data() + offset, &value, sizeof value);
    return bytes;
}

/// The horizontal pattern all round, 0 dB every quarter turn.
constexpr std::string_view AllRound = "\nHORIZONTAL 4\n0 0\n90 0\n180 0\n270 0\n";

TEST(AntennaFile, NamesWhatKeepsItFromLoading)
{
    const TempDir dir;
    const fs::path noPattern = dir.Write("empty.out", "RADIATION PATTERNS\nDEGREES DB\n\n90 0 1 1 1\n");
    const std::pair<fs::path, std::string> cases[] = {
        {"", "Antenna name is empty"},
        {dir.Write("a.txt", "NAME A\n"), "Unknown antenna file type"},
        {dir / "none.ant", "Cannot open antenna file\n" + (dir / "none.ant").string()},
        {dir / "none.MSI", "Cannot open " + (dir / "none.MSI").string()},
        {dir / "none.out", "Error loading " + (dir / "none.out").string()},
        {noPattern,
         "Error loading " + noPattern.string() +
             "\nThe file holds no radiation pattern of a NEC run. Open the output of a run with an RP card."},
    };
    for (const auto& item : cases)
        EXPECT_THAT([&] { return TAntenna(item.first); }, ThrowsMessage<Error>(StrEq(item.second)));
}

TEST(AntFile, TheOlderFormIsReadAndSavedAsTheTaggedOne)
{
    const PolishLocale locale;
    const TempDir dir;
    const fs::path path = dir.Write("old.ant", "Yagi\nY-\xB3\nZak\xB3"
                                               "ad\n430.5-470\nV/H\n" +
                                                   BinaryPart(11.5));
    TAntenna(path).SaveAnt();

    const std::string saved = ReadFile(path).value();
    ASSERT_EQ(saved.size(), 3028U);
    EXPECT_EQ(saved.substr(0, 13), std::string("KVANT40\0Yagi\0", 13));
    EXPECT_EQ(saved.substr(148), BinaryPart(0).substr(sizeof(float)));

    const TAntenna antenna(path);
    EXPECT_EQ(antenna.Description(), "Zak\xB3"
                                     "ad Y-\xB3 (11.5 dBi)");
    EXPECT_EQ(antenna.Header.FreqMin, 430.5);
    EXPECT_EQ(antenna.Header.FreqMax, 470);
    EXPECT_EQ(antenna.Header.Polarisation, 1);
    EXPECT_EQ(antenna.PatternValue(359, false), 360 / 720.0F);
    EXPECT_EQ(antenna.VerticalValue(0), 361 / 720.0F);
}

TEST(AntFile, KeepsAMagicInLowerCaseAndNamesThatFillTheirFields)
{
    const TempDir dir;
    std::string bytes = std::string(148, 'x') + BinaryPart(1).substr(sizeof(float));
    bytes.replace(0, 8, "kvant40\0", 8);
    TAntenna antenna(dir.Write("a.ANT", bytes));
    EXPECT_TRUE(antenna.Description().starts_with(std::string(32, 'x') + " " + std::string(32, 'x') + " ("));

    antenna.SaveAntAs(dir / "b.ant");
    EXPECT_EQ(antenna.FileName, dir / "b.ant");
    EXPECT_EQ(ReadFile(dir / "b.ant"), bytes);
}

TEST(AntFile, RefusesOtherProgramsFilesAndDamagedOnes)
{
    const std::string olderHeader = "Yagi\n\n\n450\n-\n";
    const std::string tagged = TaggedFile();
    const auto withValue = [&](float value) { return WithFloat(tagged, 148 + 1000, value); };
    std::string gainsInDb;
    for (int degree = 0; degree < 360; ++degree)
        gainsInDb += Format("%.1f\n", -0.1 * std::min(degree, 360 - degree));
    std::string utf16 = "\xFF\xFE";
    for (const char c : std::string_view("Panel\r\n0\r\n-1.5\r\n-3\r\n"))
        utf16 += std::string{c, '\0'};

    const std::string notAntennaFile = "This is not an antenna file of Korvane's own kind. Korvane also reads makers' "
                                       "patterns (.msi) and the output of NEC runs (.out).";
    const std::pair<std::string, std::string> cases[] = {
        {tagged.substr(0, 13), "The file is damaged: it ends after 13 of its 3028 bytes."},
        {tagged.substr(0, 3027), "The file is damaged: it ends after 3027 of its 3028 bytes."},
        {olderHeader + BinaryPart(7).substr(0, 14), "The file is damaged: it ends after 27 of its 2897 bytes."},
        {tagged + '\n', notAntennaFile},
        {olderHeader + BinaryPart(7) + '\0', notAntennaFile},
        {"Yagi\n" + std::string(32, 'm') + "\nMaker\n450\nV\n" + BinaryPart(7), notAntennaFile},
        {gainsInDb, notAntennaFile},
        {utf16, notAntennaFile},
        {withValue(-0.01F), notAntennaFile},
        {withValue(1.01F), notAntennaFile},
        {withValue(NAN), notAntennaFile},
        {withValue(INFINITY), notAntennaFile},
    };
    ExpectRefusals("a.ant", "Cannot open antenna file\n", cases);

    // Rounding may leave a value a little above 1.
    EXPECT_EQ(Load("a.ant", withValue(1.005F)).H[250], 1.005F);
    EXPECT_EQ(Load("a.ant", olderHeader + BinaryPart(7)).Header.Gain, 7);
}

TEST(AntFile, RefusesANumberThatIsNoneAndAHorizonWithoutField)
{
    const std::string tagged = TaggedFile();
    const std::string olderHeader = "Yagi\n\n\n430-470\nV\n";
    const std::string older = olderHeader + BinaryPart(7);
    const auto allBelow = [](std::string bytes, std::size_t horizonOffset, float field) {
        for (int degree = 0; degree < 360; ++degree)
            bytes = WithFloat(std::move(bytes), horizonOffset + degree * sizeof(float), field);
        return bytes;
    };
    std::string textGains;
    while (textGains.size() < 2884)
        textGains += "0.0\n";

    const std::string noField = "The horizontal pattern lies more than 100 dB below the gain in every direction.";
    const std::pair<std::string, std::string> cases[] = {
        {WithFloat(tagged, 132, NAN), "The gain in the file is not a number."},
        {WithFloat(tagged, 132, -INFINITY), "The gain in the file is not a number."},
        {WithFloat(tagged, 120, NAN), "The lowest frequency in the file is not a number."},
        {WithFloat(tagged, 124, INFINITY), "The highest frequency in the file is not a number."},
        {WithFloat(tagged, 136, NAN), "The front-to-back ratio in the file is not a number."},
        {WithFloat(older, olderHeader.size(), NAN), "The gain in the file is not a number."},
        {"Yagi\n\n\nnan-470\nV\n" + BinaryPart(7), "The lowest frequency in the file is not a number."},
        {"Yagi\n\n\n430-1e39\nV\n" + BinaryPart(7), "The highest frequency in the file is not a number."},
        {allBelow(tagged, 148, 0), noField},
        {allBelow(tagged, 148, 0.99e-5F), noField},
        {allBelow(older, olderHeader.size() + 4, 0), noField},
        {olderHeader + textGains, "This is not an antenna file of Korvane's own kind. Korvane also reads makers' "
                                  "patterns (.msi) and the output of NEC runs (.out)."},
    };
    ExpectRefusals("a.ant", "Cannot open antenna file\n", cases);

    // One direction of field is enough, and the vertical pattern may be empty.
    const TAntenna faint = Load("a.ant", WithFloat(allBelow(tagged, 148, 0), 148 + 4 * 7, 1e-5F));
    EXPECT_EQ(faint.H[7], 1e-5F);
    const TAntenna flat = Load("a.ant", allBelow(tagged, 148 + 1440, 0));
    EXPECT_THAT(flat.V, Each(0));
    EXPECT_EQ(Load("a.ant", WithFloat(tagged, 132, -1e30F)).Header.Gain, -1e30F);
}

TEST(AntFile, AFailedSaveIsReportedAndChangesNothing)
{
    const TempDir dir;
    const fs::path other = dir.Write("other.ant", "old");
    TAntenna antenna;
    antenna.SaveAntAs(dir / "own.ant");
    {
        const FileSizeLimit fullDisk(1000);
        EXPECT_THROW(antenna.SaveAntAs(other), Error);
    }
    EXPECT_EQ(antenna.FileName, dir / "own.ant");
    EXPECT_EQ(ReadFile(other), "old");
}

TEST(MsiFile, IsReadAsMakersWriteIt)
{
    const PolishLocale locale;
    const TAntenna antenna = Load("a.msi", "\r\nNAME\tPANEL A\r\nFREQUENCY\t791.5\r\nGAIN 15.0 dBd\r\n"
                                           "COMMENT " +
                                               std::string(300, '-') +
                                               " FILENAME x, GAIN 3, FREQUENCY 7\r\n"
                                               "HORIZONTAL\t6\r\n0.0\t0\r\n\r\n10.9 3\r\n-1 20\r\n450 40\r\n"
                                               "180 6\r\n270 10\r\n5 0\r\n"
                                               "POLARIZATION VERTICAL\r\nGAIN unknown\r\nVERTICAL\r\n7 0\r\n"
                                               "VERTICAL 360\r\n0 0\r\n359 20\r\n362 40");
    EXPECT_EQ(antenna.Description(), "Kathrein PANEL A (17.1 dBi)");
    EXPECT_EQ(antenna.Header.FreqMin, 791.5);
    EXPECT_EQ(antenna.Header.FreqMax, 791.5);
    EXPECT_EQ(antenna.FileName, "");

    // The angles between those given are filled in.
    EXPECT_EQ(antenna.H[0], 1);
    EXPECT_NEAR(antenna.H[5], (1 + 0.70795) / 2, 1e-5);
    EXPECT_NEAR(antenna.H[10], 0.70795, 1e-5);
    EXPECT_NEAR(antenna.H[90], 0.01, 1e-6);
    EXPECT_NEAR(antenna.H[135], (0.01 + 0.50119) / 2, 1e-5);
    EXPECT_NEAR(antenna.H[359], 0.1, 1e-6);

    AntennaPattern mirrored{0.1F};
    mirrored[359] = 1;
    mirrored[358] = 0.505F;
    mirrored[357] = 0.01F;
    EXPECT_THAT(antenna.V, testing::Pointwise(testing::FloatNear(1e-5F), mirrored));
}

TEST(MsiFile, AGainIsInDbdUnlessItSaysDbi)
{
    const std::pair<const char*, float> cases[] = {
        {"GAIN 3.10 dBd", 5.25F}, {"GAIN 3.10", 5.25F}, {"GAIN\t  3.43 dBi", 3.43F},
        {"GAIN 8DBI", 8},         {"GAIN nan", 0},      {"\xEF\xBB\xBFGAIN 1", 3.15F}};
    for (const auto& [line, gainDbi] : cases)
        EXPECT_FLOAT_EQ(Load("a.msi", line + std::string(AllRound)).Header.Gain, gainDbi) << line;
}

TEST(MsiFile, ATableShorterThanItsCountDoesNotSwallowTheNext)
{
    const TAntenna antenna = Load("a.msi", "HORIZONTAL 2000000000\n0 0\n90 0\n180 0\n270 0\nVERTICAL 1\n358 0\n");
    EXPECT_THAT(antenna.H, Each(1));
    EXPECT_EQ(antenna.V, (AntennaPattern{0, 1}));
}

TEST(MsiFile, RefusesAFileWithoutAWholeHorizontalPattern)
{
    const std::pair<std::string, std::string> cases[] = {
        {"NAME PANEL\nGAIN 15 dBd\nVERTICAL 1\n0 0\n",
         "The file gives no horizontal pattern: a HORIZONTAL line with the number of angles, then a line of angle and "
         "attenuation in dB for each."},
        {"HORIZONTAL 2\n0 0\n180 3\n",
         "The file gives the horizontal pattern at 2 azimuths, 0° and 180°; a horizontal pattern needs the whole "
         "circle."},
        {"HORIZONTAL 4\n0 120\n90 120\n180 120\n270 120\n",
         "The horizontal pattern lies more than 100 dB below the gain in every direction."},
        {std::string(AllRound) + "VERTICAL 1\n10 -3\n",
         "The pattern rises 3.0 dB above the gain that the file gives. Give its attenuations from the strongest "
         "direction, at 0 dB."},
    };
    ExpectRefusals("a.msi", "Cannot open ", cases);

    // A value rounded a little below 0 dB loads, and is saved as it is; so is a file without a vertical pattern.
    const TempDir dir;
    TAntenna rounded = Load("a.msi", "HORIZONTAL 4\n0 -0.04\n90 0\n180 0\n270 0\n");
    rounded.SaveAntAs(dir / "rounded.ant");
    EXPECT_EQ(TAntenna(dir / "rounded.ant").H, rounded.H);
    EXPECT_THAT(TAntenna(dir / "rounded.ant").V, Each(0));
}

} // namespace
} // namespace kv::test
