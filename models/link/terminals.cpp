#include "models/link/terminals.h"

#include <algorithm>

namespace kv {

void Transmitter::SetHeight(float height)
{
    Antenna::SetHeight(height);
    Heff = height;
}

void Transmitter::ComputeEffectiveHeight(float meanTerrain)
{
    Heff = std::max(1.0F, Top() - meanTerrain);
}

} // namespace kv
