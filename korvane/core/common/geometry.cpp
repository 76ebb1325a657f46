#include "korvane/core/common/geometry.h"

#include <algorithm>

namespace kv {

void OffsetRectBy(Rect& rect, int dx, int dy)
{
    rect = {rect.Left + dx, rect.Top + dy, rect.Right + dx, rect.Bottom + dy};
}

Rect OffsetRectCopy(Rect rect, int dx, int dy)
{
    OffsetRectBy(rect, dx, dy);
    return rect;
}

bool RectsIntersect(const Rect& a, const Rect& b)
{
    return std::max(a.Left, b.Left) < std::min(a.Right, b.Right) &&
           std::max(a.Top, b.Top) < std::min(a.Bottom, b.Bottom);
}

} // namespace kv
