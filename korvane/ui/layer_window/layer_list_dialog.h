#pragma once

#include "korvane/core/maps/map_layer.h"

#include <QDialog>

#include <vector>

class QListWidget;

namespace kv {

/// Chooses the layer to which an object is moved.
class TLayerListDlg : public QDialog {
public:
    explicit TLayerListDlg(QWidget* parent);

    /// Lists the map's other layers of the same type as `layer`.
    void FillLayers(const TLayerTree& tree, const TMapLayer& layer);

    /// Null without a selection, and so never once the dialog has been accepted.
    TMapLayer* SelectedLayer() const;

private:
    QListWidget* lbLayer;
    std::vector<TMapLayer*> layers_;
};

} // namespace kv
