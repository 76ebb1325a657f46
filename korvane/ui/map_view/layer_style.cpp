#include "korvane/ui/map_view/layer_style.h"

#include "platform/numeric.h"
#include "widgets/qt_text.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>

namespace kv {
namespace {

constexpr int NoLine = 5;
constexpr int NoFill = 1;
constexpr int FirstHatch = 2;
constexpr int BoldBit = 1;
constexpr int ItalicBit = 2;
constexpr double PointsPerInch = 72;

// Font engines fail on sizes that only a damaged file can ask for.
constexpr double LargestFontPixels = 8000;

/// One byte for each row, one bit for each dot.
using Pattern = std::array<std::uint8_t, 8>;

constexpr Pattern Dots{0x11, 0x00, 0x44, 0x00, 0x11, 0x00, 0x44, 0x00};
constexpr std::array<Pattern, 6> Hatches{{
    {0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00}, // horizontal
    {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10}, // vertical
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80}, // falling to the right
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01}, // rising to the right
    {0x10, 0x10, 0x10, 0xFF, 0x10, 0x10, 0x10, 0x10}, // cross
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81}, // diagonal cross
}};

/// In line widths; empty for a solid line.
QList<qreal> DashesOf(int lineStyle)
{
    switch (lineStyle) {
    case 1:
        return {9, 4};
    case 2:
        return {2, 3};
    case 3:
        return {9, 3, 2, 3};
    case 4:
        return {9, 3, 2, 3, 2, 3};
    default:
        return {};
    }
}

// Qt's own hatches keep the size of the device's pixels, which is invisible on paper.
QBrush PatternBrush(const Pattern& pattern, const QColor& colour, double dotSize)
{
    constexpr int Side = std::tuple_size_v<Pattern>;
    QImage tile(Side, Side, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x)
            tile.setPixel(x, y, (pattern[y] >> x & 1) != 0 ? colour.rgb() : 0);
    }
    QBrush brush(tile);
    brush.setTransform(QTransform::fromScale(dotSize, dotSize));
    return brush;
}

/// The start of the baseline, seen from the anchor. `width` measures the text, which only the anchors that are not on
/// its left need.
QPointF BaselineStart(TextAnchor anchor, const std::function<double()>& width, const QFontMetricsF& metrics)
{
    switch (anchor) {
    case TextAnchor::BaselineCentre:
        return {-width() / 2, 0};
    case TextAnchor::BaselineRight:
        return {-width(), 0};
    case TextAnchor::TopLeft:
        return {0, metrics.ascent()};
    case TextAnchor::Centre:
        return {-width() / 2, metrics.ascent() - metrics.height() / 2};
    case TextAnchor::BaselineLeft:
        break;
    }
    return {};
}

} // namespace

QColor ToQColor(FileColour colour)
{
    return QColor::fromRgb(SwapRedBlue(colour));
}

QPolygon ToQPolygon(std::span<const ScreenPoint> points)
{
    QPolygon polygon(std::ssize(points));
    std::ranges::transform(points, polygon.data(), [](ScreenPoint point) { return QPoint(point.x, point.y); });
    return polygon;
}

QPen LayerPen(FileColour colour, int lineStyle, double width)
{
    QPen pen(ToQColor(colour), width, lineStyle == NoLine ? Qt::NoPen : Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    if (const QList<qreal> dashes = DashesOf(lineStyle); !dashes.empty()) {
        pen.setDashPattern(dashes);
        pen.setCapStyle(Qt::FlatCap);
    }
    return pen;
}

QPen WithWidth(QPen pen, double width)
{
    if (pen.style() == Qt::CustomDashLine) {
        QList<qreal> dashes = pen.dashPattern();
        for (qreal& length : dashes)
            length *= pen.widthF() / width;
        pen.setDashPattern(dashes);
    }
    pen.setWidthF(width);
    return pen;
}

QBrush LayerBrush(FileColour colour, int fill, double dotSize)
{
    if (fill < 0)
        return PatternBrush(Dots, ToQColor(colour), dotSize);
    if (fill == NoFill)
        return Qt::NoBrush;
    if (fill >= FirstHatch && fill < FirstHatch + std::ssize(Hatches))
        return PatternBrush(Hatches[fill - FirstHatch], ToQColor(colour), dotSize);
    return ToQColor(colour);
}

QFont MapFont(int points, double dpi)
{
    QFont font("Arial");
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(qRound(std::clamp(points * dpi / PointsPerInch, 1.0, LargestFontPixels)));
    return font;
}

QFont LayerFont(const TMapLayer& layer, int points, double dpi)
{
    QFont font = MapFont(points, dpi);
    if (!layer.FontName.empty())
        font.setFamilies({ToQString(layer.FontName)});
    font.setBold((layer.FontStyle & BoldBit) != 0);
    font.setItalic((layer.FontStyle & ItalicBit) != 0);
    return font;
}

std::optional<LabelPlace> PlaceLabel(const UserObject& object, ScreenPoint point, int textSize, int symbolRadius)
{
    // A rotated name follows a line such as a river, so its baseline moves aside by half the text size.
    QPointF aside;
    if (object.Rotation != 0) {
        const double angle = object.Rotation / 10.0 * RadiansPerDegree;
        aside = QPoint(TruncToInt(std::sin(angle) * textSize / 2), TruncToInt(std::cos(angle) * textSize / 2));
    }
    const auto place = [&](QPointF offset, TextAnchor anchor) {
        const QPointF position(std::floor(point.x + offset.x()), std::floor(point.y + offset.y()));
        return LabelPlace{position, anchor, object.Rotation};
    };
    const double gap = 1.5 * symbolRadius;
    switch (object.Alignment) {
    case -1:
        return place(-aside, TextAnchor::BaselineCentre);
    case 0:
        return place(aside + QPointF(gap, -gap), TextAnchor::BaselineLeft);
    case 1:
        return place(aside, TextAnchor::BaselineCentre);
    case 2:
        return place(aside + QPointF(-gap, -gap), TextAnchor::BaselineRight);
    default:
        return std::nullopt;
    }
}

void DrawLabel(QPainter& painter, const QString& text, const LabelPlace& place, const QColor& colour,
               const QBrush& background)
{
    const QFontMetricsF metrics(painter.font(), painter.device());
    // Shaping the text costs as much as drawing it, so it is measured only where its width matters.
    std::optional<double> measured;
    const auto width = [&] {
        if (!measured)
            measured = metrics.horizontalAdvance(text);
        return *measured;
    };
    const QPointF start = BaselineStart(place.Anchor, width, metrics);

    painter.save();
    painter.translate(place.Position);
    painter.rotate(place.Rotation / -10.0);
    if (background.style() != Qt::NoBrush)
        painter.fillRect(QRectF(start.x(), start.y() - metrics.ascent(), width(), metrics.height()), background);
    painter.setPen(colour);
    painter.drawText(start, text);
    painter.restore();
}

void DrawCrossedCircle(QPainter& painter, QPointF centre, double radius, double arm)
{
    painter.drawEllipse(centre, radius, radius);
    painter.drawLine(centre - QPointF(arm, 0), centre + QPointF(arm, 0));
    painter.drawLine(centre - QPointF(0, arm), centre + QPointF(0, arm));
}

} // namespace kv
