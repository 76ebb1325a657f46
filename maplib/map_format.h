#pragma once

#include "platform/binary.h"
#include "platform/files.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

// The two grid files of a map. Both hold one value per cell, row after row from the southern edge:
// the elevation file 16-bit heights in metres and then a MapHeader, the clutter file one ClutterCode byte.
namespace kv {

constexpr std::string_view ElevationFileExt = ".elv";
constexpr std::string_view ClutterFileExt = ".ras";

/// The last 40 bytes of an elevation file. Cell (c, r) lies at (X0 + c * dX, Y0 + r * dY).
struct MapHeader {
    char name[8]; ///< Of the coordinate system.
    float X0;
    float Y0;
    float dX;
    float dY;
    std::int32_t cols;
    std::int32_t rows;
    std::int16_t hmin;
    std::int16_t hmax;
    std::int16_t nodata;     ///< The height that marks a cell without data.
    std::int16_t resolution; ///< The grid spacing in metres.
};
static_assert(sizeof(MapHeader) == 40);

/// The bits of a clutter code.
enum ClutterCode : int {
    ClutterForest = 0x04,
    ClutterSuburban = 0x10,
    ClutterUrbanLow = 0x20,
    ClutterUrbanHigh = 0x40,
};

inline bool DescribesGrid(const MapHeader& header)
{
    const auto isStep = [](float step) { return std::isfinite(step) && step > 0; };
    return header.cols > 0 && header.rows > 0 && header.resolution > 0 && isStep(header.dX) && isStep(header.dY) &&
           std::isfinite(header.X0) && std::isfinite(header.Y0);
}

/// Nothing when the file has no whole trailer or the trailer cannot describe a grid.
inline std::optional<MapHeader> ReadMapHeader(const InputFile& elevationFile)
{
    MapHeader header{};
    const std::uint64_t size = elevationFile.Size();
    if (size < sizeof header || elevationFile.ReadAt(size - sizeof header, WritableBytesOf(header)) != sizeof header)
        return std::nullopt;
    return DescribesGrid(header) ? std::optional(header) : std::nullopt;
}

} // namespace kv
