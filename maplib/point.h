#pragma once

namespace kv {

/// A map position, and the altitude of the ground there in metres.
struct Point {
    float x = 0;
    float y = 0;
    float z = 0;
};

using LOCATION = Point;

} // namespace kv
