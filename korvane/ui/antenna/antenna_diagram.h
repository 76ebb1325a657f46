#pragma once

#include "korvane/core/antenna/antenna.h"

#include <QSize>

class QPainter;

namespace kv {

enum class PatternView { Horizontal, MastArray, Vertical };

/// Draws a polar diagram of the relative field strength into the rectangle of that size at the origin. Angles run
/// anticlockwise from the right. Without an antenna there are only the rings and spokes.
void DrawPattern(QPainter& painter, QSize size, const TAntenna* antenna, PatternView view);

} // namespace kv
