#include "tests/support/polish_data_set.h"

#include "korvane/core/antenna/antenna.h"
#include "korvane/core/common/geo_text.h"
#include "korvane/core/maps/layer_objects.h"
#include "korvane/core/maps/transforms.h"
#include "platform/code_page.h"
#include "platform/error.h"
#include "platform/number_text.h"

#include <algorithm>

namespace kv::test {
namespace {

constexpr int MapCols = 120;
constexpr int MapRows = 100;
constexpr int MiddleCol = MapCols / 2;
constexpr int MiddleRow = MapRows / 2;

// The names of the files, as a data set in capitals gives them.
constexpr std::string_view MapNameInCapitals = "GÓRY ŚWIĘTOKRZYSKIE";
constexpr std::string_view GridNameInCapitals = "ŁYSICA";
constexpr std::string_view LayerNameInCapitals = "MIEJSCOWOŚCI";
constexpr std::string_view AntennaFileInCapitals = "ANTENA ŁĄCZNOŚCI.ANT";
constexpr std::string_view UserObjectsFileInCapitals = "OBIEKTY UŻYTKOWNIKA.USR";

/// The name of a file as the texts give it.
std::string Spelt(const WindowsTexts& texts, std::string_view name, std::string_view capitals,
                  std::string_view extension = "")
{
    return std::string(texts.Capitals ? capitals : name) + std::string(extension);
}

/// Writes a text as Windows does: CR LF, and in the code page or as UTF-8 behind a byte-order mark.
void WriteText(const fs::path& path, std::string_view utf8, const WindowsTexts& texts)
{
    std::string crlf;
    for (const char c : utf8) {
        if (c == '\n' && !crlf.ends_with('\r'))
            crlf += '\r';
        crlf += c;
    }
    WriteFile(path, texts.Utf8 ? "\xEF\xBB\xBF" + crlf : Windows(crlf));
}

} // namespace

std::string Windows(std::string_view text)
{
    return Utf8ToCp1250(text).value();
}

PolishDataSet::PolishDataSet(TestInstallation& in) : in_(in)
{
    fs::create_directories(MapFolder());
    fs::create_directories(ProjectFile().parent_path());
    WriteTestMap(MapFolder() / GridName, TestMapHeader(MapCols, MapRows), MountainHeight,
                 [](int col, int row) { return (col / 10 + row / 10) % 4 * 0x10; });

    TMapLayer places{.FilePath = MapFolder() / (std::string(LayerName) + ".bin"), .Type = LayerType::Points};
    places.Objects.push_back({.Name = Windows(PlaceName), .X = 606000, .Y = 405000});
    SaveLayerObjects(places);

    TAntenna antenna;
    std::ranges::copy(Windows("Dookólna"), antenna.Header.Model);
    std::ranges::copy(Windows("Łączność"), antenna.Header.Manufacturer);
    antenna.Header.Gain = 2.15F;
    antenna.H.fill(1);
    antenna.V.fill(1);
    antenna.SaveAntAs(in.Env.AntennaDir / AntennaFile);
}

std::string PolishDataSet::LayerText(const WindowsTexts& texts) const
{
    const std::string grid = Spelt(texts, GridName, GridNameInCapitals);
    std::string roads;
    if (texts.LayerWithoutFile)
        roads = Format("  <Layer Name=\"%s\" Type=\"1\" FilePath=\"%s.bin\"></Layer>\n", RoadsName.data(),
                       RoadsName.data());
    return Format(R"(<Map Name="%s">
  <Layer Name="Wysokości" Type="0" FilePath="%s.elv"></Layer>
  <Layer Name="Pokrycie terenu" Type="20" FilePath="%s.ras"></Layer>
  <Layer Name="%s" Type="3" FilePath="%s"><Style Color="255" Size="4"></Style></Layer>
%s</Map>
)",
                  MapName.data(), grid.c_str(), grid.c_str(), LayerName.data(),
                  Spelt(texts, LayerName, LayerNameInCapitals, ".bin").c_str(), roads.c_str());
}

void PolishDataSet::WriteHostLayerFile() const
{
    WriteFile(LayerFile(), LayerText());
}

void PolishDataSet::WriteWindowsTexts(const WindowsTexts& texts) const
{
    // The station stands in the middle of the map, where only the map's own plug-in can say which degrees that is.
    WriteHostLayerFile();
    LoadedMap map;
    if (!LoadLayerFile(map, in_.Env, LayerFile()))
        throw Error("The map of the data set does not load.");
    const MapHeader& header = map.LoadedMapHeader;
    const GeoPoint site = MapPointToGeo(map, {header.X0 + MiddleCol * header.dX, header.Y0 + MiddleRow * header.dY});

    WriteText(LayerFile(), LayerText(texts), texts);
    WriteText(in_.Env.InstallDir / "maps.inf",
              std::string(MapName) + "=$(MAPS)\\" + std::string(MapName) + "\\" + std::string(MapName) + ".map\n",
              texts);
    WriteFile(ProjectFile().parent_path() / UserObjectsFile, "");
    const fs::path places = MapFolder() / (std::string(LayerName) + ".bin");
    WriteText(places, Cp1250ToUtf8(ReadFile(places).value()), texts);

    const std::string mapName = Spelt(texts, MapName, MapNameInCapitals);
    const std::string mapPath = "$(MAPS)\\" + mapName + "\\" + mapName + Spelt(texts, ".map", ".MAP");
    const std::string project = Format(
        R"(<Project Name="%s" Map="%s" F="450.0">
  <FModel Method="kvhata" Options="0"></FModel>
  <Base Name="%s">
    <Location X="%s" Y="%s" E="0.0"></Location>
    <BSParams H="40.0" A="0.0" P_dB="10.0" L_Tx="0.0" L_Rx="0.0" TxPol="0"></BSParams>
    <Antenna Name="%s" N="1"></Antenna>
  </Base>
  <Receiver Name="%s">
    <Model Method="kvhata" Options="0"></Model>
    <RXParams H="1.5" P="10.0" G="0.0" Prob="50.0" P_min="-100.0" RxPol="0"></RXParams>
  </Receiver>
  <Visual>
    <UserObjects File="%s" ObjColor="#FF0000">1</UserObjects>
  </Visual>
</Project>
)",
        ProjectName.data(), mapPath.c_str(), StationName.data(),
        FormatLongitude(static_cast<float>(site.Longitude)).c_str(),
        FormatLatitude(static_cast<float>(site.Latitude)).c_str(),
        Spelt(texts, AntennaFile, AntennaFileInCapitals).c_str(), ReceiverName.data(),
        Spelt(texts, UserObjectsFile, UserObjectsFileInCapitals).c_str());
    WriteText(ProjectFile(), project, texts);
}

std::string PolishDataSet::AntennaDescription() const
{
    return TAntenna(in_.Env.AntennaDir / AntennaFile).Description();
}

} // namespace kv::test
