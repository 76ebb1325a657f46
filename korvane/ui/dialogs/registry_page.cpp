#include "korvane/ui/dialogs/registry_page.h"

#include "platform/error.h"
#include "widgets/components.h"
#include "widgets/handlers.h"
#include "widgets/qt_text.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace kv {
namespace {

constexpr int FieldWidthInCharacters = 44;

} // namespace

RegistryPage::RegistryPage(Environment& env, const Names& names)
    : env_(env), list_(Make<QListWidget>(names.List)), form_(new QFormLayout), groups_(new QVBoxLayout)
{
    setObjectName(names.Page);
    QPushButton* add = MakeButton(names.Add, "&Add");
    QPushButton* apply = MakeButton(names.Apply, "Appl&y");
    QPushButton* remove = MakeButton(names.Remove, "Re&move");
    LayOut(names.ListCaption, ButtonRow({add, apply, remove}));
    name_ = AddProperty(names.NameEdit, "&Name");
    name_->setMinimumWidth(FieldWidthInCharacters * fontMetrics().averageCharWidth());
    EnableWithSelection(apply);
    EnableWithSelection(remove);

    Connect(list_, &QListWidget::itemSelectionChanged, this, &RegistryPage::ShowSelection);
    Connect(add, &QPushButton::clicked, this, &RegistryPage::Add);
    Connect(apply, &QPushButton::clicked, this, &RegistryPage::Apply);
    Connect(remove, &QPushButton::clicked, this, &RegistryPage::Remove);
}

QLineEdit* RegistryPage::AddProperty(const char* name, const QString& caption)
{
    QLineEdit* edit = properties_.emplace_back(Make<QLineEdit>(name));
    form_->addRow(caption, edit);
    return edit;
}

QLineEdit* RegistryPage::AddFileProperty(const char* name, const QString& caption, const char* button,
                                         const FileQuestion& question, bool command)
{
    QLineEdit* edit = properties_.emplace_back(Make<QLineEdit>(name));
    const auto browse = [this, edit, question, command] {
        FileQuestion preset = question;
        preset.FileName = PathFromQString(command ? edit->text().remove('"') : edit->text());
        if (const std::optional<fs::path> path = AskOpenFile(this, preset)) {
            const QString text = PathToQString(*path);
            edit->setText(command && text.contains(' ') ? '"' + text + '"' : text);
        }
    };
    form_->addRow(MakeLabel(caption, edit), WithBrowseButton(edit, button, "Browse", browse));
    return edit;
}

void RegistryPage::AddGroup(QWidget* group)
{
    groups_->insertWidget(groups_->count() - 1, group);
}

void RegistryPage::EnableWithSelection(QPushButton* button)
{
    button->setEnabled(false);
    selectionButtons_.push_back(button);
}

void RegistryPage::AddName(std::string_view name)
{
    list_->addItem(ToQString(name));
}

QString RegistryPage::SelectedName() const
{
    const std::optional<int> row = SelectedRow();
    return row ? list_->item(*row)->text() : QString();
}

std::string RegistryPage::EnteredName() const
{
    return FromQString(name_->text());
}

void RegistryPage::RequireNewName(const char* message) const
{
    if (!list_->findItems(name_->text(), Qt::MatchFixedString).isEmpty())
        throw Error(message);
}

void RegistryPage::LayOut(const QString& listCaption, QLayout* buttons)
{
    auto* entries = new QVBoxLayout;
    auto* row = new QHBoxLayout(this);
    row->addLayout(entries);
    row->addLayout(groups_, 1);
    entries->addWidget(MakeLabel(listCaption, list_));
    entries->addWidget(list_);
    entries->addLayout(buttons);

    auto* properties = new QGroupBox("Properties");
    properties->setLayout(form_);
    groups_->addWidget(properties);
    groups_->addStretch();
}

std::optional<int> RegistryPage::SelectedRow() const
{
    const QListWidgetItem* item = list_->selectedItems().value(0);
    return item == nullptr ? std::nullopt : std::optional(list_->row(item));
}

void RegistryPage::ShowSelection()
{
    const std::optional<int> row = SelectedRow();
    for (QPushButton* button : selectionButtons_)
        button->setEnabled(row.has_value());
    for (QLineEdit* edit : properties_)
        edit->clear();
    if (!row)
        return;
    name_->setText(SelectedName());
    ShowEntry(*row);
}

void RegistryPage::Add()
{
    AddEntry();
    list_->addItem(name_->text());
    list_->setCurrentRow(list_->count() - 1, QItemSelectionModel::ClearAndSelect);
}

void RegistryPage::Apply()
{
    if (const std::optional<int> row = SelectedRow()) {
        ApplyEntry(*row);
        list_->item(*row)->setText(name_->text());
    }
}

void RegistryPage::Remove()
{
    const std::optional<int> row = SelectedRow();
    if (!row || !RemoveEntry(*row))
        return;
    list_->selectionModel()->clear();
    delete list_->item(*row);
}

} // namespace kv
