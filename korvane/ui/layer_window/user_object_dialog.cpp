#include "korvane/ui/layer_window/user_object_dialog.h"

#include "korvane/core/common/geo_text.h"
#include "korvane/core/common/storable_text.h"
#include "korvane/core/maps/transforms.h"
#include "platform/error.h"
#include "widgets/components.h"
#include "widgets/geo_mask.h"
#include "widgets/handlers.h"
#include "widgets/qt_text.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

namespace kv {
namespace {

constexpr int SmallestSize = 4;
constexpr int LargestSize = 16;
constexpr int FullTurn = 360;
constexpr int TenthsPerDegree = 10;
constexpr int NameWidthInCharacters = 24;

/// Gives blank fields their hemisphere letters.
constexpr GeoPoint NorthEast{1, 1};

} // namespace

TUserObjectDlg::TUserObjectDlg(const Context& context, TMapLayer& layer, QWidget* parent)
    : ObjectDialog(context, layer, parent), edName(Make<QLineEdit>("edName")), meLon(Make<QLineEdit>("meLon")),
      meLat(Make<QLineEdit>("meLat")), udSize(Make<QSpinBox>("udSize")), udRot(Make<QSpinBox>("udRot")),
      cbAlign(Make<QComboBox>("cbAlign")), bApply(MakeButton("bApply", "A&pply")), bAdd(MakeButton("bAdd", "A&dd")),
      bRemove(MakeButton("bRemove", "&Remove"))
{
    setObjectName("UserObjectDlg");
    udSize->setRange(SmallestSize, LargestSize);
    udRot->setRange(0, FullTurn - 1);
    cbAlign->addItems({"left", "center", "right"});
    LayOut();
    bApply->setDefault(true);
    bAdd->setEnabled(false);

    Connect(edName, &QLineEdit::textChanged, this, [this](const QString& name) { bAdd->setEnabled(!name.isEmpty()); });
    Connect(bApply, &QPushButton::clicked, this, &TUserObjectDlg::bApplyClick);
    Connect(bAdd, &QPushButton::clicked, this, &TUserObjectDlg::bAddClick);
    Connect(bRemove, &QPushButton::clicked, this, [this] { RemoveSelectedObject(); });
}

void TUserObjectDlg::SetObjects()
{
    for (const UserObject& object : Layer.Objects)
        AddEntry(ToQString(object.Name));
    lbObject->sortItems();
    if (lbObject->count() > 0)
        lbObject->setCurrentRow(0);
    else
        lbObjectClick();
}

void TUserObjectDlg::LayOut()
{
    auto* form = new QFormLayout;
    edName->setMinimumWidth(NameWidthInCharacters * fontMetrics().averageCharWidth());
    form->addRow("&Name", edName);
    form->addRow("&Longitude", meLon);
    form->addRow("L&atitude", meLat);
    form->addRow("&Size", udSize);
    form->addRow("&Rotation", udRot);
    form->addRow("Ali&gnmet", cbAlign);

    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->addLayout(ListColumn(), 0, 0);
    grid->addLayout(form, 0, 1);
    grid->addLayout(ButtonRow({bAdd, bRemove}), 1, 0);
    grid->addLayout(ButtonRow({bApply, MakeCancelButton(this, "Button1", "Close")}), 1, 1);
}

void TUserObjectDlg::lbObjectClick()
{
    const std::optional<std::size_t> index = SelectedObject();
    context_.Work.SelectedUserObject = index;
    bApply->setEnabled(index.has_value());
    bRemove->setEnabled(index.has_value());
    if (index) {
        ShowObject(Layer.Objects.at(*index));
    } else {
        edName->clear();
        ShowPosition(std::nullopt);
        udRot->setValue(0);
        cbAlign->setCurrentIndex(0);
    }
    emit MapChanged();
}

void TUserObjectDlg::bApplyClick()
{
    const std::optional<std::size_t> index = SelectedObject();
    if (!index)
        return;
    UserObject& object = Layer.Objects.at(*index);
    UserObject entered = EnteredObject();
    // A position that could not be shown is not given up for the blank fields.
    if (!PositionOf(object) && !meLon->isModified() && !meLat->isModified()) {
        entered.X = object.X;
        entered.Y = object.Y;
        entered.HasDecimalPosition = object.HasDecimalPosition;
    }
    object = std::move(entered);
    lbObject->selectedItems().constFirst()->setText(edName->text());
    emit MapChanged();
}

void TUserObjectDlg::bAddClick()
{
    Layer.Objects.push_back(EnteredObject());
    AddEntry(edName->text());
    lbObject->sortItems();
    emit MapChanged();
}

void TUserObjectDlg::ShowObject(const UserObject& object)
{
    edName->setText(ToQString(object.Name));
    ShowPosition(PositionOf(object));
    udSize->setValue(object.Size);
    udRot->setValue((object.Rotation / TenthsPerDegree % FullTurn + FullTurn) % FullTurn);
    cbAlign->setCurrentIndex(object.Alignment >= 0 && object.Alignment < cbAlign->count() ? object.Alignment : 0);
    if (const std::optional<ScreenObject> placed = PointToScreen(context_.Map, Layer, object, View()))
        emit ScrollRequested(placed->Position);
}

void TUserObjectDlg::ShowPosition(const std::optional<GeoPoint>& position)
{
    const GeoPoint shown = position.value_or(NorthEast);
    ShowGeoText(meLon, ToQString(FormatLongitude(static_cast<float>(shown.Longitude))));
    ShowGeoText(meLat, ToQString(FormatLatitude(static_cast<float>(shown.Latitude))));
    if (!position) {
        meLon->setText({});
        meLat->setText({});
    }
}

std::optional<GeoPoint> TUserObjectDlg::PositionOf(const UserObject& object) const
{
    if (object.HoldsDegrees())
        return GeoPoint{object.X, object.Y};
    return MapToGeo(context_.Map, {object.X, object.Y});
}

UserObject TUserObjectDlg::EnteredObject() const
{
    UserObject object{
        .Name = FromQString(edName->text()),
        .X = static_cast<float>(ParseLongitude(FromQString(GeoTextOf(meLon)))),
        .Y = static_cast<float>(ParseLatitude(FromQString(GeoTextOf(meLat)))),
        .Size = udSize->value(),
        .Alignment = cbAlign->currentIndex(),
        .Rotation = udRot->value() * TenthsPerDegree,
    };
    RequireStorable(object.Name, TextPlace::ObjectName);
    if (!object.HoldsDegrees())
        throw Error("The longitude must be below 360 degrees and the latitude below 90.");
    return object;
}

} // namespace kv
