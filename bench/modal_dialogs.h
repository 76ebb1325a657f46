#pragma once

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <filesystem>
#include <functional>

// Works the main window as its user does, without waiting for anyone.
namespace kv::test {

using Clock = std::chrono::steady_clock;

/// Answers the modal dialog of that class that opens next, as soon as it shows. Any other would be a message that
/// spoils the figures.
template <class Dialog>
void AnswerNextDialog(std::function<void(Dialog&)> answer)
{
    QTimer::singleShot(0, [answer = std::move(answer)]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr)
            return AnswerNextDialog(std::move(answer));
        auto* dialog = qobject_cast<Dialog*>(modal);
        if (dialog == nullptr)
            qFatal("An unexpected dialog opened: %s", qPrintable(modal->windowTitle()));
        answer(*dialog);
    });
}

inline void Trigger(const QWidget& window, const char* action)
{
    window.findChild<QAction*>(action)->trigger();
}

/// Triggers an action that asks for a Yes first, and says how long it took from the Yes, including what it left to be
/// painted.
inline Clock::duration ConfirmedAction(const QWidget& window, const char* action)
{
    Clock::time_point confirmed;
    AnswerNextDialog<QMessageBox>([&confirmed](QMessageBox& box) {
        confirmed = Clock::now();
        box.button(QMessageBox::Yes)->click();
    });
    Trigger(window, action);
    QApplication::processEvents();
    return Clock::now() - confirmed;
}

/// As Ctrl+O does, and how long it took from the moment the file was chosen, including what it left to be painted.
inline Clock::duration OpenInWindow(const QWidget& window, const std::filesystem::path& path)
{
    Clock::time_point chosen;
    AnswerNextDialog<QFileDialog>([&path, &chosen](QFileDialog& dialog) {
        dialog.findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(path.string()));
        chosen = Clock::now();
        static_cast<QDialog&>(dialog).accept();
    });
    Trigger(window, "actOpenPrj");
    QApplication::processEvents();
    return Clock::now() - chosen;
}

} // namespace kv::test
