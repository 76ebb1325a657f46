#include "korvane/core/project/project_commands.h"
#include "tests/korvane/core/project/small_project.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <numbers>

namespace kv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::ThrowsMessage;

struct ProjectModel : testing::Test, SmallProject {
    fs::path GiveResult(TBaseStation& station, const TReceiver& receiver) const
    {
        fs::path file = Dir.Write("Projects/" + station.Name + receiver.Name + ".kvo", "cells");
        station.Fields.push_back({file, &receiver});
        return file;
    }
};

TEST_F(ProjectModel, LinksPowerAndFieldStrengthAtItsFrequency)
{
    const TReceiver& receiver = Project().NewReceiverClass("Mobile", 2, 3);
    EXPECT_NEAR(receiver.MinFieldStrength(Project()), 27.28, 0.01);
    Project().SetFrequency(900);
    EXPECT_NEAR(receiver.PowerFromField(Project(), 40), -93.30, 0.01);
    EXPECT_NEAR(FieldToPowerIsotropic(Project(), 40), -96.30, 0.01);

    for (const auto& [frequency, field] : std::vector<std::pair<float, float>>{
             {67.9, 0}, {68, 6}, {145, 12}, {380, 18}, {400, 20}, {800, 26}, {1899.9, 35}, {1900, 21}}) {
        Project().SetFrequency(frequency);
        EXPECT_EQ(BandMinFieldStrength(Project()), field) << frequency;
    }
}

TEST_F(ProjectModel, RemovingAClassTakesOnlyItsResultsAndKeepsTheCurrentClass)
{
    TBaseStation& station = Station("Tower");
    const TReceiver& first = Project().NewReceiverClass("First", 2, 0);
    Project().NewReceiverClass("Second", 2, 0);
    const TReceiver& third = Project().NewReceiverClass("Third", 2, 0);
    const fs::path removed = GiveResult(station, first);
    const fs::path kept = GiveResult(station, third);
    // Only a file written by hand lists a class twice for one station; neither result may stay behind.
    const fs::path alsoRemoved = Dir.Write("Projects/TowerFirst again.kvo", "cells");
    station.Fields.push_back({alsoRemoved, &first});
    Work.ViewSettings.CurrentReceiverIndex = 2;

    Project().DeleteReceiverClass(first);
    EXPECT_FALSE(FileExists(removed));
    EXPECT_FALSE(FileExists(alsoRemoved));
    EXPECT_TRUE(FileExists(kept));
    EXPECT_EQ(station.Fields.size(), 1U);
    EXPECT_EQ(Work.CurrentReceiver(), &third);
    EXPECT_EQ(Reread().Receivers.size(), 2U);

    Project().DeleteReceiverClass(third);
    EXPECT_EQ(Work.CurrentReceiver()->Name, "Second");
}

TEST_F(ProjectModel, RemovingAClassFindsItsResultsInOtherCapitals)
{
    const TReceiver& removed = Project().NewReceiverClass("Removed", 2, 0);
    const TReceiver& kept = Project().NewReceiverClass("Kept", 2, 0);
    // Twins in case, as a folder copied from Windows to Linux may hold: each listed name takes one.
    const fs::path twins[] = {Dir.Write("Projects/A.kvo", ""), Dir.Write("Projects/a.kvo", "")};
    Station("One").Fields = {{Dir / "Projects/a.KVO", &removed}, {Dir / "Projects/Never.kvo", &kept}};
    TBaseStation& two = Station("Two");
    two.Fields = {{Dir / "Projects/never.kvo", &removed}};
    const fs::path keptResult = GiveResult(two, kept);
    Station("Three").Fields = {{Dir / "projects/A.KVO", &removed}};
    const fs::path stays = Dir.Write("Projects/NEVER.kvo.bak", "");

    Project().DeleteReceiverClass(removed);
    for (const fs::path& twin : twins)
        EXPECT_FALSE(fs::exists(twin)) << twin;
    EXPECT_TRUE(FileExists(keptResult));
    EXPECT_TRUE(fs::exists(stays));
}

TEST_F(ProjectModel, RemovingAStationDeletesItsResultsOnlyOnceThatIsSaved)
{
    const TReceiver& receiver = Project().NewReceiverClass("Mobile", 2, 0);
    const fs::path saved = GiveResult(Station("A"), receiver);
    const fs::path unsaved = GiveResult(Station("B"), receiver);

    Project().DeleteBase(*Project().Bases[0]);
    EXPECT_FALSE(FileExists(saved));
    {
        const FileSizeLimit fullDisk(10);
        EXPECT_THROW(Project().DeleteBase(*Project().Bases[0]), Error);
    }
    EXPECT_THAT(Project().Bases, IsEmpty());
    EXPECT_EQ(Reread().Bases.at(0)->Fields.at(0).File, unsaved);
    EXPECT_TRUE(FileExists(unsaved));
}

TEST_F(ProjectModel, TakesNoStationOrClassThatCouldNeverBeSaved)
{
    EXPECT_THROW(Project().AddBase({.Name = "a>b"}), Error);
    EXPECT_THROW(Project().AddReceiverClass({.Name = "a;b"}), Error);
    Project().AddBase({.Name = "Tower"});
    EXPECT_EQ(Reread().Bases.size(), 1U);
    Project().AddReceiverClass({.Name = "Mobile"});
    EXPECT_EQ(Reread().Receivers.size(), 1U);
}

TEST_F(ProjectModel, DefaultUserObjectsKeepThoseOfAnotherProjectInTheFolder)
{
    TProject other(Env, Work);
    other.FileName = Dir.Write("Shared/other.kvp", "");
    Project().FileName = Dir / "Shared/plan.kvp";
    for (TProject* project : {&other, &Project()}) {
        project->ReloadUserObjects();
        project->UserObjects->Objects.push_back({.Name = project->FileName.stem(), .X = 21, .Y = 50});
        project->SetDefaultUserObjects();
    }
    Project().SetDefaultUserObjects();

    const TProject read = Reread();
    EXPECT_EQ(read.UserObjectsFile, Dir / "Shared/objects.usr");
    EXPECT_THAT(read.UserObjects->Objects,
                ElementsAre(testing::Field(&UserObject::Name, "plan"), testing::Field(&UserObject::Name, "other")));
}

TEST_F(ProjectModel, StationRadiatesItsPowerThroughItsAntenna)
{
    TAntenna antenna;
    antenna.Header.Gain = 12.15F;
    antenna.H.fill(0.1F);
    antenna.H[0] = 1;
    antenna.SaveAntAs(Env.AntennaDir / "Beam.ant");

    TBaseStation& station = Station("Tower");
    station.Antenna = "beam.ANT";
    station.A = 90;
    station.P_dB = 13;
    station.L_Tx = 3;
    station.SetPowerDb(Work, Ui);
    station.UpdateElevation(Map);
    EXPECT_NEAR(station.P, 19.95, 0.01);
    EXPECT_EQ(station.E, 200);
    EXPECT_NEAR(station.Erp(Env, 450), 20, 1e-4);
    EXPECT_NEAR(station.GainToward(Env, std::numbers::pi_v<float> / 2), 12.15, 1e-4);
    EXPECT_NEAR(station.GainToward(Env, 0), -7.85, 1e-4);

    // A name from a project file cannot lead out of the antenna folder.
    station.Antenna = "/Beam.ant";
    EXPECT_EQ(station.AntennaPath(Env), Env.AntennaDir / "Beam.ant");

    station.Antenna.clear();
    EXPECT_THAT([&] { station.Erp(Env, 450); },
                testing::ThrowsMessage<Error>(testing::StrEq("Antenna name is empty\nStation: Tower")));
}

TEST_F(ProjectModel, ChangesReachOnlyTheDisplaysThatShowThem)
{
    TBaseStation& station = Station("Tower");
    const TReceiver& current = Project().NewReceiverClass("Current", 2, 0);
    const TReceiver& other = Project().NewReceiverClass("Other", 2, 0);

    // One letter for each of the modes elevation, field, coverage and best server: Rebuild, Thresholds or nothing.
    const auto reactions = [&](const std::function<void()>& change) {
        std::string letters;
        for (const TViewMode mode :
             {TViewMode::Elevation, TViewMode::Field, TViewMode::Coverage, TViewMode::BestServer}) {
            Work.ViewMode = mode;
            Ui.Rebuilds = Ui.ThresholdUpdates = 0;
            change();
            letters += Ui.Rebuilds > 0 ? 'R' : Ui.ThresholdUpdates > 0 ? 'T' : '-';
        }
        return letters;
    };
    EXPECT_EQ(reactions([&] { TBaseStation::AntennaChanged(Work, Ui); }), "-RRR");
    EXPECT_EQ(reactions([&] { station.SetPowerDb(Work, Ui); }), "-RRR");
    EXPECT_EQ(reactions([&] { TProject::ThresholdsChanged(Work, Ui); }), "-TT-");
    for (const auto& [hook, expected] : {std::pair{&TReceiver::PowerChanged, "--T-"},
                                         {&TReceiver::GainChanged, "-T--"},
                                         {&TReceiver::MinPowerChanged, "TTTT"},
                                         {&TReceiver::MinClearanceChanged, "TTTT"}}) {
        EXPECT_EQ(reactions(std::bind_front(hook, &current, std::cref(Work), std::ref(Ui))), expected);
        EXPECT_EQ(reactions(std::bind_front(hook, &other, std::cref(Work), std::ref(Ui))), "----");
    }

    TBaseStation::InvalidateResults(false, Ui);
    TReceiver::InvalidateResults(true, Ui);
    EXPECT_EQ(Ui.Refills, 2);
    TBaseStation::InvalidateResults(true, Ui);
    EXPECT_THAT(
        Ui.Messages,
        ElementsAre("The simulations for this terminal type are no longer valid.\nYou have to rerun simulations",
                    "The simulations for this base station are no longer valid.\nYou have to rerun simulations"));
}

TEST_F(ProjectModel, ANewProjectGetsTheStandardClassesThatWereChosen)
{
    Env.DefModel = "m";
    Env.DefIfModel = "if";
    AddStandardClasses(Project(), {}, Env);
    const auto values = [&](const TReceiver& receiver) {
        return std::tuple(receiver.Name, receiver.H, receiver.G, receiver.P, receiver.Prob, receiver.Method,
                          receiver.LineOfSight);
    };
    ASSERT_EQ(Project().Receivers.size(), 4U);
    EXPECT_EQ(values(*Project().Receivers[0]), std::tuple("Mobile", 2.5F, 3.0F, 10.0F, 50.0F, "m", false));
    EXPECT_EQ(values(*Project().Receivers[1]), std::tuple("Portable", 1.5F, -3.0F, 3.0F, 50.0F, "m", false));
    const TReceiver& interference = *Project().Receivers[2];
    EXPECT_EQ(std::tuple(interference.Name, interference.H, interference.Prob, interference.Method),
              std::tuple("Interference", 10.0F, 10.0F, "if"));
    EXPECT_NEAR(interference.MinFieldStrength(Project()), 20, 1e-4);
    EXPECT_EQ(values(*Project().Receivers[3]), std::tuple("KVSIGHT", 2.5F, 0.0F, 0.0F, 50.0F, "KVSIGHT", true));

    Project().Receivers.clear();
    AddStandardClasses(Project(), {.Mobile = false, .Interference = false, .LineOfSight = false}, Env);
    ASSERT_EQ(Project().Receivers.size(), 1U);
    EXPECT_EQ(Project().Receivers[0]->Name, "Portable");
}

TEST_F(ProjectModel, WarnsOfAMapThatIsNotThere)
{
    Project().Map = Dir / "Maps/missing.map";
    EXPECT_FALSE(LoadProjectMap(State(), Ui));
    EXPECT_THAT(Ui.Messages, ElementsAre("Map not found\n" + Project().Map.string()));
}

TEST_F(ProjectModel, OpensAProjectWhoseElevationFileIsMissingWithoutItsMap)
{
    Station("A");
    Project().Save();
    RemoveFile(Env.MapDir / "Flat.elv");
    const fs::path file = Project().FileName;
    OpenProject(State(), file, Ui);
    EXPECT_THAT(Ui.Messages, ElementsAre("Elevation layer not found\n" + (Env.MapDir / "Flat.elv").string()));
    ASSERT_TRUE(Work.ActiveProject);
    EXPECT_EQ(Project().Bases.size(), 1U);
    EXPECT_TRUE(Map.LayerTree.Roots.empty());
    EXPECT_EQ(Map.ElevationLayer, nullptr);
}

TEST_F(ProjectModel, WarnsOfADamagedMapAndKeepsWhatItCouldRead)
{
    Project().Map =
        Dir.Write("Maps/cut.map", R"(<Map Name="Cut"><Layer Name="Heights" Type="0" FilePath="Flat.elv"/>)");
    EXPECT_TRUE(LoadProjectMap(State(), Ui));
    EXPECT_EQ(Map.LayerTree.Layers().size(), 1U);
    EXPECT_THAT(Ui.Messages, ElementsAre("The map-layer file " + ReadablePath(Project().Map) +
                                         " is damaged in line 1: the element <Map> has no closing tag. Some of its "
                                         "layers may be missing."));
}

/// What Korvane says of a text that an editor saved as "Unicode".
std::string Utf16Refused(const fs::path& path)
{
    return "Cannot read " + path.string() + ": it is saved as UTF-16. Save it as ANSI or UTF-8.";
}

TEST_F(ProjectModel, RefusesEachTextSavedAsUtf16AndSaysSo)
{
    Project().Save();
    const fs::path projectFile = Project().FileName;
    const fs::path mapFile = Project().Map;
    const fs::path unicode = Dir.Write("Projects/unicode.kvp", Utf16Text(ReadFile(projectFile).value()));
    const fs::path old = Dir.Write("Projects/unicode.kvn", Utf16Text("[Global]\r\nName=Stary\r\nNumBase=0\r\n"));
    for (const fs::path& path : {unicode, old}) {
        EXPECT_THAT([&] { OpenProject(State(), path, Ui); }, ThrowsMessage<Error>(Utf16Refused(path)));
        EXPECT_FALSE(FileExists(fs::path(path).replace_extension(".kvp.bak")));
    }

    Dir.Write("maps.inf", Utf16Text("Płaska=$(MAPS)\\Flat.map\r\n"));
    Dir.Write("model.inf", Utf16Text("kvhata=,$(KORVANE)\\Lib\\kvhata.dll,1\r\n"));
    Dir.Write("tools.inf", Utf16Text("Notatnik=notepad\r\n"));
    const std::vector<std::pair<std::string, std::function<bool()>>> registries = {
        {"maps.inf", [&] { return LoadMapRegistry(Env), Env.MapList.empty(); }},
        {"model.inf", [&] { return LoadModelRegistry(Env), Env.ModelList.empty(); }},
        {"tools.inf", [&] { return LoadToolRegistry(Env), Env.ToolList.empty(); }},
    };
    for (const auto& [name, loadsNothing] : registries) {
        EXPECT_THAT(loadsNothing, ThrowsMessage<Error>(Utf16Refused(Env.InstallDir / name))) << name;
        EXPECT_THAT(Env.MapList, IsEmpty());
    }

    // The project opens without its map.
    WriteFile(mapFile, Utf16Text(ReadFile(mapFile).value()));
    OpenProject(State(), projectFile, Ui);
    EXPECT_THAT(Ui.Messages, ElementsAre(Utf16Refused(mapFile)));
    EXPECT_TRUE(Work.ActiveProject);
    EXPECT_EQ(Map.ElevationLayer, nullptr);
}

TEST_F(ProjectModel, NamesObjectFilesThatCannotBeReadInOneWarningAndTakesNoObjectsForThem)
{
    const std::string town = "21.0,50.0,5,0,0,Town\r\n";
    const fs::path towns = Dir.Write("Maps/towns.txt", Utf16Text(town));
    Project().Map =
        Dir.Write("Maps/towns.map", R"(<Map Name="Towns"><Layer Name="Heights" Type="0" FilePath="Flat.elv"/>)"
                                    R"(<Layer Name="Towns" Type="3" FilePath="towns.txt"/></Map>)");
    const fs::path userObjects = Dir / "Projects/objects.usr";
    Project().UserObjectsFile = userObjects;
    Project().Save();
    const fs::path projectFile = Project().FileName;

    // Root reads any file, but neither a folder nor a text in UTF-16.
    const std::vector<std::pair<std::function<void()>, std::string>> unreadable = {
        {[&] { fs::remove(userObjects), fs::create_directory(userObjects); }, "it cannot be read."},
        {[&] { fs::remove(userObjects), Dir.Write("Projects/objects.usr", Utf16Text(town)); },
         "it is saved as UTF-16. Save it as ANSI or UTF-8."},
    };
    for (const auto& [make, reason] : unreadable) {
        make();
        OpenProject(State(), projectFile, Ui);
        EXPECT_THAT(Ui.Messages, ElementsAre("The files of these map layers are missing or cannot be read:\nTowns: " +
                                             towns.string() + ": it is saved as UTF-16. Save it as ANSI or UTF-8." +
                                             "\nUser objects: " + userObjects.string() + ": " + reason));
        Ui.Messages.clear();
        TMapLayer& layer = *Map.LayerTree.Layers()[1].Layer;
        for (TMapLayer* into : {static_cast<TMapLayer*>(nullptr), &layer}) {
            const fs::path& file = into ? towns : userObjects;
            EXPECT_THAT(
                [&] {
                    PlaceUserObject(State(), into, "New", {21, 50});
                },
                ThrowsMessage<Error>(testing::StartsWith("Cannot change the objects in " + file.string())));
        }
        EXPECT_THAT(Project().UserObjects->Objects, IsEmpty());
        EXPECT_THAT(layer.Objects, IsEmpty());
        EXPECT_EQ(ReadFile(towns), Utf16Text(town));
    }
    EXPECT_EQ(ReadFile(userObjects), Utf16Text(town));

    // A file that is not there yet is no fault: it is made when the first object is placed.
    fs::remove(userObjects);
    OpenProject(State(), projectFile, Ui);
    EXPECT_THAT(Ui.Messages, ElementsAre(testing::Not(testing::HasSubstr("User objects"))));
    PlaceUserObject(State(), nullptr, "New", {21, 50});
    EXPECT_THAT(ReadFile(userObjects), testing::Optional(testing::EndsWith(",New\r\n")));
}

TEST(MastArray, KeepsTheValuesOfTheAntennasThatStay)
{
    TBaseStation station;
    station.SetAntennaCount(3);
    station.Mount = {10, 20, 30};
    station.SetAntennaCount(2);
    station.SetAntennaCount(4);
    station.SetAntennaCount(0);
    station.SetAntennaCount(11);
    EXPECT_EQ(station.N, 4);
    EXPECT_THAT(station.Mount, ElementsAre(10, 20, 0, 0));
    EXPECT_THAT(station.Phase, ElementsAre(0, 0, 0, 0));

    station.SetAntennaCount(1);
    EXPECT_THAT(station.Tilt, IsEmpty());
}

TEST(PrintArea, IsKeptInsideTheMap)
{
    const std::vector<std::pair<TPrintArea, TPrintArea>> cases{
        {{-5, 90, 0, 10}, {0, 0, 100, 80}},
        {{50, 10, 80, 100}, {50, 10, 50, 70}},
        {{10, 20, 30, -1}, {10, 20, 90, 60}},
        {{99, 79, INT_MAX, INT_MAX}, {99, 79, 1, 1}},
    };
    for (auto [area, expected] : cases) {
        ClampPrintArea(area, TestMapHeader(100, 80));
        EXPECT_EQ(area, expected);
    }
}

} // namespace
} // namespace kv::test
