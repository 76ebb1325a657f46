#include "maplib/kvmaps.h"

#include "coordplug/coord_exports.h"
#include "maplib/map_window.h"
#include "platform/numeric.h"
#include "platform/shared_library.h"
#include "platform/text.h"

#include <cmath>
#include <exception>
#include <limits>

namespace kv {
namespace {

constexpr int Succeeded = 0;
constexpr int Failed = 1;

constexpr std::string_view GeoSystemName = "geo";
constexpr std::string_view GeoLibraryName = "kvgeo.so";

struct MapState {
    MapHeader Header{};
    fs::path ElevationPath;
    fs::path ClutterPath; ///< Empty when the map was opened without a clutter file.
    CellRect Window;
    HeightLayer Heights;
    ClutterLayer Codes;
    std::optional<SharedLibrary> GeoLibrary;
    decltype(&::Orthodrome) GeoStep = nullptr;
};

MapState State;

void BindGeoLibrary()
{
    State.GeoLibrary = SharedLibrary::Load(ModulePathOf(&State).replace_filename(GeoLibraryName));
    if (!State.GeoLibrary)
        State.GeoLibrary = SharedLibrary::Load(GeoLibraryName);
    if (State.GeoLibrary)
        State.GeoLibrary->Bind("Orthodrome", State.GeoStep);
}

void ReleaseRows()
{
    State.Heights = HeightLayer(State.Header.nodata);
    State.Codes = ClutterLayer();
}

/// Halves round upward. What no index can express, NaN included, gets one that lies outside every grid.
std::int32_t NearestIndex(float position, float origin, float spacing)
{
    using Limits = std::numeric_limits<std::int32_t>;
    const double index = (double{position} - origin) / spacing + 0.5;
    if (!(std::abs(index) < Limits::max()))
        return Limits::min();
    // This runs for every sample of a sweep, and std::floor is slow on the baseline instruction set.
    const auto truncated = static_cast<std::int32_t>(index);
    return truncated > index ? truncated - 1 : truncated;
}

MapIdx CellOf(float x, float y)
{
    const MapHeader& header = State.Header;
    return {NearestIndex(x, header.X0, header.dX), NearestIndex(y, header.Y0, header.dY)};
}

Point PositionOf(double col, double row)
{
    const MapHeader& header = State.Header;
    return {static_cast<float>(header.X0 + col * header.dX), static_cast<float>(header.Y0 + row * header.dY)};
}

int WalkStraight(const Point& from, const Point& to, float step, MapIdx* cells)
{
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double distance = std::sqrt(dx * dx + dy * dy);
    if (!(step > 0) || !std::isfinite(distance))
        return 0;
    const int count = TruncToInt(distance / step);
    const double unitX = dx / distance;
    const double unitY = dy / distance;
    for (int i = 0; i < count; ++i)
        cells[i] = CellOf(static_cast<float>(from.x + i * unitX * step), static_cast<float>(from.y + i * unitY * step));
    return count;
}

int WalkByGeoSteps(const Point& from, const Point& to, float step, MapIdx* cells)
{
    const CellRect& window = State.Window;
    const Point min = PositionOf(window.X0, window.Y0);
    const Point max = PositionOf(window.X0 + (window.Cols - 1.0), window.Y0 + (window.Rows - 1.0));
    const int limit = MaxGeoPathCells(window.Cols, window.Rows);

    const TCoords destination{to.x, to.y};
    TCoords here{from.x, from.y};
    for (int count = 1;; ++count) {
        cells[count - 1] = CellOf(here.x, here.y);
        const TCoords previous = here;
        State.GeoStep(&here, &destination, step);
        const bool moved = here.x != previous.x || here.y != previous.y;
        const bool inside = min.x < here.x && here.x < max.x && min.y < here.y && here.y < max.y;
        if (!moved || !inside || count >= limit)
            return count;
    }
}

/// A position that moves along a line in equal steps.
struct LineWalk {
    LineWalk(const Point& a, const Point& b, float step) : Here(a)
    {
        const float dx = b.x - a.x;
        const float dy = b.y - a.y;
        Length = std::sqrt(dx * dx + dy * dy);
        if (Length > 0)
            Stride = {dx * step / Length, dy * step / Length};
    }

    /// The cell of the position, which then moves on.
    MapIdx NextCell()
    {
        const MapIdx cell = CellOf(Here.x, Here.y);
        Here.x += Stride.x;
        Here.y += Stride.y;
        return cell;
    }

    Point Here;
    Point Stride;
    float Length = 0;
};

} // namespace

int InitMap(const char* name, int ras)
{
    try {
        // The files are opened again for every window, whatever the current directory is by then.
        const std::string basePath = fs::absolute(PathFromText(name));
        const fs::path elevationPath = basePath + std::string(ElevationFileExt);
        const fs::path clutterPath = basePath + std::string(ClutterFileExt);
        const std::optional<InputFile> file = InputFile::Open(elevationPath);
        const std::optional<MapHeader> header = file ? ReadMapHeader(*file) : std::nullopt;
        if (!header)
            return Failed;

        State = {*header, elevationPath, ras != 0 && FileExists(clutterPath) ? clutterPath : fs::path()};
        ReleaseRows();
        if (EqualsNoCase(FieldText(header->name), GeoSystemName))
            BindGeoLibrary();
        return Succeeded;
    } catch (const std::exception&) {
        return Failed;
    }
}

int LoadMaps(int ras)
{
    ReleaseRows();
    try {
        const MapHeader& header = State.Header;
        State.Heights = HeightLayer(State.ElevationPath, sizeof header, header, State.Window, header.nodata);
        if (ras != 0)
            State.Codes = ClutterLayer(State.ClutterPath, 0, header, State.Window, 0);
        return Succeeded;
    } catch (const std::exception&) {
        return Failed;
    }
}

void SetBounds(std::int32_t x0, std::int32_t y0, std::int32_t cols, std::int32_t rows)
{
    ReleaseRows();
    State.Window = {x0, y0, cols, rows};
}

void CloseMap()
{
    State = MapState();
}

int GetOrthodromePoints(const LOCATION* from, const LOCATION* to, float step, MapIdx* idx)
{
    return State.GeoStep != nullptr ? WalkByGeoSteps(*from, *to, step, idx) : WalkStraight(*from, *to, step, idx);
}

void GetMapHeader(MapHeader* hdr)
{
    *hdr = State.Header;
}

MapHeader* GetMapHeader()
{
    return &State.Header;
}

void GetMapPoint(int ix, int iy, LOCATION* loc)
{
    *loc = PositionOf(ix, iy);
}

float GetHeight(float x, float y)
{
    return State.Heights.At(CellOf(x, y));
}

float GetHeight(const MapIdx& idx)
{
    return State.Heights.At(idx);
}

int GetMap(Point a, Point b, float step, float* h)
{
    LineWalk walk(a, b, step);
    for (int i = 0;; ++i) {
        h[i] = State.Heights.At(walk.NextCell());
        // A line too long for a float has no length to walk: its start is all there is.
        const bool hasNext = step > 0 && std::isfinite(walk.Length) && (i + 1.0) * step <= walk.Length;
        if (h[i] == State.Header.nodata || !hasNext)
            return i;
    }
}

int GetMap(const MapIdx* idx, int n, float* h)
{
    int count = 0;
    for (; count < n; ++count) {
        const std::int16_t height = State.Heights.At(idx[count]);
        h[count] = height;
        if (height == State.Header.nodata)
            break;
    }
    return count;
}

void GetMapObjects(Point a, Point b, float step, int n, int* code)
{
    LineWalk walk(a, b, step);
    for (int i = 0; i < n; ++i)
        code[i] = int{State.Codes.At(walk.NextCell())};
}

void GetMapObjects(const MapIdx* idx, int n, int* code)
{
    for (int i = 0; i < n; ++i)
        code[i] = int{State.Codes.At(idx[i])};
}

int Classify(char code)
{
    if ((code & ClutterUrbanHigh) != 0)
        return UrbanHigh;
    if ((code & ClutterUrbanLow) != 0)
        return UrbanLow;
    return (code & ClutterSuburban) != 0 ? Suburban : OpenArea;
}

int Forest(char code)
{
    return code & ClutterForest;
}

} // namespace kv
