#pragma once

#include <QIcon>
#include <QKeySequence>
#include <QString>

#include <functional>
#include <initializer_list>
#include <utility>

class QAction;
class QDialog;
class QLabel;
class QLayout;
class QLineEdit;
class QObject;
class QPushButton;
class QToolBar;
class QWidget;

// The parts that windows are built from. A component's name is its objectName; Qt's parent owns it.
namespace kv {

template <class Component, class... Args>
Component* Make(const char* name, Args&&... args)
{
    auto* component = new Component(std::forward<Args>(args)...);
    component->setObjectName(name);
    return component;
}

/// A label whose access key leads to `buddy`.
QLabel* MakeLabel(const QString& caption, QWidget* buddy);

/// A label that shows its text as it is, for names from files that Qt might take for markup.
QLabel* MakePlainLabel(const char* name, const QString& text = {});

/// A button that Enter does not press unless it is made the default.
QPushButton* MakeButton(const char* name, const QString& caption);

/// The default button, which accepts the dialog.
QPushButton* MakeOkButton(QDialog* dialog, const char* name, const QString& caption = "OK");

/// A button that rejects the dialog, as Escape does.
QPushButton* MakeCancelButton(QDialog* dialog, const char* name, const QString& caption = "Cancel");

/// The buttons side by side at the right edge.
QLayout* ButtonRow(std::initializer_list<QWidget*> buttons);

/// A read-only edit that looks it.
QLineEdit* MakeOutputEdit(const char* name);

/// The edit, and beside it a button that runs `browse`.
QLayout* WithBrowseButton(QLineEdit* edit, const char* name, const QString& hint, const std::function<void()>& browse);

struct ActionTexts {
    const char* Name;
    QString Caption;
    QString Hint;
    QString Shortcut; ///< "Ctrl+O"
    QString Icon;
};

QAction* MakeAction(QObject* owner, const ActionTexts& texts);

/// Stands for a separator in a list of actions.
constexpr QAction* Separator = nullptr;

/// Appends to a menu or tool bar.
void AddActions(QWidget* bar, std::initializer_list<QAction*> actions);

QToolBar* MakeToolBarOf(const char* name, std::initializer_list<QAction*> actions);

/// data/icons/<name>.svg, which is compiled into the program.
QIcon LoadIcon(const QString& name);

} // namespace kv
