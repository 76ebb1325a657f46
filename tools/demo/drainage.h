#pragma once

#include "tools/demo/grid.h"

namespace kv::demo {

/// Where the rain goes. It leaves the map over the northern and the eastern edge.
struct Drainage {
    Grid<int> Downstream;     ///< The neighbour that takes a cell's water; the cell itself on those two edges.
    Grid<float> CatchmentKm2; ///< The area that drains through a cell.
    std::vector<int> Order;   ///< All cells, each after the one downstream of it.
};

/// Silts up every hollow of the land until it has an outflow, and follows the water.
Drainage Drain(Heights& heights);

} // namespace kv::demo
