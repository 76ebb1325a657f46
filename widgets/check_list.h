#pragma once

#include <QListWidget>

#include <vector>

namespace kv {

/// A list of entries that can each be checked and disabled. `itemChanged` reports a change of a check.
class CheckList : public QListWidget {
public:
    using QListWidget::QListWidget;

    void Add(const QString& text, bool checked, bool enabled = true);

    void SetChecked(int index, bool checked);
    void SetEntryEnabled(int index, bool enabled);

    /// Leaves the disabled entries as they are.
    void CheckAll(bool checked);

    std::vector<int> CheckedIndexes() const;
};

} // namespace kv
