#pragma once

#include "tools/demo/grid.h"

namespace kv::demo {

/// Raises mountain ranges on both sides of a valley and lets running water carve them.
Heights MakeTerrain();

/// The rise per metre in the steepest direction.
double SlopeAt(const Heights& heights, int cell);

/// The highest cell within reach of a spot.
int SummitNear(const Heights& heights, Spot spot, double radiusKm);

} // namespace kv::demo
