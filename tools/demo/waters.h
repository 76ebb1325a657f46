#pragma once

#include "tools/demo/drainage.h"

namespace kv::demo {

/// A brook becomes a stream, and a stream a river, where it drains this many square kilometres.
constexpr float StreamKm2 = 10;
constexpr float RiverKm2 = 170;

/// The cell of the largest watercourse within reach of a spot.
int WatercourseNear(const Drainage& drainage, Spot spot, double radiusKm);

/// Dams some valleys, levels the land under the water and returns where that is.
Mask FloodLakes(Heights& heights, const Drainage& drainage);

/// The stretches of all watercourses that drain from `minKm2` up to `maxKm2`, each in the direction of its flow.
std::vector<Course> Watercourses(const Drainage& drainage, float minKm2, float maxKm2);

} // namespace kv::demo
