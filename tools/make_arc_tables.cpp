// Writes the two meridian-arc tables of the plug-in kv1942.

#include "coordplug/kv1942/gk.h"
#include "platform/numeric.h"

#include <cstdlib>
#include <iostream>

namespace kv {
namespace {

constexpr double LatitudeStep = 0.0001;
constexpr double ArcStepM = 1000;
constexpr double Pole = 90 * RadiansPerDegree;

// With this many trapezoids to a table step, the arc to the pole is right to far less than a millimetre.
constexpr int TrapezoidsPerStep = 10;

/// The meridian arc in metres from a latitude to one LatitudeStep further north.
double ArcOfStep(double latitude)
{
    constexpr double Width = LatitudeStep / TrapezoidsPerStep;
    double arcM = 0;
    for (int i = 0; i < TrapezoidsPerStep; ++i)
        arcM += (TElips::M(latitude + i * Width) + TElips::M(latitude + (i + 1) * Width)) / 2 * Width;
    return arcM;
}

/// The arc for each latitude, up to the first beyond the pole.
ArcTable S_all()
{
    ArcTable arcs{LatitudeStep, {0}};
    for (int k = 0; k * LatitudeStep <= Pole; ++k)
        arcs.Values.push_back(arcs.Values.back() + ArcOfStep(k * LatitudeStep));
    return arcs;
}

/// The latitude for each arc: the inverse of `arcs`.
ArcTable B_all(const ArcTable& arcs)
{
    ArcTable latitudes{ArcStepM, {}};
    const auto nextArcM = [&] { return static_cast<double>(latitudes.Values.size()) * ArcStepM; };
    for (int k = 0; k + 1 < std::ssize(arcs.Values); ++k) {
        const double southM = arcs.Values[k];
        const double northM = arcs.Values[k + 1];
        while (nextArcM() < northM)
            latitudes.Values.push_back((k + (nextArcM() - southM) / (northM - southM)) * LatitudeStep);
    }
    return latitudes;
}

} // namespace
} // namespace kv

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "Usage: make_arc_tables FILE.b2s FILE.s2b\n";
        return EXIT_FAILURE;
    }
    try {
        const kv::ArcTable arcs = kv::S_all();
        arcs.Write(argv[1]);
        kv::B_all(arcs).Write(argv[2]);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
