#include "korvane/core/project/stored_settings.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kv {
namespace {

/// In double precision, so that every second level is an exact power of two as a float.
constexpr double ZoomBase = std::numbers::sqrt2;

void ClampSide(int& origin, int& length, int cells)
{
    if (origin < 0 || origin >= cells)
        origin = 0;
    length = std::min(length, cells - origin);
}

} // namespace

float StoredSettings::ZoomScale() const
{
    return static_cast<float>(std::pow(ZoomBase, ZoomLevel));
}

void ClampPrintArea(TPrintArea& area, const MapHeader& header)
{
    if (!DescribesGrid(header))
        return;
    if (area.Width <= 0 || area.Height <= 0) {
        area.Width = header.cols;
        area.Height = header.rows;
    }
    ClampSide(area.OrgX, area.Width, header.cols);
    ClampSide(area.OrgY, area.Height, header.rows);
}

} // namespace kv
