#include "maplib/map_window.h"

#include <algorithm>

namespace kv {
namespace {

CellRect ClipToGrid(const CellRect& window, const MapHeader& header)
{
    const auto count = [](std::int64_t first, std::int64_t size, std::int64_t gridSize) {
        const std::int64_t end = std::min(first + size, gridSize);
        return static_cast<std::int32_t>(std::max<std::int64_t>(end - std::max<std::int64_t>(first, 0), 0));
    };
    return {std::max(window.X0, 0), std::max(window.Y0, 0), count(window.X0, window.Cols, header.cols),
            count(window.Y0, window.Rows, header.rows)};
}

} // namespace

template <class Value>
WindowLayer<Value>::WindowLayer(const fs::path& path, std::uint64_t trailerBytes, const MapHeader& header,
                                const CellRect& window, Value missing)
    : missing_(missing)
{
    const std::optional<InputFile> file = InputFile::Open(path);
    if (!file)
        return;
    const std::uint64_t cellsInFile = (std::max(file->Size(), trailerBytes) - trailerBytes) / sizeof(Value);

    held_ = ClipToGrid(window, header);
    const std::size_t cols = held_.Cols;
    values_.assign(cols * held_.Rows, missing);
    for (std::int32_t row = 0; row < held_.Rows; ++row) {
        const std::uint64_t firstCell = static_cast<std::uint64_t>(held_.Y0 + row) * header.cols + held_.X0;
        if (firstCell >= cellsInFile)
            break;
        const auto cells = std::span(values_).subspan(row * cols, std::min(cols, cellsInFile - firstCell));
        const std::size_t bytesRead = file->ReadAt(firstCell * sizeof(Value), std::as_writable_bytes(cells));
        // A read that failed may have left half a value.
        std::ranges::fill(cells.subspan(bytesRead / sizeof(Value)), missing);
    }
}

template class WindowLayer<std::int16_t>;
template class WindowLayer<std::int8_t>;

} // namespace kv
