#include "platform/code_page.h"
#include "tests/korvane/core/project/small_project.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kv::test {
namespace {

struct OldProject : testing::Test, SmallProject {
    void Import(std::string_view text) { Project().ImportOldProject(Dir.Write("Projects/plan.kvn", text), Map); }
};

TEST_F(OldProject, BecomesAProjectWhoseBackupIsTheOneItReplaces)
{
    const PolishLocale locale;
    Dir.Write("Projects/plan.kvp", "the earlier project");
    Import("[global]\r\nName=Old\r\nMap=..\\Maps\\Flat\r\nFrequency=160.5\r\nHHand=1.2\r\nNumBase=2.9\r\n"
           "[Base1]\r\nName=Tower\r\nAntenna=K742\r\nH=45\r\nAzimuth=90\r\nPower=25\r\nCombinerLoss=2\r\n"
           "CableLoss=1.5\r\nX=605000\r\nY=404000\r\n"
           "[Base2]\r\nH=high\r\nX=601000\r\nY=401000\r\n[Base3]\r\n");
    EXPECT_EQ(ReadFile(Dir / "Projects/plan.kvp.bak"), "the earlier project");

    const TProject project = Reread();
    EXPECT_EQ(project.Name, "Old");
    EXPECT_EQ(project.F, 160.5);
    EXPECT_TRUE(fs::equivalent(project.Map, Env.MapDir / "Flat.map"));

    ASSERT_EQ(project.Receivers.size(), 3U);
    const auto values = [&](std::string_view name) {
        const TReceiver& receiver = *project.FindReceiverClass(name);
        return std::vector{receiver.H, receiver.P, receiver.G, receiver.Prob};
    };
    EXPECT_EQ(values("Mobile"), (std::vector<float>{3, 10, 3, 50}));
    EXPECT_EQ(values("Handheld"), (std::vector<float>{1.2, 1, -3, 50}));
    EXPECT_EQ(values("Interference"), (std::vector<float>{10, 10, 3, 10}));

    ASSERT_EQ(project.Bases.size(), 2U);
    const TBaseStation& tower = *project.Bases[0];
    EXPECT_EQ(tower.Antenna, "K742.ant");
    EXPECT_EQ((std::vector{tower.H, tower.A, tower.P_dB, tower.L_Tx, tower.L_Rx}),
              (std::vector<float>{45, 90, 14, 3.5, 1.5}));
    EXPECT_NEAR(GeoToMapPoint(Map, tower.Position()).x, 605000, 20);
    EXPECT_NEAR(GeoToMapPoint(Map, tower.Position()).y, 404000, 20);
    EXPECT_EQ(project.Bases[1]->Name, "Base2");
    EXPECT_EQ(project.Bases[1]->Antenna, ".ant");
    EXPECT_EQ(project.Bases[1]->H, 30);
    EXPECT_EQ(project.Bases[1]->P_dB, 10);
}

TEST_F(OldProject, FillsInWhatTheOldFileLeavesOut)
{
    Env.DefModel = "KVSIGHT";
    Import("[Global]\r\nMap=..\\Maps\\Flat\r\nNumBase=3\r\n");
    const TProject project = Reread();
    EXPECT_EQ(project.F, 450);
    ASSERT_EQ(project.Bases.size(), 3U);
    EXPECT_EQ(project.Bases[2]->Name, "Base3");
    ASSERT_EQ(project.Receivers.size(), 3U);
    for (const auto& receiver : project.Receivers)
        EXPECT_EQ(receiver->Method, InitialProjectModel) << receiver->Name;
}

TEST_F(OldProject, HoldsTheNamesOfAFileThatAnEditorSavedAsUtf8InTheCodePage)
{
    Import("\xEF\xBB\xBF[Global]\r\nName=Sowia Góra\r\nMap=..\\Maps\\Flat\r\nNumBase=1\r\n"
           "[Base1]\r\nName=Święty Krzyż\r\nX=605000\r\nY=404000\r\n");
    const TProject project = Reread();
    EXPECT_EQ(project.Name, Utf8ToCp1250("Sowia Góra"));
    ASSERT_EQ(project.Bases.size(), 1U);
    EXPECT_EQ(project.Bases[0]->Name, Utf8ToCp1250("Święty Krzyż"));
}

TEST_F(OldProject, TakesEachStationFromTheFirstSectionOfItsNameInAnyCase)
{
    Import("[Global]\nMap=..\\Maps\\Flat\nNumBase=4\n[BASE2]\nName=Second\n[Base01]\nName=Zero one\n"
           "[base1]\nName=First\n[Base1]\nName=Again\n[ Base4 ]\nH=40\n[Base]\nH=1\n");
    const TProject project = Reread();
    std::vector<std::string> names(project.Bases.size());
    std::ranges::transform(project.Bases, names.begin(), [](const auto& station) { return station->Name; });
    EXPECT_EQ(names, (std::vector<std::string>{"First", "Second", "Base3", "Base4"}));
    EXPECT_EQ(project.Bases[3]->H, 40);
}

TEST_F(OldProject, WritesNothingWhenItCannotBeReadOrPlaced)
{
    EXPECT_THROW(Project().ImportOldProject(Dir / "Projects/plan.kvn", Map), Error);
    EXPECT_THROW(Import("[Global]\nMap=Nowhere\nNumBase=1\n[Base1]\n"), Error);
    EXPECT_THROW(Import("[Global]\nMap=../Maps/Flat\nNumBase=2e9\n"), Error);
    Env.ProgramIni.WriteString("System", "1965", "");
    EXPECT_THROW(Import("[Global]\nMap=../Maps/Flat\nNumBase=1\n[Base1]\n"), Error);
    EXPECT_FALSE(FileExists(Dir / "Projects/plan.kvp"));
}

} // namespace
} // namespace kv::test
