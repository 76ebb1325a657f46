#include "tools/demo/waters.h"

#include "tools/demo/outlines.h"

namespace kv::demo {

namespace {

struct Dam {
    Spot Site;
    float HeightMetres;
};

constexpr std::array Dams{Dam{{37, 41.5}, 75}, Dam{{60, 41.5}, 70}, Dam{{19.5, 57}, 60}, Dam{{70, 16}, 75},
                          Dam{{32, 87.5}, 42}};

/// A tributary of fewer cells would be a mere tick on the map.
constexpr std::size_t ShortestCourse = 12;

void Flood(const Dam& dam, Heights& heights, const Drainage& drainage, Mask& lakes)
{
    const int outflow = WatercourseNear(drainage, dam.Site, 0.8);
    const float level = heights[outflow] + dam.HeightMetres;
    for (std::vector<int> pending{outflow}; !pending.empty();) {
        const int cell = pending.back();
        pending.pop_back();
        lakes[cell] = 1;
        heights[cell] = level;
        heights.ForNeighbours(cell, [&](int neighbour, double /*distanceKm*/) {
            if (drainage.Downstream[neighbour] == cell && heights[neighbour] < level)
                pending.push_back(neighbour);
        });
    }
}

/// Whether no single inflow is as large as `minKm2`.
bool IsHead(const Drainage& drainage, int cell, float minKm2)
{
    bool head = true;
    drainage.Downstream.ForNeighbours(cell, [&](int neighbour, double /*distanceKm*/) {
        if (drainage.Downstream[neighbour] == cell && drainage.CatchmentKm2[neighbour] >= minKm2)
            head = false;
    });
    return head;
}

} // namespace

int WatercourseNear(const Drainage& drainage, Spot spot, double radiusKm)
{
    const Grid<float>& catchment = drainage.CatchmentKm2;
    return std::ranges::max(catchment.CellsWithin(spot, radiusKm), {}, [&](int cell) { return catchment[cell]; });
}

Mask FloodLakes(Heights& heights, const Drainage& drainage)
{
    Mask lakes(heights.Side());
    for (const Dam& dam : Dams)
        Flood(dam, heights, drainage, lakes);
    return lakes;
}

std::vector<Course> Watercourses(const Drainage& drainage, float minKm2, float maxKm2)
{
    const Grid<float>& catchment = drainage.CatchmentKm2;
    Mask drawn(catchment.Side());
    std::vector<Course> courses;
    for (auto head = drainage.Order.rbegin(); head != drainage.Order.rend(); ++head) {
        if (catchment[*head] < minKm2 || catchment[*head] >= maxKm2 || !IsHead(drainage, *head, minKm2))
            continue;
        Course course{catchment.Centre(*head)};
        for (int cell = *head; !drawn[cell] && catchment[cell] < maxKm2; cell = drainage.Downstream[cell]) {
            drawn[cell] = 1;
            course.push_back(catchment.Centre(drainage.Downstream[cell]));
        }
        if (course.size() >= ShortestCourse)
            courses.push_back(Smoothed(course, 3, 2));
    }
    return courses;
}

} // namespace kv::demo
