#include "korvane/core/xml/xml_stream.h"
#include "platform/code_page.h"
#include "platform/text.h"
#include "tests/korvane/core/project/small_project.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace kv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// Every value differs from its default. The escapes are Polish letters in code page 1250.
constexpr std::string_view FullProject = "<Project Name=\"\xA3\xF3"
                                         "d\x9F = 2\" Map=\"$(MAPS)/Flat.map\" F=\"145.5\">"
                                         R"(
  <FModel Method="ITU-R 370" Options="2"></FModel>
  <Base Name=" Tower [A]">
    <Location X="021E15.07" Y="50N30.59" E="312.5"></Location>
    <BSParams H="42.5" A="135.0" P_dB="13.0" L_Tx="2.5" L_Rx="1.5" TxPol="2"></BSParams>
    <Antenna Name="Panel.ant" N="3" R="0.4" Mount="0.0,90.5,180.0" Tilt="1.0,2.0,3.0" Phase="0.0,-1.5,3.1"></Antenna>
    <Field Receiver="Sight" File="0001_01_02.kvo"></Field>
  </Base>
  <Base Name="West">
    <Location X="000W30.00" Y="10S00.01" E="0.0"></Location>
    <BSParams H="1.0" A="0.0" P_dB="-3.0" L_Tx="0.0" L_Rx="0.0" TxPol="0"></BSParams>
    <Antenna Name="Old/Omni.ant" N="1"></Antenna>
  </Base>
  <Receiver Name="Mobile">
    <Model Method="ITU-R 1546" Options="4"></Model>
    <RXParams H="1.5" P="3.0" G="-3.0" Prob="10.0" P_min="-97.5" RxPol="0"></RXParams>
  </Receiver>
  <Receiver Name="Sight">
    <Model Method="KVSIGHT" Options="0"></Model>
    <RXParams H="2.5" KVSIGHT="1" N_min="75"></RXParams>
  </Receiver>
  <Visual>
    <AutoLoad>0</AutoLoad>
    <Bases All="0" Color="#00FF80">0</Bases>
    <Grid Spacing="2000">0</Grid>
    <Receiver>1</Receiver>
    <Thr>-3,5,10,20</Thr>
    <UserObjects File="my places.usr" ObjColor="#123456">0</UserObjects>
    <Zoom>-2</Zoom>
  </Visual>
  <Print>
    <Area Org="5,6" Size="70,60"></Area>
    <Scale>250</Scale>
    <PageFit>0</PageFit>
    <PrintBases>0</PrintBases>
    <PrintUser>0</PrintUser>
    <TitleSize>18</TitleSize>
  </Print>
</Project>
)";

/// The whole project with one piece of it replaced.
std::string Edited(std::string_view piece, std::string_view replacement)
{
    std::string text(FullProject);
    const std::size_t at = text.find(piece);
    EXPECT_NE(at, std::string::npos) << piece;
    return text.replace(at, piece.size(), replacement);
}

std::string WithCrLf(std::string_view text)
{
    std::string result;
    for (const std::string_view line : SplitLines(text))
        result.append(line).append("\r\n");
    return result;
}

struct ProjectFile : testing::Test, SmallProject {
    TProject Load(std::string_view text) { return {Env, Work, Dir.Write("Projects/plan.kvp", text)}; }

    TProject LoadStation(const std::string& elements)
    {
        return Load(R"(<Project><Base Name="A">)" + elements + "</Base></Project>");
    }

    std::string Saved() const { return ReadFile(Project().FileName).value(); }
    std::string Backup() const { return ReadFile(Dir / "Projects/plan.kvp.bak").value_or("none"); }
};

TEST_F(ProjectFile, SurvivesARoundTripUnderAPolishLocale)
{
    const PolishLocale locale;
    const TProject project = Load(FullProject);
    project.Save();
    EXPECT_EQ(Saved(), WithCrLf(FullProject));

    EXPECT_EQ(project.Map, Env.MapDir / "Flat.map");
    const TBaseStation& station = *project.Bases.at(0);
    EXPECT_NEAR(station.X, 21.251944, 1e-5);
    EXPECT_NEAR(station.P, 19.95, 0.01);
    EXPECT_EQ(station.L_Tx, 2.5);
    EXPECT_THAT(station.Tilt, ElementsAre(1, 2, 3));
    EXPECT_EQ(station.FindResult(*project.Receivers.at(1))->File, Dir / "Projects/0001_01_02.kvo");
    EXPECT_EQ(project.UserObjects->Color, 0x123456U);
    EXPECT_EQ(Work.PrintArea, (TPrintArea{5, 6, 70, 60}));
    EXPECT_NEAR(Work.ZoomScale(), 0.5, 1e-6);
}

TEST_F(ProjectFile, FromWindowsFindsItsMapAndAntenna)
{
    fs::create_directory(Env.AntennaDir / "Old");
    fs::copy(Env.AntennaDir / "Yagi.ant", Env.AntennaDir / "Old");
    const TProject project = Load(WithCrLf(R"x(<Project name="Plan" MAP="$(KORVANE)\MAPS\flat.MAP">
<Base Name="A">
<Antenna Name="old\YAGI.ant"/>
</Base>
</Project>)x"));
    EXPECT_EQ(project.Name, "Plan");
    EXPECT_TRUE(LoadLayerFile(Map, Env, project.Map));
    EXPECT_NO_THROW(project.Bases.at(0)->LoadAntenna(Env));
}

TEST_F(ProjectFile, KeepsThePathOfAMapOutsideTheInstallation)
{
    Project().Map = "/shared maps$/\xC5\x81ysa/north.map";
    Project().Save();
    EXPECT_EQ(Reread().Map, Project().Map);
}

TEST_F(ProjectFile, FillsInWhatAHandMadeFileLeavesOut)
{
    Work.ZoomLevel = 3;
    Work.ViewSettings.CurrentReceiverIndex = 5;
    const TProject project =
        LoadStation(R"(<Antenna Name="a" N="3"/><BSParams P="25"/><Field Receiver="Gone" File="x.kvo"/>)");
    const TBaseStation& station = *project.Bases.at(0);
    EXPECT_THAT(station.Mount, ElementsAre(0, 120, 240));
    EXPECT_THAT(station.Phase, ElementsAre(0, 0, 0));
    EXPECT_NEAR(station.P_dB, 13.98, 0.01);
    EXPECT_EQ(project.F, 450);
    EXPECT_EQ(Work.ZoomLevel, 3);
    EXPECT_EQ(Work.ViewSettings.CurrentReceiverIndex, 0);

    EXPECT_EQ(station.Fields.size(), 1U);
    project.Save();
    EXPECT_FALSE(Contains(Saved(), "x.kvo"));

    EXPECT_EQ(LoadStation(R"(<Antenna Name="a" N="11"/>)").Bases.at(0)->N, 1);
    EXPECT_EQ(LoadStation(R"(<BSParams P_dB="20" P="25"/>)").Bases.at(0)->P, 100);
}

TEST_F(ProjectFile, KeepsTheMastOfEveryArray)
{
    TProject project = LoadStation(R"(<Antenna Name="a" N="10"/>)");
    project.Bases.push_back(std::make_unique<TBaseStation>(TBaseStation{
        .Name = "B", .Antenna = "b", .N = 2, .Mount = {0, 180}, .Tilt = {1, 2}, .Phase = {0, 90}, .R = 0.5F}));
    project.Save();
    EXPECT_TRUE(Contains(Saved(), R"(<Antenna Name="a" N="10" R="1.0" )"
                                  R"(Mount="0.0,36.0,72.0,108.0,144.0,180.0,216.0,252.0,288.0,324.0" )"))
        << Saved();
    EXPECT_TRUE(
        Contains(Saved(), R"(<Antenna Name="b" N="2" R="0.5" Mount="0.0,180.0" Tilt="1.0,2.0" Phase="0.0,90.0">)"))
        << Saved();
}

TEST_F(ProjectFile, DoesNotOpenUnlessItIsWholeAndThenChangesNoSetting)
{
    const std::string whole(FullProject);
    for (const std::string& text : std::vector<std::string>{
             "",
             whole.substr(0, whole.size() - 3),
             "<project><Zoom>4</Zoom></project>",
             R"(<Project><Zoom>4</Zoom><FModel Options="1"/></Project>)",
             R"(<Project><Zoom>4</Zoom><Base Name="A"><Location X="021E00.00"/></Base></Project>)",
             R"(<Project Map="$x"><Zoom>4</Zoom></Project>)",
         }) {
        EXPECT_THROW(Load(text), Error) << text;
        EXPECT_EQ(Work.ZoomLevel, 0);
    }
    EXPECT_THAT([&] { TProject(Env, Work, Dir / "none.kvp"); },
                testing::ThrowsMessage<Error>(testing::StrEq("Project file not found")));
}

TEST_F(ProjectFile, PassesOverWhatOtherProgramsAddAndSavesItsOwnFormat)
{
    const std::string nested =
        "  <!-- the second station,\n       <Base Name=\"Gone\"></Base> -->\n  <Base Name=\"West\">";
    for (const std::string& text : {
             "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n<!DOCTYPE Project>\r\n" +
                 std::string(FullProject),
             Edited("  <Base Name=\"West\">", nested),
             Edited("    <Thr>", "    <?editor keep this?>\n    <Thr>"),
             Edited("<Zoom>-2</Zoom>", "<Zoom><!-- out -->-2</Zoom>"),
         }) {
        const TProject project = Load(text);
        EXPECT_EQ(project.Bases.size(), 2U) << text;
        EXPECT_EQ(project.Receivers.size(), 2U) << text;
        project.Save();
        EXPECT_EQ(Saved(), WithCrLf(FullProject)) << text;
    }
}

TEST_F(ProjectFile, RefusesADamagedFileWithTheReasonAndLeavesItAsItIs)
{
    std::string deep;
    for (int level = 0; level <= MaxXmlDepth; ++level)
        deep += "<n" + std::to_string(level) + '>';
    for (int level = MaxXmlDepth; level >= 0; --level)
        deep += "</n" + std::to_string(level) + '>';
    const std::pair<std::string, std::string_view> cases[] = {
        {Edited("  </Base>\n  <Base", "  <Base"), "in line 8: the element <Base> has no closing tag"},
        {Edited("</Receiver>\n  <Visual>", "</Reciever>\n  <Visual>"),
         "in line 21: the closing tag </Reciever> closes no element"},
        {Edited("<Thr>-3,5,", "<Thr>-3 < 5,"), "in line 27: the element <Thr> has no closing tag"},
        {Edited("  </Print>", "  <!-- cut\n  </Print>"), "in line 38: a comment does not end"},
        {Edited("<Zoom>-2</Zoom>", deep), "in line 29: elements are nested more than 32 levels deep"},
    };
    for (const auto& [text, reason] : cases) {
        EXPECT_THAT([&] { Load(text); }, testing::ThrowsMessage<Error>(testing::StrEq("The project file is damaged " +
                                                                                      std::string(reason) + '.')))
            << text;
        EXPECT_EQ(ReadFile(Dir / "Projects/plan.kvp"), text);
        EXPECT_EQ(Backup(), "none");
    }
}

TEST_F(ProjectFile, NamesNoFileOutsideItsFolderForKorvaneToDeleteOrOverwrite)
{
    using namespace std::string_literals;
    const TProject project =
        LoadStation(R"(<Field Receiver="M" File="..\..\a.KVO"/><Field Receiver="M" File="/etc/b.kvo"/>)"
                    R"(<Field Receiver="M" File="plan.kvp"/><UserObjects File="../korvane.ini"/>)"
                    "<Field Receiver=\"M\" File=\"plan.kvp\0.kvo\"/>"s);
    EXPECT_THAT(project.Bases.at(0)->Fields, ElementsAre(testing::Field(&ResultEntry::File, Dir / "Projects/a.KVO"),
                                                         testing::Field(&ResultEntry::File, Dir / "Projects/b.kvo")));
    EXPECT_EQ(project.UserObjectsFile, Dir / "Projects/korvane.ini");
    EXPECT_THAT(LoadStation(R"(<UserObjects File=".."/>)").UserObjectsFile.native(), IsEmpty());
}

TEST_F(ProjectFile, LetsNoWildValueThrough)
{
    const TProject project =
        LoadStation(R"(<BSParams H="nan" A="1e300" P="0" TxPol="7"/><FModel Method="m" Options="-1"/>
        <Antenna Name="a" N="2" Phase="inf,1"/><Thr>1,nan,3,4</Thr><Zoom>99</Zoom><Grid Spacing="0">1</Grid>
        <Scale>0</Scale><TitleSize>100000</TitleSize>)");
    const TBaseStation& station = *project.Bases.at(0);
    EXPECT_EQ(station.H, 0);
    EXPECT_EQ(station.A, 0);
    EXPECT_TRUE(std::isfinite(station.P_dB));
    EXPECT_EQ(station.TxPol, 1);
    EXPECT_THAT(station.Phase, ElementsAre(0, 1));
    EXPECT_EQ(project.Options, 0);
    EXPECT_THAT(project.Thr, ElementsAre(1, 0, 3, 4));
    EXPECT_EQ(Work.ZoomLevel, ZoomMax);
    EXPECT_EQ(Work.ViewSettings.Spacing, 5000);
    EXPECT_EQ(Work.PrintSettings.Scale, MinPrintScale);
    EXPECT_EQ(Work.PrintSettings.TitleSize, MaxTitleSize);

    // Just beyond the named codes, and the finest grid and the fraction of a clearance that are kept.
    const TProject edge =
        Load(R"(<Project><FModel Method="m" Options="5"/><Base Name="A"><BSParams TxPol="3"/></Base>)"
             R"(<Receiver Name="S"><RXParams KVSIGHT="1" N_min="60.9"/><Model Method="m"/></Receiver>)"
             R"(<Grid Spacing="100">1</Grid></Project>)");
    EXPECT_EQ(edge.Options, 0);
    EXPECT_EQ(edge.Bases.at(0)->TxPol, 1);
    EXPECT_EQ(edge.Receivers.at(0)->N_min, 60);
    EXPECT_EQ(Work.ViewSettings.Spacing, 100);
}

TEST_F(ProjectFile, KeepsTheFileAndItsBackupWhenASaveFails)
{
    Project().Save();
    EXPECT_EQ(Backup(), "none");
    const std::string first = Saved();
    Project().Name = "Second";
    Project().Save();
    const std::string second = Saved();
    EXPECT_EQ(Backup(), first);

    const auto expectRefused = [&] {
        EXPECT_THROW(Project().Save(), Error) << Project().Name;
        EXPECT_EQ(Saved(), second);
        EXPECT_EQ(Backup(), first);
    };
    {
        const FileSizeLimit fullDisk(100);
        expectRefused();
    }
    for (const char* name : {"a\"b", "a;b", "a>b", "a\nb"}) {
        Project().Name = name;
        expectRefused();
    }
}

TEST_F(ProjectFile, KeepsItsBackupAndItsImportInTheBytesOfItsOwnName)
{
    const auto windows = [](std::string_view utf8) { return Utf8ToCp1250(utf8).value(); };
    const auto namesIn = [](const fs::path& folder) {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().native());
        return names;
    };
    // The code page's bytes of SPÓŁKA are also the UTF-8 of "SPӣKA", those of Łódź are no UTF-8 at all.
    for (const std::string& name : {windows("SPÓŁKA"), windows("Łódź"), std::string("SPÓŁKA")}) {
        SCOPED_TRACE(ReadablePath(name));
        // The project comes from Windows, or was made on this host.
        const fs::path folder = Dir / "Spelt";
        Project().FileName = Dir.Write("Spelt/" + name + ".kvp", "");
        Project().Save();
        Project().Save();
        EXPECT_THAT(namesIn(folder), UnorderedElementsAre(name + ".kvp", name + ".kvp.bak"));

        // An old project becomes a project beside it, and a save of that project leaves its backup there too.
        fs::remove_all(folder);
        fs::create_directory(folder);
        Project().ImportOldProject(Dir.Write("Spelt/" + name + ".kvn", "[Global]\r\nName=Old\r\n"), Map);
        Project().Save();
        EXPECT_THAT(namesIn(folder), UnorderedElementsAre(name + ".kvn", name + ".kvp", name + ".kvp.bak"));
        EXPECT_EQ(Project().FileName, folder / (name + ".kvp"));
        fs::remove_all(folder);
    }

    // An old project beside a project of the other reading of its name leaves that one as it was, and no backup of it.
    const fs::path twin = Dir.Write("Spelt/SPÓŁKA.kvp", "twin");
    Project().ImportOldProject(Dir.Write("Spelt/" + windows("SPÓŁKA.kvn"), "[Global]\r\nName=Old\r\n"), Map);
    EXPECT_THAT(namesIn(twin.parent_path()),
                UnorderedElementsAre(windows("SPÓŁKA.kvn"), windows("SPÓŁKA.kvp"), "SPÓŁKA.kvp"));
    EXPECT_EQ(ReadFile(twin), "twin");

    // As Windows would find it, a backup in other capitals is the one that the next save replaces.
    const fs::path project = Dir.Write("Projects/" + windows("SPÓŁKA.kvp"), "");
    const fs::path backup = Dir.Write("Projects/" + windows("spółka.KVP.bak"), "old");
    Project().FileName = project;
    Project().Save();
    EXPECT_EQ(ReadFile(backup), "");
    EXPECT_FALSE(fs::exists(project.native() + ".bak"));
}

} // namespace
} // namespace kv::test
