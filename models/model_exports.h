#pragma once

#include "platform/export.h"

// The interface of a propagation-model plug-in: seven functions with C linkage.
//
// The order of use is SetGlobalData, SetTxRx, SetProfile, then CalcPt or CalcProfile. A plug-in holds one calculation
// at a time. Its results are field strengths in dB(uV/m) for 10 W e.i.r.p., or Fresnel clearances in percent.

namespace kv {

/// The bits of the option word of SetTxRx.
enum ModelOptions : int {
    DefaultModelOptions = -1,
    OptionIrregularity = 0x02,    ///< Correct for the terrain irregularity, delta-h.
    OptionProfileHeight = 0x04,   ///< One effective height per profile, from the terrain 3 to 15 km out.
    OptionReceiverTerrain = 0x08, ///< Correct for the terrain in front of the receiver...
    OptionKnifeEdge = 0x10,       ///< ...by knife-edge diffraction rather than by the clearance angle.
};

/// The result of a sample that has no value, also in result files and in the display raster.
constexpr int NoValue = -128;

/// No field strength is reported lower than this.
constexpr int LowestValue = -127;

/// Marks the transmitter's own sample, and for P.370 everything within 1 km of it.
constexpr int NearRangeValue = 127;

} // namespace kv

extern "C" {

/// The usable frequencies in MHz.
KV_EXPORT void GetFrequencyRange(float* fmin, float* fmax);

/// The frequency in MHz, the distance between samples in metres and the longest path to expect in km.
KV_EXPORT void SetGlobalData(float f, float step, float range);

/// Antenna heights in metres, polarisation, time percentage and ModelOptions. Returns 1 when ready to calculate.
KV_EXPORT int SetTxRx(float hb, float hm, int pol, float pr, int options);

/// `n` terrain heights from the transmitter outward, and as many clutter code words or null. The heights must stay
/// valid and unchanged until the next SetProfile or Cleanup.
KV_EXPORT void SetProfile(int n, const float* h, const int* code);

/// The result for a receiver at sample `i`.
KV_EXPORT float CalcPt(int i);

/// out[i] = CalcPt(i) for first <= i < end.
KV_EXPORT void CalcProfile(int first, int end, float* out);

/// Releases the memory of the calculation.
KV_EXPORT void Cleanup();
}
