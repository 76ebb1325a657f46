#pragma once

#include "korvane/ui/project_window/property_row.h"

#include <QTableWidget>

#include <vector>

class QComboBox;
class QLineEdit;
class QToolButton;

namespace kv {

/// A table of keys and values. A click, Enter, F2 or typing starts an edit; Enter or leaving the table commits it, and
/// Esc drops it. While a changed text is pending the current row cannot be left.
///
/// One edit, one pick list and one button serve all rows and live as long as the table. An edit is over before it is
/// reported, so whoever receives the signal may open dialogs and replace the rows.
class PropertyEditor : public QTableWidget {
    Q_OBJECT

public:
    explicit PropertyEditor(QWidget* parent = nullptr);

    /// Drops an edit in progress. The current row stays when it keeps its key; otherwise the first becomes current.
    void SetRows(std::vector<PropertyRow> rows);

    /// Commits an edit in progress.
    void FinishEditing();

signals:
    /// Only for a text other than the one that the row showed.
    void Committed(int row, const QString& text);

    /// The row's ellipsis button was pressed.
    void BrowseRequested(int row);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetUpTable();
    void SetUpInputs();
    void ShowRow(int index);
    void PlaceInputs();
    const PropertyRow* CurrentRow() const;

    void BeginEditing();
    void OpenPickList();
    void EndEditing();
    void Commit(const QString& text);
    void Browse();

    QString EditedText() const;
    bool HasPendingText() const;
    bool HandleEditKey(QKeyEvent* event);
    void CommitIfLeft();

    std::vector<PropertyRow> rows_;
    bool editing_ = false;
    QLineEdit* edValue;
    QComboBox* cbValue;
    QToolButton* bEllipsis;
};

} // namespace kv
