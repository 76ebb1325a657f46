#pragma once

#include "korvane/core/antenna/antenna.h"
#include "korvane/core/common/geometry.h"
#include "korvane/core/project/receiver.h"
#include "platform/paths.h"

#include <string>
#include <vector>

namespace kv {

constexpr int MaxMastAntennas = 10;

/// The last line of a message about a station's antenna: "Station: " and the station's name.
std::string StationLine(std::string_view name);

/// The result file of a station for one receiver class.
struct ResultEntry {
    fs::path File;
    const TReceiver* Receiver = nullptr; ///< None when the project file named a class that does not exist.
};

struct TBaseStation {
    std::string Name;
    fs::path Antenna; ///< Relative to the antenna folder; empty while none is chosen.
    int N = 1;        ///< Antennas on the mast, 1 to MaxMastAntennas.
    int TxPol = 1;
    std::vector<float> Mount; ///< These three hold N values while N > 1, and none otherwise.
    std::vector<float> Tilt;
    std::vector<float> Phase;
    float R = 1;     ///< Mounting radius in metres.
    float X = 0;     ///< Longitude in degrees.
    float Y = 0;     ///< Latitude in degrees.
    float E = 0;     ///< Ground elevation in metres.
    float H = 0;     ///< Antenna height above the ground in metres.
    float A = 0;     ///< Azimuth in degrees.
    float P = 10;    ///< Power in W...
    float P_dB = 10; ///< ...and in dBW.
    float L_Tx = 0;  ///< Losses in dB.
    float L_Rx = 0;
    std::vector<ResultEntry> Fields;

    GeoPoint Position() const { return {X, Y}; }

    /// The first entry of that class, or null.
    const ResultEntry* FindResult(const TReceiver& receiver) const;

    /// Empty while no antenna is chosen.
    fs::path AntennaPath(const Environment& env) const;

    // These four read the antenna file and throw Error when that fails, which names the station.
    TAntenna LoadAntenna(const Environment& env) const;
    TAntenna LoadMastArray(const Environment& env, float frequencyMhz) const;
    float Erp(const Environment& env, float frequencyMhz) const;     ///< dBW, with the mast array.
    float GainToward(const Environment& env, float direction) const; ///< dBi toward a bearing in radians.

    /// Keeps the values of the antennas that stay; new ones get zeros. Ignores a count outside 1 to MaxMastAntennas.
    void SetAntennaCount(int count);

    /// These two set both P and P_dB.
    void SetPowerFromWatts(float watts);
    void SetPowerFromDbw(float dbw);

    /// Takes E from the terrain. Throws Error without a coordinate plug-in.
    void UpdateElevation(const LoadedMap& map);

    /// Shows the first failing test and returns false, or returns true.
    bool Validate(const LoadedMap& map, UserInterface& ui) const;

    /// Whether the result file for that class of the project was calculated for this station and class as they are.
    bool IsResultValid(const TProject& project, int receiverIndex, const Environment& env, const LoadedMap& map) const;

    // To be called after the value has been stored.
    static void AntennaChanged(const Workspace& work, UserInterface& ui);
    void SetPowerDb(const Workspace& work, UserInterface& ui);
    static void InvalidateResults(bool tell, UserInterface& ui);
};

} // namespace kv
