#include "models/model_exports.h"
#include "tests/models/plain/plain.h"

#include <cmath>

namespace {

kv::plain::State state;

} // namespace

void GetFrequencyRange(float* fmin, float* fmax)
{
    kv::plain::FrequencyRange(*fmin, *fmax);
}

void SetGlobalData(float f, float step, float /*range*/)
{
    Cleanup();
    state.F = f;
    state.Step = step;
}

int SetTxRx(float hb, float hm, int /*pol*/, float pr, int options)
{
    state.Hb = hb;
    state.Hm = hm;
    state.Pr = pr;
    state.Options = options;
    return kv::plain::PrepareLink(state) ? 1 : 0;
}

void SetProfile(int n, const float* h, const int* code)
{
    for (int k = static_cast<int>(state.Bulge.size()); k < n; ++k)
        state.Bulge.push_back(static_cast<float>((1 - std::cos(k * state.Step * 0.001 / 8500)) * 8500 * 1000));
    state.H.assign(h, h + n);
    state.Hc.resize(n);
    for (int k = 0; k < n; ++k)
        state.Hc[k] = h[k] - state.Bulge[k];
    state.Codes = code ? std::vector<int>(code, code + n) : std::vector<int>(n);
    if (n > 0)
        kv::plain::PrepareProfile(state);
}

float CalcPt(int i)
{
    return static_cast<float>(kv::plain::Result(state, i));
}

void CalcProfile(int first, int end, float* out)
{
    for (int i = first; i < end; ++i)
        out[i] = CalcPt(i);
}

void Cleanup()
{
    state.Bulge.clear();
}
