#include "korvane/ui/project_window/property_editor.h"

#include "widgets/components.h"
#include "widgets/geo_mask.h"
#include "widgets/handlers.h"
#include "widgets/key_filters.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace kv {
namespace {

constexpr int KeyColumn = 0;
constexpr int ValueColumn = 1;
constexpr int MinKeyWidth = 180;
constexpr int MinValueWidth = 180;
constexpr int RowPadding = 5;

// A digit that is deleted shows, and counts, as 0.
constexpr const char* ColourMask = ">\\#HHHHHH;0";

bool TakesKey(EditStyle style, QChar key, const QString& text)
{
    switch (style) {
    case EditStyle::UnsignedDecimal:
    case EditStyle::SignedDecimal:
        return FilterFloatKey(key, HasDecimalSeparator(text), style == EditStyle::SignedDecimal);
    case EditStyle::UnsignedInteger:
        return FilterIntKey(key, false);
    default:
        return true;
    }
}

void Load(QLineEdit* edit, const PropertyRow& row)
{
    if (row.Style == EditStyle::Position) {
        ShowGeoText(edit, row.Value);
        return;
    }
    const bool masked = row.Style == EditStyle::Colour;
    edit->setInputMask(masked ? ColourMask : "");
    edit->setText(row.Value);
    if (masked)
        edit->setCursorPosition(1);
    else
        edit->selectAll();
}

bool IsEnter(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

bool IsTyping(const QKeyEvent* event)
{
    return event->matches(QKeySequence::Paste) || event->key() == Qt::Key_Backspace ||
           (!event->text().isEmpty() && event->text().front().isPrint());
}

} // namespace

PropertyEditor::PropertyEditor(QWidget* parent)
    : QTableWidget(0, 2, parent), edValue(Make<QLineEdit>("edValue", viewport())),
      cbValue(Make<QComboBox>("cbValue", viewport())), bEllipsis(Make<QToolButton>("bEllipsis", viewport()))
{
    SetUpTable();
    SetUpInputs();
    Connect(this, &QTableWidget::currentCellChanged, this, &PropertyEditor::EndEditing);
    Connect(this, &QTableWidget::cellClicked, this, [this](int row, int column) {
        if (row == currentRow() && column == ValueColumn)
            BeginEditing();
    });
    Connect(cbValue, &QComboBox::activated, this, [this] { Commit(cbValue->currentText()); });
    Connect(bEllipsis, &QToolButton::clicked, this, &PropertyEditor::Browse);
}

void PropertyEditor::SetRows(std::vector<PropertyRow> rows)
{
    EndEditing();
    cbValue->hidePopup();
    const int current = currentRow();
    const bool stays = CurrentRow() && current < std::ssize(rows) && rows[current].Key == CurrentRow()->Key;

    rows_ = std::move(rows);
    setRowCount(static_cast<int>(rows_.size()));
    for (int index = 0; index < rowCount(); ++index)
        ShowRow(index);
    setColumnWidth(KeyColumn, std::max(MinKeyWidth, sizeHintForColumn(KeyColumn)));
    if (!stays)
        setCurrentCell(0, ValueColumn);
    PlaceInputs();
}

void PropertyEditor::FinishEditing()
{
    if (!editing_)
        return;
    const QString text = EditedText();
    EndEditing();
    Commit(text);
}

void PropertyEditor::keyPressEvent(QKeyEvent* event)
{
    // These are the keys that the edit had no use for.
    if (editing_) {
        event->ignore();
        return;
    }
    if (IsEnter(event) && event->modifiers().testFlag(Qt::ControlModifier) && bEllipsis->isVisible()) {
        Browse();
    } else if (IsEnter(event) || event->key() == Qt::Key_F2) {
        BeginEditing();
    } else if (IsTyping(event)) {
        BeginEditing();
        if (editing_)
            QCoreApplication::sendEvent(edValue, event);
    } else {
        QTableWidget::keyPressEvent(event);
    }
}

void PropertyEditor::mousePressEvent(QMouseEvent* event)
{
    if (HasPendingText()) {
        edValue->setFocus();
        return;
    }
    EndEditing();
    QTableWidget::mousePressEvent(event);
}

// Dragging would move the current row past the lock.
void PropertyEditor::mouseMoveEvent(QMouseEvent* /*event*/) {}

void PropertyEditor::updateGeometries()
{
    QTableWidget::updateGeometries();
    PlaceInputs();
}

void PropertyEditor::scrollContentsBy(int dx, int dy)
{
    QTableWidget::scrollContentsBy(dx, dy);
    PlaceInputs();
}

bool PropertyEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != edValue)
        return QTableWidget::eventFilter(watched, event);
    // A commit may open a message box, which must not happen while Qt is moving the focus.
    if (event->type() == QEvent::FocusOut)
        QTimer::singleShot(0, this, &PropertyEditor::CommitIfLeft);
    return event->type() == QEvent::KeyPress && HandleEditKey(static_cast<QKeyEvent*>(event));
}

void PropertyEditor::SetUpTable()
{
    setHorizontalHeaderLabels({"Property", "Value"});
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + RowPadding);
    setColumnWidth(KeyColumn, MinKeyWidth);
    setMinimumWidth(MinKeyWidth + MinValueWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
}

void PropertyEditor::SetUpInputs()
{
    edValue->installEventFilter(this);
    InstallKeyFilter(edValue, [this](QChar key, const QString& text) {
        return editing_ && TakesKey(CurrentRow()->Style, key, text);
    });
    // The table opens the list, so that a turn of the wheel scrolls rather than picks.
    cbValue->setAttribute(Qt::WA_TransparentForMouseEvents);
    cbValue->setFocusPolicy(Qt::NoFocus);
    bEllipsis->setText("...");
    bEllipsis->setFocusPolicy(Qt::NoFocus);
    PlaceInputs();
}

void PropertyEditor::ShowRow(int index)
{
    const PropertyRow& row = rows_[index];
    auto* value = new QTableWidgetItem(row.Value);
    value->setToolTip(row.Style == EditStyle::File ? row.Value : QString());
    if (row.Swatch.isValid())
        value->setData(Qt::DecorationRole, row.Swatch);
    setItem(index, KeyColumn, new QTableWidgetItem(row.Key));
    setItem(index, ValueColumn, value);
}

void PropertyEditor::PlaceInputs()
{
    const PropertyRow* row = CurrentRow();
    const EditStyle style = row ? row->Style : EditStyle::Text;
    const bool browses = style == EditStyle::Colour || style == EditStyle::File;
    const QRect cell = visualRect(model()->index(currentRow(), ValueColumn));
    const int buttonWidth = browses ? bEllipsis->sizeHint().width() : 0;

    bEllipsis->setGeometry(cell.adjusted(cell.width() - buttonWidth, 0, 0, 0));
    bEllipsis->setVisible(browses);
    edValue->setGeometry(cell.adjusted(0, 0, -buttonWidth, 0));
    edValue->setVisible(editing_);
    cbValue->setGeometry(cell);
    cbValue->setVisible(style == EditStyle::PickList);
    if (style != EditStyle::PickList || cbValue->view()->isVisible())
        return;
    cbValue->clear();
    // The value may be one that the list no longer offers.
    cbValue->setPlaceholderText(row->Value);
    cbValue->addItems(row->Choices);
    cbValue->setCurrentIndex(static_cast<int>(row->Choices.indexOf(row->Value)));
}

const PropertyRow* PropertyEditor::CurrentRow() const
{
    const int index = rows_.empty() ? -1 : currentRow();
    return index >= 0 && index < std::ssize(rows_) ? &rows_[index] : nullptr;
}

void PropertyEditor::BeginEditing()
{
    const PropertyRow* row = CurrentRow();
    if (!row || editing_)
        return;
    scrollTo(currentIndex());
    if (row->Style == EditStyle::PickList) {
        OpenPickList();
        return;
    }
    editing_ = true;
    PlaceInputs();
    edValue->setFocus();
    Load(edValue, *row);
}

void PropertyEditor::OpenPickList()
{
    QAbstractItemView* list = cbValue->view();
    list->setMinimumWidth(list->sizeHintForColumn(0));
    cbValue->showPopup();
}

void PropertyEditor::EndEditing()
{
    editing_ = false;
    // Hiding the edit would pass the focus on to whatever comes next in the window.
    if (window()->focusWidget() == edValue)
        setFocus();
    PlaceInputs();
}

void PropertyEditor::Commit(const QString& text)
{
    const int index = currentRow();
    if (!CurrentRow() || CurrentRow()->Value == text)
        return;
    rows_[index].Value = text;
    ShowRow(index);
    emit Committed(index, text);
}

void PropertyEditor::Browse()
{
    FinishEditing();
    emit BrowseRequested(currentRow());
}

QString PropertyEditor::EditedText() const
{
    if (CurrentRow()->Style == EditStyle::Position)
        return GeoTextOf(edValue);
    return CurrentRow()->Style == EditStyle::Colour ? edValue->displayText() : edValue->text();
}

bool PropertyEditor::HasPendingText() const
{
    return editing_ && EditedText() != CurrentRow()->Value;
}

bool PropertyEditor::HandleEditKey(QKeyEvent* event)
{
    if (IsEnter(event)) {
        FinishEditing();
    } else if (event->key() == Qt::Key_Escape) {
        EndEditing();
    } else if ((event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) && !HasPendingText()) {
        EndEditing();
        QTableWidget::keyPressEvent(event);
    } else {
        return false;
    }
    return true;
}

// A menu or another program takes the keyboard only for a while: the edit is then still its window's focus widget.
void PropertyEditor::CommitIfLeft()
{
    if (window()->focusWidget() != edValue)
        FinishEditing();
}

} // namespace kv
