#pragma once

#include "tools/demo/country.h"

namespace kv::demo {

/// Joins all settlements by the easiest ways, which keep to the valleys and cross the ranges at their passes.
std::vector<Course> BuildRoads(const Country& country);

} // namespace kv::demo
