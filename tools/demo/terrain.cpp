#include "tools/demo/terrain.h"

#include "tools/demo/drainage.h"
#include "tools/demo/noise.h"

namespace kv::demo {

namespace {

constexpr float LowlandMetres = 190;
constexpr float SummitMetres = 1214;

/// Steepness is the fall in metres per kilometre of a stream that drains one square kilometre.
constexpr double LowlandSteepness = 14;

struct Range {
    Spot From;
    Spot To;
    double HalfWidthKm;
    double Steepness;
};

constexpr std::array Ranges{
    Range{{-5, 14}, {34, 22}, 19, 105}, Range{{47, 31}, {66, 27}, 14, 135}, Range{{78, 18}, {92, 30}, 13, 95},
    Range{{36, 0}, {80, 4}, 17, 105},   Range{{4, 66}, {28, 69}, 14, 125},  Range{{46, 66}, {64, 70}, 12, 100},
    Range{{78, 64}, {86, 72}, 10, 70},  Range{{14, 38}, {32, 39}, 8, 70},   Range{{68, 42}, {82, 41}, 7, 65},
    Range{{8, 86}, {44, 85}, 10, 40},   Range{{-4, 20}, {-4, 80}, 11, 45},  Range{{44, 41}, {52, 42}, 6, 55},
};

/// The main river's valley, from west to east.
constexpr std::array MainValley{Spot{0, 47},  Spot{12, 50}, Spot{26, 53}, Spot{38, 48}, Spot{50, 49},
                                Spot{62, 55}, Spot{74, 52}, Spot{88, 51}, Spot{101, 56}};

/// The large valleys form on a coarse lattice, and each finer one adds smaller valleys to their sides.
struct Stage {
    int Side;
    int Steps;
};
constexpr std::array Stages{Stage{125, 40}, Stage{250, 12}, Stage{500, 4}, Stage{MapSideCells, 1}};

constexpr double ErosionPerStep = 0.35;

/// Near a crest soil creeps rather than washes away, so slopes grow no steeper than at this catchment.
constexpr double HillsideKm2 = 0.12;

double DistanceToSegmentKm(Spot spot, Spot from, Spot to)
{
    const double along = (spot.x - from.x) * (to.x - from.x) + (spot.y - from.y) * (to.y - from.y);
    const double lengthKm = DistanceKm(from, to);
    return DistanceKm(spot, Between(from, to, std::clamp(along / (lengthKm * lengthKm), 0.0, 1.0)));
}

/// Bends the straight lines of the tables.
Spot Warped(Spot spot)
{
    return {spot.x + 5 * RoughBumps(spot, 13, 1), spot.y + 5 * RoughBumps(spot, 13, 2)};
}

double DistanceToValleyKm(Spot spot)
{
    double nearestKm = MapSideKm;
    for (std::size_t i = 1; i < MainValley.size(); ++i)
        nearestKm = std::min(nearestKm, DistanceToSegmentKm(Warped(spot), MainValley[i - 1], MainValley[i]));
    return nearestKm;
}

double SteepnessAt(Spot spot)
{
    double steepness = 32 * Ramp(spot.y, 98, 70) * Ramp(spot.x, 102, 88) * Ramp(DistanceToValleyKm(spot), 0.5, 5);
    for (const Range& range : Ranges)
        steepness +=
            range.Steepness * Ramp(DistanceToSegmentKm(Warped(spot), range.From, range.To), range.HalfWidthKm, 0);
    return (LowlandSteepness + steepness) * (1 + 0.55 * RoughBumps(spot, 7, 3));
}

/// Interpolates onto a lattice with twice as many cells a side.
Grid<float> Refined(const Grid<float>& coarse)
{
    Grid<float> fine(2 * coarse.Side());
    for (int cell = 0; cell < fine.CellCount(); ++cell) {
        const int col = fine.Col(cell) / 2;
        const int row = fine.Row(cell) / 2;
        const int nextCol = fine.Col(cell) % 2 == 0 ? col - 1 : col + 1;
        const int nextRow = fine.Row(cell) % 2 == 0 ? row - 1 : row + 1;
        fine[cell] = (9 * coarse.At(col, row) + 3 * coarse.At(nextCol, row) + 3 * coarse.At(col, nextRow) +
                      coarse.At(nextCol, nextRow)) /
                     16;
    }
    return fine;
}

void Roughen(Heights& heights, const Grid<float>& steepness)
{
    const double sizeKm = 3 * heights.CellKm();
    for (int cell = 0; cell < heights.CellCount(); ++cell)
        heights[cell] +=
            static_cast<float>(0.3 * sizeKm * steepness[cell] * Bumps(heights.Centre(cell), sizeKm, heights.Side()));
}

/// One implicit step of the stream-power law with uplift (Braun and Willett, 2013).
void Erode(Heights& heights, const Grid<float>& steepness)
{
    const Drainage drainage = Drain(heights);
    for (const int cell : drainage.Order) {
        const int next = drainage.Downstream[cell];
        if (next == cell)
            continue;
        const double runKm = DistanceKm(heights.Centre(cell), heights.Centre(next));
        const double power = ErosionPerStep * std::sqrt(drainage.CatchmentKm2[cell] + HillsideKm2) / runKm;
        const double lifted = heights[cell] + ErosionPerStep * steepness[cell];
        heights[cell] = static_cast<float>((lifted + power * heights[next]) / (1 + power));
    }
}

Heights Weathered(const Heights& heights)
{
    Heights result(heights.Side());
    for (int row = 0; row < heights.Side(); ++row) {
        for (int col = 0; col < heights.Side(); ++col) {
            const float around = heights.At(col - 1, row) + heights.At(col + 1, row) + heights.At(col, row - 1) +
                                 heights.At(col, row + 1);
            result[heights.Cell(col, row)] = (4 * heights.At(col, row) + around) / 8;
        }
    }
    return result;
}

/// Old mountains have steep flanks and broad tops: the lower slopes are stretched at the cost of the upper ones.
void RoundSummits(Heights& heights)
{
    constexpr double Stretch = 2;
    const auto [lowest, highest] = std::ranges::minmax(heights.Values());
    for (int cell = 0; cell < heights.CellCount(); ++cell) {
        const double share = (heights[cell] - lowest) / (highest - lowest);
        const double rounded = Stretch * share / (1 + (Stretch - 1) * share);
        heights[cell] = static_cast<float>(LowlandMetres + (SummitMetres - LowlandMetres) * rounded);
    }
}

} // namespace

Heights MakeTerrain()
{
    Grid<float> steepness(Stages.front().Side);
    Heights heights(steepness.Side());
    for (int cell = 0; cell < heights.CellCount(); ++cell) {
        const Spot spot = heights.Centre(cell);
        steepness[cell] = static_cast<float>(SteepnessAt(spot));
        const double valleySide = 50 * Ramp(DistanceToValleyKm(spot), 0, 8) * Ramp(spot.y, 100, 70);
        heights[cell] = static_cast<float>(LowlandMetres + valleySide + 3 * steepness[cell]);
    }

    for (const Stage& stage : Stages) {
        if (stage.Side > heights.Side()) {
            heights = Refined(heights);
            steepness = Refined(steepness);
        }
        Roughen(heights, steepness);
        for (int step = 0; step < stage.Steps; ++step)
            Erode(heights, steepness);
    }
    heights = Weathered(heights);
    RoundSummits(heights);
    return heights;
}

double SlopeAt(const Heights& heights, int cell)
{
    const int col = heights.Col(cell);
    const int row = heights.Row(cell);
    const double east = heights.At(col + 1, row) - heights.At(col - 1, row);
    const double north = heights.At(col, row + 1) - heights.At(col, row - 1);
    return std::sqrt(east * east + north * north) / (2000 * heights.CellKm());
}

int SummitNear(const Heights& heights, Spot spot, double radiusKm)
{
    return std::ranges::max(heights.CellsWithin(spot, radiusKm), {}, [&](int cell) { return heights[cell]; });
}

} // namespace kv::demo
