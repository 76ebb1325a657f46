#include "korvane/ui/map_view/layer_painting.h"

#include "korvane/core/maps/layer_objects.h"
#include "korvane/ui/map_view/layer_style.h"
#include "platform/numeric.h"
#include "widgets/qt_text.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace kv {
namespace {

constexpr FileColour SelectedAreaColour = 0x0000FF;
constexpr FileColour SelectedBorderColour = 0xFF00FF;
constexpr FileColour SelectedLineColour = 0xFFFFFF;
constexpr int BorderWidths = 2;
constexpr int LargestUnreadableSize = 4;

/// Keeps the sizes of a damaged file within what can be computed with and drawn.
constexpr int LargestSize = 4096;

int ScaledSize(double size)
{
    return std::clamp(TruncToInt(size), 1, LargestSize);
}

/// One layer as it is being drawn.
struct LayerView {
    LayerView(const Context& context, const TMapLayer& layer, const QRect& exposed)
        : Map(context.Map), Layer(layer), Exposed(exposed), Zoom(context.Work.ZoomScale()),
          LineWidth(ScaledSize(ScreenDpi * Zoom * layer.LineWidth / 720)), Edited(context.Work.EditedLayer == &layer)
    {
        if (Edited)
            Selected =
                layer.Type == LayerType::Points ? context.Work.SelectedUserObject : context.Work.SelectedPolyObject;
    }

    CellsToPixels Scale() const { return {.ScaleX = Zoom, .ScaleY = Zoom}; }

    const LoadedMap& Map;
    const TMapLayer& Layer;
    QRect Exposed;
    double Zoom;
    int LineWidth;
    bool Edited;
    std::optional<std::size_t> Selected;
};

struct Outline {
    QPolygonF Points;
    bool Selected = false;
};

std::vector<Outline> ExposedOutlines(const LayerView& view)
{
    const int reach = view.LineWidth + BorderWidths;
    const QRect near = view.Exposed.adjusted(-reach, -reach, reach, reach);
    std::vector<Outline> outlines;
    for (std::size_t i = 0; i < view.Layer.Polylines.size(); ++i) {
        const QPolygon points =
            ToQPolygon(PolylineToScreen(view.Map, view.Layer, view.Layer.Polylines[i], view.Scale()));
        if (points.boundingRect().intersects(near))
            outlines.push_back({QPolygonF(points).translated(LineCentre({}, view.LineWidth)), view.Selected == i});
    }
    return outlines;
}

/// Smooth strokes take too long for a layer of so many points once much of it is in view. The answer does not depend
/// on what is exposed, or the strips that scrolling paints would not match.
bool IsDense(const LayerView& view)
{
    constexpr std::size_t MostSmoothPoints = 30'000;
    std::size_t points = 0;
    for (const MapPolyline& polyline : view.Layer.Polylines)
        points += polyline.Points.size();
    return view.Zoom < 1 && points > MostSmoothPoints;
}

/// A narrow solid line as hairlines side by side, which Qt draws many times as fast as one stroke.
void DrawStrands(QPainter& painter, const QPolygonF& points, int width)
{
    const double ratio = painter.device()->devicePixelRatio();
    const int strands = qRound(width * ratio);
    QList<QLineF> lines;
    lines.reserve(points.size() * strands);
    for (int i = 1; i < points.size(); ++i) {
        const QLineF line(points[i - 1], points[i]);
        if (line.isNull())
            continue;
        const QPointF across = (std::abs(line.dx()) > std::abs(line.dy()) ? QPointF(0, 1) : QPointF(1, 0)) / ratio;
        for (int strand = 0; strand < strands; ++strand)
            lines << line.translated(across * (strand - (strands - 1) / 2.0));
    }
    painter.drawLines(lines);
}

void DrawPolygons(QPainter& painter, const LayerView& view)
{
    const TMapLayer& layer = view.Layer;
    const QBrush brush = LayerBrush(layer.Color, layer.Fill);
    for (const Outline& outline : ExposedOutlines(view)) {
        painter.setPen(
            LayerPen(outline.Selected ? SelectedAreaColour : layer.OutColor, layer.LineStyle, view.LineWidth));
        painter.setBrush(outline.Selected ? LayerBrush(SelectedAreaColour, layer.Fill) : brush);
        painter.drawPolygon(outline.Points);
    }
}

// All borders come first, so that lines which meet run into each other like roads.
void DrawPolylines(QPainter& painter, const LayerView& view)
{
    const std::vector<Outline> outlines = ExposedOutlines(view);
    constexpr int WidestStranded = 3;
    const bool stranded = IsDense(view) && view.Layer.LineStyle == 0 && view.LineWidth <= WidestStranded;
    const auto drawAll = [&](FileColour colour, FileColour selectedColour, int width) {
        for (const Outline& outline : outlines) {
            const QPen pen = LayerPen(outline.Selected ? selectedColour : colour, view.Layer.LineStyle, view.LineWidth);
            painter.setPen(stranded ? QPen(pen.color(), 0) : WithWidth(pen, width));
            if (stranded)
                DrawStrands(painter, outline.Points, width);
            else
                painter.drawPolyline(outline.Points);
        }
    };
    drawAll(view.Layer.OutColor, SelectedBorderColour, view.LineWidth + BorderWidths);
    drawAll(view.Layer.Color, SelectedLineColour, view.LineWidth);
}

/// An object of a layer of points as it is being drawn.
struct PointView {
    const UserObject& Object;
    ScreenPoint Position;
    int TextSize = 0;
    bool Selected = false;
};

std::optional<PointView> PlacePoint(const LayerView& view, std::size_t index)
{
    const UserObject& object = view.Layer.Objects[index];
    const std::optional<ScreenObject> placed = PointToScreen(view.Map, view.Layer, object, view.Scale());
    if (!placed)
        return std::nullopt;
    return PointView{object, placed->Position, std::clamp(placed->Size, 0, LargestSize), view.Selected == index};
}

/// A generous guess that needs no font: no letter is wider than one and a half pixels per point of its size.
bool MayBeExposed(const LayerView& view, const PointView& point, int symbolRadius)
{
    const double reach = 1.5 * (point.TextSize * (point.Object.Name.size() + 2.0) + symbolRadius) + 3 * view.LineWidth;
    return QRectF(point.Position.x - reach, point.Position.y - reach, 2 * reach, 2 * reach).intersects(view.Exposed);
}

void DrawName(QPainter& painter, const PointView& point, const std::optional<LabelPlace>& place, FileColour colour)
{
    if (!place)
        return;
    const QString name = ToQString(point.Object.Name);
    if (point.Selected)
        DrawLabel(painter, name, *place, Qt::black, Qt::white);
    else
        DrawLabel(painter, name, *place, ToQColor(colour));
}

bool HasDot(const LayerView& view, const PointView& point)
{
    return view.Layer.Shape == ShapeDotIfSmall && point.TextSize / view.Zoom < SmallObjectSize;
}

/// Draws the symbol, and returns the place that it leaves for the name.
std::optional<LabelPlace> DrawSymbol(QPainter& painter, const LayerView& view, const PointView& point, int radius)
{
    const QPointF centre = LineCentre(point.Position, view.LineWidth);
    const auto drawBox = [&](QPointF half) { painter.drawRect(QRectF(centre - half, centre + half)); };
    if (view.Layer.Shape == ShapeTextBox) {
        const QSize text = painter.fontMetrics().size(Qt::TextSingleLine, "OOO");
        drawBox(QPoint(text.width() / 2 + 2 * view.LineWidth, text.height() / 2 + 1));
        return LabelPlace{centre, TextAnchor::Centre, point.Object.Rotation};
    }
    if (view.Layer.Shape == ShapeSquare)
        drawBox(QPoint(radius, radius));
    else if (view.Layer.Shape == ShapeCircle || HasDot(view, point))
        painter.drawEllipse(centre, radius, radius);
    return PlaceLabel(point.Object, point.Position, point.TextSize, radius);
}

void DrawPoints(QPainter& painter, const LayerView& view)
{
    const TMapLayer& layer = view.Layer;
    const QBrush brush = LayerBrush(layer.Color, layer.Fill);
    painter.setPen(LayerPen(layer.OutColor, layer.LineStyle, view.LineWidth));

    // An object too large for a dot keeps its name as far away as the last dot did.
    const bool hasSymbols = layer.Shape == ShapeSquare || layer.Shape == ShapeCircle || layer.Shape == ShapeDotIfSmall;
    int radius = hasSymbols ? ScaledSize(layer.Size * view.Zoom) : 0;
    for (std::size_t i = 0; i < layer.Objects.size(); ++i) {
        const std::optional<PointView> point = PlacePoint(view, i);
        if (!point || point->TextSize <= LargestUnreadableSize)
            continue;
        if (HasDot(view, *point))
            radius = point->TextSize / 2;
        if (!MayBeExposed(view, *point, radius))
            continue;
        painter.setFont(LayerFont(layer, point->TextSize, ScreenDpi));
        painter.setBrush(point->Selected ? QBrush(Qt::white) : brush);
        DrawName(painter, *point, DrawSymbol(painter, view, *point, radius),
                 view.Edited ? layer.Color : layer.OutColor);
    }
}

void DrawUserObject(QPainter& painter, const LayerView& view, const PointView& point)
{
    const int radius = point.TextSize / 2;
    if (!MayBeExposed(view, point, radius))
        return;
    painter.setBrush(point.Selected ? QBrush(Qt::white) : QBrush());
    DrawCrossedCircle(painter, LineCentre(point.Position, painter.pen().widthF()), radius, 1.5 * radius);
    if (point.TextSize <= LargestUnreadableSize)
        return;
    painter.setFont(LayerFont(view.Layer, point.TextSize, ScreenDpi));
    DrawName(painter, point, PlaceLabel(point.Object, point.Position, point.TextSize, radius), view.Layer.Color);
}

} // namespace

void DrawLayer(QPainter& painter, const Context& context, const TMapLayer& layer, const QRect& exposed)
{
    const LayerView view(context, layer, exposed);
    painter.save();
    if (IsDense(view))
        painter.setRenderHint(QPainter::Antialiasing, false);
    if (layer.Type == LayerType::Polygons)
        DrawPolygons(painter, view);
    else if (layer.Type == LayerType::Polylines)
        DrawPolylines(painter, view);
    else if (layer.Type == LayerType::Points)
        DrawPoints(painter, view);
    painter.restore();
}

void DrawUserObjects(QPainter& painter, const Context& context, const QRect& exposed)
{
    const TProject* project = context.Work.ActiveProject.get();
    if (!project || !project->UserObjects)
        return;
    const LayerView view(context, *project->UserObjects, exposed);
    painter.setPen(QPen(ToQColor(view.Layer.Color), SymbolLineWidth(view.Zoom)));
    for (std::size_t i = 0; i < view.Layer.Objects.size(); ++i) {
        if (const std::optional<PointView> point = PlacePoint(view, i))
            DrawUserObject(painter, view, *point);
    }
}

int SymbolLineWidth(double zoom)
{
    constexpr double WidthPoints = 0.5;
    return ScaledSize(ScreenDpi * WidthPoints / 72 * zoom + 0.5);
}

QPointF LineCentre(ScreenPoint pixel, double lineWidth)
{
    const double offset = std::fmod(lineWidth / 2, 1);
    return {pixel.x + offset, pixel.y + offset};
}

} // namespace kv
