#pragma once

#include "korvane/core/project/workspace.h"

#include <QImage>

class QPainter;

namespace kv {

/// A window of DisplayRaster in the colours of ViewMode: an indexed image of one pixel per cell, north up. Cells that
/// the raster does not have show as having no data. Null for an empty window; throws Error when memory is short.
QImage RasterToDib(const Environment& env, const Workspace& work, const TPrintArea& window);

/// Draws the part `exposed` of such an image, enlarged to `zoom` pixels per cell. Each pixel of the device takes the
/// colour of one cell, the same whichever part is drawn.
void DrawMapBitmap(QPainter& painter, const QImage& bitmap, double zoom, const QRect& exposed);

} // namespace kv
