#pragma once

#include "korvane/ui/layer_window/object_dialog.h"

class QComboBox;
class QLineEdit;
class QSpinBox;

namespace kv {

/// Edits a layer of named points in memory. Every edit stays; the caller writes the layer's file.
class TUserObjectDlg : public ObjectDialog {
public:
    TUserObjectDlg(const Context& context, TMapLayer& layer, QWidget* parent);

    /// Fills the list and selects its first entry.
    void SetObjects();

private:
    void LayOut();
    void lbObjectClick() override;
    void bApplyClick();
    void bAddClick();
    void ShowObject(const UserObject& object);
    void ShowPosition(const std::optional<GeoPoint>& position);

    /// Nothing for map coordinates while the map has no coordinate plug-in.
    std::optional<GeoPoint> PositionOf(const UserObject& object) const;

    /// Throws Error for what an object file cannot hold.
    UserObject EnteredObject() const;

    QLineEdit* edName;
    QLineEdit* meLon;
    QLineEdit* meLat;
    QSpinBox* udSize;
    QSpinBox* udRot;
    QComboBox* cbAlign;
    QPushButton* bApply;
    QPushButton* bAdd;
    QPushButton* bRemove;
};

} // namespace kv
