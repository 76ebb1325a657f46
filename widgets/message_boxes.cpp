#include "widgets/message_boxes.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QTextDocument>

#include <new>

namespace kv {
namespace {

int Show(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text,
         QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton, const QString& detail = {})
{
    QMessageBox box(icon, caption, text, buttons, parent ? parent : QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    if (!detail.isEmpty())
        box.setInformativeText(Qt::convertFromPlainText(detail, Qt::WhiteSpaceNormal));
    box.setDefaultButton(defaultButton);
    // A box sized to a short message would have the window manager cut its caption.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        constexpr int TitleBarButtons = 120;
        const int width = box.fontMetrics().horizontalAdvance(caption) + TitleBarButtons;
        grid->addItem(new QSpacerItem(width, 0), grid->rowCount(), 0, 1, grid->columnCount());
    }
    return box.exec();
}

} // namespace

void ShowError(QWidget* parent, const QString& text, const QString& caption)
{
    Show(parent, QMessageBox::Critical, caption, text, QMessageBox::Ok, QMessageBox::Ok);
}

void ShowWarning(QWidget* parent, const QString& text, const QString& caption)
{
    Show(parent, QMessageBox::Warning, caption, text, QMessageBox::Ok, QMessageBox::Ok);
}

QString MessageOf(const std::exception& error)
{
    return dynamic_cast<const std::bad_alloc*>(&error) ? "Not enough memory" : QString::fromUtf8(error.what());
}

void ShowFailure(QWidget* parent, const QString& text, const std::exception& reason)
{
    Show(parent, QMessageBox::Critical, "Error", text, QMessageBox::Ok, QMessageBox::Ok, MessageOf(reason));
}

bool Confirm(QWidget* parent, const QString& question)
{
    return Show(parent, QMessageBox::Question, "Confirm", question, QMessageBox::Yes | QMessageBox::No,
                QMessageBox::No) == QMessageBox::Yes;
}

} // namespace kv
