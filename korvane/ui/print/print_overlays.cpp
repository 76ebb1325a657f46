#include "korvane/ui/print/print_overlays.h"

#include "korvane/core/maps/transforms.h"
#include "korvane/ui/map_view/layer_style.h"
#include "platform/numeric.h"
#include "widgets/qt_text.h"

#include <QPainter>

#include <algorithm>

namespace kv {
namespace {

constexpr int LargestUnwrittenPt = 3;
constexpr int LargestUndottedPt = 4;
constexpr int StationNumberPt = 5;
constexpr double StationRadiusMm = 1.5;

/// Keeps the sizes of a damaged file within what can be drawn.
constexpr int LargestSize = 4096;

/// A size that is scaled like the map counts in the pixels of a screen, so that it looks as it does there.
int ScreenSized(const PrintSheet& sheet, double devicePixels)
{
    return std::clamp(TruncToInt(devicePixels * ScreenDpi / sheet.Params.Dpi), 0, LargestSize);
}

struct PrintedPoint {
    const UserObject& Object;
    ScreenPoint Position;
    int SizePt = 0;

    QPointF Centre() const { return QPoint(Position.x, Position.y); }
};

std::vector<PrintedPoint> PointsOf(const PrintSheet& sheet, const TMapLayer& layer)
{
    std::vector<PrintedPoint> points;
    for (const UserObject& object : layer.Objects) {
        if (const auto placed = PointToScreen(sheet.State.Map, layer, object, sheet.CellScale()))
            points.push_back({object, placed->Position, ScreenSized(sheet, placed->Size)});
    }
    return points;
}

void PrintName(QPainter& painter, const PrintedPoint& point, const QColor& colour, int radius, const QRectF& shown)
{
    const QString name = ToQString(point.Object.Name);
    const QFontMetricsF metrics(painter.font());
    const double reach = metrics.horizontalAdvance(name) + metrics.height() + 3.0 * radius;
    if (!shown.adjusted(-reach, -reach, reach, reach).contains(point.Centre()))
        return;
    if (const auto place = PlaceLabel(point.Object, point.Position, point.SizePt, radius))
        DrawLabel(painter, name, *place, colour);
}

void PrintPoints(QPainter& painter, const PrintSheet& sheet, const TMapLayer& layer, const QRectF& shown)
{
    const double labelFactor = sheet.Settings.LabelSize / 100.0;
    int radius = 0;
    if (layer.Shape == ShapeSquare || layer.Shape == ShapeCircle || layer.Shape == ShapeDotIfSmall)
        radius = TruncToInt(std::max(ScreenSized(sheet, layer.Size * sheet.CellScale().ScaleY), 1) * labelFactor);

    painter.setBrush(Qt::NoBrush);
    for (const PrintedPoint& point : PointsOf(sheet, layer)) {
        const bool dotted =
            layer.Shape == ShapeDotIfSmall && point.SizePt > LargestUndottedPt && point.Object.Size < SmallObjectSize;
        if (dotted)
            radius = TruncToInt(sheet.Params.PtToPixel(point.SizePt * labelFactor / 2));
        const QRectF symbol(point.Centre() - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
        if (layer.Shape == ShapeSquare)
            painter.drawRect(symbol);
        else if (layer.Shape == ShapeCircle || dotted)
            painter.drawEllipse(symbol);
        if (point.SizePt <= LargestUnwrittenPt)
            continue;
        painter.setFont(LayerFont(layer, TruncToInt(point.SizePt * labelFactor), sheet.Params.Dpi));
        PrintName(painter, point, ToQColor(layer.Color), radius, shown);
    }
}

void PrintOutlines(QPainter& painter, const PrintSheet& sheet, const TMapLayer& layer, const QRectF& shown)
{
    const double reach = painter.pen().widthF();
    const QRectF near = shown.adjusted(-reach, -reach, reach, reach);
    painter.setBrush(sheet.BrushOf(layer));
    for (const MapPolyline& polyline : layer.Polylines) {
        const QPolygon points = ToQPolygon(PolylineToScreen(sheet.State.Map, layer, polyline, sheet.CellScale()));
        if (!near.intersects(points.boundingRect()))
            continue;
        if (layer.Type == LayerType::Polygons)
            painter.drawPolygon(points);
        else
            painter.drawPolyline(points);
    }
}

} // namespace

void PrintLayers(QPainter& painter, const PrintSheet& sheet, const QRectF& shown)
{
    for (const LayerNode& node : sheet.State.Map.LayerTree.Layers()) {
        const TMapLayer& layer = *node.Layer;
        if (!layer.Visible)
            continue;
        painter.setPen(sheet.PenOf(layer));
        if (layer.Type == LayerType::Points)
            PrintPoints(painter, sheet, layer, shown);
        else if (layer.Type == LayerType::Polygons || layer.Type == LayerType::Polylines)
            PrintOutlines(painter, sheet, layer, shown);
    }
}

void PrintStations(QPainter& painter, const PrintSheet& sheet)
{
    const Workspace& work = sheet.State.Work;
    const QColor colour = ToQColor(work.ViewSettings.Color);
    const CellsToPixels view = sheet.CellScale();
    const double radius = sheet.Params.MmToPixel(StationRadiusMm);
    painter.setPen(sheet.Pen(colour, ThinLinePt));
    painter.setBrush(Qt::NoBrush);
    painter.setFont(MapFont(StationNumberPt, sheet.Params.Dpi));

    int number = 0;
    for (const auto& station : work.ActiveProject->Bases) {
        ++number;
        const std::optional<ScreenPoint> cell = GeoToScreen(sheet.State.Map, station->Position(), 1);
        if (!cell)
            continue;
        const QPointF centre((cell->x - view.OriginCol) * view.ScaleX, (cell->y - view.OriginRow) * view.ScaleY);
        DrawCrossedCircle(painter, centre, radius, StationArm * radius);
        DrawLabel(painter, QString::number(number), {centre + QPointF(radius, -2 * radius), TextAnchor::TopLeft},
                  colour);
    }
}

void PrintUserObjects(QPainter& painter, const PrintSheet& sheet, const QRectF& shown)
{
    const TMapLayer* layer = sheet.State.Work.ActiveProject->UserObjects.get();
    if (!layer)
        return;
    const QColor colour = ToQColor(layer->Color);
    painter.setPen(sheet.Pen(colour, ThinLinePt));
    painter.setBrush(Qt::NoBrush);
    for (const PrintedPoint& point : PointsOf(sheet, *layer)) {
        const int radius = TruncToInt(sheet.Params.PtToPixel(point.SizePt) / 2);
        DrawCrossedCircle(painter, point.Centre(), radius, UserObjectArm * radius);
        if (point.SizePt <= LargestUnwrittenPt)
            continue;
        painter.setFont(LayerFont(*layer, point.SizePt, sheet.Params.Dpi));
        PrintName(painter, point, colour, radius, shown);
    }
}

} // namespace kv
