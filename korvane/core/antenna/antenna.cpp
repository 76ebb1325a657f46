#include "korvane/core/antenna/antenna.h"

#include "korvane/core/antenna/antenna_files.h"
#include "korvane/core/antenna/pattern_units.h"
#include "platform/binary.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/number_text.h"
#include "platform/text.h"

#include <algorithm>
#include <complex>

namespace kv {

namespace {

/// A pattern value up to this one is a null, whose gain is NullGainDbi.
constexpr float NullField = 1e-10F;
constexpr float NullGainDbi = -200;

/// Wavelength in metres times frequency in MHz.
constexpr double SpeedOfLight = 300;

float GainOfField(double field, float maxGainDbi)
{
    return field > NullField ? static_cast<float>(20 * std::log10(field) + maxGainDbi) : NullGainDbi;
}

float ValueOrZero(std::span<const float> values, int index)
{
    return index < std::ssize(values) ? values[index] : 0;
}

} // namespace

TAntenna::TAntenna()
{
    SetFieldText(Header.Magic, AntennaMagic);
}

TAntenna::TAntenna(const fs::path& path) : TAntenna()
{
    const std::string name = path.string();
    if (name.empty())
        throw Error("Antenna name is empty");

    if (EndsWithNoCase(name, ".ant"))
        LoadAnt(path, *this);
    else if (EndsWithNoCase(name, ".msi"))
        LoadMsi(path, *this);
    else if (EndsWithNoCase(name, ".out"))
        LoadNecOutput(path, *this);
    else
        throw Error("Unknown antenna file type");
}

void TAntenna::SaveAnt() const
{
    WriteFile(FileName, AntFileBytes(*this));
}

void TAntenna::SaveAntAs(const fs::path& path)
{
    WriteFile(path, AntFileBytes(*this));
    FileName = path;
}

std::string TAntenna::Description() const
{
    std::string name(FieldText(Header.Manufacturer));
    if (name.empty())
        name = FieldText(Header.Type);
    else if (const std::string_view model = FieldText(Header.Model); !model.empty())
        name.append(" ").append(model);
    return name + Format(" (%.1f dBi)", Header.Gain);
}

void TAntenna::SetMastArray(int count, float frequencyMhz, float radius, std::span<const float> azimuths,
                            std::span<const float> rotations, std::span<const float> phases)
{
    if (count < 1)
        return;
    Count = count;
    if (count == 1) {
        ArrayGain = Header.Gain;
        return;
    }
    MastRadius = radius;

    const double radiusPhase = 2 * std::numbers::pi * frequencyMhz / SpeedOfLight * radius;
    std::array<std::complex<double>, FullCircleDegrees> sums{};
    for (int element = 0; element < count; ++element) {
        const double azimuth = ValueOrZero(azimuths, element);
        const double rotation = ValueOrZero(rotations, element);
        for (int degree = 0; degree < FullCircleDegrees; ++degree) {
            const double field = H[WrapDegree(azimuth + rotation + degree)];
            const double phase =
                radiusPhase * std::cos((degree + azimuth) * RadiansPerDegree) + ValueOrZero(phases, element);
            sums[degree] += field * std::complex(std::cos(phase), std::sin(phase));
        }
    }

    double strongest = 0;
    for (const std::complex<double>& sum : sums)
        strongest = std::max(strongest, std::abs(sum));
    std::ranges::transform(sums, C.begin(), [strongest](const std::complex<double>& sum) {
        return strongest > NullField ? static_cast<float>(std::abs(sum) / strongest) : 0;
    });
    ArrayGain = GainOfField(strongest, Header.Gain);
}

float TAntenna::GainH(float azimuth) const
{
    return GainOfField(H[WrapDegree(std::floor(azimuth * DegreesPerRadian + 0.5))], Header.Gain);
}

float TAntenna::PatternValue(int degree, bool array) const
{
    return (array && Count > 1 ? C : H)[WrapDegree(degree)];
}

float TAntenna::VerticalValue(int degree) const
{
    return V[WrapDegree(degree)];
}

float AntennaMaxGain(const TAntenna& antenna)
{
    return antenna.Count > 1 ? antenna.ArrayGain : antenna.Header.Gain;
}

} // namespace kv
