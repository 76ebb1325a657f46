#pragma once

#include <QWidget>

#include <ostream>
#include <stdexcept>
#include <string>

// Works the windows as a user does. Programs that link ui_test_support run offscreen.
namespace kv::test {

/// The component of that name. Throws when there is none.
template <class Component>
Component& Find(const QObject& window, const char* name)
{
    for (QObject* child : window.findChildren<QObject*>(name)) {
        if (auto* component = dynamic_cast<Component*>(child))
            return *component;
    }
    throw std::runtime_error(std::string("No component ") + name + " in " + window.objectName().toStdString());
}

/// Shows the window and waits until it has the keyboard, so that its shortcuts work.
void Activate(QWidget& window);

/// Clicks the button, check box or radio button of that name with the mouse.
void Click(QWidget& window, const char* name);

/// Types the text key by key.
void Type(QWidget& widget, const QString& text);

/// Types the text over all that the edit of that name holds.
void Enter(QWidget& window, const char* name, const QString& text);

/// Presses a shortcut such as "Ctrl+O" in the window.
void Press(QWidget& window, const char* shortcut);

} // namespace kv::test

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
