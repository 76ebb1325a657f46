#pragma once

#include "korvane/core/antenna/antenna.h"
#include "platform/binary.h"

#include <algorithm>

namespace kv::test {

/// 8.15 dBi within 90 degrees of its main direction and half that field behind. Vertically it radiates only from 45 to
/// 135 degrees.
inline TAntenna SectorAntenna()
{
    TAntenna antenna;
    antenna.H.fill(1);
    std::fill(antenna.H.begin() + 90, antenna.H.begin() + 270, 0.5F);
    std::fill(antenna.V.begin() + 45, antenna.V.begin() + 135, 1.0F);
    SetFieldText(antenna.Header.Model, "S 7.5/450");
    SetFieldText(antenna.Header.SymbolH, "090EA50");
    SetFieldText(antenna.Header.SymbolV, "045EA00");
    antenna.Header.FreqMin = 440.6F;
    antenna.Header.Gain = 8.15F;
    return antenna;
}

} // namespace kv::test
