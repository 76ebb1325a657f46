#include "korvane/core/project/base_station.h"

#include "korvane/core/common/user_interface.h"
#include "korvane/core/maps/grids.h"
#include "korvane/core/maps/transforms.h"
#include "korvane/core/project/workspace.h"
#include "platform/code_page.h"
#include "platform/error.h"
#include "platform/numeric.h"

#include <algorithm>
#include <cmath>

namespace kv {
namespace {

/// Stands for no power at all, which has no value in dBW.
constexpr float LeastPowerWatts = 1e-10F;

} // namespace

std::string StationLine(std::string_view name)
{
    return "\nStation: " + Cp1250ToUtf8(name);
}

const ResultEntry* TBaseStation::FindResult(const TReceiver& receiver) const
{
    const auto entry = std::ranges::find(Fields, &receiver, &ResultEntry::Receiver);
    return entry == Fields.end() ? nullptr : &*entry;
}

fs::path TBaseStation::AntennaPath(const Environment& env) const
{
    return Antenna.empty() ? fs::path() : env.AntennaDir / Antenna.relative_path();
}

TAntenna TBaseStation::LoadAntenna(const Environment& env) const
{
    try {
        return TAntenna(AntennaPath(env));
    } catch (const Error& error) {
        throw Error(error.what() + StationLine(Name));
    }
}

TAntenna TBaseStation::LoadMastArray(const Environment& env, float frequencyMhz) const
{
    TAntenna antenna = LoadAntenna(env);
    antenna.SetMastArray(N, frequencyMhz, R, Mount, Tilt, Phase);
    return antenna;
}

float TBaseStation::Erp(const Environment& env, float frequencyMhz) const
{
    return static_cast<float>(AntennaMaxGain(LoadMastArray(env, frequencyMhz)) - DipoleGainDbi + P_dB - L_Tx);
}

float TBaseStation::GainToward(const Environment& env, float direction) const
{
    return LoadAntenna(env).GainAt(static_cast<float>(direction - A * RadiansPerDegree));
}

void TBaseStation::SetAntennaCount(int count)
{
    if (count < 1 || count > MaxMastAntennas)
        return;
    N = count;
    for (std::vector<float>* values : {&Mount, &Tilt, &Phase})
        values->resize(count > 1 ? count : 0);
}

void TBaseStation::SetPowerFromWatts(float watts)
{
    P = std::max(watts, LeastPowerWatts);
    P_dB = static_cast<float>(10 * std::log10(double{P}));
}

void TBaseStation::SetPowerFromDbw(float dbw)
{
    P_dB = dbw;
    P = static_cast<float>(std::pow(10.0, 0.1 * dbw));
}

void TBaseStation::UpdateElevation(const LoadedMap& map)
{
    E = GetHeightAt(map, GeoToMapPoint(map, Position()));
}

void TBaseStation::AntennaChanged(const Workspace& work, UserInterface& ui)
{
    if (ShowsResults(work.ViewMode))
        ui.RebuildResults();
}

void TBaseStation::SetPowerDb(const Workspace& work, UserInterface& ui)
{
    SetPowerFromDbw(P_dB);
    if (ShowsResults(work.ViewMode))
        ui.RebuildResults();
}

void TBaseStation::InvalidateResults(bool tell, UserInterface& ui)
{
    ui.FillBases();
    if (tell) {
        ui.ShowMessage(MessageKind::Attention,
                       "The simulations for this base station are no longer valid.\nYou have to rerun simulations");
    }
}

} // namespace kv
