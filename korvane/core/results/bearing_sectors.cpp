#include "korvane/core/results/bearing_sectors.h"

#include "korvane/core/maps/transforms.h"
#include "platform/numeric.h"

#include <algorithm>
#include <cmath>

namespace kv {
namespace {

constexpr int StretchCells = 64;

// The plug-ins work in single precision, which moves a position by up to half a metre. A stretch counts as straight
// when its middle is where it should be within twice that, and a cell is sure of its sector with a margin beyond it.
constexpr double StraightnessMetres = 1;
constexpr double EdgeMarginMetres = 2;

int SectorOf(double radians)
{
    const int degrees = TruncToInt(std::floor(radians * DegreesPerRadian + 0.5)) % SectorCount;
    return degrees < 0 ? degrees + SectorCount : degrees;
}

} // namespace

BearingSectors::BearingSectors(const LoadedMap& map, GeoPoint station, float azimuthDegrees)
    : map_(map), station_(station), azimuth_(std::fmod(double{azimuthDegrees}, 360) * RadiansPerDegree)
{
    for (int edge = 0; edge <= SectorCount; ++edge) {
        const double angle = (edge - 0.5) * RadiansPerDegree;
        edges_[edge] = {std::cos(angle), std::sin(angle)};
    }
}

void BearingSectors::FindRow(int row, int firstCol, std::span<std::uint16_t> sectors) const
{
    Offset first = CellOffset(firstCol, row);
    while (!sectors.empty()) {
        const int count = static_cast<int>(std::min<std::size_t>(StretchCells, sectors.size()));
        const Offset end = CellOffset(firstCol + count, row);
        FindStretch(row, firstCol, first, end, sectors.first(count));
        sectors = sectors.subspan(count);
        firstCol += count;
        first = end;
    }
}

void BearingSectors::FindStretch(int row, int firstCol, Offset first, Offset end,
                                 std::span<std::uint16_t> sectors) const
{
    const int count = static_cast<int>(sectors.size());
    const Offset step{(end.Ahead - first.Ahead) / count, (end.Right - first.Right) / count};
    const auto place = [&](int i) { return Offset{first.Ahead + i * step.Ahead, first.Right + i * step.Right}; };

    // A stretch bends on a very coarse grid, and breaks where the grid changes its zone.
    const Offset middle = CellOffset(firstCol + count / 2, row);
    const Offset expected = place(count / 2);
    const bool straight = std::hypot(middle.Ahead - expected.Ahead, middle.Right - expected.Right) < StraightnessMetres;

    int sector = 0;
    for (int i = 0; i < count; ++i) {
        const Offset offset = place(i);
        if (!straight || !IsWellInside(offset, sector)) {
            sector = SectorOf(std::atan2(offset.Right, offset.Ahead));
            if (!straight || !IsWellInside(offset, sector))
                sector = ExactSector(firstCol + i, row);
        }
        sectors[i] = static_cast<std::uint16_t>(sector);
    }
}

bool BearingSectors::IsWellInside(Offset offset, int sector) const
{
    const auto metresRightOf = [&](Offset edge) { return edge.Ahead * offset.Right - edge.Right * offset.Ahead; };
    return metresRightOf(edges_[sector]) > EdgeMarginMetres && metresRightOf(edges_[sector + 1]) < -EdgeMarginMetres;
}

GeoPoint BearingSectors::CellPosition(int col, int row) const
{
    const MapHeader& header = map_.LoadedMapHeader;
    return MapPointToGeo(map_, {static_cast<float>(col * double{header.dX} + header.X0),
                                static_cast<float>(row * double{header.dY} + header.Y0)});
}

BearingSectors::Offset BearingSectors::CellOffset(int col, int row) const
{
    const GeoPoint cell = CellPosition(col, row);
    const double distance = GreatCircleDistance(station_, cell);
    const double angle = GreatCircleAzimuth(station_, cell) - azimuth_;
    return {distance * std::cos(angle), distance * std::sin(angle)};
}

int BearingSectors::ExactSector(int col, int row) const
{
    // Rounded to single precision, as TAntenna::GainAt takes it.
    return SectorOf(static_cast<float>(GreatCircleAzimuth(station_, CellPosition(col, row)) - azimuth_));
}

} // namespace kv
