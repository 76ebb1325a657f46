#pragma once

#include <QListWidget>

#include <span>
#include <vector>

namespace kv {

/// A list of entries that can each be checked and disabled. `itemChanged` reports the change of one entry's check; the
/// operations on the whole list report nothing, so that they take as long as the list is long: the owner brings its
/// own state up to date once after them.
class CheckList : public QListWidget {
public:
    struct Entry {
        QString Text;
        bool Checked = false;
        bool Enabled = true;
    };

    using QListWidget::QListWidget;

    /// Replaces all entries.
    void Fill(std::span<const Entry> entries);

    void SetChecked(int index, bool checked);
    void SetEntryEnabled(int index, bool enabled);
    bool IsEntryEnabled(int index) const;

    /// Leaves the disabled entries as they are.
    void CheckAll(bool checked);

    /// Checks the entry at that position and unchecks the others.
    void CheckOnly(int index);

    std::vector<int> CheckedIndexes() const;
};

} // namespace kv
