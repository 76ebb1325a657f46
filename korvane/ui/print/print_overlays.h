#pragma once

#include "korvane/ui/print/print_sheet.h"

class QPainter;

// The vector content of a printed map. The painter's origin is the map's top-left corner, and what lies far outside
// `shown` is left out.
namespace kv {

// The arms of the crosses, in radii of their circles.
constexpr double StationArm = 0.2;
constexpr double UserObjectArm = 1.5;

void PrintLayers(QPainter& painter, const PrintSheet& sheet, const QRectF& shown);
void PrintStations(QPainter& painter, const PrintSheet& sheet);
void PrintUserObjects(QPainter& painter, const PrintSheet& sheet, const QRectF& shown);

} // namespace kv
