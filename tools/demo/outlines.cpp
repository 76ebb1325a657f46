#include "tools/demo/outlines.h"

#include <map>

namespace kv::demo {

namespace {

constexpr double SpeckKm2 = 0.08;

/// The column and row of the cell whose south-western corner it is.
using Corner = std::pair<int, int>;

/// From each corner to the next one on the border, with the patch to the left.
using BorderSteps = std::multimap<Corner, Corner>;

BorderSteps FindBorderSteps(const Mask& mask)
{
    const auto isOutside = [&](int col, int row) { return !mask.Holds(col, row) || !mask.At(col, row); };
    BorderSteps steps;
    for (int cell = 0; cell < mask.CellCount(); ++cell) {
        if (!mask[cell])
            continue;
        const int col = mask.Col(cell);
        const int row = mask.Row(cell);
        if (isOutside(col, row - 1))
            steps.insert({{col, row}, {col + 1, row}});
        if (isOutside(col + 1, row))
            steps.insert({{col + 1, row}, {col + 1, row + 1}});
        if (isOutside(col, row + 1))
            steps.insert({{col + 1, row + 1}, {col, row + 1}});
        if (isOutside(col - 1, row))
            steps.insert({{col, row + 1}, {col, row}});
    }
    return steps;
}

Course TakeRing(BorderSteps& steps, double cellKm)
{
    Course ring;
    for (Corner corner = steps.begin()->first; steps.contains(corner);) {
        ring.push_back({corner.first * cellKm, corner.second * cellKm});
        const auto step = steps.lower_bound(corner);
        corner = step->second;
        steps.erase(step);
    }
    return ring;
}

/// Negative for the border of a hole.
double AreaKm2(const Course& ring)
{
    double twice = 0;
    Spot previous = ring.back();
    for (const Spot spot : ring) {
        twice += previous.x * spot.y - spot.x * previous.y;
        previous = spot;
    }
    return twice / 2;
}

} // namespace

Course Smoothed(Course course, int passes, std::size_t stride)
{
    for (int pass = 0; pass < passes; ++pass) {
        const Course rough = course;
        for (std::size_t i = 1; i + 1 < rough.size(); ++i)
            course[i] = Between(rough[i], Between(rough[i - 1], rough[i + 1], 0.5), 0.5);
    }
    Course kept;
    for (std::size_t i = 0; i < course.size(); ++i) {
        if (i % stride == 0 || i + 1 == course.size())
            kept.push_back(course[i]);
    }
    return kept;
}

std::vector<Course> Outlines(const Mask& mask)
{
    std::vector<Course> outlines;
    for (BorderSteps steps = FindBorderSteps(mask); !steps.empty();) {
        if (const Course ring = TakeRing(steps, mask.CellKm()); AreaKm2(ring) > SpeckKm2)
            outlines.push_back(Smoothed(ring, 2, 2));
    }
    return outlines;
}

} // namespace kv::demo
