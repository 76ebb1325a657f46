#pragma once

#include "platform/export.h"

// The interface of a coordinate plug-in: eight functions with C linkage. Calls into one plug-in must not overlap.

/// In grid form: easting and northing in the grid's units. In geographic form: longitude and latitude in radians.
struct TCoords {
    float x;
    float y;
};

/// The size of the buffers that MakeText fills, the terminator included.
constexpr int CoordTextSize = 20;

extern "C" {

/// Moves `start` one `step` toward `dest`, in grid units.
KV_EXPORT void Orthodrome(TCoords* start, const TCoords* dest, float step);

/// Geographic to grid.
KV_EXPORT void ConvertTo(const TCoords* src, TCoords* dest);

/// Grid to geographic.
KV_EXPORT void ConvertFrom(const TCoords* src, TCoords* dest);

/// Writes the texts of a grid position: its longitude to `sx`, its latitude to `sy`.
KV_EXPORT void MakeText(const TCoords* data, char* sx, char* sy);

/// Reads texts in the form of MakeText into a grid position. Texts that cannot be read leave `data` unchanged.
KV_EXPORT void ExtractData(const char* sx, const char* sy, TCoords* data);

/// Copies the characters allowed in coordinate input into a buffer of `l` bytes. `vert` is not used.
KV_EXPORT void GetValidChars(char* s, int l, int vert);

/// 1 when the texts give a grid position within [min, max], else 0.
KV_EXPORT int ValidateInput(const char* sx, const char* sy, const TCoords* min, const TCoords* max);

/// Copies the grid's name, which may be empty, into a buffer of `l` bytes.
KV_EXPORT void GetSysName(char* s, int l);
}
