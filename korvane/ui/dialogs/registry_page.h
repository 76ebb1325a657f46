#pragma once

#include "korvane/core/environ/environment.h"
#include "widgets/file_dialogs.h"

#include <QWidget>

#include <optional>
#include <vector>

class QFormLayout;
class QLineEdit;
class QListWidget;
class QPushButton;
class QVBoxLayout;

namespace kv {

/// A page of the options dialog: the entries of a registry, and the properties of the selected one. Entries are known
/// by their rows, as their names need not be unique.
class RegistryPage : public QWidget {
protected:
    struct Names {
        const char* Page;
        const char* List;
        const char* ListCaption;
        const char* Add;
        const char* Apply;
        const char* Remove;
        const char* NameEdit;
    };

    RegistryPage(Environment& env, const Names& names);

    QLineEdit* AddProperty(const char* name, const QString& caption);

    /// A property with a browse button. A `command` gets quotes around a path that would otherwise be split.
    QLineEdit* AddFileProperty(const char* name, const QString& caption, const char* button,
                               const FileQuestion& question, bool command = false);

    /// Below the properties.
    void AddGroup(QWidget* group);
    void EnableWithSelection(QPushButton* button);
    void AddName(std::string_view name);
    QString SelectedName() const;
    std::string EnteredName() const;

    /// Throws Error with that message when the entered name is listed already.
    void RequireNewName(const char* message) const;

    virtual void ShowEntry(std::size_t row) = 0;

    /// These throw Error, and change nothing, when the properties cannot be taken.
    virtual void AddEntry() = 0;
    virtual void ApplyEntry(std::size_t row) = 0;

    /// False when the user decides against it.
    virtual bool RemoveEntry(std::size_t row) = 0;

    Environment& env_;

private:
    void LayOut(const QString& listCaption, QLayout* buttons);
    std::optional<int> SelectedRow() const;
    void ShowSelection();
    void Add();
    void Apply();
    void Remove();

    QListWidget* list_;
    QFormLayout* form_;
    QVBoxLayout* groups_;
    QLineEdit* name_ = nullptr;
    std::vector<QLineEdit*> properties_;
    std::vector<QPushButton*> selectionButtons_;
};

} // namespace kv
