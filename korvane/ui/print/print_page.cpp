#include "korvane/ui/print/print_page.h"

#include "korvane/ui/map_view/map_bitmap.h"
#include "korvane/ui/print/print_grid.h"
#include "korvane/ui/print/print_legend.h"
#include "korvane/ui/print/print_overlays.h"

#include <QPainter>

namespace kv {
namespace {

/// The tile, and room for the outer half of the frame line on the sides where no other page joins it.
QRectF PageClip(const PrintSheet& sheet, QPoint page)
{
    const auto room = [&](bool outer) { return outer ? sheet.Params.PtToPixel(FrameLinePt) : 0; };
    return QRectF(TileOf(sheet.Params, page))
        .adjusted(-room(page.x() == 0), -room(page.y() == 0), room(page.x() == sheet.Pages.width() - 1),
                  room(page.y() == sheet.Pages.height() - 1));
}

void PrintFrame(QPainter& painter, const PrintSheet& sheet)
{
    painter.setBrush(Qt::NoBrush);
    painter.setPen(sheet.Pen(Qt::black, FrameLinePt));
    painter.drawRect(sheet.Inset(0));
    painter.setPen(sheet.Pen(Qt::black, InnerLinePt));
    painter.drawRect(sheet.Inset(InnerFrameInset));
}

// A page carries only its own cells, so that a job of many pages stays small.
void PrintRaster(QPainter& painter, const PrintSheet& sheet, const QRectF& shown)
{
    const Context& context = sheet.State;
    const TPrintArea& area = context.Work.PrintArea;
    if (!context.Work.DisplayRaster)
        return;
    const CellsToPixels view = sheet.CellScale();
    const QTransform toPixels = QTransform::fromScale(view.ScaleX, view.ScaleY);
    const QRect cells = toPixels.inverted().mapRect(shown).toAlignedRect() & QRect(0, 0, area.Width, area.Height);
    const TPrintArea window{area.OrgX + cells.left(), area.OrgY + area.Height - 1 - cells.bottom(), cells.width(),
                            cells.height()};
    painter.drawImage(toPixels.mapRect(QRectF(cells)), RasterToDib(context.Env, context.Work, window));
}

void PrintMapContent(QPainter& painter, const PrintSheet& sheet, const QRectF& clip)
{
    const QRectF map = sheet.MapRect();
    const QRectF shown = (clip & map).translated(-map.topLeft());
    if (shown.isEmpty())
        return;
    painter.save();
    painter.translate(map.topLeft());
    painter.setClipRect(shown, Qt::IntersectClip);
    PrintRaster(painter, sheet, shown);
    PrintLayers(painter, sheet, shown);
    if (sheet.Settings.PrintBases)
        PrintStations(painter, sheet);
    if (sheet.Settings.PrintUser)
        PrintUserObjects(painter, sheet, shown);
    painter.restore();
}

} // namespace

void PrintPage(QPainter& painter, const PrintSheet& sheet, QPoint page)
{
    const TPrintParams& params = sheet.Params;
    const QRectF clip = PageClip(sheet, page);
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::LosslessImageRendering);
    painter.translate(QPoint(params.OffsetX + params.MarginX, params.OffsetY + params.MarginY) -
                      TileOf(params, page).topLeft());
    painter.setClipRect(clip);
    PrintFrame(painter, sheet);
    PrintMapContent(painter, sheet, clip);
    PrintGrid(painter, sheet);
    if (sheet.Settings.PrintLegend)
        PrintLegend(painter, sheet, page);
    painter.restore();
}

} // namespace kv
