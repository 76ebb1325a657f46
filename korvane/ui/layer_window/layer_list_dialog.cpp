#include "korvane/ui/layer_window/layer_list_dialog.h"

#include "widgets/components.h"
#include "widgets/handlers.h"
#include "widgets/qt_text.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kv {

TLayerListDlg::TLayerListDlg(QWidget* parent) : QDialog(parent), lbLayer(Make<QListWidget>("lbLayer", this))
{
    setObjectName("LayerListDlg");
    setWindowTitle("Move to layer");
    QPushButton* bOK = MakeOkButton(this, "bOK");
    bOK->setEnabled(false);
    Connect(lbLayer, &QListWidget::itemSelectionChanged, bOK,
            [this, bOK] { bOK->setEnabled(SelectedLayer() != nullptr); });

    auto* column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->addWidget(MakeLabel("&Layer", lbLayer));
    column->addWidget(lbLayer);
    column->addLayout(ButtonRow({bOK, MakeCancelButton(this, "bCancel")}));
}

void TLayerListDlg::FillLayers(const TLayerTree& tree, const TMapLayer& layer)
{
    for (const LayerNode& node : tree.Layers()) {
        if (node.Layer.get() == &layer || node.Layer->Type != layer.Type)
            continue;
        layers_.push_back(node.Layer.get());
        lbLayer->addItem(ToQString(node.Text));
    }
}

TMapLayer* TLayerListDlg::SelectedLayer() const
{
    const QListWidgetItem* item = lbLayer->selectedItems().value(0);
    return item == nullptr ? nullptr : layers_.at(lbLayer->row(item));
}

} // namespace kv
