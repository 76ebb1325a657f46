#pragma once

namespace kv {

/// A position in the map's grid, usually metres east and north.
struct MapPoint {
    float x = 0;
    float y = 0;
};

/// A geographic position in degrees, east and north positive.
struct GeoPoint {
    double Longitude = 0;
    double Latitude = 0;
};

/// A pixel of a drawing, counted from its top-left corner.
struct ScreenPoint {
    int x = 0;
    int y = 0;
};

/// The pixels with Left <= x < Right and Top <= y < Bottom.
struct Rect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool Contains(ScreenPoint point) const
    {
        return Left <= point.x && point.x < Right && Top <= point.y && point.y < Bottom;
    }
    bool operator==(const Rect&) const = default;
};

void OffsetRectBy(Rect& rect, int dx, int dy);
Rect OffsetRectCopy(Rect rect, int dx, int dy);
bool RectsIntersect(const Rect& a, const Rect& b);

} // namespace kv
