#include "widgets/message_boxes.h"

#include <QApplication>
#include <QMessageBox>

#include <new>

namespace kv {
namespace {

int Show(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text,
         QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, caption, text, buttons, parent ? parent : QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(defaultButton);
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

bool Confirm(QWidget* parent, const QString& question)
{
    return Show(parent, QMessageBox::Question, "Confirm", question, QMessageBox::Yes | QMessageBox::No,
                QMessageBox::No) == QMessageBox::Yes;
}

} // namespace kv
