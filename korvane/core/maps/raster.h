#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace kv {

/// One signed byte per map cell. Row 0 is the southern edge.
class Raster {
public:
    Raster(int cols, int rows, int fill)
        : cols_(cols), rows_(rows), cells_(static_cast<std::size_t>(cols) * rows, static_cast<std::int8_t>(fill))
    {
    }

    int Cols() const { return cols_; }
    int Rows() const { return rows_; }

    std::span<std::int8_t> Row(int row) { return Cells().subspan(Offset(row), cols_); }
    std::span<const std::int8_t> Row(int row) const { return Cells().subspan(Offset(row), cols_); }

    std::span<std::int8_t> Cells() { return cells_; }
    std::span<const std::int8_t> Cells() const { return cells_; }

private:
    std::size_t Offset(int row) const { return static_cast<std::size_t>(row) * cols_; }

    int cols_;
    int rows_;
    std::vector<std::int8_t> cells_;
};

/// The cell without data in a raster of elevation classes or best servers. Rasters of levels use NoValue.
constexpr int NoDataClass = 64;

} // namespace kv
