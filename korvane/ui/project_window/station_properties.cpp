#include "korvane/core/antenna/catalogue.h"
#include "korvane/core/common/geo_text.h"
#include "korvane/core/common/list_text.h"
#include "korvane/core/common/storable_text.h"
#include "korvane/ui/project_window/node_properties.h"
#include "platform/error.h"
#include "platform/number_text.h"
#include "widgets/qt_text.h"

#include <algorithm>

namespace kv {
namespace {

struct Axis {
    const char* Key;
    std::string (*Format)(float);
    double (*Parse)(std::string_view);
    const char* Zero;
};

// The mask keeps the hemisphere. A new station lies at 0, from where it is moved north and east.
constexpr Axis Latitude{"Latitude", FormatLatitude, ParseLatitude, "00N00.00"};
constexpr Axis Longitude{"Longitude", FormatLongitude, ParseLongitude, "000E00.00"};

Property PositionProperty(const Axis& axis, float& degrees)
{
    const auto commit = [&axis, &degrees](const QString& text) {
        return Assign(degrees, static_cast<float>(axis.Parse(text.toStdString())));
    };
    const QString shown = degrees == 0 ? axis.Zero : ToQString(axis.Format(degrees));
    return {{axis.Key, shown, EditStyle::Position}, commit, Notice::OverlayChanged};
}

Property AntennaProperty(TBaseStation& station, const Environment& env)
{
    QStringList descriptions;
    for (const std::string& description : FillAntennaList(env.AntennaDir))
        descriptions << ToQString(description);

    const auto commit = [&station, &env](const QString& description) {
        fs::path file = FindAntennaFileByDescription(env.AntennaDir, FromQString(description));
        if (file.empty()) {
            throw Error("Cannot open antenna file\nNo antenna file in " + ReadablePath(env.AntennaDir) + " holds " +
                        description.toStdString() + StationLine(station.Name));
        }
        RequireStorable(file.string(), TextPlace::ProjectText);
        return Assign(station.Antenna, std::move(file));
    };
    const std::string shown = station.Antenna.empty() ? "" : GetAntennaDescription(station.AntennaPath(env));
    return {{"Antenna type", ToQString(shown), EditStyle::PickList, descriptions}, commit};
}

Property AntennaCountProperty(TBaseStation& station)
{
    const auto commit = [&station](const QString& text) {
        const int count = ParseInt(text.toStdString()).value_or(1);
        if (count > MaxMastAntennas)
            throw Error(Format("A mast can carry at most %d antennas.", MaxMastAntennas));
        const int before = station.N;
        station.SetAntennaCount(count);
        return station.N != before;
    };
    return {{"Number of antennas", QString::number(station.N), EditStyle::UnsignedInteger}, commit};
}

Property ListProperty(const QString& key, std::vector<float>& field, int count)
{
    const auto commit = [&field, count](const QString& text) {
        std::vector<float> values = ParseFloatArray(text.toStdString(), count);
        std::ranges::for_each(values, StorableFloat);
        return Assign(field, std::move(values));
    };
    return {{key, ToQString(FormatFloatList("0.0", field))}, commit};
}

} // namespace

std::vector<Property> BaseProperties(TBaseStation& station, const Context& context, UserInterface& ui)
{
    using enum EditStyle;
    const auto moved = [&station, context] {
        if (context.Map.CoordPluginModule)
            station.UpdateElevation(context.Map);
    };
    const auto raised = [&ui](bool tell) { TBaseStation::InvalidateResults(tell, ui); };
    const auto antennaChanged = [context, &ui] { TBaseStation::AntennaChanged(context.Work, ui); };
    const auto powerChanged = [&station, context, &ui] { station.SetPowerDb(context.Work, ui); };
    return {
        TextProperty("Name", station.Name).Sending(Notice::BaseRenamed),
        PositionProperty(Latitude, station.Y).Then(moved),
        PositionProperty(Longitude, station.X).Then(moved),
        NumberProperty("Elevation [m]", station.E, UnsignedDecimal),
        AntennaHeightProperty(station.H, UnsignedDecimal, raised),
        AntennaProperty(station, context.Env).Then(antennaChanged),
        NumberProperty("Azimuth [deg]", station.A, SignedDecimal),
        NumberProperty("Power [dBW]", station.P_dB, SignedDecimal).Then(powerChanged),
        NumberProperty("Tx losses [dB]", station.L_Tx, UnsignedDecimal).Then(powerChanged),
        NumberProperty("Rx losses [dB]", station.L_Rx, UnsignedDecimal).Then(powerChanged),
        CodeProperty("Polarization", station.TxPol, PolarisationNames),
    };
}

std::vector<Property> ArrayProperties(TBaseStation& station)
{
    if (station.N <= 1)
        return {AntennaCountProperty(station)};
    return {
        AntennaCountProperty(station),
        NumberProperty("Mounting radius", station.R, EditStyle::UnsignedDecimal),
        ListProperty("Mounting angles", station.Mount, station.N),
        ListProperty("Tilt angles", station.Tilt, station.N),
        ListProperty("Phase shift", station.Phase, station.N),
    };
}

} // namespace kv
