#include "korvane/core/results/path_profile.h"

#include "korvane/core/common/geo_text.h"
#include "korvane/core/maps/grids.h"
#include "korvane/core/maps/transforms.h"
#include "korvane/core/results/result_reader.h"
#include "platform/code_page.h"
#include "platform/number_text.h"
#include "platform/numeric.h"

#include <algorithm>
#include <cmath>

namespace kv {
namespace {

constexpr float EarthRadiusFactor = 4.0F / 3;

/// From the multiple of `unit` below `low` to that above `high`, and `fallback` high when those coincide.
Axis RoundedAxis(double low, double high, double unit, float fallback)
{
    const auto min = static_cast<float>(std::floor(low / unit) * unit);
    const auto max = static_cast<float>(std::ceil(high / unit) * unit);
    return {min, max > min ? max : min + fallback};
}

Axis HeightAxisOf(const PathProfile& profile)
{
    std::optional<float> lowest;
    std::optional<float> highest;
    for (int i = 0; i < profile.SampleCount(); ++i) {
        if (!profile.HasHeight(i))
            continue;
        const float height = profile.Ground.Heights[i];
        lowest = std::min(lowest.value_or(height), height);
        highest = std::max(highest.value_or(height), height + profile.Bulge[i]);
    }
    // Room for the first Fresnel zone.
    const double length = static_cast<double>(profile.SampleCount()) * profile.Ground.Step;
    const double headroom = 17.3 * std::sqrt(length / (2 * profile.FrequencyMhz));
    return RoundedAxis(lowest.value_or(0), highest.value_or(0) + headroom, 100, 50);
}

std::optional<PathProfile> ReadTerrain(const Context& context, MapPoint from, MapPoint to)
{
    const MapHeader& header = context.Map.LoadedMapHeader;
    Terrain terrain{static_cast<float>(header.resolution), GetTerrainProfile(context.Map, from, to),
                    GetClutterProfile(context.Map, from, to)};
    if (terrain.Heights.empty())
        return std::nullopt;
    if (!terrain.Classes.empty())
        terrain.Classes.resize(terrain.Heights.size());

    // A project can be left with any frequency until it is validated.
    PathProfile profile{std::max(context.Work.ActiveProject->F, 1.0F), static_cast<float>(header.nodata)};
    profile.SetTerrain(std::move(terrain));
    return profile;
}

ProfileEnd DescribeEnd(int number, const std::string& name, GeoPoint position, float antennaHeight, GeoPoint otherEnd)
{
    return {antennaHeight, Format("%d. %s (%s, %s) H = %.1f m  A = %.1f°", number, Cp1250ToUtf8(name).c_str(),
                                  FormatLongitude(static_cast<float>(position.Longitude)).c_str(),
                                  FormatLatitude(static_cast<float>(position.Latitude)).c_str(), antennaHeight,
                                  GreatCircleAzimuth(position, otherEnd) * DegreesPerRadian)};
}

float GainToward(const TBaseStation& station, GeoPoint target, const Environment& env)
{
    return station.GainToward(env, static_cast<float>(GreatCircleAzimuth(station.Position(), target)));
}

/// Returns by how many dB the station radiates more toward the far end than the models' transmitter.
float SetNearEnd(PathProfile& profile, const Context& context, const TBaseStation& station, GeoPoint farEnd)
{
    profile.Near = DescribeEnd(1, station.Name, station.Position(), station.H, farEnd);
    profile.Near.Text += Format("  ERP = %.1f dBW", station.Erp(context.Env, context.Work.ActiveProject->F));
    return GainToward(station, farEnd, context.Env) + station.P_dB - ReferencePowerDbw - station.L_Tx;
}

void CalcField(PathProfile& profile, std::optional<std::vector<float>> predicted, bool clearances, float gainDb)
{
    if (!predicted || predicted->size() < 2)
        return;
    profile.Values = std::move(*predicted);
    profile.ValuesAreClearances = clearances;
    if (clearances) {
        profile.ValueAxis = {0, 100};
        return;
    }
    const std::span<float> values = std::span(profile.Values).subspan(1);
    for (float& value : values)
        value += gainDb;
    const auto [lowest, highest] = std::ranges::minmax(values);
    profile.ValueAxis = RoundedAxis(lowest, highest, 10, 10);
}

} // namespace

void PathProfile::SetTerrain(Terrain terrain)
{
    Ground = std::move(terrain);
    Values.clear();
    const int last = SampleCount() - 1;
    Bulge.resize(SampleCount());
    for (int i = 0; i <= last; ++i)
        Bulge[i] = static_cast<float>(ProfileBulge(i * Ground.Step, (last - i) * Ground.Step, EarthRadiusFactor));
    HeightAxis = HeightAxisOf(*this);
}

std::optional<PathProfile> ProfileToTerminal(const Context& context, int baseIndex, MapPoint from, MapPoint to)
{
    const TReceiver* receiver = context.Work.CurrentReceiver();
    std::optional<PathProfile> profile = receiver ? ReadTerrain(context, from, to) : std::nullopt;
    if (!profile)
        return std::nullopt;

    const TProject& project = *context.Work.ActiveProject;
    const TBaseStation& station = *project.Bases.at(baseIndex);
    const GeoPoint farEnd = MapPointToGeo(context.Map, to);
    const float eirpOffset = SetNearEnd(*profile, context, station, farEnd);
    profile->Far = DescribeEnd(2, receiver->Name, farEnd, receiver->H, station.Position());
    CalcField(*profile,
              project.PredictProfile(context.Map, profile->Ground.Heights, profile->Ground.Classes, baseIndex, -1,
                                     project.IndexOf(*receiver)),
              receiver->LineOfSight, eirpOffset + receiver->G);
    return profile;
}

std::optional<PathProfile> ProfileOfFixedLink(const Context& context, int baseIndex, int farBaseIndex)
{
    const TProject& project = *context.Work.ActiveProject;
    const TBaseStation& station = *project.Bases.at(baseIndex);
    const TBaseStation& far = *project.Bases.at(farBaseIndex);
    const MapPoint to = GeoToMapPoint(context.Map, far.Position());
    std::optional<PathProfile> profile = ReadTerrain(context, GeoToMapPoint(context.Map, station.Position()), to);
    if (!profile)
        return std::nullopt;

    const float eirpOffset = SetNearEnd(*profile, context, station, far.Position());
    const float farGain = GainToward(far, station.Position(), context.Env) - far.L_Rx;
    profile->Far = DescribeEnd(2, far.Name, far.Position(), far.H, station.Position());
    CalcField(*profile,
              project.PredictProfile(context.Map, profile->Ground.Heights, profile->Ground.Classes, baseIndex,
                                     farBaseIndex, 0),
              project.Method == LineOfSightMethod, eirpOffset + farGain);

    // A prediction that stops short of the far station says nothing about what that station receives.
    const bool arrives =
        std::ssize(profile->Values) == profile->SampleCount() && GetHeightAt(context.Map, to) != profile->NoData;
    if (arrives && !profile->ValuesAreClearances) {
        const float field = profile->Values.back();
        profile->Far.Text +=
            Format(" Er = %.1f [dBuV/m] Pr = %.1f [dBm]", field, FieldToPowerIsotropic(project, field));
    }
    return profile;
}

} // namespace kv
