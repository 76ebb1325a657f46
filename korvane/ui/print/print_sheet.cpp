#include "korvane/ui/print/print_sheet.h"

#include "korvane/ui/map_view/layer_style.h"

#include <algorithm>
#include <cmath>

namespace kv {
namespace {

/// Lines are as wide as a whole number of the device's pixels, so that equal lines print alike; at least one.
double WholePixels(double pixels)
{
    return std::max(std::trunc(pixels), 1.0);
}

} // namespace

PrintSheet::PrintSheet(const Context& context, const TPrintParams& params, PrintOrder order)
    : PrintOrder(std::move(order)), State(context), Params(params),
      GroundM(GroundSize(context.Work.PrintArea, context.Map.LoadedMapHeader)),
      PrintScale(Settings.PageFit ? FitScale(params, GroundM) : std::max(Settings.Scale, MinPrintScale)),
      Pages(Settings.PageFit ? QSize(1, 1) : PagesNeeded(params, GroundM, PrintScale)),
      Image(ImageSize(params, GroundM, PrintScale))
{
}

QRectF PrintSheet::Inset(double bands) const
{
    const double inset = bands * Params.FrameBandPx();
    return QRectF({0, 0}, Image).adjusted(inset, inset, -inset, -inset);
}

double PrintSheet::GroundToPixel(double metres) const
{
    return metres / PrintScale / Params.PixelToMm(1);
}

CellsToPixels PrintSheet::CellScale() const
{
    const MapHeader& header = State.Map.LoadedMapHeader;
    const TPrintArea& area = State.Work.PrintArea;
    return {.OriginCol = static_cast<double>(area.OrgX),
            .OriginRow = static_cast<double>(header.rows - area.OrgY - area.Height),
            .ScaleX = GroundToPixel(header.dX),
            .ScaleY = GroundToPixel(header.dY)};
}

QPen PrintSheet::Pen(const QColor& colour, double points) const
{
    return {colour, WholePixels(Params.PtToPixel(points)), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin};
}

QPen PrintSheet::PenOf(const TMapLayer& layer) const
{
    return LayerPen(layer.Color, layer.LineStyle, WholePixels(Params.PtToPixel(layer.LineWidth / 10.0)));
}

QBrush PrintSheet::BrushOf(const TMapLayer& layer) const
{
    constexpr double PatternDotPt = 0.5;
    return LayerBrush(layer.Color, layer.Fill, Params.PtToPixel(PatternDotPt));
}

} // namespace kv
