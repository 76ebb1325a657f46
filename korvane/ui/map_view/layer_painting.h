#pragma once

#include "korvane/core/project/workspace.h"

#include <QRect>

class QPainter;

// The vector objects of the map view. The painter counts in map pixels at the current zoom, and what cannot reach
// `exposed` is skipped. Its pen, brush and font are changed.
namespace kv {

/// A layer of polygons, polylines or points; any other draws nothing.
void DrawLayer(QPainter& painter, const Context& context, const TMapLayer& layer, const QRect& exposed);

void DrawUserObjects(QPainter& painter, const Context& context, const QRect& exposed);

/// The width of the lines of the stations' and user objects' symbols.
int SymbolLineWidth(double zoom);

/// Where a line of that width must run through a pixel to cover whole pixels.
QPointF LineCentre(ScreenPoint pixel, double lineWidth);

} // namespace kv
