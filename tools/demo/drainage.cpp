#include "tools/demo/drainage.h"

#include "tools/demo/cell_queue.h"
#include "tools/demo/noise.h"

namespace kv::demo {

namespace {

constexpr double SiltFallMetres = 0.05;

bool IsOutlet(const Lattice& lattice, int cell)
{
    return lattice.Col(cell) == lattice.Side() - 1 || lattice.Row(cell) == lattice.Side() - 1;
}

/// The priority flood of Barnes, Lehman and Mulla (2014). Returns the cells from the lowest to the highest.
std::vector<int> FillHollows(Heights& heights)
{
    Mask reached(heights.Side());
    CellQueue shore;
    for (int cell = 0; cell < heights.CellCount(); ++cell) {
        if (IsOutlet(heights, cell)) {
            reached[cell] = 1;
            shore.Push(heights[cell], cell);
        }
    }

    std::vector<int> order;
    while (!shore.Empty()) {
        const int cell = shore.Pop();
        order.push_back(cell);
        heights.ForNeighbours(cell, [&](int neighbour, double /*distanceKm*/) {
            if (reached[neighbour])
                return;
            reached[neighbour] = 1;
            const auto silted = static_cast<float>(heights[cell] + SiltFallMetres * (0.1 + Scatter(neighbour, 0)));
            heights[neighbour] = std::max(heights[neighbour], silted);
            shore.Push(heights[neighbour], neighbour);
        });
    }
    return order;
}

/// Chance has a say, or all streams would run in the eight directions of the lattice.
int SteepNeighbour(const Heights& heights, int cell)
{
    int best = cell;
    double bestFall = 0;
    heights.ForNeighbours(cell, [&](int neighbour, double distanceKm) {
        const double fall = (heights[cell] - heights[neighbour]) / distanceKm * (0.6 + Scatter(cell, neighbour));
        if (fall > bestFall) {
            best = neighbour;
            bestFall = fall;
        }
    });
    return best;
}

} // namespace

Drainage Drain(Heights& heights)
{
    const auto cellKm2 = static_cast<float>(heights.CellKm() * heights.CellKm());
    Drainage drainage{Grid<int>(heights.Side()), Grid<float>(heights.Side(), cellKm2), FillHollows(heights)};
    for (int cell = 0; cell < heights.CellCount(); ++cell)
        drainage.Downstream[cell] = IsOutlet(heights, cell) ? cell : SteepNeighbour(heights, cell);

    for (auto cell = drainage.Order.rbegin(); cell != drainage.Order.rend(); ++cell) {
        if (const int next = drainage.Downstream[*cell]; next != *cell)
            drainage.CatchmentKm2[next] += drainage.CatchmentKm2[*cell];
    }
    return drainage;
}

} // namespace kv::demo
