#pragma once

#include "models/link/radio_link.h"

// The terms of Hata's path loss that do not depend on the distance, in dB.
namespace kv {

/// What a receiving antenna that many metres above the ground takes off the loss.
double MobileHeightCorrection(const FrequencyTerms& frequency, double rxHeight, int areaClass);

/// How much lower the loss is than in a town.
double AreaCorrection(const FrequencyTerms& frequency, int areaClass);

/// What a terrain irregularity of that many metres adds to the loss.
double TerrainCorrection(double deltaH, double frequencyMhz);

} // namespace kv
