#pragma once

#include "korvane/core/maps/map_layer.h"

#include <QBrush>
#include <QFont>
#include <QPen>
#include <QPolygon>

#include <optional>
#include <span>

class QPainter;

// How the styles of map layers look, on the screen and on paper. Lengths are in the painter's pixels.
namespace kv {

/// The resolution of Qt's device-independent pixels, whatever the screen.
constexpr int ScreenDpi = 96;

// The values of TMapLayer::Shape.
constexpr int ShapeDotIfSmall = -1; ///< A circle for the objects whose size is below SmallObjectSize.
constexpr int ShapeSquare = 1;
constexpr int ShapeCircle = 2;
constexpr int ShapeTextBox = 3;
constexpr int SmallObjectSize = 6;

QColor ToQColor(FileColour colour);
QPolygon ToQPolygon(std::span<const ScreenPoint> points);

/// `lineStyle` is that of TMapLayer; an unknown one is solid.
QPen LayerPen(FileColour colour, int lineStyle, double width);

/// The pen at another width, with its dashes where they were.
QPen WithWidth(QPen pen, double width);

/// `fill` is that of TMapLayer; an unknown one is solid. The patterns repeat after 8 dots of `dotSize` pixels, start at
/// the painter's brush origin, and let the map show between their dots.
QBrush LayerBrush(FileColour colour, int fill, double dotSize = 1);

/// The plain font of the map's texts, of that many points at `dpi` pixels per inch.
QFont MapFont(int points, double dpi);

/// The same with the layer's face and style.
QFont LayerFont(const TMapLayer& layer, int points, double dpi);

/// The point of a text that is placed.
enum class TextAnchor { BaselineLeft, BaselineCentre, BaselineRight, TopLeft, Centre };

struct LabelPlace {
    QPointF Position;
    TextAnchor Anchor = TextAnchor::BaselineLeft;
    int Rotation = 0; ///< Tenths of a degree anticlockwise, about Position.
};

/// Where the name of an object at `point` stands, clear of its symbol. Nothing for an unknown alignment.
std::optional<LabelPlace> PlaceLabel(const UserObject& object, ScreenPoint point, int textSize, int symbolRadius);

/// Writes in the painter's font, and leaves its pen and brush as they are.
void DrawLabel(QPainter& painter, const QString& text, const LabelPlace& place, const QColor& colour,
               const QBrush& background = {});

/// A circle with an upright cross through its centre, in the painter's pen and brush.
void DrawCrossedCircle(QPainter& painter, QPointF centre, double radius, double arm);

} // namespace kv
