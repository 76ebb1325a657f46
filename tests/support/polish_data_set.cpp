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

std::string WindowsPath(std::string_view path)
{
    std::string text = Windows(path);
    std::ranges::replace(text, '/', '\\');
    return text;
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
    places.Objects.push_back({.Name = Windows("Nowa Słupia"), .X = 606000, .Y = 405000});
    SaveLayerObjects(places);

    TAntenna antenna;
    std::ranges::copy(Windows("Dookólna"), antenna.Header.Model);
    std::ranges::copy(Windows("Łączność"), antenna.Header.Manufacturer);
    antenna.Header.Gain = 2.15F;
    antenna.H.fill(1);
    antenna.V.fill(1);
    antenna.SaveAntAs(in.Env.AntennaDir / AntennaFile);
}

std::string PolishDataSet::LayerText() const
{
    return Format(R"(<Map Name="%s">
  <Layer Name="Wysokości" Type="0" FilePath="%s.elv"></Layer>
  <Layer Name="Pokrycie terenu" Type="20" FilePath="%s.ras"></Layer>
  <Layer Name="%s" Type="3" FilePath="%s.bin"><Style Color="255" Size="4"></Style></Layer>
</Map>
)",
                  MapName.data(), GridName.data(), GridName.data(), LayerName.data(), LayerName.data());
}

void PolishDataSet::WriteHostLayerFile() const
{
    WriteFile(LayerFile(), LayerText());
}

void PolishDataSet::WriteWindowsTexts() const
{
    WriteFile(LayerFile(), Windows(LayerText()));
    WriteFile(in_.Env.InstallDir / "maps.inf",
              Windows(MapName) + "=" + WindowsPath("$(MAPS)/" + std::string(MapName) + "/" + std::string(MapName)) +
                  ".map\r\n");
    WriteFile(ProjectFile().parent_path() / UserObjectsFile, "");

    // The station stands in the middle of the map, where only the map's own plug-in can say which degrees that is.
    LoadedMap map;
    if (!LoadLayerFile(map, in_.Env, LayerFile()))
        throw Error("The map of the data set does not load.");
    const MapHeader& header = map.LoadedMapHeader;
    const GeoPoint site = MapPointToGeo(map, {header.X0 + MiddleCol * header.dX, header.Y0 + MiddleRow * header.dY});
    const std::string mapPath = "$(MAPS)\\" + std::string(MapName) + "\\" + std::string(MapName) + ".map";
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
        FormatLatitude(static_cast<float>(site.Latitude)).c_str(), AntennaFile.data(), ReceiverName.data(),
        UserObjectsFile.data());
    const std::string text = Windows(project);
    std::string crlf;
    for (const char c : text)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    WriteFile(ProjectFile(), crlf);
}

std::string PolishDataSet::AntennaDescription() const
{
    return TAntenna(in_.Env.AntennaDir / AntennaFile).Description();
}

} // namespace kv::test
