#pragma once

#include "korvane/core/maps/layer_objects.h"
#include "korvane/core/project/workspace.h"

#include <QDialog>

class QListWidget;

namespace kv {

/// A dialog that lists the objects of one layer. While it lives that layer is the workspace's EditedLayer.
class ObjectDialog : public QDialog {
    Q_OBJECT

public:
    ~ObjectDialog() override;

signals:
    void MapChanged();
    void ScrollRequested(kv::ScreenPoint pixel);

protected:
    ObjectDialog(const Context& context, TMapLayer& layer, QWidget* parent);

    /// The list under its label.
    QLayout* ListColumn();

    /// The index in the layer of the selected entry's object.
    std::optional<std::size_t> SelectedObject() const;

    /// Lists the object that follows those listed so far.
    void AddEntry(const QString& text);

    /// To be called once the selected object has left the layer. Nothing is selected afterwards.
    void RemoveSelectedEntry();

    /// Asks first. False when nothing was removed.
    bool RemoveSelectedObject();

    /// The map view at its current zoom.
    CellsToPixels View() const;

    /// Shows and highlights the selected object, or that there is none.
    virtual void lbObjectClick() = 0;

    Context context_;
    TMapLayer& Layer;
    QListWidget* lbObject;
};

} // namespace kv
