#include "widgets/check_list.h"

#include <QSignalBlocker>

namespace kv {

void CheckList::Fill(std::span<const Entry> entries)
{
    const QSignalBlocker quiet(this);
    clear();
    for (const Entry& entry : entries) {
        // Given its state before it joins the list, an entry costs the list no update of its own.
        auto* item = new QListWidgetItem(entry.Text);
        item->setCheckState(entry.Checked ? Qt::Checked : Qt::Unchecked);
        item->setFlags(item->flags().setFlag(Qt::ItemIsEnabled, entry.Enabled));
        addItem(item);
    }
}

void CheckList::SetChecked(int index, bool checked)
{
    item(index)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void CheckList::SetEntryEnabled(int index, bool enabled)
{
    item(index)->setFlags(item(index)->flags().setFlag(Qt::ItemIsEnabled, enabled));
}

bool CheckList::IsEntryEnabled(int index) const
{
    return item(index)->flags().testFlag(Qt::ItemIsEnabled);
}

void CheckList::CheckAll(bool checked)
{
    const QSignalBlocker quiet(this);
    for (int i = 0; i < count(); ++i) {
        if (IsEntryEnabled(i))
            SetChecked(i, checked);
    }
}

void CheckList::CheckOnly(int index)
{
    const QSignalBlocker quiet(this);
    for (int i = 0; i < count(); ++i)
        SetChecked(i, i == index);
}

std::vector<int> CheckList::CheckedIndexes() const
{
    std::vector<int> indexes;
    for (int i = 0; i < count(); ++i) {
        if (item(i)->checkState() == Qt::Checked)
            indexes.push_back(i);
    }
    return indexes;
}

} // namespace kv
