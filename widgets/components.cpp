#include "widgets/components.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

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

QAction* MakeAction(QObject* owner, const ActionTexts& texts)
{
    auto* action = Make<QAction>(texts.Name, texts.Caption, owner);
    action->setToolTip(texts.Hint);
    action->setShortcut(QKeySequence(texts.Shortcut, QKeySequence::PortableText));
    if (!texts.Icon.isEmpty())
        action->setIcon(LoadIcon(texts.Icon));
    return action;
}

QIcon LoadIcon(const QString& name)
{
    return QIcon(":/icons/" + name + ".svg");
}

} // namespace kv
