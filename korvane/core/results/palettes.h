#pragma once

#include "korvane/core/common/colour.h"
#include "korvane/core/environ/environment.h"

#include <array>
#include <span>

namespace kv {

constexpr RgbColour NoDataColour = 0xFFC0C0;

// From the highest heights to the lowest.
inline constexpr std::array<RgbColour, 16> GreyPalette{0x000000, 0x101010, 0x202020, 0x303030, 0x404040, 0x505050,
                                                       0x606060, 0x707070, 0x808080, 0x909090, 0xA0A0A0, 0xB0B0B0,
                                                       0xC0C0C0, 0xD0D0D0, 0xE0E0E0, 0xF0F0F0};
inline constexpr std::array<RgbColour, 16> ColourPalette{0xFF0000, 0xF92900, 0xF25000, 0xEB7500, 0xE49800, 0xDDB800,
                                                         0xD7D700, 0xADD000, 0x86C900, 0x61C200, 0x3EBB00, 0x1EB400,
                                                         0x00AE00, 0x00A71B, 0x00A035, 0x00994C};

// From the strongest class to the weakest.
inline constexpr std::array<RgbColour, 5> FieldPalette{0x034996, 0x0677FA, 0x49A2FA, 0x89C2FC, 0xDCEDFE};
inline constexpr std::array<RgbColour, 5> CoveragePalette{0xA05000, 0xFF8000, 0xFFFF00, 0x00C000, 0xFFFFFF};

/// By the station's position in the project, modulo NoServer.
inline constexpr std::array<RgbColour, 16> DominationPalette{0x7F7F7F, 0xFF7F7F, 0xBF7FED, 0x3F7FED, 0x007F7F, 0x3F7F11,
                                                             0xBF7F11, 0xBFED7F, 0x3FED7F, 0x3F117F, 0xBF117F, 0x7FFFFF,
                                                             0x7F7F7F, 0x7F0000, 0x7F7F7F, 0xFFFFFF};

/// The best-server cell in which no station reaches the receiver class's minimum power.
constexpr int NoServer = 15;

inline std::span<const RgbColour, 16> ElevationPalette(const Environment& env)
{
    return env.Elevation == ElevationColours::Grey ? GreyPalette : ColourPalette;
}

} // namespace kv
