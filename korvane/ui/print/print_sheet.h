#pragma once

#include "korvane/core/maps/layer_objects.h"
#include "korvane/core/project/workspace.h"
#include "korvane/ui/print/print_geometry.h"

#include <QPen>
#include <QString>

#include <vector>

namespace kv {

constexpr double HairlinePt = 0.3;
constexpr double ThinLinePt = 0.5;

/// What the user chose to print.
struct PrintOrder {
    TPrintSettings Settings;
    QString Title;
    std::vector<int> ShownBases; ///< The stations whose results the map shows.
};

/// The whole printed image, of which each page holds a tile. Its pixels count from the corner of the outer frame line.
/// It needs an open project.
struct PrintSheet : PrintOrder {
    PrintSheet(const Context& context, const TPrintParams& params, PrintOrder order);

    /// The image less that share of the frame band on every side.
    QRectF Inset(double bands) const;
    QRectF MapRect() const { return Inset(1); }
    /// The pixels that a distance on the ground takes.
    double GroundToPixel(double metres) const;
    /// To pixels from the corner of MapRect.
    CellsToPixels CellScale() const;

    QPen Pen(const QColor& colour, double points) const;
    QPen PenOf(const TMapLayer& layer) const;
    QBrush BrushOf(const TMapLayer& layer) const;

    Context State;
    TPrintParams Params;
    QSizeF GroundM;
    int PrintScale;
    QSize Pages; ///< Columns and rows.
    QSize Image;
};

} // namespace kv
