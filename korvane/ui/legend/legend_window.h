#pragma once

#include "korvane/core/project/workspace.h"

#include <QWidget>

class QLabel;

namespace kv {

/// Explains the colours of the map. It is the content of the dock "Legend".
class TLegendWnd : public QWidget {
public:
    explicit TLegendWnd(const Context& context, QWidget* parent = nullptr);

    /// Also to be called when the limits, the palette or the receiver class have changed. None empties the legend.
    void SetMode(TViewMode mode);

    QSize sizeHint() const override;

private:
    class ClassBoxes;

    Context context_;
    QLabel* lDescr_;
    ClassBoxes* pbLegend_;
};

} // namespace kv
