#pragma once

#include "korvane/core/results/path_profile.h"

#include <QSizeF>

class QPainter;

namespace kv {

struct ProfileExtras {
    bool Fresnel = false; ///< The line of sight and its first Fresnel zone.
    bool Values = false;
};

/// Draws the terrain over the bulge of the earth, without axis labels, into the rectangle of that size at the origin.
void DrawProfile(QPainter& painter, QSizeF size, const PathProfile& profile, ProfileExtras extras);

} // namespace kv
