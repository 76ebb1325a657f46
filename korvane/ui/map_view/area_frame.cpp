#include "korvane/ui/map_view/area_frame.h"

#include "platform/numeric.h"

namespace kv {
namespace {

constexpr int HandleSize = 8;
constexpr int SmallestSide = 40;

struct HandleRole {
    int Index;
    FrameEdges Edges;
};

// In a small frame the handles overlap, and then the corners win.
constexpr std::array<HandleRole, 8> HandleRoles{{
    {0, {.Left = true, .Top = true}},
    {4, {.Right = true, .Bottom = true}},
    {2, {.Top = true, .Right = true}},
    {6, {.Left = true, .Bottom = true}},
    {1, {.Top = true}},
    {5, {.Bottom = true}},
    {7, {.Left = true}},
    {3, {.Right = true}},
}};

} // namespace

AreaFrame::AreaFrame(const TPrintArea& area, int mapRows, float zoom) : area_(area), mapRows_(mapRows), zoom_(zoom)
{
    const double left = area.OrgX;
    const double bottom = static_cast<double>(mapRows) - area.OrgY;
    shown_ = {TruncToInt(left * zoom_), TruncToInt((bottom - area.Height) * zoom_),
              TruncToInt((left + area.Width) * zoom_), TruncToInt(bottom * zoom_)};
    bounds_ = shown_;
}

ScreenPoint AreaFrame::Centre() const
{
    return {(bounds_.Left + bounds_.Right) / 2, (bounds_.Top + bounds_.Bottom) / 2};
}

std::array<Rect, 8> AreaFrame::AreaHandles() const
{
    const auto at = [](int x, int y) { return Rect{x, y, x + HandleSize, y + HandleSize}; };
    const int left = bounds_.Left;
    const int top = bounds_.Top;
    const int right = bounds_.Right - HandleSize;
    const int bottom = bounds_.Bottom - HandleSize;
    const int midX = Centre().x - HandleSize / 2;
    const int midY = Centre().y - HandleSize / 2;
    return {at(left, top),     at(midX, top),    at(right, top),   at(right, midY),
            at(right, bottom), at(midX, bottom), at(left, bottom), at(left, midY)};
}

FrameEdges AreaFrame::HandleEdgesAt(ScreenPoint point) const
{
    const std::array<Rect, 8> handles = AreaHandles();
    for (const HandleRole& role : HandleRoles) {
        if (handles[role.Index].Contains(point))
            return role.Edges;
    }
    return {};
}

void AreaFrame::BeginDrag(FrameEdges edges, ScreenPoint from)
{
    dragEdges_ = edges;
    dragStart_ = from;
}

bool AreaFrame::DragTo(ScreenPoint point)
{
    const int dx = point.x - dragStart_.x;
    const int dy = point.y - dragStart_.y;
    const Rect dragged{bounds_.Left + (dragEdges_.Left ? dx : 0), bounds_.Top + (dragEdges_.Top ? dy : 0),
                       bounds_.Right + (dragEdges_.Right ? dx : 0), bounds_.Bottom + (dragEdges_.Bottom ? dy : 0)};
    const bool tooNarrow = dragEdges_.Left != dragEdges_.Right && dragged.Width() < SmallestSide;
    const bool tooLow = dragEdges_.Top != dragEdges_.Bottom && dragged.Height() < SmallestSide;
    if (tooNarrow || tooLow)
        return false;
    bounds_ = dragged;
    dragStart_ = point;
    return true;
}

// Away from zoom level 0 a pixel does not convert back to the cell that it came from, so only what the mouse moved is
// converted: otherwise every click on a handle would take a cell off the area.
TPrintArea AreaFrame::Area() const
{
    const auto column = [this](int pixel) { return TruncToInt(pixel / zoom_); };
    const auto row = [this](int pixel) { return TruncToInt(mapRows_ - pixel / zoom_); };
    const int left = bounds_.Left == shown_.Left ? area_.OrgX : column(bounds_.Left);
    const int right = bounds_.Right == shown_.Right ? area_.OrgX + area_.Width : column(bounds_.Right);
    const int bottom = bounds_.Bottom == shown_.Bottom ? area_.OrgY : row(bounds_.Bottom);
    const int top = bounds_.Top == shown_.Top ? area_.OrgY + area_.Height : row(bounds_.Top);
    return {left, bottom, bounds_.Width() == shown_.Width() ? area_.Width : right - left,
            bounds_.Height() == shown_.Height() ? area_.Height : top - bottom};
}

} // namespace kv
