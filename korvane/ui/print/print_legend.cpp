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
constexpr int ClassLabelPt = 6;
constexpr int LogoLines = 3;
constexpr double LogoFootMm = 2;
/// Between the picture of a key and its name.
constexpr double KeyGapPt = 1;

/// Between neighbouring class labels.
constexpr double LabelGapPt = 2;
/// The least width of what stands beside the station's data; a narrower legend puts them below.
constexpr double BesideStationMm = 60;

QString OneDecimal(double value)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', 1);
}

/// Keeps a number and its unit on one line; the blanks print as blanks.
QString Unbroken(QString text)
{
    return text.replace(' ', QChar::Nbsp);
}

/// "Terminal: h = %.1f m, G = %.1f dBi", in the pieces between which a line may break.
QStringList TerminalPieces(const TReceiver& receiver)
{
    return {"Terminal:", "h = " + Unbroken(ToQString(Format("%.1f m,", receiver.H))),
            "G = " + Unbroken(ToQString(Format("%.1f dBi", receiver.G)))};
}

/// Empty when the antenna does not load.
QString ErpText(const Context& context, const TBaseStation& station)
{
    try {
        return "ERP = " + Unbroken(OneDecimal(station.Erp(context.Env, context.Work.ActiveProject->F)) + " dBW");
    } catch (const Error&) {
        return {};
    }
}

QStringList StationLines(const Context& context, const TBaseStation& station)
{
    return {ToQString(station.Name),
            ToQString("(" + FormatLatitude(station.Y) + ", " + FormatLongitude(station.X) + ")"),
            "E = " + Unbroken(OneDecimal(station.E) + " m npm"),
            "H = " + Unbroken(OneDecimal(station.H) + " m"),
            "P = " + Unbroken(OneDecimal(station.P) + " W"),
            "Antena: " + ToQString(GetAntennaDescription(station.AntennaPath(context.Env))),
            "A = " + Unbroken(OneDecimal(station.A) + " deg"),
            ErpText(context, station)};
}

/// The station whose levels alone the map shows, or null.
const TBaseStation* DescribedStation(const PrintSheet& sheet)
{
    const Workspace& work = sheet.State.Work;
    const bool showsLevels = work.ViewMode == TViewMode::Field || work.ViewMode == TViewMode::Coverage;
    if (!sheet.Settings.PrintBases || !showsLevels || sheet.ShownBases.size() != 1)
        return nullptr;
    return work.ActiveProject->BaseAt(sheet.ShownBases.front());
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

/// Draws the content of a legend from the painter's origin down. What does not fit into the width goes on to the next
/// line: keys to the next row, texts between their words, class boxes to a second row.
class LegendPainter {
public:
    LegendPainter(QPainter& painter, const PrintSheet& sheet, double width)
        : painter_(painter), sheet_(sheet), work_(sheet.State.Work), station_(DescribedStation(sheet)), width_(width),
          left_(Mm(PaddingMm)),
          stationBeside_(station_ && width - 2 * Mm(PaddingMm) - Mm(StationBlockMm) >= Mm(BesideStationMm)),
          right_(width - Mm(PaddingMm) - (stationBeside_ ? Mm(StationBlockMm) : 0)), x_(left_)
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
        double stationBottom = 0;
        if (stationBeside_)
            stationBottom = DrawStation({width_ - Mm(StationBlockMm), Mm(StationBlockTopMm)}) + Mm(StationBlockTopMm);
        else if (station_)
            y_ = DrawStation({left_, y_}) + Mm(PaddingMm);
        const double height = std::max(y_ + LogoHeight() + Mm(LogoFootMm), stationBottom);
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

    /// A line that would pass `right` is written smaller.
    void WriteLine(const QString& text, QPointF topLeft, double right)
    {
        const double room = std::max(right - topLeft.x(), 1.0);
        const double shrink = room / std::max(WidthOf(text), room);
        painter_.save();
        painter_.translate(topLeft.x(), topLeft.y() + LineHeight() * (1 - shrink) / 2);
        painter_.scale(shrink, shrink);
        DrawLabel(painter_, QString(text).replace(QChar::Nbsp, ' '), {{}, TextAnchor::TopLeft}, Qt::black);
        painter_.restore();
    }

    /// The lines into which the pieces, joined by blanks, break to fit between `left` and `right`. A piece that does
    /// not fit on a line of its own is broken between its words.
    QStringList Lines(const QStringList& pieces, double left, double right) const
    {
        const double room = right - left;
        QStringList parts;
        for (const QString& piece : pieces) {
            if (WidthOf(piece) <= room)
                parts.append(piece);
            else
                parts.append(piece.split(' ', Qt::SkipEmptyParts));
        }
        QStringList lines;
        for (const QString& part : parts) {
            if (!lines.isEmpty() && WidthOf(lines.back() + ' ' + part) <= room)
                lines.back() += ' ' + part;
            else
                lines.append(part);
        }
        return lines;
    }

    /// Returns the height written.
    double Write(const QStringList& pieces, QPointF topLeft, double right)
    {
        const QStringList lines = Lines(pieces, topLeft.x(), right);
        for (const QString& line : lines) {
            WriteLine(line, topLeft, right);
            topLeft.ry() += LineHeight();
        }
        return static_cast<double>(lines.size()) * LineHeight();
    }

    void DrawTitle()
    {
        SetFont(sheet_.Settings.TitleSize, true);
        y_ = Mm(PaddingMm) + Write({sheet_.Title}, {left_, Mm(PaddingMm)}, right_) + Mm(PaddingMm);
    }

    void DrawClasses()
    {
        const LegendSettings legend = LegendOf(sheet_.State.Env, work_);
        const int count = legend.LegendClassCount;
        const bool labelsUnder = work_.ViewMode == TViewMode::BestServer;
        SetFont(sheet_.Settings.LegendFontSize);
        const double rowPitch = Mm(BoxHeightMm) + Pt(2) + LineHeight();
        SetFont(ClassLabelPt);

        // Neighbouring labels stand a box apart; the last one passes its box by half its width.
        std::vector<QString> labels;
        double widest = 0;
        double narrowestBox = 0;
        for (int i = 0; i < count; ++i) {
            labels.push_back(ClassLabel(sheet_.State, legend, i));
            widest = std::max(widest, WidthOf(labels.back()));
            const double apart =
                labelsUnder || i == 0 ? WidthOf(labels.back()) : (WidthOf(labels[i - 1]) + WidthOf(labels.back())) / 2;
            narrowestBox = std::max(narrowestBox, apart + Pt(LabelGapPt));
        }
        const double room = right_ - left_ - (labelsUnder ? 0 : widest / 2);
        const int perRow = std::clamp(static_cast<int>(room / narrowestBox), 1, std::max(count, 1));
        const double boxWidth = std::min(Mm(BoxWidthMm), room / perRow);

        painter_.setPen(sheet_.Pen(Qt::black, HairlinePt));
        for (int i = 0; i < count; ++i) {
            const int row = i / perRow;
            const QRectF box(left_ + (i % perRow) * boxWidth, y_ + row * rowPitch, boxWidth, Mm(BoxHeightMm));
            painter_.setBrush(QColor::fromRgb(legend.LegendPalette[i]));
            painter_.drawRect(box);
            const double centre = labelsUnder ? box.center().x() : box.right();
            WriteLine(labels[i], {centre - WidthOf(labels[i]) / 2, box.bottom() + Pt(1)}, width_);
        }
        SetFont(sheet_.Settings.LegendFontSize);
        const int rows = (count + perRow - 1) / perRow;
        y_ += rows * rowPitch;
    }

    void DrawScale()
    {
        const int scale = sheet_.PrintScale;
        const QStringList pieces{"Skala =", Unbroken(ToQString(Format("1:%d 000,", scale))), Unbroken("1 cm -"),
                                 Unbroken(ToQString(Format("%.2f km", scale * 0.01)))};
        y_ += Write(pieces, {left_, y_}, right_) + Mm(1);
    }

    void EndKeyRow()
    {
        if (x_ > left_)
            y_ += rowHeight_ + Mm(PaddingMm);
        x_ = left_;
        rowHeight_ = Mm(BoxHeightMm);
    }

    /// Writes the name of the next key and returns the place for its picture. A name too long for a row of its own
    /// breaks into lines beside the picture.
    QRectF AddKey(const QStringList& name, double pictureWidth)
    {
        const double width = pictureWidth + Pt(KeyGapPt) + WidthOf(name.join(' '));
        if (x_ + width > right_)
            EndKeyRow();
        const QRectF picture(x_, y_, pictureWidth, Mm(BoxHeightMm));
        const double nameLeft = picture.right() + Pt(KeyGapPt);
        const QStringList lines = Lines(name, nameLeft, right_);
        const double nameTop = lines.size() == 1 ? picture.center().y() - LineHeight() / 2 : y_;
        rowHeight_ = std::max(rowHeight_, nameTop - y_ + Write(lines, {nameLeft, nameTop}, right_));
        x_ += width + Mm(PaddingMm);
        return picture;
    }

    void DrawLayerKeys()
    {
        for (const LayerNode& node : sheet_.State.Map.LayerTree.Layers()) {
            const TMapLayer& layer = *node.Layer;
            if (!layer.Visible || (layer.Type != LayerType::Polygons && layer.Type != LayerType::Polylines))
                continue;
            const QRectF box = AddKey({ToQString(node.Text)}, Mm(BoxWidthMm));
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
        const QRectF box = AddKey({name}, 2 * radius * std::max(arm, 1.0));
        painter_.setPen(sheet_.Pen(ToQColor(colour), ThinLinePt));
        painter_.setBrush(Qt::NoBrush);
        DrawCrossedCircle(painter_, {box.center().x(), box.top() + Mm(BoxHeightMm) / 2}, radius, arm * radius);
    }

    void DrawSymbolKeys()
    {
        if (sheet_.Settings.PrintBases)
            DrawSymbolKey("Stacja bazowa", work_.ViewSettings.Color, StationArm);
        if (sheet_.Settings.PrintUser)
            DrawSymbolKey("Obiekt użytkownika", work_.ViewSettings.ObjColor, UserObjectArm);
        const TReceiver* receiver = work_.CurrentReceiver();
        if (receiver && !station_ && work_.ViewMode != TViewMode::Elevation)
            AddKey(TerminalPieces(*receiver), x_ > left_ ? Mm(2 * PaddingMm) : 0);
        EndKeyRow();
    }

    /// Returns the bottom of the block.
    double DrawStation(QPointF at)
    {
        const double right = stationBeside_ ? width_ - Mm(PaddingMm) : right_;
        const auto writeLine = [&](const QStringList& pieces, bool bold = false) {
            SetFont(sheet_.Settings.LegendFontSize, bold);
            at.ry() += Write(pieces, at, right);
        };
        writeLine({"Stacja bazowa:"}, true);
        for (const QString& line : StationLines(sheet_.State, *station_))
            writeLine({line});
        if (const TReceiver* receiver = work_.CurrentReceiver()) {
            at.ry() += LineHeight();
            writeLine({"Terminal:"}, true);
            writeLine(TerminalPieces(*receiver).mid(1));
        }
        SetFont(sheet_.Settings.LegendFontSize);
        return at.y();
    }

    void DrawLogo(double top)
    {
        QSvgRenderer logo(QString(":/icons/logo.svg"));
        const QSizeF size = QSizeF(logo.defaultSize()).scaled(width_ - 2 * left_, LogoHeight(), Qt::KeepAspectRatio);
        logo.render(&painter_, QRectF({left_, top}, size));
    }

    QPainter& painter_;
    const PrintSheet& sheet_;
    const Workspace& work_;
    const TBaseStation* station_;
    double width_;
    double left_;
    bool stationBeside_; ///< Else the station's data follow the keys.
    double right_;       ///< Of what stands beside the station's data.
    double x_;           ///< Where the next key goes.
    double y_ = 0;
    double rowHeight_ = 0; ///< Of the row of keys so far.
};

/// Where the legend of a sheet goes. It lies whole on one page, clear of the frame.
struct LegendPlace {
    QPoint Page;        ///< Column and row.
    QRectF Box;         ///< In the pixels of the sheet.
    bool Below = false; ///< Under the frame, where the page has room, rather than over the foot of the map.
    double Scale = 1;   ///< Less where even a wide legend is higher than the map.
};

/// The height of the legend at that width.
double LegendHeight(const PrintSheet& sheet, double width)
{
    QImage nowhere(1, 1, QImage::Format_RGB32);
    QPainter measurer(&nowhere);
    return LegendPainter(measurer, sheet, width).Draw();
}

/// Over the foot of the map on the lowest row of pages that holds it whole, or, where none does, smaller on the row
/// with the most room.
LegendPlace PlaceOverMap(const PrintSheet& sheet, double width, double height)
{
    const QRectF map = sheet.MapRect();
    const double band = sheet.Params.FrameBandPx();
    const int pageHeight = sheet.Params.Height;
    LegendPlace place{.Box = {map.left(), 0, width, height}};
    double mostRoom = -1;
    for (int row = sheet.Pages.height() - 1; row >= 0; --row) {
        const double bottom = std::min(map.bottom(), (row + 1.0) * pageHeight - band);
        const double room = bottom - std::max(map.top(), row * pageHeight + band);
        if (room > mostRoom) {
            mostRoom = room;
            place.Page = {0, row};
            place.Box.moveBottom(bottom);
        }
        if (room >= height)
            return place;
    }
    // The legend is laid out wider and drawn smaller, so that it takes the room there is in both directions.
    place.Scale = std::max(mostRoom, 1.0) / height;
    const double bottom = place.Box.bottom();
    place.Box.setHeight(LegendHeight(sheet, width / place.Scale) * place.Scale);
    place.Box.moveBottom(bottom);
    return place;
}

/// Below the frame when the sheet is one row of pages with room there, else over the foot of the map on the lowest row
/// that holds it whole. It begins on the first column and ends before the edge of that page.
LegendPlace PlaceLegend(const PrintSheet& sheet)
{
    const QRectF frame = sheet.Inset(0);
    const double band = sheet.Params.FrameBandPx();
    const double pageRight = sheet.Pages.width() == 1 ? frame.right() : sheet.Params.Width - band;

    const double widthBelow = std::min(frame.right(), pageRight) - frame.left();
    const double heightBelow = LegendHeight(sheet, widthBelow);
    const double top = frame.bottom() + sheet.Params.PtToPixel(2 * FrameLinePt);
    if (sheet.Pages.height() == 1 && top + heightBelow <= sheet.Params.Height)
        return {.Box = {frame.left(), top, widthBelow, heightBelow}, .Below = true};

    const QRectF map = sheet.MapRect();
    const double width = std::min(map.right(), pageRight) - map.left();
    return PlaceOverMap(sheet, width, LegendHeight(sheet, width));
}

} // namespace

void PrintLegend(QPainter& painter, const PrintSheet& sheet, QPoint page)
{
    const LegendPlace place = PlaceLegend(sheet);
    if (page != place.Page)
        return;
    painter.save();
    painter.setPen(sheet.Pen(Qt::black, place.Below ? FrameLinePt : ThinLinePt));
    painter.setBrush(Qt::white);
    painter.drawRect(place.Box);
    // On a map too narrow for them, class labels could pass the box.
    painter.setClipRect(place.Box, Qt::IntersectClip);
    painter.translate(place.Box.topLeft());
    painter.scale(place.Scale, place.Scale);
    LegendPainter(painter, sheet, place.Box.width() / place.Scale).Draw();
    painter.restore();
}

} // namespace kv
