#include "widgets/components.h"

#include "widgets/handlers.h"

#include <QAction>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

namespace kv {

QLabel* MakeLabel(const QString& caption, QWidget* buddy)
{
    auto* label = new QLabel(caption);
    label->setBuddy(buddy);
    return label;
}

QLabel* MakePlainLabel(const char* name, const QString& text)
{
    auto* label = Make<QLabel>(name);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

QPushButton* MakeButton(const char* name, const QString& caption)
{
    auto* button = Make<QPushButton>(name, caption);
    button->setAutoDefault(false);
    return button;
}

QPushButton* MakeOkButton(QDialog* dialog, const char* name, const QString& caption)
{
    auto* button = Make<QPushButton>(name, caption, dialog);
    button->setDefault(true);
    QObject::connect(button, &QPushButton::clicked, dialog, &QDialog::accept);
    return button;
}

QPushButton* MakeCancelButton(QDialog* dialog, const char* name, const QString& caption)
{
    QPushButton* button = MakeButton(name, caption);
    QObject::connect(button, &QPushButton::clicked, dialog, &QDialog::reject);
    return button;
}

QLayout* ButtonRow(std::initializer_list<QWidget*> buttons)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QWidget* button : buttons)
        row->addWidget(button);
    return row;
}

QLineEdit* MakeOutputEdit(const char* name)
{
    auto* edit = Make<QLineEdit>(name);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::ClickFocus);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::ToolTipBase));
    palette.setColor(QPalette::Text, palette.color(QPalette::ToolTipText));
    edit->setPalette(palette);
    return edit;
}

QLayout* WithBrowseButton(QLineEdit* edit, const char* name, const QString& hint, const std::function<void()>& browse)
{
    auto* button = Make<QToolButton>(name);
    button->setIcon(LoadIcon("browse"));
    button->setToolTip(hint);
    Connect(button, &QToolButton::clicked, edit, browse);

    auto* row = new QHBoxLayout;
    row->addWidget(edit);
    row->addWidget(button);
    return row;
}

QAction* MakeAction(QObject* owner, const ActionTexts& texts)
{
    auto* action = Make<QAction>(texts.Name, texts.Caption, owner);
    action->setToolTip(texts.Hint);
    action->setShortcut(QKeySequence(texts.Shortcut, QKeySequence::PortableText));
    if (!texts.Icon.isEmpty())
        action->setIcon(LoadIcon(texts.Icon));
    return action;
}

void AddActions(QWidget* bar, std::initializer_list<QAction*> actions)
{
    for (QAction* action : actions) {
        if (action == Separator) {
            action = new QAction(bar);
            action->setSeparator(true);
        }
        bar->addAction(action);
    }
}

QToolBar* MakeToolBarOf(const char* name, std::initializer_list<QAction*> actions)
{
    auto* bar = Make<QToolBar>(name);
    bar->setMovable(false);
    bar->setIconSize({20, 20});
    AddActions(bar, actions);
    return bar;
}

QIcon LoadIcon(const QString& name)
{
    return QIcon(":/icons/" + name + ".svg");
}

} // namespace kv
