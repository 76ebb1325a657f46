#pragma once

#include "platform/paths.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace kv {

/// The gain of a half-wave dipole in dBi: what lies between dBi and dBd, and between e.i.r.p. and e.r.p.
constexpr double DipoleGainDbi = 2.15;

/// The start of an antenna file (.ant). The horizontal and then the vertical AntennaPattern follow.
struct AntennaFileHeader {
    char Magic[8];
    char Type[32];
    char Model[32];
    char Manufacturer[32];
    char SymbolH[8];
    char SymbolV[8];
    float FreqMin; ///< MHz
    float FreqMax;
    std::int32_t Polarisation; ///< 0 vertical, 1 horizontal, 2 circular left, 3 circular right.
    float Gain;                ///< dBi
    float FrontToBack;         ///< dB
    std::int32_t BeamwidthH;   ///< Degrees.
    std::int32_t BeamwidthV;
};
static_assert(sizeof(AntennaFileHeader) == 148);

/// The relative field strength, not in dB, for each whole degree. 1 stands for the header's Gain.
using AntennaPattern = std::array<float, 360>;

/// An antenna, or several of one kind around a mast.
class TAntenna {
public:
    /// An antenna without data, to be filled in.
    TAntenna();

    /// Loads an .ant, .msi or NEC .out file. Throws Error.
    explicit TAntenna(const fs::path& path);

    /// Write the .ant form. Throw Error, and then the old file and FileName stand.
    void SaveAnt() const;
    void SaveAntAs(const fs::path& path);

    /// "Kathrein PANEL-A (17.1 dBi)"
    std::string Description() const;

    /// Combines `count` antennas. Each has an angle around the mast and a rotation in degrees and a phase in radians.
    /// What a list lacks is 0.
    void SetMastArray(int count, float frequencyMhz, float radius, std::span<const float> azimuths,
                      std::span<const float> rotations, std::span<const float> phases);

    /// The gain in dBi of one antenna toward an azimuth in radians from its main direction, to the nearest degree.
    float GainH(float azimuth) const;

    /// The gain toward a direction as predictions use it: neither the vertical pattern nor the array enters.
    float GainAt(float azimuth) const { return GainH(azimuth); }

    /// The horizontal pattern, that of the whole array when there is one and `array` is set.
    float PatternValue(int degree, bool array) const;
    float VerticalValue(int degree) const;

    AntennaPattern H{};
    AntennaPattern V{};
    AntennaPattern C{}; ///< Of the array, with 1 at its maximum.
    int Count = 1;
    float MastRadius = 0; ///< Metres.
    float ArrayGain = 0;  ///< dBi
    AntennaFileHeader Header{};
    fs::path FileName; ///< Empty unless it is an .ant file.
};

/// The gain in dBi toward the best direction, of the array when there is one.
float AntennaMaxGain(const TAntenna& antenna);

} // namespace kv
