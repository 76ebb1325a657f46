#pragma once

#include "korvane/core/project/workspace.h"
#include "korvane/ui/map_view/area_frame.h"

#include <QRect>

class QPainter;

// What the map view draws over the map's bitmap. The painter counts in map pixels and is left as it was.
namespace kv {

/// The size of the whole map at the current zoom; empty without a grid.
QSize MapSizeInPixels(const Context& context);

/// The visible layers, the grid, the stations and the user objects, as far as they reach into `exposed`. Nothing while
/// ViewMode is None.
void PaintMap(QPainter& painter, const Context& context, const QRect& exposed);

void DrawAreaFrame(QPainter& painter, const AreaFrame& frame);

/// The line along which a terrain profile is about to be taken.
void DrawProfileLine(QPainter& painter, ScreenPoint from, ScreenPoint to);

} // namespace kv
