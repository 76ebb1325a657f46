#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

// The demo must come out the same from every build, for users' results and the tests rest on it. So its landscape is
// made with the four operations and the square root alone, which every machine rounds alike.
namespace kv::demo {

constexpr int MapSideKm = 100;
constexpr int MapSideCells = 1000;

/// Kilometres east and north of the map's south-western corner.
struct Spot {
    double x = 0;
    double y = 0;
};

using Course = std::vector<Spot>;

inline double DistanceKm(Spot a, Spot b)
{
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}

inline Spot Between(Spot a, Spot b, double share)
{
    return {a.x + (b.x - a.x) * share, a.y + (b.y - a.y) * share};
}

/// Rises smoothly from 0 at `from` to 1 at `to`, which may be the smaller.
inline double Ramp(double value, double from, double to)
{
    const double t = std::clamp((value - from) / (to - from), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

/// The square cells that cover the map, numbered row after row from the southern edge.
class Lattice {
public:
    explicit Lattice(int side) : side_(side) {}

    int Side() const { return side_; }
    int CellCount() const { return side_ * side_; }
    double CellKm() const { return static_cast<double>(MapSideKm) / side_; }

    int Col(int cell) const { return cell % side_; }
    int Row(int cell) const { return cell / side_; }
    bool Holds(int col, int row) const { return col >= 0 && col < side_ && row >= 0 && row < side_; }

    /// Beyond the edge these two give the nearest cell.
    int Cell(int col, int row) const { return std::clamp(row, 0, side_ - 1) * side_ + std::clamp(col, 0, side_ - 1); }
    int CellAt(Spot spot) const
    {
        return Cell(static_cast<int>(spot.x / CellKm()), static_cast<int>(spot.y / CellKm()));
    }

    Spot Centre(int cell) const { return {(Col(cell) + 0.5) * CellKm(), (Row(cell) + 0.5) * CellKm()}; }

    /// Calls `visit(neighbour, distanceKm)` for the up to eight cells around.
    template <class Visit>
    void ForNeighbours(int cell, Visit visit) const
    {
        const int col = Col(cell);
        const int row = Row(cell);
        const double straightKm = CellKm();
        const double diagonalKm = straightKm * std::sqrt(2.0);
        for (int r = std::max(row - 1, 0); r <= std::min(row + 1, side_ - 1); ++r) {
            for (int c = std::max(col - 1, 0); c <= std::min(col + 1, side_ - 1); ++c) {
                if (c != col || r != row)
                    visit(r * side_ + c, c != col && r != row ? diagonalKm : straightKm);
            }
        }
    }

    std::vector<int> CellsWithin(Spot centre, double radiusKm) const
    {
        const int first = CellAt({centre.x - radiusKm, centre.y - radiusKm});
        const int last = CellAt({centre.x + radiusKm, centre.y + radiusKm});
        std::vector<int> cells;
        for (int row = Row(first); row <= Row(last); ++row) {
            for (int col = Col(first); col <= Col(last); ++col) {
                if (DistanceKm(Centre(Cell(col, row)), centre) <= radiusKm)
                    cells.push_back(Cell(col, row));
            }
        }
        return cells;
    }

private:
    int side_;
};

/// A value for each cell.
template <class T>
class Grid : public Lattice {
public:
    explicit Grid(int side, T value = {}) : Lattice(side), values_(CellCount(), value) {}

    T& operator[](int cell) { return values_[cell]; }
    const T& operator[](int cell) const { return values_[cell]; }
    const T& At(int col, int row) const { return values_[Cell(col, row)]; }
    const std::vector<T>& Values() const { return values_; }

private:
    std::vector<T> values_;
};

/// Metres above the sea.
using Heights = Grid<float>;

/// The cells that something covers are not 0.
using Mask = Grid<char>;

} // namespace kv::demo
