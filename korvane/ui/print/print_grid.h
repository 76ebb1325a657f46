#pragma once

#include "korvane/ui/print/print_sheet.h"

class QPainter;

namespace kv {

/// How far the inner frame line lies from the outer one, in frame bands.
constexpr double InnerFrameInset = 0.25;

/// Draws the metric grid and the map's border and, when positions can be converted, the coordinates of the corners and
/// the minutes along the frame. The painter's origin is that of the sheet.
void PrintGrid(QPainter& painter, const PrintSheet& sheet);

} // namespace kv
