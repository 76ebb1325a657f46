#pragma once

#include "korvane/core/project/workspace.h"

#include <QWidget>

class QTreeWidget;
class QTreeWidgetItem;

namespace kv {

class ObjectDialog;

/// The tree of the map's layers. It is the content of the dock "Map Layers".
class TMapLayerWnd : public QWidget {
    Q_OBJECT

public:
    explicit TMapLayerWnd(const Context& context, QWidget* parent = nullptr);

    /// Shows LayerTree as it is now. To be called after every loading or freeing of layers.
    void Refill();

    /// Runs the user-objects dialog on the open project's own objects, and writes them.
    void EditUserObjects();

signals:
    /// The map must be painted again.
    void MapChanged();

    /// That pixel of the map should come into view.
    void ScrollRequested(kv::ScreenPoint pixel);

private:
    void AddNode(const LayerNode& node, QTreeWidgetItem* parent);

    /// Null for any item but a layer of the map.
    TMapLayer* LayerOf(const QTreeWidgetItem* item) const;
    void ToggleLayer(const QTreeWidgetItem* item);
    void pmMapPopup();
    void miEditLyrClick();
    void EditPoints(TMapLayer& layer, const QString& caption);
    void EditPolylines(TMapLayer& layer, const QString& caption);
    void Follow(const ObjectDialog& dialog) const;

    Context context_;
    QTreeWidget* tvLayers;
    QAction* miEditLyr;
};

} // namespace kv
