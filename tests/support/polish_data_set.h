#pragma once

#include "tests/support/test_installation.h"

#include <string>
#include <string_view>

namespace kv::test {

/// How the texts of a data set from Windows are written.
struct WindowsTexts {
    bool Capitals = false;         ///< They name the files in capitals, as Windows lets them.
    bool Utf8 = false;             ///< In UTF-8 behind a byte-order mark, as an editor saves them.
    bool LayerWithoutFile = false; ///< The map has a layer of roads whose file is not there.
};

/// A map with its grids, a layer of named places, an antenna and a project, in a test installation, whose folders,
/// files and names carry Polish letters. The names here are UTF-8, as the host spells its files.
struct PolishDataSet {
    static constexpr std::string_view MapName = "Góry Świętokrzyskie"; ///< Also its folder and its layer file.
    static constexpr std::string_view GridName = "Łysica";             ///< Of the elevation and the clutter grid.
    static constexpr std::string_view LayerName = "Miejscowości";      ///< Also the name of its object file.
    static constexpr std::string_view AntennaFile = "Antena łączności.ant";
    static constexpr std::string_view ProjectFolder = "Łódź i okolice";
    static constexpr std::string_view ProjectName = "Sieć łączności"; ///< Also its file.
    static constexpr std::string_view UserObjectsFile = "Obiekty użytkownika.usr";
    static constexpr std::string_view StationName = "Święty Krzyż";
    static constexpr std::string_view ReceiverName = "Przenośny";
    static constexpr std::string_view PlaceName = "Nowa Słupia"; ///< The one object of the layer.
    static constexpr std::string_view RoadsName = "Drogi leśne"; ///< Of the layer without a file, and of that file.

    /// Writes the grids, the layer's objects and the antenna.
    explicit PolishDataSet(TestInstallation& in);

    fs::path MapFolder() const { return in_.Env.MapDir / MapName; }
    fs::path LayerFile() const { return MapFolder() / (std::string(MapName) + ".map"); }
    fs::path ProjectFile() const { return in_.Env.ProjectDir / ProjectFolder / (std::string(ProjectName) + ".kvp"); }

    /// Writes the map-layer file with its paths in the host's bytes, as a user of this host would write it.
    void WriteHostLayerFile() const;

    /// Writes the map-layer file, the map registry, the project and the layer's objects as Windows writes them: code
    /// page 1250 text, in which paths have "\" for separators.
    void WriteWindowsTexts(const WindowsTexts& texts = {}) const;

    /// The description of the antenna, as its pick list shows it.
    std::string AntennaDescription() const;

private:
    std::string LayerText(const WindowsTexts& texts = {}) const;

    TestInstallation& in_;
};

/// The text of code page 1250 for a UTF-8 text.
std::string Windows(std::string_view text);

} // namespace kv::test
