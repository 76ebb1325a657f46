#include "korvane/ui/layer_window/layer_window.h"

#include "korvane/core/maps/layer_objects.h"
#include "korvane/core/project/project_commands.h"
#include "korvane/ui/layer_window/poly_object_dialog.h"
#include "korvane/ui/layer_window/user_object_dialog.h"
#include "widgets/components.h"
#include "widgets/handlers.h"
#include "widgets/qt_text.h"

#include <QMenu>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kv {
namespace {

bool HasObjects(const TMapLayer* layer)
{
    return layer != nullptr && (layer->Type == LayerType::Polylines || layer->Type == LayerType::Polygons ||
                                layer->Type == LayerType::Points);
}

} // namespace

TMapLayerWnd::TMapLayerWnd(const Context& context, QWidget* parent)
    : QWidget(parent), context_(context), tvLayers(Make<QTreeWidget>("tvLayers")),
      miEditLyr(Make<QAction>("miEditLyr", "&Edit layer", this))
{
    setObjectName("MapLayerWnd");
    setWindowTitle("Map Layers");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->addWidget(tvLayers);
    tvLayers->setHeaderHidden(true);
    tvLayers->setContextMenuPolicy(Qt::CustomContextMenu);

    auto* pmMap = Make<QMenu>("pmMap", this);
    pmMap->addAction(miEditLyr);
    Connect(pmMap, &QMenu::aboutToShow, this, &TMapLayerWnd::pmMapPopup);
    Connect(miEditLyr, &QAction::triggered, this, &TMapLayerWnd::miEditLyrClick);
    Connect(tvLayers, &QWidget::customContextMenuRequested, this,
            [this, pmMap](const QPoint& point) { pmMap->popup(tvLayers->viewport()->mapToGlobal(point)); });
    Connect(tvLayers, &QTreeWidget::itemChanged, this, [this](const QTreeWidgetItem* item, int) { ToggleLayer(item); });
    Refill();
}

void TMapLayerWnd::Refill()
{
    const QSignalBlocker blocker(tvLayers);
    tvLayers->clear();
    for (const LayerNode& root : context_.Map.LayerTree.Roots)
        AddNode(root, tvLayers->invisibleRootItem());
    tvLayers->expandAll();
}

void TMapLayerWnd::EditUserObjects()
{
    TProject* project = context_.Work.ActiveProject.get();
    if (project == nullptr)
        return;
    if (!project->UserObjects)
        project->ReloadUserObjects();
    if (!Guarded([project] { RequireObjectsEditable(*project->UserObjects); }))
        return;
    EditPoints(*project->UserObjects, ToQString(UserObjectsName));
    Guarded([project] { project->SetDefaultUserObjects(); });
    emit MapChanged();
}

void TMapLayerWnd::AddNode(const LayerNode& node, QTreeWidgetItem* parent)
{
    auto* item = new QTreeWidgetItem(parent, {ToQString(node.Text)});
    if (node.Layer && node.Layer->Type == LayerType::Elevation)
        item->setIcon(0, LoadIcon("elevation"));
    else if (LayerOf(item) != nullptr)
        item->setCheckState(0, node.Layer->Visible ? Qt::Checked : Qt::Unchecked);
    for (const LayerNode& child : node.Children)
        AddNode(child, item);
}

TMapLayer* TMapLayerWnd::LayerOf(const QTreeWidgetItem* item) const
{
    const QTreeWidgetItem* root = tvLayers->topLevelItem(0);
    if (item == nullptr || item->parent() != root)
        return nullptr;
    const std::span<const LayerNode> layers = context_.Map.LayerTree.Layers();
    for (std::size_t index = 0; index < layers.size(); ++index) {
        if (root->child(static_cast<int>(index)) == item)
            return layers[index].Layer.get();
    }
    return nullptr;
}

void TMapLayerWnd::ToggleLayer(const QTreeWidgetItem* item)
{
    if (TMapLayer* layer = LayerOf(item)) {
        layer->Visible = item->checkState(0) == Qt::Checked;
        emit MapChanged();
    }
}

void TMapLayerWnd::pmMapPopup()
{
    miEditLyr->setEnabled(HasObjects(LayerOf(tvLayers->currentItem())));
}

void TMapLayerWnd::miEditLyrClick()
{
    TMapLayer* layer = LayerOf(tvLayers->currentItem());
    if (!HasObjects(layer))
        return;
    const QString caption = tvLayers->currentItem()->text(0);
    Guarded([&] {
        RequireObjectsEditable(*layer);
        if (layer->Type == LayerType::Points) {
            EditPoints(*layer, caption);
            SaveLayerObjects(*layer);
        } else {
            EditPolylines(*layer, caption);
        }
    });
    emit MapChanged();
}

void TMapLayerWnd::EditPoints(TMapLayer& layer, const QString& caption)
{
    TUserObjectDlg dialog(context_, layer, this);
    dialog.setWindowTitle(caption);
    Follow(dialog);
    dialog.SetObjects();
    dialog.exec();
}

void TMapLayerWnd::EditPolylines(TMapLayer& layer, const QString& caption)
{
    TPolyObjDlg dialog(context_, layer, this);
    Follow(dialog);
    dialog.SetLayer(caption);
    if (dialog.exec() == QDialog::Accepted)
        dialog.SaveChanges();
    else
        dialog.DropChanges();
}

void TMapLayerWnd::Follow(const ObjectDialog& dialog) const
{
    connect(&dialog, &ObjectDialog::MapChanged, this, &TMapLayerWnd::MapChanged);
    connect(&dialog, &ObjectDialog::ScrollRequested, this, &TMapLayerWnd::ScrollRequested);
}

} // namespace kv
