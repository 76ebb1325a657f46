#include "models/model_exports.h"

#include <array>

// A model for 100 to 500 MHz whose first results are the arguments that it was given. From sample 9 on a result is the
// height plus the clutter code. It refuses a time percentage of 1.

namespace {

struct {
    std::array<float, 9> Arguments{};
    const float* Heights = nullptr;
    const int* Codes = nullptr;
} given;

} // namespace

void GetFrequencyRange(float* fmin, float* fmax)
{
    *fmin = 100;
    *fmax = 500;
}

void SetGlobalData(float f, float step, float range)
{
    given.Arguments = {0, f, step, range};
}

int SetTxRx(float hb, float hm, int pol, float pr, int options)
{
    given.Arguments[4] = hb;
    given.Arguments[5] = hm;
    given.Arguments[6] = static_cast<float>(pol);
    given.Arguments[7] = pr;
    given.Arguments[8] = static_cast<float>(options);
    return pr == 1 ? 0 : 1;
}

void SetProfile(int /*n*/, const float* h, const int* code)
{
    given.Heights = h;
    given.Codes = code;
}

float CalcPt(int i)
{
    if (i < std::ssize(given.Arguments))
        return given.Arguments[i];
    return given.Heights[i] + static_cast<float>(given.Codes != nullptr ? given.Codes[i] : 0);
}

void CalcProfile(int first, int end, float* out)
{
    for (int i = first; i < end; ++i)
        out[i] = CalcPt(i);
}

void Cleanup() {}
