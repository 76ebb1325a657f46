#include "models/frame/model_frame.h"
#include "models/model_exports.h"

#include <exception>

namespace {

kv::ModelFrame frame;

/// No exception may reach the caller. When memory runs out the calculation is dropped, and every sample has no value.
template <class Action>
void Guarded(Action action) noexcept
{
    try {
        action();
    } catch (const std::exception&) {
        frame.Cleanup();
    }
}

} // namespace

void GetFrequencyRange(float* fmin, float* fmax)
{
    const kv::FrequencyRange range = kv::UsableFrequencies();
    *fmin = range.LowestMhz;
    *fmax = range.HighestMhz;
}

// The tables follow the profiles that really come, which in the corners of a sweep are longer than its range.
void SetGlobalData(float f, float step, float /*range*/)
{
    Guarded([&] { frame.SetGlobalData(f, step); });
}

int SetTxRx(float hb, float hm, int pol, float pr, int options)
{
    bool ready = false;
    Guarded([&] { ready = frame.SetTxRx(hb, hm, pol, pr, options); });
    return ready ? 1 : 0;
}

void SetProfile(int n, const float* h, const int* code)
{
    const std::size_t count = h && n > 0 ? n : 0;
    Guarded([&] { frame.SetProfile({h, count}, code); });
}

float CalcPt(int i)
{
    return frame.CalcPt(i);
}

void CalcProfile(int first, int end, float* out)
{
    for (int i = first; i < end; ++i)
        out[i] = frame.CalcPt(i);
}

void Cleanup()
{
    frame.Cleanup();
}
