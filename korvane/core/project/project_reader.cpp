#include "korvane/core/common/geo_text.h"
#include "korvane/core/common/list_text.h"
#include "korvane/core/common/storable_text.h"
#include "korvane/core/project/file_values.h"
#include "korvane/core/project/project.h"
#include "korvane/core/xml/xml_attributes.h"
#include "korvane/core/xml/xml_stream.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/number_text.h"
#include "platform/numeric.h"
#include "platform/text.h"

#include <algorithm>

namespace kv {
namespace {

/// In metres. A finer grid would only blacken the map, and take for ever to do so.
constexpr int MinGridSpacing = 100;

/// One element of the file. Each Read leaves its field alone when the attribute is missing.
struct Element {
    std::string_view Name;
    XmlAttributes Attributes;
    std::string_view Content;

    bool Is(std::string_view name) const { return XmlNameIs(Name, name); }
    int Integer() const { return LeadingInt(Content); }
    bool Flag() const { return Integer() != 0; }

    std::string_view Text(std::string_view attribute) const { return Attributes.Find(attribute).value_or(""); }

    std::string_view Required(std::string_view attribute) const
    {
        if (const auto value = Attributes.Find(attribute))
            return *value;
        throw Error("An element " + std::string(Name) + " of the project file has no " + std::string(attribute) + '.');
    }

    std::optional<float> Number(std::string_view attribute) const
    {
        const auto value = Attributes.Find(attribute);
        return value ? std::optional(FiniteFloat(LeadingDouble(*value))) : std::nullopt;
    }

    void Read(std::string_view attribute, float& field) const { field = Number(attribute).value_or(field); }

    void ReadColour(std::string_view attribute, FileColour& field) const
    {
        field = TextToColor(Text(attribute)).value_or(field);
    }

    /// A code without a name counts as missing.
    void ReadCode(std::string_view attribute, std::span<const std::string_view> names, int& field) const
    {
        const auto value = Attributes.Find(attribute);
        const int code = value ? LeadingInt(*value) : -1;
        if (code >= 0 && code < std::ssize(names))
            field = code;
    }
};

/// The file of that name in the project's folder, whatever folder the text names: Korvane overwrites and deletes these
/// files, and a project may come from anyone. Empty when the text names no file.
fs::path FileInFolder(const fs::path& folder, std::string_view text)
{
    const fs::path name = PathFromFileText(text).filename();
    if (name.empty() || name == "." || name == ".." || WhyNotStorable(name.native(), TextPlace::ProjectText))
        return {};
    return folder / name;
}

std::vector<float> MastValues(std::string_view text, int count)
{
    std::vector<float> values = ParseFloatArray(text, count);
    std::ranges::transform(values, values.begin(), FiniteFloat);
    return values;
}

void ReadAntenna(const Element& element, TBaseStation& station)
{
    station.Antenna = PathFromFileText(element.Required("Name"));
    const int count = LeadingInt(element.Text("N"));
    if (count < 2 || count > MaxMastAntennas)
        return;
    station.N = count;
    station.R = element.Number("R").value_or(1);
    const auto mount = element.Attributes.Find("Mount");
    station.Mount = mount ? MastValues(*mount, count) : LinearRamp(360, count);
    station.Tilt = MastValues(element.Text("Tilt"), count);
    station.Phase = MastValues(element.Text("Phase"), count);
}

void ReadLocation(const Element& element, TBaseStation& station)
{
    station.X = static_cast<float>(ParseLongitude(element.Required("X")));
    station.Y = static_cast<float>(ParseLatitude(element.Required("Y")));
    element.Read("E", station.E);
}

void ReadStationParameters(const Element& element, TBaseStation& station)
{
    element.Read("H", station.H);
    element.Read("A", station.A);
    if (const std::optional<float> dbw = element.Number("P_dB"))
        station.SetPowerFromDbw(*dbw);
    else if (const std::optional<float> watts = element.Number("P"))
        station.SetPowerFromWatts(*watts);
    element.Read("L_Tx", station.L_Tx);
    element.Read("L_Rx", station.L_Rx);
    element.ReadCode("TxPol", PolarisationNames, station.TxPol);
}

void ReadModel(const Element& element, std::string& method, int& terrainUsage)
{
    method = element.Required("Method");
    element.ReadCode("Options", TerrainUsageNames, terrainUsage);
}

void ReadReceiverParameters(const Element& element, TReceiver& receiver)
{
    element.Read("H", receiver.H);
    element.Read("P", receiver.P);
    element.Read("G", receiver.G);
    element.Read("Prob", receiver.Prob);
    element.Read("P_min", receiver.P_min);
    receiver.LineOfSight = element.Attributes.Find("KVSIGHT").has_value();
    if (const std::optional<float> clearance = element.Number("N_min"))
        receiver.N_min = TruncToInt(*clearance);
    element.ReadCode("RxPol", PolarisationNames, receiver.RxPol);
}

void ReadViewSetting(const Element& element, TViewSettings& view)
{
    if (element.Is("AutoLoad")) {
        view.AutoLoad = element.Flag();
    } else if (element.Is("UserObjects")) {
        view.UserObjects = element.Flag();
        element.ReadColour("ObjColor", view.ObjColor);
    } else if (element.Is("Receiver")) {
        view.CurrentReceiverIndex = element.Integer();
    } else if (element.Is("Grid")) {
        view.Grid = element.Flag();
        if (const int spacing = LeadingInt(element.Text("Spacing")); spacing >= MinGridSpacing)
            view.Spacing = static_cast<float>(spacing);
    } else if (element.Is("Coords")) {
        view.Coords = element.Flag();
    } else if (element.Is("Bases")) {
        view.Bases = element.Flag();
        if (const auto all = element.Attributes.Find("All"))
            view.All = LeadingInt(*all) != 0;
        element.ReadColour("Color", view.Color);
    }
}

void ReadPrintSetting(const Element& element, TPrintSettings& print)
{
    if (element.Is("Scale"))
        print.Scale = std::clamp(element.Integer(), MinPrintScale, MaxPrintScale);
    else if (element.Is("PageFit"))
        print.PageFit = element.Flag();
    else if (element.Is("PrintBases"))
        print.PrintBases = element.Flag();
    else if (element.Is("PrintUser"))
        print.PrintUser = element.Flag();
    else if (element.Is("TitleSize"))
        print.TitleSize = std::clamp(element.Integer(), MinTitleSize, MaxTitleSize);
}

TPrintArea ReadPrintArea(const Element& element)
{
    std::array<int, 2> origin{};
    std::array<int, 2> size{};
    ParseIntList(element.Text("Org"), origin);
    ParseIntList(element.Text("Size"), size);
    return {origin[0], origin[1], size[0], size[1]};
}

void ReadSetting(const Element& element, StoredSettings& settings)
{
    if (element.Is("Zoom"))
        settings.ZoomLevel = std::clamp(element.Integer(), ZoomMin, ZoomMax);
    else if (element.Is("Area"))
        settings.PrintArea = ReadPrintArea(element);
    ReadViewSetting(element, settings.ViewSettings);
    ReadPrintSetting(element, settings.PrintSettings);
}

/// Fills a project from the elements of its file. An element counts by its name alone, wherever it stands.
class TPrjNotify : public XmlNotify {
public:
    TPrjNotify(TProject& project, const Environment& env, StoredSettings& settings)
        : project_(project), env_(env), settings_(settings)
    {
    }

    void OnNode(std::string_view name, std::string_view attributes) override
    {
        const Element element{name, XmlAttributes(attributes)};
        const auto itsName = element.Attributes.Find("Name");
        if (element.Is("Project")) {
            ReadProject(element);
        } else if (element.Is("Base") && itsName) {
            CurrentBase = project_.Bases.emplace_back(std::make_unique<TBaseStation>()).get();
            CurrentBase->Name = *itsName;
        } else if (element.Is("Receiver") && itsName) {
            CurrentReceiver = &project_.NewReceiverClass(std::string(*itsName), 0, 0);
        }
    }

    void OnElement(std::string_view name, std::string_view value, std::string_view attributes) override
    {
        const Element element{name, XmlAttributes(attributes), value};
        ReadProjectElement(element);
        if (CurrentBase != nullptr)
            ReadStationElement(element, *CurrentBase);
        if (CurrentReceiver != nullptr)
            ReadReceiverElement(element, *CurrentReceiver);
        ReadSetting(element, settings_);
    }

    /// A project that is read in part would be saved in part.
    void OnDamage(std::string_view what) override
    {
        throw Error("The project file is damaged " + std::string(what) + '.');
    }

    /// Does what needs the whole file. Throws Error when that held no complete project.
    void Finish()
    {
        if (!sawProject_)
            throw Error("The file holds no complete project.");
        for (const NamedResult& result : results_)
            result.Station->Fields.push_back({result.File, project_.FindReceiverClass(result.ReceiverName)});
        if (project_.ReceiverAt(settings_.ViewSettings.CurrentReceiverIndex) == nullptr)
            settings_.ViewSettings.CurrentReceiverIndex = 0;
    }

private:
    /// The file lists a station's results before the classes that they belong to.
    struct NamedResult {
        TBaseStation* Station;
        fs::path File;
        std::string ReceiverName;
    };

    void ReadProject(const Element& element)
    {
        sawProject_ = true;
        project_.Name = element.Text("Name");
        project_.Map = LocateMap(ExpandFilePath(env_, element.Text("Map")), project_.ActiveProjectDir());
        project_.SetFrequency(element.Number("F").value_or(project_.F));
    }

    void ReadProjectElement(const Element& element)
    {
        if (element.Is("Project")) {
            ReadProject(element);
        } else if (element.Is("FModel")) {
            ReadModel(element, project_.Method, project_.Options);
        } else if (element.Is("UserObjects")) {
            project_.UserObjectsFile = FileInFolder(project_.ActiveProjectDir(), element.Text("File"));
        } else if (element.Is("Thr")) {
            ParseDoubleList(element.Content, project_.Thr);
            std::ranges::transform(project_.Thr, project_.Thr.begin(), FiniteFloat);
        }
    }

    void ReadStationElement(const Element& element, TBaseStation& station)
    {
        if (element.Is("Antenna"))
            ReadAntenna(element, station);
        else if (element.Is("Location"))
            ReadLocation(element, station);
        else if (element.Is("BSParams"))
            ReadStationParameters(element, station);
        else if (element.Is("Field"))
            ReadField(element, station);
    }

    static void ReadReceiverElement(const Element& element, TReceiver& receiver)
    {
        if (element.Is("Model"))
            ReadModel(element, receiver.Method, receiver.Options);
        else if (element.Is("RXParams"))
            ReadReceiverParameters(element, receiver);
    }

    void ReadField(const Element& element, TBaseStation& station)
    {
        const auto receiverName = element.Attributes.Find("Receiver");
        fs::path file = FileInFolder(project_.ActiveProjectDir(), element.Text("File"));
        if (receiverName && EndsWithNoCase(file.native(), ResultFileExt))
            results_.push_back({&station, std::move(file), std::string(*receiverName)});
    }

    TProject& project_;
    const Environment& env_;
    StoredSettings& settings_;
    TBaseStation* CurrentBase = nullptr;
    TReceiver* CurrentReceiver = nullptr;
    std::vector<NamedResult> results_;
    bool sawProject_ = false;
};

} // namespace

TProject::TProject(const Environment& env, StoredSettings& settings, const fs::path& path) : TProject(env, settings)
{
    const std::optional<std::string> text = ReadTextFile(path);
    if (!text)
        throw Error("Project file not found");
    FileName = fs::absolute(path);

    StoredSettings read = settings;
    TPrjNotify notify(*this, env, read);
    const std::string content = XmlTextOfFile(*text);
    XmlStream(notify).parse(content);
    notify.Finish();
    settings = read;
    ReloadUserObjects();
}

} // namespace kv
