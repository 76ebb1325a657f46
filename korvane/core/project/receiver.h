#pragma once

#include "models/model_plugin.h"

#include <array>
#include <string>
#include <string_view>

namespace kv {

class TProject;
class UserInterface;
struct Environment;
struct LoadedMap;
struct Workspace;

/// By polarisation code.
constexpr std::array<std::string_view, 3> PolarisationNames{"Horizontal", "Vertical", "Circular"};

/// By terrain-usage code. "Auto" takes the map's clutter.
constexpr std::array<std::string_view, 5> TerrainUsageNames{"Auto", "Open area", "Suburban", "Urban low", "Urban high"};
constexpr int AutoTerrainUsage = 0;

/// A receiver class, which the user also knows as a terminal type.
struct TReceiver {
    std::string Name;
    float H = 0;        ///< Antenna height in metres.
    float P = 0;        ///< Transmit power in dBW.
    float G = 0;        ///< Antenna gain in dBi.
    float Prob = 50;    ///< Time percentage.
    float P_min = -100; ///< Minimum received power in dBm.
    bool LineOfSight = false;
    int N_min = 60; ///< Minimum clearance in percent.
    int RxPol = 1;
    std::string Method;
    int Options = 0; ///< Terrain usage.

    /// The field strength in dB(uV/m) that gives P_min.
    float MinFieldStrength(const TProject& project) const;

    /// The power in dBm that a field strength gives at this class's antenna.
    float PowerFromField(const TProject& project, float field) const;

    /// Shows the first failing test and returns false, or returns true.
    bool Validate(const TProject& project, const Environment& env, const LoadedMap& map, UserInterface& ui) const;

    // To be called after the value has been stored.
    void UpdateLineOfSightFlag();
    static void InvalidateResults(bool tell, UserInterface& ui);
    void PowerChanged(const Workspace& work, UserInterface& ui) const;
    void GainChanged(const Workspace& work, UserInterface& ui) const;
    void MinPowerChanged(const Workspace& work, UserInterface& ui) const;
    void MinClearanceChanged(const Workspace& work, UserInterface& ui) const;
};

} // namespace kv
