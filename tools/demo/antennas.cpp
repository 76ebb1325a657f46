#include "korvane/core/antenna/antenna.h"
#include "korvane/core/antenna/pattern_units.h"
#include "platform/binary.h"
#include "tools/demo/demo_files.h"

namespace kv::demo {

namespace {

constexpr float BandLowMhz = 430;
constexpr float BandHighMhz = 470;

/// The shape of a pattern in one plane.
struct Beam {
    int WidthDegrees;  ///< Between the half-power points.
    double SideLobeDb; ///< How far the first side lobes lie below the main one...
    double BackDb;     ///< ...and the lobes behind the antenna.
};

/// The main lobe is that of a uniform aperture, sin(x) / x, and its nulls are as shallow as those of real antennas.
double AttenuationDb(const Beam& beam, int offAxisDegrees)
{
    constexpr double HalfPowerArgument = 1.3916;
    constexpr double NullFill = 0.3;

    const double x = HalfPowerArgument * offAxisDegrees / (beam.WidthDegrees / 2.0);
    const double mainLobe = x > 0 && x < std::numbers::pi ? std::sin(x) / x : 0;
    const double envelope = RelativeField(std::lerp(beam.SideLobeDb, beam.BackDb, offAxisDegrees / 180.0));
    const double ripple = std::lerp(std::max(std::abs(std::sin(x)), NullFill), 1.0, Ramp(offAxisDegrees, 140, 180));
    return x > 0 ? -20 * std::log10(std::max(mainLobe, envelope * ripple)) : 0;
}

/// With `bothWays` the beam also points backward, as in the vertical plane of an omnidirectional antenna.
AntennaPattern PatternOf(const Beam& beam, bool bothWays = false)
{
    AntennaPattern pattern{};
    for (int degree = 0; degree < FullCircleDegrees; ++degree) {
        const int offAxis = std::min(degree, FullCircleDegrees - degree);
        pattern[degree] = RelativeField(AttenuationDb(beam, bothWays ? std::min(offAxis, 180 - offAxis) : offAxis));
    }
    return pattern;
}

TAntenna NewAntenna(std::string_view type, std::string_view model, float gainDbi)
{
    TAntenna antenna;
    SetFieldText(antenna.Header.Type, type);
    SetFieldText(antenna.Header.Model, model);
    SetFieldText(antenna.Header.Manufacturer, "Demo");
    antenna.Header.FreqMin = BandLowMhz;
    antenna.Header.FreqMax = BandHighMhz;
    antenna.Header.Gain = gainDbi;
    return antenna;
}

TAntenna Collinear(float gainDbi, const Beam& vertical)
{
    TAntenna antenna = NewAntenna("Omnidirectional", "Omni", gainDbi);
    antenna.H.fill(1);
    antenna.V = PatternOf(vertical, true);
    antenna.Header.BeamwidthH = FullCircleDegrees;
    antenna.Header.BeamwidthV = vertical.WidthDegrees;
    return antenna;
}

TAntenna Directional(std::string_view type, float gainDbi, const Beam& horizontal, const Beam& vertical)
{
    TAntenna antenna = NewAntenna(type, type, gainDbi);
    antenna.H = PatternOf(horizontal);
    antenna.V = PatternOf(vertical);
    antenna.Header.FrontToBack = static_cast<float>(horizontal.BackDb);
    antenna.Header.BeamwidthH = horizontal.WidthDegrees;
    antenna.Header.BeamwidthV = vertical.WidthDegrees;
    return antenna;
}

} // namespace

void WriteAntennas(const fs::path& antennaDir)
{
    fs::create_directories(antennaDir);
    Collinear(7, {20, 12, 36}).SaveAntAs(antennaDir / OmniFile);
    Directional("Panel", 11, {90, 20, 22}, {30, 13, 22}).SaveAntAs(antennaDir / PanelFile);
    Directional("Yagi", 12, {48, 12, 18}, {42, 16, 18}).SaveAntAs(antennaDir / YagiFile);
}

} // namespace kv::demo
