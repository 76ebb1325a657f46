#include "korvane/ui/map_view/map_painting.h"

#include "korvane/core/maps/transforms.h"
#include "korvane/ui/map_view/layer_painting.h"
#include "korvane/ui/map_view/layer_style.h"
#include "platform/numeric.h"
#include "widgets/qt_text.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace kv {
namespace {

/// A grid any denser would black the map out.
constexpr double DensestGridPixels = 2;

/// The distances in pixels from the map's western or southern edge to the whole multiples of `spacing`.
std::vector<double> GridOffsets(double origin, double cellSize, int cells, double spacing, double zoom)
{
    std::vector<double> offsets;
    if (!std::isfinite(spacing) || spacing / cellSize * zoom < DensestGridPixels)
        return offsets;
    const double first = std::ceil(origin / spacing) * spacing - origin;
    const int count = TruncToInt(std::floor((cells * cellSize - first) / spacing)) + 1;
    for (int i = 0; i < count; ++i)
        offsets.push_back((first + i * spacing) / cellSize * zoom);
    return offsets;
}

void DrawGrid(QPainter& painter, const Context& context, const QRect& exposed)
{
    const MapHeader& header = context.Map.LoadedMapHeader;
    if (!DescribesGrid(header))
        return;
    const double spacing = context.Work.ViewSettings.Spacing;
    const double zoom = context.Work.ZoomScale();
    const int height = MapSizeInPixels(context).height();
    const double hairline = 1 / painter.deviceTransform().m11();

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const double x : GridOffsets(header.X0, header.dX, header.cols, spacing, zoom))
        painter.fillRect(QRectF(TruncToInt(x + 0.5), exposed.top(), hairline, exposed.height()), Qt::black);
    for (const double y : GridOffsets(header.Y0, header.dY, header.rows, spacing, zoom))
        painter.fillRect(QRectF(exposed.left(), TruncToInt(height - y + 0.5), exposed.width(), hairline), Qt::black);
    painter.restore();
}

/// How the stations look at the current zoom, and what of it reaches a painted part of the map.
class StationLook {
public:
    StationLook(const QPainter& painter, float zoom)
        : radius_(std::max(3, TruncToInt(5 * zoom))), lineWidth_(SymbolLineWidth(zoom)),
          font_(MapFont(std::max(4, TruncToInt(7 * zoom)), ScreenDpi)), metrics_(font_, painter.device()),
          // Glyphs may stand out of their advance and line a little, and anti-aliasing adds a pixel.
          slack_(metrics_.height() / 2 + 1)
    {
    }

    int Radius() const { return radius_; }
    int LineWidth() const { return lineWidth_; }
    const QFont& Font() const { return font_; }

    /// The top left of the name of a station at that point.
    QPointF NamePlace(ScreenPoint point) const
    {
        return {point.x + radius_ + static_cast<double>(lineWidth_), point.y - 2.0 * radius_};
    }

    bool SymbolReaches(QPointF centre, const QRectF& exposed) const
    {
        const double reach = radius_ + lineWidth_ + 1;
        return QRectF(centre - QPointF(reach, reach), centre + QPointF(reach, reach)).intersects(exposed);
    }

    /// Whether the name may reach so far to the right that it meets `exposed`. Rows and the left edge are for
    /// NameMayReach to tell, which does not need the name. A name that starts right of the left edge is not measured:
    /// shaping its text would cost as much as drawing it.
    bool NameReaches(const QString& name, QPointF place, const QRectF& exposed) const
    {
        return place.x() + slack_ > exposed.left() ||
               place.x() + metrics_.horizontalAdvance(name) + slack_ > exposed.left();
    }

    bool NameMayReach(QPointF place, const QRectF& exposed) const
    {
        return place.x() - slack_ < exposed.right() && place.y() - slack_ < exposed.bottom() &&
               place.y() + metrics_.height() + slack_ > exposed.top();
    }

private:
    int radius_;
    int lineWidth_;
    QFont font_;
    QFontMetricsF metrics_;
    double slack_;
};

/// Only the stations whose symbol or name reaches `exposed`, so that a scroll step over a large network costs little.
void DrawStations(QPainter& painter, const Context& context, const QRect& exposed)
{
    if (!context.Work.ActiveProject)
        return;
    const float zoom = context.Work.ZoomScale();
    const QColor colour = ToQColor(context.Work.ViewSettings.Color);
    const StationLook look(painter, zoom);
    painter.setPen(QPen(colour, look.LineWidth()));
    painter.setBrush(Qt::NoBrush);
    painter.setFont(look.Font());

    const QRectF area(exposed);
    for (const auto& station : context.Work.ActiveProject->Bases) {
        const std::optional<ScreenPoint> point = GeoToScreen(context.Map, station->Position(), zoom);
        if (!point)
            continue;
        const QPointF centre = LineCentre(*point, look.LineWidth());
        if (look.SymbolReaches(centre, area))
            DrawCrossedCircle(painter, centre, look.Radius(), 0.2 * look.Radius());
        const QPointF place = look.NamePlace(*point);
        if (!look.NameMayReach(place, area))
            continue;
        const QString name = ToQString(station->Name);
        if (look.NameReaches(name, place, area))
            DrawLabel(painter, name, {place, TextAnchor::TopLeft}, colour);
    }
}

QRect ToQRect(const Rect& rect)
{
    return {rect.Left, rect.Top, rect.Width(), rect.Height()};
}

} // namespace

QSize MapSizeInPixels(const Context& context)
{
    const MapHeader& header = context.Map.LoadedMapHeader;
    const double zoom = context.Work.ZoomScale();
    return {TruncToInt(header.cols * zoom), TruncToInt(header.rows * zoom)};
}

void PaintMap(QPainter& painter, const Context& context, const QRect& exposed)
{
    if (context.Work.ViewMode == TViewMode::None)
        return;
    painter.save();
    painter.setClipRect(exposed, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const LayerNode& node : context.Map.LayerTree.Layers()) {
        if (node.Layer->Visible)
            DrawLayer(painter, context, *node.Layer, exposed);
    }

    const TViewSettings& settings = context.Work.ViewSettings;
    if (settings.Grid)
        DrawGrid(painter, context, exposed);
    if (settings.Bases)
        DrawStations(painter, context, exposed);
    if (settings.UserObjects)
        DrawUserObjects(painter, context, exposed);
    painter.restore();
}

void DrawAreaFrame(QPainter& painter, const AreaFrame& frame)
{
    // These move each handle off the line, against which it then stands.
    constexpr std::array<ScreenPoint, 8> HandleShifts{
        {{1, 1}, {0, 1}, {-2, 1}, {-2, 0}, {-2, -2}, {0, -2}, {1, -2}, {1, 0}}};
    const QRect bounds = ToQRect(frame.Bounds());
    QRegion shape = QRegion(bounds.adjusted(-1, -1, 0, 0)) - QRegion(bounds.adjusted(1, 1, -2, -2));
    const std::array<Rect, 8> handles = frame.AreaHandles();
    for (std::size_t i = 0; i < handles.size(); ++i)
        shape += ToQRect(OffsetRectCopy(handles[i], HandleShifts[i].x, HandleShifts[i].y));

    // Turning the top bit of each channel over gives a contrast with every colour of the map.
    painter.save();
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    for (const QRect& part : shape)
        painter.fillRect(part, QColor(0x80, 0x80, 0x80));
    painter.restore();
}

void DrawProfileLine(QPainter& painter, ScreenPoint from, ScreenPoint to)
{
    const QLineF line(LineCentre(from, 1), LineCentre(to, 1));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Red alone would vanish on the mountains of the colour palette.
    painter.setPen(QPen(QColor(0xFF, 0xFF, 0xFF, 0xB0), 3));
    painter.drawLine(line);
    painter.setPen(QPen(Qt::red, 1));
    painter.drawLine(line);
    painter.restore();
}

} // namespace kv
