#pragma once

#include "tools/demo/grid.h"

namespace kv::demo {

/// Takes the corners out of a line, the more the more `passes`, and keeps every `stride`-th point. Its ends stay.
Course Smoothed(Course course, int passes, std::size_t stride);

/// The outer border of every patch of the mask that is more than a speck.
std::vector<Course> Outlines(const Mask& mask);

} // namespace kv::demo
