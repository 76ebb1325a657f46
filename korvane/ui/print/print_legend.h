#pragma once

#include "korvane/ui/print/print_sheet.h"

class QPainter;

namespace kv {

/// Draws the legend when it goes on that page: whole on one page of the first column, below the frame when the sheet
/// is one row of pages with room there, else over the foot of the map on the lowest row that holds it. The painter's
/// origin is that of the sheet.
void PrintLegend(QPainter& painter, const PrintSheet& sheet, QPoint page);

} // namespace kv
