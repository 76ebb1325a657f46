#pragma once

#include "korvane/core/project/stored_settings.h"

#include <QRect>

// How millimetres, points and the scale become the pixels of a printer. Scales are in thousands: 100 is 1:100 000.
namespace kv {

constexpr int PageMarginMm = 10;
constexpr int FrameBandMm = 8;
constexpr int FrameLinePt = 3;
constexpr int InnerLinePt = 3;

/// A sheet of paper in the pixels of its device.
struct TPrintParams {
    /// `offset` is the width and height of the strips along the edges that the device cannot print.
    TPrintParams(QSize sheet, int dpi, QSize offset = {0, 0});

    /// Measures the margins from the sheet's edge. They are never less than the device's offset.
    void SetMargins(double mmX, double mmY);

    /// To the nearest pixel.
    int MmToPixel(double mm) const;
    double PixelToMm(double pixels) const;
    double PtToPixel(double points) const;
    int FrameBandPx() const;

    int PhysWidth;
    int PhysHeight;
    int Dpi;
    int OffsetX;
    int OffsetY;
    int MarginX = 0; ///< From the offset.
    int MarginY = 0;
    int Width = 0; ///< Between the margins.
    int Height = 0;
};

/// In metres.
QSizeF GroundSize(const TPrintArea& area, const MapHeader& header);

/// The columns and rows of pages that the framed map needs; at least one of each.
QSize PagesNeeded(const TPrintParams& params, QSizeF groundM, int scale);

/// The smallest multiple of 10 at which the framed map fits on one page.
int FitScale(const TPrintParams& params, QSizeF groundM);

/// The map with its frame band, as if on one large sheet.
QSize ImageSize(const TPrintParams& params, QSizeF groundM, int scale);

/// The part of that image which the page in column `page.x()` and row `page.y()` holds.
QRect TileOf(const TPrintParams& params, QPoint page);

} // namespace kv
