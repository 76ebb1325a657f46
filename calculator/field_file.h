#pragma once

#include "calculator/field_file_format.h"
#include "maplib/kvmaps.h"
#include "platform/files.h"

#include <cstdint>
#include <vector>

namespace kv {

/// The result of a task while it is computed. Its file is empty until WriteFieldFile replaces it.
class FieldFile {
public:
    /// Creates or empties the file, in the batch of a run's results. Throws Error.
    FieldFile(const fs::path& path, const FieldFileHeader& header, FileBatch& batch);

    /// Null outside the window.
    std::int8_t* GetFieldCell(MapIdx cell)
    {
        const auto col = static_cast<std::uint32_t>(cell.ix) - static_cast<std::uint32_t>(header_.x0);
        const auto row = static_cast<std::uint32_t>(cell.iy) - static_cast<std::uint32_t>(header_.y0);
        if (col >= static_cast<std::uint32_t>(header_.cols) || row >= static_cast<std::uint32_t>(header_.rows))
            return nullptr;
        return &cells_[static_cast<std::size_t>(row) * header_.cols + col];
    }

    /// Throws Error, and the file then stays empty.
    void WriteFieldFile();

private:
    FieldFileHeader header_;
    std::vector<std::int8_t> cells_;
    fs::path path_;
    FileBatch& batch_;
};

} // namespace kv
