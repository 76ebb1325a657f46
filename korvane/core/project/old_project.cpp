#include "korvane/core/common/texts.h"
#include "korvane/core/maps/transforms.h"
#include "korvane/core/project/file_values.h"
#include "korvane/core/project/project.h"
#include "platform/code_page.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/numeric.h"
#include "platform/text.h"

#include <algorithm>
#include <charconv>
#include <unordered_map>

// The INI-style project files (.kvn) that came before the XML ones.
namespace kv {
namespace {

/// A station without a section is made of defaults, so only this limit stands between a damaged count and millions.
constexpr int MaxStationsWithoutSection = 100;

struct Section {
    const IniText& Ini;
    std::string Name;

    std::string Text(std::string_view key, std::string_view fallback = {}) const
    {
        return Ini.ReadString(Name, key, fallback);
    }
    float Real(std::string_view key, double fallback) const { return FiniteFloat(Ini.ReadFloat(Name, key, fallback)); }
};

int StationCount(const Section& global)
{
    const int count = TruncToInt(global.Real("NumBase", 0));
    if (count > std::ranges::count(global.Ini.Text(), '[') + MaxStationsWithoutSection)
        throw Error("The old project file announces far more base stations than it holds.");
    return count;
}

void AddStandardClasses(TProject& project, const Section& global)
{
    const auto add = [&](std::string name, float height, float power, float gain, float timePercentage) {
        TReceiver& receiver = project.NewReceiverClass(std::move(name), height, gain);
        receiver.P = power;
        receiver.Prob = timePercentage;
        receiver.Method = project.Method;
    };
    add("Mobile", global.Real("HMobile", 3), global.Real("PMobile", 10), global.Real("GMobile", 3), 50);
    add("Handheld", global.Real("HHand", 1.5), global.Real("PHand", 1), global.Real("GHand", -3), 50);
    add("Interference", global.Real("HDecile", 10), 10, 3, 10);
}

TBaseStation ReadStation(const Section& section, const LoadedMap& map)
{
    TBaseStation station;
    station.Name = section.Text("Name", section.Name);
    station.Antenna = ReplaceExtension(PathFromFileText(section.Text("Antenna")), ".ant");
    station.H = section.Real("H", 30);
    station.E = section.Real("E", 0);
    station.A = section.Real("Azimuth", 0);
    station.SetPowerFromWatts(section.Real("Power", 10));
    station.L_Rx = section.Real("CableLoss", 0);
    station.L_Tx = section.Real("CombinerLoss", 0) + station.L_Rx;

    const GeoPoint position = MapPointToGeo(map, {section.Real("X", 0), section.Real("Y", 0)});
    station.X = FiniteFloat(position.Longitude);
    station.Y = FiniteFloat(position.Latitude);
    return station;
}

/// The sections "Base1" to "BaseN", keyed by the number, the first of each name as for every lookup: found in one
/// reading of the text, for a project of many stations.
std::unordered_map<int, IniText> StationSections(const IniText& ini)
{
    constexpr std::size_t PrefixLength = std::string_view("Base").size();
    std::unordered_map<int, IniText> sections;
    for (auto& [name, text] : ini.Sections()) {
        int number = 0;
        const char* digits = name.data() + std::min(PrefixLength, name.size());
        std::from_chars(digits, name.data() + name.size(), number);
        if (EqualsNoCase(name, "Base" + std::to_string(number)))
            sections.try_emplace(number, std::move(text));
    }
    return sections;
}

} // namespace

void TProject::ImportOldProject(const fs::path& path, LoadedMap& map)
{
    const std::optional<std::string> content = ReadTextFile(path);
    if (!content)
        throw Error("Cannot read " + ReadablePath(path));
    const IniText ini(Cp1250TextOfFile(*content, "=[]\r\n"));
    const Section global{ini, "Global"};

    // The new file is spelt as the old one is on disk, in whichever reading that is.
    FileName = ReplaceExtension(fs::absolute(ResolvePath(path)), ".kvp");
    Name = global.Text("Name");
    Map = LocateMap(PathFromFileText(global.Text("Map") + ".map"), ActiveProjectDir());
    SetFrequency(global.Real("Frequency", 450));
    Method = InitialProjectModel;
    AddStandardClasses(*this, global);

    const int stationCount = StationCount(global);
    if (!LoadLayerFile(map, env_, Map) && stationCount > 0)
        throw Error("The positions of the base stations cannot be converted without the map " + ReadablePath(Map));
    const std::unordered_map<int, IniText> sections = StationSections(ini);
    const IniText none;
    for (int number = 1; number <= stationCount; ++number) {
        const auto section = sections.find(number);
        const Section station{section != sections.end() ? section->second : none, "Base" + std::to_string(number)};
        Bases.push_back(std::make_unique<TBaseStation>(ReadStation(station, map)));
    }

    if (ReceiverAt(settings_.ViewSettings.CurrentReceiverIndex) == nullptr)
        settings_.ViewSettings.CurrentReceiverIndex = 0;
    ReloadUserObjects();
    FileBatch batch;
    Save(batch, Spelling::AsOnDisk);
}

} // namespace kv
