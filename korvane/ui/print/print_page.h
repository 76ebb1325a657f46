#pragma once

#include "korvane/ui/print/print_sheet.h"

class QPainter;

namespace kv {

/// Draws the page in column `page.x()` and row `page.y()`. The painter counts in the pixels of the sheet's Params, from
/// the corner of the paper.
void PrintPage(QPainter& painter, const PrintSheet& sheet, QPoint page);

} // namespace kv
