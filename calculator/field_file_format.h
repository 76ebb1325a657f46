#pragma once

#include <cstdint>

namespace kv {

/// The start of a result file (.kvo). One signed byte per cell of the window follows, row after row from the south:
/// the model's result for a transmitter of 10 W e.i.r.p., or NoValue.
struct FieldFileHeader {
    char name[128];  ///< Of the base station.
    std::int32_t x0; ///< The window, in cells of the map.
    std::int32_t y0;
    std::int32_t cols;
    std::int32_t rows;
    float x; ///< The transmitter, in map coordinates.
    float y;
    float hb; ///< The antenna heights of transmitter and receiver in metres.
    float hm;
    std::int32_t method; ///< The Id of the method in kvprop.par.
    std::int32_t prob;   ///< The time percentage.
};
static_assert(sizeof(FieldFileHeader) == 168);

} // namespace kv
