#include "korvane/ui/map_view/map_bitmap.h"

#include "korvane/core/results/display.h"
#include "platform/error.h"
#include "platform/numeric.h"

#include <QPainter>

#include <algorithm>
#include <cstring>

namespace kv {
namespace {

/// The cell value -128, which stands for no data in every display.
constexpr uint NoDataIndex = 0x80;

/// The rows that are enlarged at a time: few enough to stay in the processor's cache.
constexpr int StripRows = 32;

QList<QRgb> ColourTable(const Environment& env, const Workspace& work)
{
    QList<QRgb> table;
    for (const RgbColour colour : CellColours(env, work))
        table.append(QColor::fromRgb(colour).rgb());
    return table;
}

void CopyCells(QImage& bitmap, const Raster& raster, const TPrintArea& window)
{
    const QRect cells =
        QRect(window.OrgX, window.OrgY, window.Width, window.Height) & QRect(0, 0, raster.Cols(), raster.Rows());
    for (int row = cells.top(); row <= cells.bottom(); ++row) {
        uchar* line = bitmap.scanLine(window.Height - 1 - (row - window.OrgY));
        std::memcpy(line + (cells.left() - window.OrgX), &raster.Row(row)[cells.left()], cells.width());
    }
}

/// The cell under the middle of each of `count` device pixels along one axis; `origin` is the map's edge there.
std::vector<int> CellsUnderPixels(int firstPixel, int count, double origin, double pixelsPerCell, int cells)
{
    std::vector<int> result(count);
    for (int i = 0; i < count; ++i)
        result[i] = std::clamp(TruncToInt((firstPixel + i + 0.5 - origin) / pixelsPerCell), 0, cells - 1);
    return result;
}

QImage SampleCells(const QImage& bitmap, std::span<const int> cols, std::span<const int> rows)
{
    const QList<QRgb> colours = bitmap.colorTable();
    QImage strip(static_cast<int>(cols.size()), static_cast<int>(rows.size()), QImage::Format_RGB32);
    for (int y = 0; y < strip.height(); ++y) {
        const uchar* cells = bitmap.constScanLine(rows[y]);
        auto* pixels = reinterpret_cast<QRgb*>(strip.scanLine(y));
        if (y > 0 && rows[y] == rows[y - 1])
            std::memcpy(pixels, strip.constScanLine(y - 1), cols.size() * sizeof(QRgb));
        else
            std::ranges::transform(cols, pixels, [&](int col) { return colours[cells[col]]; });
    }
    return strip;
}

} // namespace

QImage RasterToDib(const Environment& env, const Workspace& work, const TPrintArea& window)
{
    if (window.Width <= 0 || window.Height <= 0)
        return {};
    QImage bitmap(window.Width, window.Height, QImage::Format_Indexed8);
    if (bitmap.isNull())
        throw Error("There is not enough memory for the picture of the map");
    bitmap.setColorTable(ColourTable(env, work));
    bitmap.fill(NoDataIndex);
    if (work.DisplayRaster)
        CopyCells(bitmap, *work.DisplayRaster, window);
    return bitmap;
}

// Qt's own scaling rounds from the corner of what it is asked to draw, which leaves seams in a map that has scrolled.
void DrawMapBitmap(QPainter& painter, const QImage& bitmap, double zoom, const QRect& exposed)
{
    if (bitmap.isNull())
        return;
    const QTransform toDevice = painter.deviceTransform();
    const QTransform fromDevice = toDevice.inverted();
    const QRect pixels = toDevice.mapRect(QRectF(exposed)).toAlignedRect();
    const double ratio = toDevice.m11();
    const auto cols = CellsUnderPixels(pixels.left(), pixels.width(), toDevice.dx(), zoom * ratio, bitmap.width());
    const auto rows = CellsUnderPixels(pixels.top(), pixels.height(), toDevice.dy(), zoom * ratio, bitmap.height());

    for (int top = 0; top < pixels.height(); top += StripRows) {
        QImage strip =
            SampleCells(bitmap, cols, std::span(rows).subspan(top, std::min(StripRows, pixels.height() - top)));
        strip.setDevicePixelRatio(ratio);
        painter.drawImage(fromDevice.map(QPointF(pixels.left(), pixels.top() + top)), strip);
    }
}

} // namespace kv
