#include "korvane/core/maps/grids.h"

#include "platform/error.h"
#include "platform/numeric.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kv {
namespace {

using Height = std::int16_t;

constexpr int HeightClasses = 64;

/// A thousand kilometres at one metre. Only a header whose cells dwarf its resolution gets this far within its grid.
constexpr int MaxProfileSamples = 1'000'000;

/// The cells of a grid file, numbered row after row. What the file lacks reads as `missing`.
template <class Cell>
class GridFile {
public:
    GridFile(InputFile file, std::uint64_t trailerBytes, Cell missing)
        : file_(std::move(file)), count_((std::max(file_.Size(), trailerBytes) - trailerBytes) / sizeof(Cell)),
          missing_(missing)
    {
    }

    void Read(std::uint64_t first, std::span<Cell> cells) const
    {
        const std::size_t held = first < count_ ? std::min<std::uint64_t>(cells.size(), count_ - first) : 0;
        const std::size_t bytes = file_.ReadAt(first * sizeof(Cell), std::as_writable_bytes(cells.first(held)));
        std::ranges::fill(cells.subspan(bytes / sizeof(Cell)), missing_);
    }

    Cell At(std::uint64_t index) const
    {
        Cell cell{};
        Read(index, {&cell, 1});
        return cell;
    }

private:
    InputFile file_;
    std::uint64_t count_;
    Cell missing_;
};

[[noreturn]] void ThrowElevationNotFound(const fs::path& path)
{
    throw Error("Elevation layer not found\n" + ReadablePath(path));
}

std::optional<GridFile<Height>> OpenHeights(const LoadedMap& map)
{
    std::optional<InputFile> file = InputFile::Open(GetElevationFileName(map));
    if (!file)
        return std::nullopt;
    return GridFile<Height>(std::move(*file), sizeof(MapHeader), map.LoadedMapHeader.nodata);
}

/// Nothing off the grid. Truncation puts what lies less than a cell before the origin into the first column or row.
std::optional<std::uint64_t> CellAt(const MapHeader& header, double x, double y)
{
    const double col = (x - header.X0) / header.dX;
    const double row = (y - header.Y0) / header.dY;
    const bool onGrid = col > -1 && col < header.cols && row > -1 && row < header.rows;
    if (!onGrid)
        return std::nullopt;
    return static_cast<std::uint64_t>(TruncToInt(row)) * header.cols + TruncToInt(col);
}

template <class Sample, class Cell>
std::vector<Sample> SampleLine(const GridFile<Cell>& grid, const MapHeader& header, MapPoint from, MapPoint to)
{
    const double dx = static_cast<double>(to.x) - from.x;
    const double dy = static_cast<double>(to.y) - from.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    if (!std::isfinite(length))
        return {};

    const int count = std::min(TruncToInt(std::ceil(length / header.resolution)), MaxProfileSamples);
    std::vector<Sample> samples;
    for (int i = 0; i < count; ++i) {
        // Dividing last keeps a sample that falls on a cell's edge from being rounded into the cell before.
        const double distance = static_cast<double>(i) * header.resolution;
        const auto cell = CellAt(header, from.x + distance * dx / length, from.y + distance * dy / length);
        if (!cell)
            break;
        samples.push_back(grid.At(*cell));
    }
    return samples;
}

/// The class of every possible height, indexed by the height's 16 bits.
std::vector<std::int8_t> ClassesOfHeights(const MapHeader& header)
{
    using Limits = std::numeric_limits<Height>;
    std::vector<std::int8_t> classes(std::size_t{1} << 16);
    const double step = static_cast<double>(header.hmax - header.hmin) / HeightClasses;
    if (step > 0) {
        for (int height = header.hmin; height <= Limits::max(); ++height) {
            const int heightClass = std::min(TruncToInt((height - header.hmin) / step), HeightClasses - 1);
            classes[static_cast<std::uint16_t>(height)] = static_cast<std::int8_t>(heightClass);
        }
    }
    classes[static_cast<std::uint16_t>(header.nodata)] = NoDataClass;
    return classes;
}

} // namespace

MapHeader ReadElevationHeader(const fs::path& path)
{
    const std::optional<InputFile> file = InputFile::Open(path);
    if (!file)
        ThrowElevationNotFound(path);
    // Rasters get the size that the header claims, so the file has to bear that out.
    const std::optional<MapHeader> header = ReadMapHeader(*file);
    const std::uint64_t heldCells = header ? (file->Size() - sizeof(MapHeader)) / sizeof(Height) : 0;
    if (!header || static_cast<std::uint64_t>(header->cols) * header->rows > 2 * heldCells)
        throw Error("The elevation file " + ReadablePath(path) + " is damaged: its header does not describe its grid.");
    return *header;
}

fs::path GetElevationFileName(const LoadedMap& map)
{
    return map.ElevationLayer != nullptr ? map.ElevationLayer->FilePath : fs::path();
}

bool HasClutterLayer(const LoadedMap& map)
{
    return map.ClutterLayer != nullptr;
}

Raster NewRaster(const LoadedMap& map, int fill)
{
    return {map.LoadedMapHeader.cols, map.LoadedMapHeader.rows, fill};
}

std::optional<Raster> LoadElevationPreview(const LoadedMap& map)
{
    if (map.ElevationLayer == nullptr)
        return std::nullopt;
    const std::optional<GridFile<Height>> grid = OpenHeights(map);
    if (!grid)
        ThrowElevationNotFound(GetElevationFileName(map));

    const std::vector<std::int8_t> classes = ClassesOfHeights(map.LoadedMapHeader);
    const auto classOf = [table = classes.data()](Height height) { return table[static_cast<std::uint16_t>(height)]; };
    Raster raster = NewRaster(map, NoDataClass);
    std::vector<Height> heights(raster.Cols());
    for (int row = 0; row < raster.Rows(); ++row) {
        grid->Read(row * heights.size(), heights);
        std::ranges::transform(heights, raster.Row(row).begin(), classOf);
    }
    return raster;
}

float GetHeightAt(const LoadedMap& map, MapPoint point)
{
    const std::optional<GridFile<Height>> grid = OpenHeights(map);
    const std::optional<std::uint64_t> cell = CellAt(map.LoadedMapHeader, point.x, point.y);
    return grid && cell ? grid->At(*cell) : map.LoadedMapHeader.nodata;
}

std::vector<float> GetTerrainProfile(const LoadedMap& map, MapPoint from, MapPoint to)
{
    const std::optional<GridFile<Height>> grid = OpenHeights(map);
    if (!grid)
        return {};
    return SampleLine<float>(*grid, map.LoadedMapHeader, from, to);
}

std::vector<int> GetClutterProfile(const LoadedMap& map, MapPoint from, MapPoint to)
{
    if (!HasClutterLayer(map))
        return {};
    std::optional<InputFile> file = InputFile::Open(map.ClutterLayer->FilePath);
    if (!file)
        return {};
    return SampleLine<int>(GridFile<std::uint8_t>(std::move(*file), 0, 0), map.LoadedMapHeader, from, to);
}

} // namespace kv
