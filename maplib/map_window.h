#pragma once

#include "maplib/kvmaps.h"

#include <cstdint>
#include <vector>

namespace kv {

/// A rectangle of cells. It may be empty, and may reach beyond the map grid.
struct CellRect {
    std::int32_t X0 = 0;
    std::int32_t Y0 = 0;
    std::int32_t Cols = 0;
    std::int32_t Rows = 0;
};

/// The values that one grid file holds for the cells of a window.
template <class Value>
class WindowLayer {
public:
    /// No cell is loaded.
    WindowLayer() = default;
    explicit WindowLayer(Value missing) : missing_(missing) {}

    /// Loads from a file whose last `trailerBytes` are not cells. Throws when memory runs out.
    WindowLayer(const fs::path& path, std::uint64_t trailerBytes, const MapHeader& header, const CellRect& window,
                Value missing);

    /// Cells outside the window or the grid, and those that the file did not supply, have the missing value.
    Value At(MapIdx cell) const
    {
        // Unsigned, a cell before the first one wraps round to far behind the last.
        const std::uint32_t col = static_cast<std::uint32_t>(cell.ix) - static_cast<std::uint32_t>(held_.X0);
        const std::uint32_t row = static_cast<std::uint32_t>(cell.iy) - static_cast<std::uint32_t>(held_.Y0);
        if (col >= static_cast<std::uint32_t>(held_.Cols) || row >= static_cast<std::uint32_t>(held_.Rows))
            return missing_;
        return values_[std::size_t{row} * held_.Cols + col];
    }

private:
    CellRect held_;
    Value missing_ = 0;
    std::vector<Value> values_;
};

using HeightLayer = WindowLayer<std::int16_t>;
using ClutterLayer = WindowLayer<std::int8_t>;

} // namespace kv
