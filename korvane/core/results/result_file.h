#pragma once

#include "calculator/field_file_format.h"
#include "korvane/core/project/base_station.h"
#include "maplib/map_format.h"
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

    /// The cells of the map that the file's window covers: from column FirstCol and row FirstRow on, Cols by Rows.
    struct MapWindow {
        int FirstCol = 0;
        int FirstRow = 0;
        int Cols = 0;
        int Rows = 0;
    };

    /// Empty without a header. What the window has outside the map is left out.
    MapWindow WindowOnMap(const MapHeader& map) const;

    /// Reads the cells of a map row from column `firstCol` on, which must all lie in WindowOnMap. Gives those that the
    /// file has: fewer where it ends early.
    std::span<std::int8_t> ReadCells(int row, int firstCol, std::span<std::int8_t> cells) const;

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
