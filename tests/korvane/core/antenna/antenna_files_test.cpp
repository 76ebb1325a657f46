#include "korvane/core/antenna/antenna.h"
#include "platform/binary.h"
#include "platform/error.h"
#include "platform/files.h"
#include "tests/support/test_files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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

/// The gain and the two patterns, which count from 1 to 720.
std::string BinaryPart(float gainDbi)
{
    std::array<float, 721> values{};
    std::iota(values.begin(), values.end(), 0);
    values[0] = gainDbi;
    std::string bytes;
    AppendRecord(bytes, values);
    return bytes;
}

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
    EXPECT_EQ(antenna.PatternValue(359, false), 360);
    EXPECT_EQ(antenna.VerticalValue(0), 361);
}

TEST(AntFile, KeepsAMagicInLowerCaseAndNamesThatFillTheirFields)
{
    const TempDir dir;
    std::string bytes(3028, 'x');
    bytes.replace(0, 8, "kvant40\0", 8);
    TAntenna antenna(dir.Write("a.ANT", bytes));
    EXPECT_TRUE(antenna.Description().starts_with(std::string(32, 'x') + " " + std::string(32, 'x') + " ("));

    antenna.SaveAntAs(dir / "b.ant");
    EXPECT_EQ(antenna.FileName, dir / "b.ant");
    EXPECT_EQ(ReadFile(dir / "b.ant"), bytes);
}

TEST(AntFile, WhatADamagedFileLacksIsZero)
{
    const TAntenna cut = Load("a.ant", "Yagi\n\n\n450\n-\n" + BinaryPart(7).substr(0, 14));
    EXPECT_EQ(cut.Description(), "Yagi (7.0 dBi)");
    EXPECT_EQ(cut.Header.FreqMax, 0);
    EXPECT_EQ(cut.Header.Polarisation, 0);
    EXPECT_EQ(cut.H, (AntennaPattern{1, 2}));
    EXPECT_THAT(cut.V, Each(0));

    const TAntenna overlong = Load("a.ant", "Yagi\n" + std::string(32, 'm') + "\nMaker\n450\nV\n" + BinaryPart(7));
    EXPECT_EQ(overlong.Description(), "Yagi (0.0 dBi)");
    EXPECT_THAT(overlong.H, Each(0));

    const TAntenna longestRange = Load("a.ant", "Yagi\n\n\n430.500000-470.0000\nV\n" + BinaryPart(7));
    EXPECT_EQ(longestRange.Header.FreqMax, 470);
    EXPECT_EQ(longestRange.Header.Gain, 7);

    const TAntenna halfHeader = Load("a.ant", std::string("KVANT40\0Panel", 13));
    EXPECT_EQ(halfHeader.Description(), "Panel (0.0 dBi)");
    EXPECT_THAT(halfHeader.H, Each(0));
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
                                               "HORIZONTAL\t4\r\n0.0\t0\r\n\r\n10.9 3\r\n-1 20\r\n450 40\r\n5 0\r\n"
                                               "POLARIZATION VERTICAL\r\nGAIN unknown\r\nVERTICAL\r\n7 0\r\n"
                                               "VERTICAL 360\r\n0 0\r\n359 20\r\n362 40");
    EXPECT_EQ(antenna.Description(), "Kathrein PANEL A (17.1 dBi)");
    EXPECT_EQ(antenna.Header.FreqMin, 791.5);
    EXPECT_EQ(antenna.Header.FreqMax, 791.5);
    EXPECT_EQ(antenna.FileName, "");

    AntennaPattern horizontal{1};
    horizontal[10] = 0.70795F;
    horizontal[359] = 0.1F;
    horizontal[90] = 0.01F;
    EXPECT_THAT(antenna.H, testing::Pointwise(testing::FloatNear(1e-5F), horizontal));

    AntennaPattern mirrored{0.1F};
    mirrored[359] = 1;
    mirrored[357] = 0.01F;
    EXPECT_THAT(antenna.V, testing::Pointwise(testing::FloatNear(1e-5F), mirrored));
}

TEST(MsiFile, AGainIsInDbdUnlessItSaysDbi)
{
    const std::pair<const char*, float> cases[] = {
        {"GAIN 3.10 dBd", 5.25F}, {"GAIN 3.10", 5.25F}, {"GAIN\t  3.43 dBi", 3.43F},
        {"GAIN 8DBI", 8},         {"GAIN nan", 0},      {"\xEF\xBB\xBFGAIN 1", 3.15F}};
    for (const auto& [line, gainDbi] : cases)
        EXPECT_FLOAT_EQ(Load("a.msi", line).Header.Gain, gainDbi) << line;
}

TEST(MsiFile, ATableShorterThanItsCountDoesNotSwallowTheNext)
{
    const TAntenna antenna = Load("a.msi", "HORIZONTAL 2000000000\n0 0\nVERTICAL 1\n358 0\n");
    EXPECT_EQ(antenna.H, AntennaPattern{1});
    EXPECT_EQ(antenna.V, (AntennaPattern{0, 1}));
}

} // namespace
} // namespace kv::test
