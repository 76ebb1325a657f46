#pragma once

#include "korvane/ui/print/print_sheet.h"

class QPainter;

namespace kv {

/// Draws the legend below the frame when the page has room there, and otherwise over the foot of the map. The painter's
/// origin is that of the sheet. Draws nothing when the legend lies outside `shown`.
void PrintLegend(QPainter& painter, const PrintSheet& sheet, const QRectF& shown);

} // namespace kv
