#include "korvane/core/antenna/catalogue.h"
#include "korvane/core/maps/grids.h"
#include "korvane/core/maps/transforms.h"
#include "korvane/core/project/project_commands.h"
#include "korvane/core/results/display.h"
#include "models/model_exports.h"
#include "platform/code_page.h"
#include "tests/support/polish_data_set.h"

#include <gmock/gmock.h>

#include <algorithm>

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

} // namespace
} // namespace kv::test
