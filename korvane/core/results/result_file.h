#pragma once

#include "calculator/field_file_format.h"
#include "korvane/core/project/base_station.h"
#include "platform/files.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace kv {

/// An open result file. The calculator may be rewriting it, so it can be empty or end early at any time.
class ResultFile {
public:
    /// Nothing when the station has no result for the class or its file does not open.
    static std::optional<ResultFile> Open(const TBaseStation& station, const TReceiver& receiver);

    /// Nothing when the file is shorter than a header.
    const std::optional<FieldFileHeader>& Header() const { return header_; }

    /// The cells that the file has of one map row.
    struct RowPart {
        int FirstCol = 0;
        std::span<std::int8_t> Cells;
    };

    /// Reads into a buffer as wide as the map. What the file's window has outside the map is left out.
    RowPart ReadRow(int row, std::span<std::int8_t> buffer) const;

private:
    explicit ResultFile(InputFile file);

    InputFile file_;
    std::optional<FieldFileHeader> header_;
};

/// TBaseStation::IsResultValid of every station of the project for that class, in project order. It reads the project's
/// folder once: the search for a file whose name is spelt otherwise on disk reads the whole folder, which would make
/// the stations without their result take as long as the stations squared.
std::vector<bool> ValidResults(const TProject& project, int receiverIndex, const Environment& env,
                               const LoadedMap& map);

} // namespace kv
