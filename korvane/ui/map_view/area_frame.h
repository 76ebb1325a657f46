#pragma once

#include "korvane/core/common/geometry.h"
#include "korvane/core/project/stored_settings.h"

#include <array>

namespace kv {

/// The edges of a frame that follow the mouse. With all four the frame moves.
struct FrameEdges {
    bool Left = false;
    bool Top = false;
    bool Right = false;
    bool Bottom = false;

    bool operator==(const FrameEdges&) const = default;
};

constexpr FrameEdges AllEdges{true, true, true, true};

/// The print area in map pixels, while the user may move and resize it.
class AreaFrame {
public:
    AreaFrame() = default;
    AreaFrame(const TPrintArea& area, int mapRows, float zoom);

    const Rect& Bounds() const { return bounds_; }
    ScreenPoint Centre() const;

    /// Clockwise from the top-left corner. They lie inside the frame.
    std::array<Rect, 8> AreaHandles() const;

    /// What the handle at that point drags; no edge when there is none.
    FrameEdges HandleEdgesAt(ScreenPoint point) const;

    /// With no edge there is no drag.
    void BeginDrag(FrameEdges edges, ScreenPoint from);
    bool Dragging() const { return dragEdges_ != FrameEdges{}; }
    FrameEdges DragEdges() const { return dragEdges_; }

    /// False, and nothing changes, when the frame would become too small.
    bool DragTo(ScreenPoint point);

    /// The frame in cells, which may reach beyond the map. An edge that has not moved keeps its cell, and a frame
    /// that has only moved keeps its size.
    TPrintArea Area() const;

private:
    TPrintArea area_;
    Rect shown_; ///< Where `area_` lies.
    Rect bounds_;
    int mapRows_ = 0;
    double zoom_ = 1;
    FrameEdges dragEdges_;
    ScreenPoint dragStart_;
};

} // namespace kv
