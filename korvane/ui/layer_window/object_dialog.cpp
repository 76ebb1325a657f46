#include "korvane/ui/layer_window/object_dialog.h"

#include "widgets/components.h"
#include "widgets/handlers.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace kv {
namespace {

constexpr int ObjectIndexRole = Qt::UserRole;

/// Sorts by the user's alphabet rather than by character codes.
class Entry : public QListWidgetItem {
public:
    using QListWidgetItem::QListWidgetItem;

    bool operator<(const QListWidgetItem& other) const override
    {
        return text().toLower().localeAwareCompare(other.text().toLower()) < 0;
    }
};

} // namespace

ObjectDialog::ObjectDialog(const Context& context, TMapLayer& layer, QWidget* parent)
    : QDialog(parent), context_(context), Layer(layer), lbObject(Make<QListWidget>("lbObject", this))
{
    context_.Work.EditedLayer = &layer;
    lbObject->setUniformItemSizes(true);
    Connect(lbObject, &QListWidget::itemSelectionChanged, this, &ObjectDialog::lbObjectClick);
}

ObjectDialog::~ObjectDialog()
{
    lbObject->disconnect(this);
    context_.Work.EditedLayer = nullptr;
    context_.Work.SelectedUserObject.reset();
    context_.Work.SelectedPolyObject.reset();
}

QLayout* ObjectDialog::ListColumn()
{
    auto* column = new QVBoxLayout;
    column->addWidget(MakeLabel("&Object", lbObject));
    column->addWidget(lbObject);
    return column;
}

std::optional<std::size_t> ObjectDialog::SelectedObject() const
{
    const QListWidgetItem* item = lbObject->selectedItems().value(0);
    if (item == nullptr)
        return std::nullopt;
    return item->data(ObjectIndexRole).toInt();
}

void ObjectDialog::AddEntry(const QString& text)
{
    auto* item = new Entry(text);
    item->setData(ObjectIndexRole, lbObject->count());
    lbObject->addItem(item);
}

void ObjectDialog::RemoveSelectedEntry()
{
    QSignalBlocker blocker(lbObject);
    const QListWidgetItem* removed = lbObject->selectedItems().constFirst();
    const int removedIndex = removed->data(ObjectIndexRole).toInt();
    delete removed;
    for (int row = 0; row < lbObject->count(); ++row) {
        QListWidgetItem* item = lbObject->item(row);
        if (const int index = item->data(ObjectIndexRole).toInt(); index > removedIndex)
            item->setData(ObjectIndexRole, index - 1);
    }
    lbObject->clearSelection();
    blocker.unblock();
    lbObjectClick();
}

bool ObjectDialog::RemoveSelectedObject()
{
    const std::optional<std::size_t> index = SelectedObject();
    if (!index || !Confirm(this, "Do you wish to remove selected object?"))
        return false;
    RemoveLayerObject(Layer, *index);
    RemoveSelectedEntry();
    return true;
}

CellsToPixels ObjectDialog::View() const
{
    const double scale = context_.Work.ZoomScale();
    return {.ScaleX = scale, .ScaleY = scale};
}

} // namespace kv
