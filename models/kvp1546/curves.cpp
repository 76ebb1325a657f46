#include "models/kvp1546/curves.h"

#include "platform/binary.h"
#include "platform/files.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace kv::p1546 {
namespace {

template <std::size_t Size>
std::array<double, Size> Logarithms(std::array<double, Size> values)
{
    for (double& value : values)
        value = std::log(value);
    return values;
}

std::unique_ptr<CurveFile> ReadCurveFile()
{
    // Any address inside this library tells where it was loaded from.
    static const char inThisLibrary = 0;
    auto curves = std::make_unique<CurveFile>();
    for (const fs::path& folder : {fs::path(), ModulePathOf(&inThisLibrary).parent_path()}) {
        const std::optional<InputFile> file = InputFile::Open(folder / CurveFileName);
        if (file && file->ReadAt(0, WritableBytesOf(*curves)) == sizeof(CurveFile))
            return curves;
    }
    return nullptr;
}

double HorizonKm(double height)
{
    return 4.1 * std::sqrt(height);
}

} // namespace

std::optional<Curves> Curves::LoadCurves(float timePercent, double frequencyMhz)
{
    const auto time = std::ranges::find(CurveTimePercents, double{timePercent});
    if (time == CurveTimePercents.end())
        return std::nullopt;
    const std::unique_ptr<CurveFile> file = ReadCurveFile();
    if (!file)
        return std::nullopt;
    const auto& byFrequency = (*file)[time - CurveTimePercents.begin()];
    const Bracket frequency = FindBracket(Logarithms(CurveFrequenciesMhz), std::log(frequencyMhz));
    return Curves(byFrequency[frequency.Index], byFrequency[frequency.Index + 1], frequency.Weight);
}

Curves::Curves(const CurveMatrix& lower, const CurveMatrix& upper, double weight)
    : lnHeights_(Logarithms(CurveHeights)), lnDistances_(Logarithms(CurveDistancesKm))
{
    for (std::size_t curve = 0; curve < CurveHeights.size(); ++curve) {
        for (std::size_t point = 0; point < CurveDistancesKm.size(); ++point)
            matrix_[curve][point] = std::lerp(lower[curve][point], upper[curve][point], weight);
    }
}

Curves::Column Curves::AtDistance(double km) const
{
    const Bracket bracket = FindBracket(lnDistances_, std::log(km));
    Column column;
    std::ranges::transform(matrix_, column.begin(), [&](const auto& curve) { return bracket.Interpolate(curve); });
    return column;
}

Bracket Curves::AtHeight(double metres) const
{
    return FindBracket(lnHeights_, std::log(metres));
}

double Curves::FieldLowAntenna(double metres, double km) const
{
    const double horizonKm = HorizonKm(metres);
    const double curveHorizonKm = HorizonKm(CurveHeights.front());
    if (km >= horizonKm)
        return LowestCurveAt(km + curveHorizonKm - horizonKm);
    return LowestCurveAt(curveHorizonKm) + LowestCurveAt(km) - LowestCurveAt(horizonKm);
}

double Curves::LowestCurveAt(double km) const
{
    return FindBracket(lnDistances_, std::log(km)).Interpolate(matrix_.front());
}

} // namespace kv::p1546
