#pragma once

#include "maplib/map_format.h"
#include "maplib/point.h"
#include "platform/export.h"
#include "platform/numeric.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

// kvmaps, the map library. It holds one open map per process, and of that only a window of cells in memory.
//
// The order of use is InitMap; per window SetBounds, LoadMaps and queries; CloseMap. A position belongs to the nearest
// cell. Outside the loaded window every height is the header's nodata and every clutter code is 0. Callers supply
// arrays that are large enough.
namespace kv {

/// A cell of the whole map grid.
struct MapIdx {
    std::int32_t ix;
    std::int32_t iy;
};

/// What Classify makes of a clutter code.
enum AreaClass : int { OpenArea = 1, Suburban = 2, UrbanLow = 3, UrbanHigh = 4 };

/// Opens the map whose files are `name` + ".elv" and, when `ras` is not 0, `name` + ".ras". Returns 0, or 1 when the
/// elevation file is missing or describes no grid. The clutter file is optional.
KV_EXPORT int InitMap(const char* name, int ras);

/// Loads the window's heights and, when `ras` is not 0, its clutter codes. Returns 0, or 1 when memory ran out.
KV_EXPORT int LoadMaps(int ras);

/// Chooses the window and releases the rows of the previous one.
KV_EXPORT void SetBounds(std::int32_t x0, std::int32_t y0, std::int32_t cols, std::int32_t rows);

KV_EXPORT void CloseMap();

/// The most cells that GetOrthodromePoints lists on a "geo" map with a window of this size.
inline int MaxGeoPathCells(std::int32_t cols, std::int32_t rows)
{
    constexpr double CellsPerDiagonalCell = 5;
    const double diagonal = std::sqrt(static_cast<double>(cols) * cols + static_cast<double>(rows) * rows);
    return std::max(TruncToInt(std::ceil(CellsPerDiagonalCell * diagonal)), 1);
}

/// Lists the cells along a path, one per `step` and beginning with that of `from`, and returns their number.
///
/// The straight walk lists floor(distance / step) cells whatever the window, and none for a step that is not positive.
/// On a "geo" map the library kvgeo, if there is one, takes the steps instead, until the position leaves the window or
/// stands still, or MaxGeoPathCells are listed. `idx` needs room for the larger of the two numbers.
KV_EXPORT int GetOrthodromePoints(const LOCATION* from, const LOCATION* to, float step, MapIdx* idx);

KV_EXPORT void GetMapHeader(MapHeader* hdr);

/// The library's own copy, valid until the next InitMap.
KV_EXPORT MapHeader* GetMapHeader();

/// The position of a cell.
KV_EXPORT void GetMapPoint(int ix, int iy, LOCATION* loc);

KV_EXPORT float GetHeight(float x, float y);
KV_EXPORT float GetHeight(const MapIdx& idx);

/// The heights from `a` toward `b`, at most floor(distance / step) + 1 and up to the first without data. Returns the
/// index of the last one written.
KV_EXPORT int GetMap(Point a, Point b, float step, float* h);

/// The heights of the listed cells. Returns the number of leading cells that have data.
KV_EXPORT int GetMap(const MapIdx* idx, int n, float* h);

/// The sign-extended clutter codes of `n` samples from `a` toward `b`.
KV_EXPORT void GetMapObjects(Point a, Point b, float step, int n, int* code);

/// The sign-extended clutter codes of the listed cells.
KV_EXPORT void GetMapObjects(const MapIdx* idx, int n, int* code);

/// The AreaClass of a clutter code.
KV_EXPORT int Classify(char code);

/// Not 0 when the clutter code marks forest.
KV_EXPORT int Forest(char code);

} // namespace kv
