#pragma once

#include "korvane/ui/layer_window/object_dialog.h"

#include <set>

namespace kv {

/// Removes the objects of a layer of polylines or polygons, or moves them elsewhere. The layers change in memory.
class TPolyObjDlg : public ObjectDialog {
public:
    TPolyObjDlg(const Context& context, TMapLayer& layer, QWidget* parent);

    /// Fills the list and selects its first entry.
    void SetLayer(const QString& caption);

    /// Throws Error when a layer's file cannot be written.
    void SaveChanges() const;

    /// Reads this layer again, and those that received objects.
    void DropChanges();

private:
    void lbObjectClick() override;
    void bMoveLyrClick();
    void bMoveFileClick();
    void ScrollTo(const MapPolyline& polyline);

    QPushButton* bRemove;
    QPushButton* bMoveLyr;
    QPushButton* bMoveFile;

    bool LayerChanged = false;
    std::set<TMapLayer*> receivers_;
};

} // namespace kv
