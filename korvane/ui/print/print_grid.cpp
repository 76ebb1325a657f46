#include "korvane/ui/print/print_grid.h"

#include "korvane/core/common/geo_text.h"
#include "korvane/core/maps/transforms.h"
#include "korvane/ui/map_view/layer_style.h"
#include "platform/numeric.h"
#include "widgets/qt_text.h"

#include <QPainter>

#include <cmath>

namespace kv {
namespace {

constexpr int CornerTextPt = 5;
constexpr double MinutesPerDegree = 60;
constexpr int DotsPerMinute = 6;
constexpr double DotRadiusMm = 0.25;
constexpr double ShortestDottedMinuteMm = 11.5;

/// A closer grid would only blacken the map.
constexpr double ClosestGridMm = 0.25;

/// One side of the inner frame line.
struct Edge {
    bool Horizontal = true;
    double Across = 0;  ///< Its y when it is horizontal, else its x.
    double Outward = 0; ///< The sign of the direction away from the map.
    double Degrees = 0; ///< The latitude of a horizontal edge, else the longitude.

    QPointF At(double along, double out = 0) const
    {
        const double across = Across + Outward * out;
        return Horizontal ? QPointF(along, across) : QPointF(across, along);
    }
};

class GridPainter {
public:
    GridPainter(QPainter& painter, const PrintSheet& sheet)
        : painter_(painter), sheet_(sheet), map_(sheet.MapRect()), frame_(sheet.Inset(InnerFrameInset))
    {
        const MapHeader& header = sheet.State.Map.LoadedMapHeader;
        const TPrintArea& area = sheet.State.Work.PrintArea;
        west_ = std::trunc(area.OrgX * static_cast<double>(header.dX) + header.X0);
        south_ = std::trunc(area.OrgY * static_cast<double>(header.dY) + header.Y0);
    }

    void DrawGridLines()
    {
        const double spacing = sheet_.State.Work.ViewSettings.Spacing;
        if (!std::isfinite(spacing) || spacing / sheet_.PrintScale < ClosestGridMm)
            return;
        const auto forMultiples = [&](double from, double length, const auto& draw) {
            const double first = std::ceil(from / spacing) * spacing - from;
            for (int i = 0; first + i * spacing <= length; ++i)
                draw(from + first + i * spacing);
        };
        painter_.setPen(sheet_.Pen(Qt::black, HairlinePt));
        forMultiples(west_, sheet_.GroundM.width(), [&](double east) { DrawVertical(XOf(east)); });
        forMultiples(south_, sheet_.GroundM.height(), [&](double north) { DrawHorizontal(YOf(north)); });
    }

    void DrawBorder()
    {
        painter_.setPen(sheet_.Pen(Qt::black, ThinLinePt));
        DrawHorizontal(map_.top());
        DrawHorizontal(map_.bottom());
        DrawVertical(map_.left());
        DrawVertical(map_.right());
    }

    void DrawCorners()
    {
        painter_.setFont(MapFont(CornerTextPt, sheet_.Params.Dpi));
        for (const bool right : {false, true}) {
            for (const bool top : {true, false}) {
                if (const std::optional<GeoPoint> corner = Corner(right, top)) {
                    DrawLongitude(corner->Longitude, right, top);
                    DrawLatitude(corner->Latitude, right, top);
                }
            }
        }
    }

    void DrawGraduation()
    {
        const std::optional<GeoPoint> low = Corner(false, false);
        const std::optional<GeoPoint> high = Corner(true, true);
        if (!low || !high)
            return;
        const double minute = Along({.Degrees = low->Latitude}, low->Longitude * MinutesPerDegree + 1) - map_.left();
        const bool dotted = sheet_.Params.PixelToMm(minute) >= ShortestDottedMinuteMm;
        DrawMinutes({true, frame_.bottom(), 1, low->Latitude}, low->Longitude, high->Longitude, dotted);
        DrawMinutes({true, frame_.top(), -1, high->Latitude}, low->Longitude, high->Longitude, dotted);
        DrawMinutes({false, frame_.left(), -1, low->Longitude}, low->Latitude, high->Latitude, dotted);
        DrawMinutes({false, frame_.right(), 1, high->Longitude}, low->Latitude, high->Latitude, dotted);
    }

private:
    double XOf(double east) const { return map_.left() + sheet_.GroundToPixel(east - west_); }
    double YOf(double north) const { return map_.bottom() - sheet_.GroundToPixel(north - south_); }
    void DrawVertical(double x) { painter_.drawLine(QLineF(x, frame_.top(), x, frame_.bottom())); }
    void DrawHorizontal(double y) { painter_.drawLine(QLineF(frame_.left(), y, frame_.right(), y)); }

    std::optional<GeoPoint> Corner(bool right, bool top) const
    {
        const MapPoint point{static_cast<float>(west_ + (right ? sheet_.GroundM.width() : 0)),
                             static_cast<float>(south_ + (top ? sheet_.GroundM.height() : 0))};
        const std::optional<GeoPoint> corner = MapToGeo(sheet_.State.Map, point);
        const bool onEarth = corner && std::abs(corner->Longitude) <= 360 && std::abs(corner->Latitude) <= 90;
        return onEarth ? corner : std::nullopt;
    }

    // A grid line that passes through the band gives way to the text.
    void Write(const QString& text, QPointF top, bool endsThere)
    {
        const QFontMetricsF metrics(painter_.font());
        const QPointF baseline = top + QPointF(endsThere ? -metrics.horizontalAdvance(text) : 0, metrics.ascent());
        const double gap = sheet_.Params.PtToPixel(ThinLinePt);
        painter_.fillRect(metrics.tightBoundingRect(text).translated(baseline).adjusted(0, -gap, 0, gap), Qt::white);
        DrawLabel(painter_, text, {baseline}, Qt::black);
    }

    void DrawLongitude(double degrees, bool right, bool top)
    {
        const QString text = ToQString(FormatLongitude(static_cast<float>(degrees)));
        const double height = QFontMetricsF(painter_.font()).height();
        const double x = right ? map_.right() : map_.left();
        const double y = top ? frame_.top() + 0.2 * height : frame_.bottom() - 1.2 * height;
        const double gap = sheet_.Params.PtToPixel(1);
        Write(text.first(4).sliced(text.startsWith('0') ? 1 : 0), {x - gap, y}, true);
        Write(text.sliced(4), {x + gap, y}, false);
    }

    void DrawLatitude(double degrees, bool right, bool top)
    {
        const QString text = ToQString(FormatLatitude(static_cast<float>(degrees)));
        const double height = QFontMetricsF(painter_.font()).height();
        const double gap = sheet_.Params.PtToPixel(2);
        const double x = right ? frame_.right() - gap : frame_.left() + gap;
        const double y = top ? map_.top() : map_.bottom();
        Write(text.first(3), {x, y - 1.1 * height}, right);
        Write(text.sliced(3), {x, y + 0.1 * height}, right);
    }

    double Along(const Edge& edge, double minutes) const
    {
        const double degrees = minutes / MinutesPerDegree;
        const LoadedMap& map = sheet_.State.Map;
        return edge.Horizontal ? XOf(GeoToMapPoint(map, {degrees, edge.Degrees}).x)
                               : YOf(GeoToMapPoint(map, {edge.Degrees, degrees}).y);
    }

    void DrawMinutes(const Edge& edge, double fromDegrees, double toDegrees, bool dotted)
    {
        const auto onFrame = [&](double along) {
            return edge.Horizontal ? frame_.left() <= along && along <= frame_.right()
                                   : frame_.top() <= along && along <= frame_.bottom();
        };
        const int last = TruncToInt(std::floor(toDegrees * MinutesPerDegree)) + 2;
        for (int minute = TruncToInt(std::ceil(fromDegrees * MinutesPerDegree)) - 2; minute <= last; ++minute) {
            const double start = Along(edge, minute);
            const double end = Along(edge, minute + 1);
            if (onFrame(start) && onFrame(end)) {
                painter_.setPen(sheet_.Pen(minute % 2 != 0 ? Qt::white : Qt::black, InnerLinePt / 2.0));
                painter_.drawLine(edge.At(start), edge.At(end));
            }
            for (int dot = 0; dotted && dot < DotsPerMinute; ++dot) {
                if (const double along = start + (end - start) * dot / DotsPerMinute; onFrame(along))
                    DrawDot(edge.At(along, sheet_.Params.FrameBandPx() * InnerFrameInset / 2));
            }
        }
    }

    void DrawDot(QPointF centre)
    {
        const double radius = sheet_.Params.MmToPixel(DotRadiusMm);
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(Qt::black);
        painter_.drawEllipse(centre, radius, radius);
    }

    QPainter& painter_;
    const PrintSheet& sheet_;
    QRectF map_;
    QRectF frame_;
    double west_ = 0;
    double south_ = 0;
};

} // namespace

void PrintGrid(QPainter& painter, const PrintSheet& sheet)
{
    GridPainter grid(painter, sheet);
    grid.DrawGridLines();
    grid.DrawBorder();
    grid.DrawCorners();
    grid.DrawGraduation();
}

} // namespace kv
