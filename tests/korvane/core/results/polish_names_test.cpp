#include "korvane/core/antenna/catalogue.h"
#include "korvane/core/maps/grids.h"
#include "korvane/core/maps/transforms.h"
#include "korvane/core/project/project_commands.h"
#include "korvane/core/results/display.h"
#include "models/model_exports.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "platform/number_text.h"
#include "tests/support/polish_data_set.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

// A data set from Windows names its files in code page 1250, while this host names them in UTF-8.
namespace kv::test {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::Not;

struct PolishNames : testing::Test, TestInstallation {
    PolishDataSet Set{*this};

    /// Opens the project, calculates its one pair and shows the coverage, as a user would.
    void OpenCalculateAndShow(const WindowsTexts& texts = {})
    {
        OpenProject(State(), Set.ProjectFile(), Ui);
        if (texts.LayerWithoutFile) {
            const fs::path roads = Set.MapFolder() / (std::string(PolishDataSet::RoadsName) + ".bin");
            ASSERT_THAT(Ui.Messages, ElementsAre(HasSubstr("\n" + std::string(PolishDataSet::RoadsName) + ": " +
                                                           ReadablePath(roads))));
            Ui.Messages.clear();
        }
        ASSERT_THAT(Ui.Messages, ElementsAre());
        TProject& project = *Work.ActiveProject;
        EXPECT_EQ(FindMapNameByPath(Env, project.Map), Windows(PolishDataSet::MapName));
        EXPECT_EQ(ResolvePath(GetElevationFileName(Map)),
                  Set.MapFolder() / (std::string(PolishDataSet::GridName) + ".elv"));
        EXPECT_TRUE(HasClutterLayer(Map));
        const std::span<const LayerNode> layers = Map.LayerTree.Layers();
        ASSERT_EQ(layers.size(), texts.LayerWithoutFile ? 3U : 2U);
        EXPECT_EQ(layers[1].Layer->Objects.size(), 1U);
        const TBaseStation& station = *project.Bases.at(0);
        EXPECT_EQ(GetAntennaDescription(station.AntennaPath(Env)), Set.AntennaDescription());
        EXPECT_EQ(ResolvePath(project.UserObjectsFile),
                  Set.ProjectFile().parent_path() / PolishDataSet::UserObjectsFile);

        Calculate({.Bases = {0}, .Receivers = {0}, .RangeKm = 4});
        const Raster coverage = BuildResultRaster(State(), TViewMode::Coverage, std::vector{0}, Ui).value();
        const auto covered = std::ranges::count_if(coverage.Cells(), [](std::int8_t cell) { return cell != NoValue; });
        EXPECT_GT(covered, 3000);
        EXPECT_THAT(Ui.Messages, ElementsAre());
    }

    /// The names in the files from Windows are held in code page 1250.
    void ExpectWindowsNames() const
    {
        const TProject& project = *Work.ActiveProject;
        EXPECT_EQ(project.Name, Windows(PolishDataSet::ProjectName));
        EXPECT_EQ(project.Bases.at(0)->Name, Windows(PolishDataSet::StationName));
        EXPECT_EQ(project.Receivers.at(0)->Name, Windows(PolishDataSet::ReceiverName));
        EXPECT_EQ(Map.LayerTree.Roots.at(0).Text, Windows(PolishDataSet::MapName));
        const LayerNode& places = Map.LayerTree.Layers()[1];
        EXPECT_EQ(places.Text, Windows(PolishDataSet::LayerName));
        EXPECT_THAT(places.Layer->Objects, ElementsAre(Field(&UserObject::Name, Windows(PolishDataSet::PlaceName))));
    }
};

TEST_F(PolishNames, AWindowsDataSetOpensCalculatesAndShowsItsCoverage)
{
    // As Windows writes it; naming its files in other capitals, as Windows finds them; saved as UTF-8 by an editor;
    // and with a layer whose file is missing.
    for (const WindowsTexts& texts : {WindowsTexts{}, WindowsTexts{.Capitals = true}, WindowsTexts{.Utf8 = true},
                                      WindowsTexts{.LayerWithoutFile = true}}) {
        SCOPED_TRACE(testing::Message() << texts.Capitals << texts.Utf8 << texts.LayerWithoutFile);
        Set.WriteWindowsTexts(texts);
        LoadMapRegistry(Env);
        OpenCalculateAndShow(texts);
        ExpectWindowsNames();

        // What Korvane writes back is code page 1250, and reads as it did.
        Work.ActiveProject->Save();
        const std::string saved = ReadFile(Set.ProjectFile()).value();
        EXPECT_FALSE(IsUtf8(saved));
        EXPECT_THAT(saved, testing::StartsWith(Windows(std::string("<Project Name=\"") +
                                                       PolishDataSet::ProjectName.data() + "\" Map=\"$(MAPS)/")));
        EXPECT_THAT(saved, HasSubstr(Windows(std::string("<Base Name=\"") + PolishDataSet::StationName.data())));
        if (!texts.Capitals) {
            EXPECT_THAT(saved, HasSubstr(Windows(std::string("Map=\"$(MAPS)/") + PolishDataSet::MapName.data())));
            EXPECT_THAT(saved, HasSubstr(Windows(std::string("Name=\"") + PolishDataSet::AntennaFile.data())));
            EXPECT_THAT(saved, HasSubstr(Windows(std::string("File=\"") + PolishDataSet::UserObjectsFile.data())));
        }
        OpenCalculateAndShow(texts);
        ExpectWindowsNames();
        CloseProject(State());
    }
}

TEST_F(PolishNames, ADataSetMadeInKorvaneIsWrittenAsWindowsWouldWriteIt)
{
    // Korvane writes no map-layer file, so that one is the host user's own.
    Set.WriteHostLayerFile();
    // What the options dialog, the new-project dialog and the property editor hand on.
    LoadMapRegistry(Env);
    AddMap(Env, {Windows(PolishDataSet::MapName), Set.LayerFile()});
    SaveMapRegistry(Env);
    CreateProject(State(),
                  {.FileName = Set.ProjectFile(),
                   .Name = Windows(PolishDataSet::ProjectName),
                   .MapName = Windows(PolishDataSet::MapName),
                   .FrequencyMhz = 450,
                   .Method = "kvhata",
                   .UserObjectsFile = Set.ProjectFile().parent_path() / PolishDataSet::UserObjectsFile,
                   .Portable = false,
                   .Interference = false,
                   .LineOfSight = false},
                  Ui);
    ASSERT_THAT(Ui.Messages, ElementsAre());
    const MapHeader& header = Map.LoadedMapHeader;
    const GeoPoint site = MapPointToGeo(Map, {header.X0 + 60 * header.dX, header.Y0 + 50 * header.dY});
    TBaseStation station{.Name = Windows(PolishDataSet::StationName), .H = 40};
    station.Antenna = FindAntennaFileByDescription(Env.AntennaDir, Set.AntennaDescription());
    station.X = static_cast<float>(site.Longitude);
    station.Y = static_cast<float>(site.Latitude);
    Work.ActiveProject->AddBase(std::move(station));

    for (const fs::path& file : {Env.InstallDir / "maps.inf", Set.ProjectFile()}) {
        const std::string text = ReadFile(file).value();
        EXPECT_FALSE(IsUtf8(text)) << file;
        EXPECT_THAT(text, HasSubstr(Windows(std::string("$(MAPS)/") + PolishDataSet::MapName.data() + "/"))) << file;
    }
    LoadMapRegistry(Env);
    CloseProject(State());
    OpenCalculateAndShow();
    EXPECT_THAT(ReadFile(Set.ProjectFile()).value(), Not(HasSubstr(PolishDataSet::AntennaFile.data())));
}

/// Names whose bytes in the code page are also UTF-8 of other letters: PÓŁNOC reads as "PӣNOC", CZĘŚCI as "CZʌCI".
/// They name the map's folder, layer file and grids, the project's folder and file, the objects of a layer and of the
/// user, and a result. The texts write them in capitals, and the disk spells them so or in small letters.
struct NamesAlsoUtf8 : testing::Test, TestInstallation {
    static constexpr std::string_view Map = "PÓŁNOC";     ///< The map's folder and file, and the project's file.
    static constexpr std::string_view Grid = "CZĘŚCI";    ///< The grids, and the project's folder.
    static constexpr std::string_view Objects = "SPÓŁKA"; ///< The objects of a layer (.txt) and the user's (.usr).
    static constexpr std::string_view Result = "KÓŁKO_1.kvo";
    static constexpr std::string_view Object = "1.0,1.0,1,0,0,Stara\r\n";

    std::string OnDisk(std::string_view name) const { return SmallOnDisk ? FoldedCase(name, true) : std::string(name); }
    fs::path MapFolder() const { return Env.MapDir / OnDisk(Map); }
    fs::path ProjectFolder() const { return Env.ProjectDir / OnDisk(Grid); }
    fs::path ProjectFile() const { return ProjectFolder() / (OnDisk(Map) + ".kvp"); }

    /// In the code page, or in UTF-8 behind a byte-order mark.
    void WriteText(const fs::path& path, std::string_view utf8) const
    {
        WriteFile(path, Utf8 ? "\xEF\xBB\xBF" + std::string(utf8) : Windows(utf8));
    }

    void WriteDataSet() const
    {
        const std::string map(Map);
        const std::string grid(Grid);
        const std::string objects(Objects);
        fs::create_directories(MapFolder());
        fs::create_directories(ProjectFolder());
        WriteTestMap(MapFolder() / OnDisk(Grid), TestMapHeader(40, 40), MountainHeight, [](int, int) { return 0; });
        WriteFile(MapFolder() / (OnDisk(Objects) + ".txt"), Object);
        WriteFile(ProjectFolder() / (OnDisk(Objects) + ".usr"), Object);
        WriteFile(ProjectFolder() / OnDisk(Result), "old");
        // The layer of roads has no file, so that the warning shows how it names the path.
        WriteText(MapFolder() / (OnDisk(Map) + ".map"),
                  Format("<Map Name=\"%s\">\r\n"
                         "  <Layer Name=\"Wysokości\" Type=\"0\" FilePath=\"%s.elv\"></Layer>\r\n"
                         "  <Layer Name=\"Pokrycie\" Type=\"20\" FilePath=\"%s.ras\"></Layer>\r\n"
                         "  <Layer Name=\"Spółki\" Type=\"3\" FilePath=\"%s.txt\"></Layer>\r\n"
                         "  <Layer Name=\"Drogi\" Type=\"1\" FilePath=\"DÓŁ.bin\"></Layer>\r\n"
                         "</Map>\r\n",
                         map.c_str(), grid.c_str(), grid.c_str(), objects.c_str()));
        WriteText(Env.InstallDir / "maps.inf", map + "=$(MAPS)\\" + map + "\\" + map + ".map\r\n");
        WriteText(
            ProjectFile(),
            Format(
                "<Project Name=\"Sieć\" Map=\"$(MAPS)\\%s\\%s.map\" F=\"450.0\">\r\n"
                "  <FModel Method=\"kvhata\" Options=\"0\"></FModel>\r\n"
                "  <Base Name=\"Nadajnik\">\r\n"
                "    <Location X=\"021E00.00\" Y=\"50N00.00\" E=\"0.0\"></Location>\r\n"
                "    <BSParams H=\"40.0\" A=\"0.0\" P_dB=\"10.0\" L_Tx=\"0.0\" L_Rx=\"0.0\" TxPol=\"0\"></BSParams>\r\n"
                "    <Field Receiver=\"Przenośny\" File=\"%s\"></Field>\r\n"
                "  </Base>\r\n"
                "  <Receiver Name=\"Przenośny\">\r\n"
                "    <Model Method=\"kvhata\" Options=\"0\"></Model>\r\n"
                "    <RXParams H=\"1.5\" P=\"10.0\" G=\"0.0\" Prob=\"50.0\" P_min=\"-100.0\" "
                "RxPol=\"0\"></RXParams>\r\n"
                "  </Receiver>\r\n"
                "  <Visual>\r\n"
                "    <UserObjects File=\"%s.usr\" ObjColor=\"#FF0000\">1</UserObjects>\r\n"
                "  </Visual>\r\n"
                "</Project>\r\n",
                map.c_str(), map.c_str(), std::string(Result).c_str(), objects.c_str()));
    }

    /// The names in a folder, as the host spells them.
    static std::set<std::string> NamesIn(const fs::path& folder)
    {
        std::set<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            names.insert(entry.path().filename().string());
        return names;
    }

    TMapLayer& Places() const { return *TestInstallation::Map.LayerTree.Layers()[1].Layer; }

    void ExpectOpenWithObjects(std::size_t count)
    {
        OpenProject(State(), ProjectFile(), Ui);
        EXPECT_THAT(Ui.Messages, ElementsAre("The files of these map layers are missing or cannot be read:\nDrogi: " +
                                             (Env.MapDir / Map / "DÓŁ.bin").string()));
        Ui.Messages.clear();
        const TProject& project = *Work.ActiveProject;
        EXPECT_EQ(FindMapNameByPath(Env, project.Map), Windows(Map));
        ASSERT_TRUE(TestInstallation::Map.ElevationLayer);
        EXPECT_EQ(Places().Objects.size(), count);
        EXPECT_EQ(project.UserObjects->Objects.size(), count);
    }

    bool SmallOnDisk = false;
    bool Utf8 = false;
};

TEST_F(NamesAlsoUtf8, AreFoundInEitherCaseAndWrittenIntoTheFilesThatHoldThem)
{
    for (const bool small : {false, true}) {
        for (const bool utf8 : {false, true}) {
            SCOPED_TRACE(testing::Message() << "small " << small << ", UTF-8 " << utf8);
            SmallOnDisk = small;
            Utf8 = utf8;
            WriteDataSet();
            LoadMapRegistry(Env);
            ExpectOpenWithObjects(1);

            const MapHeader& header = TestInstallation::Map.LoadedMapHeader;
            const GeoPoint site =
                MapPointToGeo(TestInstallation::Map, {header.X0 + 20 * header.dX, header.Y0 + 20 * header.dY});
            PlaceUserObject(State(), nullptr, "Nowa", site);
            PlaceUserObject(State(), &Places(), "Nowa", site);
            TBaseStation& station = *Work.ActiveProject->Bases.at(0);
            station.X = static_cast<float>(site.Longitude);
            station.Y = static_cast<float>(site.Latitude);
            Calculate({.Bases = {0}, .Receivers = {0}, .RangeKm = 1});

            // No file is written beside one that was meant, and the result is the one that the project names.
            const std::string objects = OnDisk(Objects);
            EXPECT_THAT(NamesIn(MapFolder()),
                        testing::UnorderedElementsAre(OnDisk(Grid) + ".elv", OnDisk(Grid) + ".ras",
                                                      OnDisk(Map) + ".map", objects + ".txt"));
            EXPECT_THAT(NamesIn(ProjectFolder()),
                        testing::UnorderedElementsAre(std::string(Result), OnDisk(Map) + ".kvp",
                                                      OnDisk(Map) + ".kvp.bak", objects + ".usr", "kvprop.dat"));
            EXPECT_EQ(ResolvePath(station.Fields.at(0).File), ProjectFolder() / Result);
            CloseProject(State());
            ExpectOpenWithObjects(2);
            CloseProject(State());
            fs::remove_all(MapFolder());
            fs::remove_all(ProjectFolder());
        }
    }
}

} // namespace
} // namespace kv::test
