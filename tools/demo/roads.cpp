#include "tools/demo/roads.h"

#include "tools/demo/cell_queue.h"
#include "tools/demo/outlines.h"
#include "tools/demo/waters.h"

#include <limits>

namespace kv::demo {

namespace {

/// Where roads leave the map.
constexpr std::array<Spot, 7> Exits{{{0, 49}, {100, 59}, {57, 100}, {23, 0}, {100, 88}, {0, 91}, {100, 9}}};

constexpr int PlanningSide = MapSideCells / 4;

// Costs are multiples of that of a level road.
constexpr double ClimbCost = 450; ///< Times the square of the gradient.
constexpr float BridgeCost = 4;
constexpr float LakeCost = 1000;
constexpr double ExistingRoadShare = 0.6;

class RoadBuilder {
public:
    explicit RoadBuilder(const Country& country)
    {
        for (int fine = 0; fine < country.Ground.CellCount(); ++fine) {
            const int cell = ground_.CellAt(country.Ground.Centre(fine));
            ground_[cell] = std::min(ground_[cell], country.Ground[fine]);
            if (country.Lakes[fine])
                waterCost_[cell] = LakeCost;
            else if (country.Waters.CatchmentKm2[fine] >= RiverKm2)
                waterCost_[cell] = std::max(waterCost_[cell], BridgeCost);
        }
    }

    void Join(Spot from, Spot to)
    {
        const int goal = ground_.CellAt(to);
        Pave(Search(ground_.CellAt(from), [goal](int cell) { return cell == goal; }));
    }

    void JoinToNetwork(Spot from)
    {
        Pave(Search(ground_.CellAt(from), [this](int cell) { return paved_[cell] != 0; }));
    }

    const std::vector<Course>& Roads() const { return roads_; }

private:
    double StepCost(int from, int to, double distanceKm) const
    {
        const double gradient = (ground_[to] - ground_[from]) / (1000 * distanceKm);
        const double cost = distanceKm * (1 + ClimbCost * gradient * gradient + waterCost_[to]);
        return paved_[to] ? ExistingRoadShare * cost : cost;
    }

    /// The cells of the cheapest way, from the goal back to the start.
    std::vector<int> Search(int start, const std::function<bool(int)>& isGoal) const
    {
        Grid<float> costs(PlanningSide, std::numeric_limits<float>::max());
        Grid<int> cameFrom(PlanningSide);
        CellQueue frontier;
        costs[start] = 0;
        int cell = start;
        for (; !isGoal(cell); cell = frontier.Pop()) {
            ground_.ForNeighbours(cell, [&](int neighbour, double distanceKm) {
                const auto cost = static_cast<float>(costs[cell] + StepCost(cell, neighbour, distanceKm));
                if (cost < costs[neighbour]) {
                    costs[neighbour] = cost;
                    cameFrom[neighbour] = cell;
                    frontier.Push(cost, neighbour);
                }
            });
        }
        std::vector<int> way{cell};
        while (way.back() != start)
            way.push_back(cameFrom[way.back()]);
        return way;
    }

    /// Adds the stretches of the way that are not yet road.
    void Pave(const std::vector<int>& way)
    {
        Course stretch;
        for (const int cell : way) {
            stretch.push_back(ground_.Centre(cell));
            if (paved_[cell] || cell == way.back()) {
                if (stretch.size() > 2)
                    roads_.push_back(Smoothed(stretch, 3, 1));
                stretch = {ground_.Centre(cell)};
            }
            paved_[cell] = 1;
        }
    }

    Heights ground_{PlanningSide, std::numeric_limits<float>::max()};
    Grid<float> waterCost_{PlanningSide};
    Mask paved_{PlanningSide};
    std::vector<Course> roads_;
};

/// Whether no third town lies in the circle that has the two at its opposite ends.
bool AreNeighbours(Spot a, Spot b, const std::vector<Spot>& towns)
{
    return std::ranges::none_of(
        towns, [&](Spot third) { return (a.x - third.x) * (b.x - third.x) + (a.y - third.y) * (b.y - third.y) < 0; });
}

} // namespace

std::vector<Course> BuildRoads(const Country& country)
{
    std::vector<Spot> towns;
    for (const Settlement& settlement : country.Settlements) {
        if (settlement.IsTown())
            towns.push_back(settlement.Centre);
    }

    RoadBuilder builder(country);
    for (std::size_t i = 0; i < towns.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (AreNeighbours(towns[i], towns[j], towns))
                builder.Join(towns[i], towns[j]);
        }
    }
    for (const Settlement& settlement : country.Settlements)
        builder.JoinToNetwork(settlement.Centre);
    for (const Spot exit : Exits)
        builder.JoinToNetwork(exit);
    return builder.Roads();
}

} // namespace kv::demo
