#include "korvane/ui/print/print_legend.h"

#include "korvane/core/antenna/catalogue.h"
#include "korvane/core/common/geo_text.h"
#include "korvane/core/results/display.h"
#include "korvane/ui/map_view/layer_style.h"
#include "korvane/ui/print/print_overlays.h"
#include "platform/error.h"
#include "platform/number_text.h"
#include "widgets/qt_text.h"

#include <QLocale>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>

namespace kv {
namespace {

constexpr double PaddingMm = 2.5;
constexpr double BoxWidthMm = 8;
constexpr double BoxHeightMm = 4;
constexpr double SymbolRadiusMm = 1.25;
constexpr double StationBlockMm = 50;
constexpr double StationBlockTopMm = 5;
constexpr int StationBlockLines = 12;
constexpr int ClassLabelPt = 6;
constexpr int LogoLines = 3;
constexpr double LogoFootMm = 2;
/// Between the picture of a key and its name.
constexpr double KeyGapPt = 1;

/// Sixteen class boxes and their unit fit into this width, however narrow the map.
constexpr double NarrowestLegendMm = 140;

QString OneDecimal(double value)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', 1);
}

QString TerminalText(const TReceiver& receiver)
{
    return ToQString(Format("h = %.1f m, G = %.1f dBi", receiver.H, receiver.G));
}

/// Empty when the antenna does not load.
QString ErpText(const Context& context, const TBaseStation& station)
{
    try {
        return "ERP = " + OneDecimal(station.Erp(context.Env, context.Work.ActiveProject->F)) + " dBW";
    } catch (const Error&) {
        return {};
    }
}

QStringList StationLines(const Context& context, const TBaseStation& station)
{
    return {ToQString(station.Name),
            ToQString("(" + FormatLatitude(station.Y) + ", " + FormatLongitude(station.X) + ")"),
            "E = " + OneDecimal(station.E) + " m npm",
            "H = " + OneDecimal(station.H) + " m",
            "P = " + OneDecimal(station.P) + " W",
            "Antena: " + ToQString(GetAntennaDescription(station.AntennaPath(context.Env))),
            "A = " + OneDecimal(station.A) + " deg",
            ErpText(context, station)};
}

/// The station whose levels alone the map shows, or null.
const TBaseStation* DescribedStation(const PrintSheet& sheet)
{
    const Workspace& work = sheet.State.Work;
    const bool showsLevels = work.ViewMode == TViewMode::Field || work.ViewMode == TViewMode::Coverage;
    if (!sheet.Settings.PrintBases || !showsLevels || sheet.CheckedBases.size() != 1)
        return nullptr;
    return work.ActiveProject->BaseAt(sheet.CheckedBases.front());
}

QString ClassLabel(const Context& context, const LegendSettings& legend, int index)
{
    if (context.Work.ViewMode == TViewMode::BestServer)
        return QString::number(index + 1);
    if (index == legend.LegendClassCount - 1)
        return ToQString(legend.LegendUnit);
    if (context.Work.ViewMode != TViewMode::Elevation)
        return QString::number(context.Work.ClassLimits.at(index));
    const MapHeader& header = context.Map.LoadedMapHeader;
    const double step = static_cast<double>(header.hmax - header.hmin) / legend.LegendClassCount;
    return ToQString(Format("%.0f", header.hmax - index * step));
}

/// Draws the content of a legend from the painter's origin down. Keys that do not fit into a row begin the next.
class LegendPainter {
public:
    LegendPainter(QPainter& painter, const PrintSheet& sheet, double width)
        : painter_(painter), sheet_(sheet), work_(sheet.State.Work), station_(DescribedStation(sheet)), width_(width),
          left_(Mm(PaddingMm)), right_(width - Mm(PaddingMm) - (station_ ? Mm(StationBlockMm) : 0)), x_(left_)
    {
    }

    /// Returns the height that the legend needs.
    double Draw()
    {
        DrawTitle();
        DrawClasses();
        DrawScale();
        DrawLayerKeys();
        DrawSymbolKeys();
        const double stationBottom = station_ ? 2 * Mm(StationBlockTopMm) + StationBlockLines * LineHeight() : 0;
        const double height = std::max(y_ + LogoHeight() + Mm(LogoFootMm), stationBottom);
        if (station_)
            DrawStation();
        DrawLogo(height - Mm(LogoFootMm) - LogoHeight());
        return height;
    }

private:
    double Mm(double mm) const { return sheet_.Params.MmToPixel(mm); }
    double Pt(double points) const { return sheet_.Params.PtToPixel(points); }
    double LineHeight() const { return QFontMetricsF(painter_.font()).height(); }
    double WidthOf(const QString& text) const { return QFontMetricsF(painter_.font()).horizontalAdvance(text); }
    double LogoHeight() const { return Pt(LogoLines * sheet_.Settings.LegendFontSize); }

    void SetFont(int points, bool bold = false)
    {
        QFont font = MapFont(points, sheet_.Params.Dpi);
        font.setBold(bold);
        painter_.setFont(font);
    }

    /// A text that would pass `right` is written smaller.
    void Write(const QString& text, QPointF topLeft, double right)
    {
        const double room = std::max(right - topLeft.x(), 1.0);
        const double shrink = room / std::max(WidthOf(text), room);
        painter_.save();
        painter_.translate(topLeft.x(), topLeft.y() + LineHeight() * (1 - shrink) / 2);
        painter_.scale(shrink, shrink);
        DrawLabel(painter_, text, {{}, TextAnchor::TopLeft}, Qt::black);
        painter_.restore();
    }

    void DrawTitle()
    {
        SetFont(sheet_.Settings.TitleSize, true);
        Write(sheet_.Title, {left_, Mm(PaddingMm)}, right_);
        y_ = LineHeight() + 2 * Mm(PaddingMm);
    }

    void DrawClasses()
    {
        const LegendSettings legend = LegendOf(sheet_.State.Env, work_);
        const double boxWidth = std::min(Mm(BoxWidthMm), (right_ - left_) / (legend.LegendClassCount + 0.5));
        SetFont(ClassLabelPt);
        painter_.setPen(sheet_.Pen(Qt::black, HairlinePt));
        for (int i = 0; i < legend.LegendClassCount; ++i) {
            const QRectF box(left_ + i * boxWidth, y_, boxWidth, Mm(BoxHeightMm));
            painter_.setBrush(QColor::fromRgb(legend.LegendPalette[i]));
            painter_.drawRect(box);
            const QString label = ClassLabel(sheet_.State, legend, i);
            const double centre = work_.ViewMode == TViewMode::BestServer ? box.center().x() : box.right();
            Write(label, {centre - WidthOf(label) / 2, box.bottom() + Pt(1)}, width_);
        }
        SetFont(sheet_.Settings.LegendFontSize);
        y_ += Mm(BoxHeightMm) + Pt(2) + LineHeight();
    }

    void DrawScale()
    {
        const int scale = sheet_.PrintScale;
        Write(ToQString(Format("Skala = 1:%d 000, 1 cm - %.2f km", scale, scale * 0.01)), {left_, y_}, right_);
        y_ += LineHeight() + Mm(1);
    }

    void EndKeyRow()
    {
        if (x_ > left_)
            y_ += Mm(BoxHeightMm + PaddingMm);
        x_ = left_;
    }

    /// Writes the name of the next key and returns the place for its picture.
    QRectF AddKey(const QString& name, double pictureWidth)
    {
        const double width = pictureWidth + Pt(KeyGapPt) + WidthOf(name);
        if (x_ + width > right_)
            EndKeyRow();
        const QRectF picture(x_, y_, pictureWidth, Mm(BoxHeightMm));
        Write(name, {picture.right() + Pt(KeyGapPt), picture.center().y() - LineHeight() / 2}, right_);
        x_ += width + Mm(PaddingMm);
        return picture;
    }

    void DrawLayerKeys()
    {
        for (const LayerNode& node : sheet_.State.Map.LayerTree.Layers()) {
            const TMapLayer& layer = *node.Layer;
            if (!layer.Visible || (layer.Type != LayerType::Polygons && layer.Type != LayerType::Polylines))
                continue;
            const QRectF box = AddKey(ToQString(node.Text), Mm(BoxWidthMm));
            painter_.setPen(sheet_.PenOf(layer));
            painter_.setBrush(sheet_.BrushOf(layer));
            if (layer.Type == LayerType::Polygons)
                painter_.drawRect(box);
            else
                painter_.drawLine(QLineF(box.left(), box.center().y(), box.right(), box.center().y()));
        }
        EndKeyRow();
    }

    void DrawSymbolKey(const QString& name, FileColour colour, double arm)
    {
        const double radius = Mm(SymbolRadiusMm);
        const QRectF box = AddKey(name, 2 * radius * std::max(arm, 1.0));
        painter_.setPen(sheet_.Pen(ToQColor(colour), ThinLinePt));
        painter_.setBrush(Qt::NoBrush);
        DrawCrossedCircle(painter_, box.center(), radius, arm * radius);
    }

    void DrawSymbolKeys()
    {
        if (sheet_.Settings.PrintBases)
            DrawSymbolKey("Stacja bazowa", work_.ViewSettings.Color, StationArm);
        if (sheet_.Settings.PrintUser)
            DrawSymbolKey("Obiekt użytkownika", work_.ViewSettings.ObjColor, UserObjectArm);
        const TReceiver* receiver = work_.CurrentReceiver();
        if (receiver && !station_ && work_.ViewMode != TViewMode::Elevation)
            AddKey("Terminal: " + TerminalText(*receiver), x_ > left_ ? Mm(2 * PaddingMm) : 0);
        EndKeyRow();
    }

    void DrawStation()
    {
        QPointF at(width_ - Mm(StationBlockMm), Mm(StationBlockTopMm));
        const auto writeLine = [&](const QString& text, bool bold = false) {
            SetFont(sheet_.Settings.LegendFontSize, bold);
            Write(text, at, width_ - Mm(PaddingMm));
            at.ry() += LineHeight();
        };
        writeLine("Stacja bazowa:", true);
        for (const QString& line : StationLines(sheet_.State, *station_))
            writeLine(line);
        if (const TReceiver* receiver = work_.CurrentReceiver()) {
            at.ry() += LineHeight();
            writeLine("Terminal:", true);
            writeLine(TerminalText(*receiver));
        }
    }

    void DrawLogo(double top)
    {
        QSvgRenderer logo(QString(":/icons/logo.svg"));
        const QSizeF size = QSizeF(logo.defaultSize()).scaled(width_, LogoHeight(), Qt::KeepAspectRatio);
        logo.render(&painter_, QRectF({left_, top}, size));
    }

    QPainter& painter_;
    const PrintSheet& sheet_;
    const Workspace& work_;
    const TBaseStation* station_;
    double width_;
    double left_;
    double right_; ///< Of what stands beside the station's data.
    double x_;     ///< Where the next key goes.
    double y_ = 0;
};

/// As wide as `beside` unless that is too narrow, and as high as the content needs.
QSizeF LegendSize(const PrintSheet& sheet, const QRectF& beside)
{
    const double paper = static_cast<double>(sheet.Pages.width()) * sheet.Params.Width - 2 * beside.left();
    const double width = std::max(beside.width(), std::min<double>(sheet.Params.MmToPixel(NarrowestLegendMm), paper));
    QImage nowhere(1, 1, QImage::Format_RGB32);
    QPainter measurer(&nowhere);
    return {width, LegendPainter(measurer, sheet, width).Draw()};
}

} // namespace

void PrintLegend(QPainter& painter, const PrintSheet& sheet, const QRectF& shown)
{
    const QRectF frame = sheet.Inset(0);
    QRectF box({0, frame.bottom() + sheet.Params.PtToPixel(2 * FrameLinePt)}, LegendSize(sheet, frame));
    const bool below = box.bottom() <= sheet.Params.Height;
    if (!below) {
        box.setSize(LegendSize(sheet, sheet.MapRect()));
        box.moveBottomLeft(sheet.MapRect().bottomLeft());
    }
    if (!box.intersects(shown))
        return;
    painter.save();
    painter.setPen(sheet.Pen(Qt::black, below ? FrameLinePt : ThinLinePt));
    painter.setBrush(Qt::white);
    painter.drawRect(box);
    painter.translate(box.topLeft());
    LegendPainter(painter, sheet, box.width()).Draw();
    painter.restore();
}

} // namespace kv
