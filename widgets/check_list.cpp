#include "widgets/check_list.h"

namespace kv {

void CheckList::Add(const QString& text, bool checked, bool enabled)
{
    addItem(text);
    SetChecked(count() - 1, checked);
    SetEntryEnabled(count() - 1, enabled);
}

void CheckList::SetChecked(int index, bool checked)
{
    item(index)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void CheckList::SetEntryEnabled(int index, bool enabled)
{
    item(index)->setFlags(item(index)->flags().setFlag(Qt::ItemIsEnabled, enabled));
}

void CheckList::CheckAll(bool checked)
{
    for (int i = 0; i < count(); ++i) {
        if (item(i)->flags().testFlag(Qt::ItemIsEnabled))
            SetChecked(i, checked);
    }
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
