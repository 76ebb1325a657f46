#include "korvane/ui/print/print_geometry.h"

#include "korvane/core/maps/pixels.h"
#include "platform/numeric.h"

#include <algorithm>
#include <cmath>

namespace kv {
namespace {

constexpr double MmPerInch = 25.4;
constexpr double PointsPerInch = 72;
constexpr int FitScaleStep = 10;

QSizeF ImageSizeMm(QSizeF groundM, int scale)
{
    return groundM / std::max(scale, 1) + QSizeF(2 * FrameBandMm, 2 * FrameBandMm);
}

} // namespace

TPrintParams::TPrintParams(QSize sheet, int dpi, QSize offset)
    : PhysWidth(sheet.width()), PhysHeight(sheet.height()), Dpi(dpi), OffsetX(offset.width()), OffsetY(offset.height())
{
    SetMargins(PageMarginMm, PageMarginMm);
}

void TPrintParams::SetMargins(double mmX, double mmY)
{
    MarginX = std::max(TruncToInt(mmX / MmPerInch * Dpi - OffsetX), 0);
    MarginY = std::max(TruncToInt(mmY / MmPerInch * Dpi - OffsetY), 0);
    Width = std::max(PhysWidth - 2 * (MarginX + OffsetX), 1);
    Height = std::max(PhysHeight - 2 * (MarginY + OffsetY), 1);
}

int TPrintParams::MmToPixel(double mm) const
{
    return LimitedPixels(mm / MmPerInch * Dpi + 0.5);
}

double TPrintParams::PixelToMm(double pixels) const
{
    return pixels * MmPerInch / Dpi;
}

double TPrintParams::PtToPixel(double points) const
{
    return points * Dpi / PointsPerInch;
}

int TPrintParams::FrameBandPx() const
{
    return TruncToInt(FrameBandMm / MmPerInch * Dpi);
}

QSizeF GroundSize(const TPrintArea& area, const MapHeader& header)
{
    return {area.Width * static_cast<double>(header.dX), area.Height * static_cast<double>(header.dY)};
}

QSize PagesNeeded(const TPrintParams& params, QSizeF groundM, int scale)
{
    const QSize image = ImageSize(params, groundM, scale);
    const auto pages = [](int length, int usable) { return std::max((length + usable - 1) / usable, 1); };
    return {pages(image.width(), params.Width), pages(image.height(), params.Height)};
}

int FitScale(const TPrintParams& params, QSizeF groundM)
{
    const auto roomMm = [&](int usable) { return params.PixelToMm(std::max(usable - 2 * params.FrameBandPx(), 1)); };
    const double exact = std::max(groundM.width() / roomMm(params.Width), groundM.height() / roomMm(params.Height));
    return std::max(TruncToInt(std::ceil(exact / FitScaleStep) * FitScaleStep), FitScaleStep);
}

QSize ImageSize(const TPrintParams& params, QSizeF groundM, int scale)
{
    const QSizeF mm = ImageSizeMm(groundM, scale);
    return {params.MmToPixel(mm.width()), params.MmToPixel(mm.height())};
}

QRect TileOf(const TPrintParams& params, QPoint page)
{
    return {page.x() * params.Width, page.y() * params.Height, params.Width, params.Height};
}

} // namespace kv
