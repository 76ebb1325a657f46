#include "tests/support/ui_dialogs.h"

#include "tests/support/ui_driver.h"
#include "widgets/qt_text.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <gtest/gtest.h>

namespace kv::test {
namespace {

std::string Describe(const QWidget& dialog)
{
    const auto* box = qobject_cast<const QMessageBox*>(&dialog);
    return (dialog.objectName() + " \"" + dialog.windowTitle() + "\" " + (box ? box->text() : "")).toStdString();
}

void Dismiss(QWidget& dialog)
{
    if (auto* modal = qobject_cast<QDialog*>(&dialog))
        modal->done(QDialog::Rejected);
    dialog.hide();
}

} // namespace

Dialogs::Dialogs()
{
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start(2);
}

Dialogs::~Dialogs()
{
    for (const Expectation& expectation : expected_)
        ADD_FAILURE() << "This dialog never opened: " << expectation.Description.toStdString();
}

void Dialogs::Expect(const QString& name, Answer answer)
{
    const auto matches = [name](QWidget& dialog) {
        return dialog.objectName() == name || dialog.windowTitle() == name;
    };
    expected_.push_back({name, matches, std::move(answer)});
}

void Dialogs::ExpectAndClick(const QString& name, const char* button)
{
    Expect(name, [button](QWidget& dialog) { Click(dialog, button); });
}

void Dialogs::ExpectMessage(const QString& text, QMessageBox::StandardButton button)
{
    const auto matches = [text](QWidget& dialog) {
        const auto* box = qobject_cast<QMessageBox*>(&dialog);
        return box && box->text().contains(text);
    };
    const auto answer = [button](QWidget& dialog) {
        QAbstractButton* pressed = static_cast<QMessageBox&>(dialog).button(button);
        ASSERT_TRUE(pressed) << "No such button in " << Describe(dialog);
        pressed->click();
    };
    expected_.push_back({"message " + text, matches, answer});
}

void Dialogs::ExpectFile(const fs::path& path)
{
    const auto matches = [](QWidget& dialog) { return qobject_cast<QFileDialog*>(&dialog) != nullptr; };
    const auto answer = [path](QWidget& dialog) {
        if (path.empty())
            return Dismiss(dialog);
        Find<QLineEdit>(dialog, "fileNameEdit").setText(PathToQString(path));
        static_cast<QDialog&>(dialog).accept();
    };
    expected_.push_back({"file dialog for " + PathToQString(path), matches, answer});
}

// A timer does not fire again while its handler runs, so the answer, which may open a further dialog, runs elsewhere.
void Dialogs::Poll()
{
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog || !beingAnswered_.insert(dialog).second)
        return;
    QTimer::singleShot(0, &timer_, [this, dialog, alive = QPointer(dialog)] {
        if (alive)
            Handle(*dialog);
        beingAnswered_.erase(dialog);
    });
}

void Dialogs::Handle(QWidget& dialog)
{
    if (expected_.empty() || !expected_.front().Matches(dialog)) {
        ADD_FAILURE() << "Unexpected dialog: " << Describe(dialog);
        return Dismiss(dialog);
    }

    const Answer respond = std::move(expected_.front().Respond);
    expected_.pop_front();
    const QPointer alive(&dialog);
    Activate(dialog);
    EXPECT_NO_THROW(respond(dialog));
    if (alive && dialog.isVisible()) {
        ADD_FAILURE() << "The answer left this dialog open: " << Describe(dialog);
        Dismiss(dialog);
    }
}

} // namespace kv::test
