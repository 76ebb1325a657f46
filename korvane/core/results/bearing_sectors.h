#pragma once

#include "korvane/core/maps/loaded_map.h"

#include <array>
#include <cstdint>
#include <span>

namespace kv {

/// An antenna pattern has one value for each sector of one degree. Sector 0 is centred on the main direction.
constexpr int SectorCount = 360;

/// Finds the sector in which a station sees each cell of the map.
///
/// Converting a cell to degrees and taking its bearing is slow, so that is done for a few cells of a row only. In a
/// plane that keeps distances and bearings from the station a short stretch of a row is a straight line, and the other
/// cells are placed on it. One that lands too close to the edge of a sector to be sure is converted after all.
class BearingSectors {
public:
    /// The map must outlive this object.
    BearingSectors(const LoadedMap& map, GeoPoint station, float azimuthDegrees);

    /// The sectors of the cells of a map row from `firstCol` on. Throws Error without a coordinate plug-in.
    void FindRow(int row, int firstCol, std::span<std::uint16_t> sectors) const;

private:
    /// Metres from the station, along its main direction and to the right of it.
    struct Offset {
        double Ahead;
        double Right;
    };

    GeoPoint CellPosition(int col, int row) const;
    Offset CellOffset(int col, int row) const;
    int ExactSector(int col, int row) const;
    bool IsWellInside(Offset offset, int sector) const;
    void FindStretch(int row, int firstCol, Offset first, Offset end, std::span<std::uint16_t> sectors) const;

    const LoadedMap& map_;
    GeoPoint station_;
    double azimuth_;

    /// Unit vectors. Sector i lies clockwise from edge i to edge i + 1.
    std::array<Offset, SectorCount + 1> edges_{};
};

} // namespace kv
