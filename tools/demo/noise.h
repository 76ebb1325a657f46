#pragma once

#include "tools/demo/grid.h"

#include <cstdint>

namespace kv::demo {

/// A number from 0 to 1 that looks random and depends on nothing but the arguments.
inline double Scatter(int a, int b)
{
    std::uint32_t bits = static_cast<std::uint32_t>(a) * 0x9E3779B1U + static_cast<std::uint32_t>(b) * 0x85EBCA77U;
    bits = (bits ^ bits >> 16) * 0x7FEB352DU;
    bits = (bits ^ bits >> 15) * 0x846CA68BU;
    return (bits ^ bits >> 16) / 4294967296.0;
}

/// Smooth bumps between -1 and 1, about `sizeKm` apart. Each `pattern` number gives other ones.
inline double Bumps(Spot spot, double sizeKm, int pattern)
{
    // The lattice of bumps is turned, so that it does not show along the map's rows and columns.
    const double u = (0.8 * spot.x + 0.6 * spot.y) / sizeKm;
    const double v = (0.8 * spot.y - 0.6 * spot.x) / sizeKm;
    const int col = static_cast<int>(std::floor(u));
    const int row = static_cast<int>(std::floor(v));
    const double across = Ramp(u - col, 0, 1);
    const auto alongRow = [&](int r) {
        const int key = r + pattern * 4096;
        return Scatter(col, key) * (1 - across) + Scatter(col + 1, key) * across;
    };
    const double up = Ramp(v - row, 0, 1);
    return 2 * (alongRow(row) * (1 - up) + alongRow(row + 1) * up) - 1;
}

/// Bumps with smaller ones on them.
inline double RoughBumps(Spot spot, double sizeKm, int pattern)
{
    return 0.6 * Bumps(spot, sizeKm, pattern) + 0.27 * Bumps(spot, sizeKm / 2.3, pattern) +
           0.13 * Bumps(spot, sizeKm / 5.1, pattern);
}

} // namespace kv::demo
