#include "korvane/ui/dialogs/new_project_dialog.h"

#include "korvane/core/common/storable_text.h"
#include "platform/files.h"
#include "platform/number_text.h"
#include "widgets/components.h"
#include "widgets/file_dialogs.h"
#include "widgets/handlers.h"
#include "widgets/key_filters.h"
#include "widgets/qt_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kv {
namespace {

constexpr int FieldWidthInCharacters = 48;
constexpr const char* BrowseHint = "Browse directory tree";

/// The file that an edit names, taken as the file dialog would take it. Empty while the edit is.
fs::path TypedFile(const QLineEdit* edit, const fs::path& folder, const char* defaultExtension)
{
    if (edit->text().isEmpty())
        return {};
    fs::path path = folder / PathFromQString(edit->text());
    if (path.has_filename() && !path.has_extension())
        path += defaultExtension;
    return path;
}

} // namespace

TNewProjectDlg::TNewProjectDlg(Environment& env, QWidget* parent)
    : QDialog(parent), env_(env), edPrjName(Make<QLineEdit>("edPrjName")), cbMapName(Make<QComboBox>("cbMapName")),
      edFreq(Make<QLineEdit>("edFreq")), cbPropModel(Make<QComboBox>("cbPropModel")),
      cbMobile(Make<QCheckBox>("cbMobile", "M&obile")), cbPortable(Make<QCheckBox>("cbPortable", "Por&table")),
      cbInterference(Make<QCheckBox>("cbInterference", "&Interference")),
      cbLOS(Make<QCheckBox>("cbLOS", "&Line-of-sight")), edFileName(Make<QLineEdit>("edFileName")),
      edUserFile(Make<QLineEdit>("edUserFile")), bOK(MakeOkButton(this, "bOK"))
{
    setObjectName("NewProjectDlg");
    setWindowTitle("New project");
    LayOut();
    FillLists();
    InstallKeyFilter(edFreq, FloatKeys(false));

    for (QLineEdit* edit : {edPrjName, edFreq, edFileName})
        Connect(edit, &QLineEdit::textChanged, this, &TNewProjectDlg::UpdateOk);
    for (QComboBox* list : {cbMapName, cbPropModel})
        Connect(list, &QComboBox::currentIndexChanged, this, &TNewProjectDlg::UpdateOk);
    UpdateOk();
    edPrjName->setFocus();
}

NewProjectChoice TNewProjectDlg::Choice() const
{
    NewProjectChoice choice{
        .FileName = ProjectFile(),
        .Name = FromQString(edPrjName->text()),
        .MapName = FromQString(cbMapName->currentText()),
        .FrequencyMhz = StorableFloat(TypedDouble(edFreq->text())),
        .Method = FromQString(cbPropModel->currentText()),
        .UserObjectsFile = UserFile(),
        .Mobile = cbMobile->isChecked(),
        .Portable = cbPortable->isChecked(),
        .Interference = cbInterference->isChecked(),
        .LineOfSight = cbLOS->isChecked(),
    };
    for (const std::string& text : {choice.Name, choice.Method})
        RequireStorable(text, TextPlace::ProjectText);
    // The folder counts because the project will name the result files in it.
    for (const fs::path& path : {choice.FileName.parent_path(), choice.UserObjectsFile})
        RequireStorable(path.string(), TextPlace::ProjectText);
    return choice;
}

void TNewProjectDlg::accept()
{
    Guarded([this] {
        if (MayWrite(Choice().FileName))
            QDialog::accept();
    });
}

void TNewProjectDlg::LayOut()
{
    auto* form = new QFormLayout(this);
    form->setSizeConstraint(QLayout::SetFixedSize);
    const auto addFileRow = [&](const QString& caption, QLineEdit* edit, const char* button, auto browse) {
        form->addRow(MakeLabel(caption, edit), WithBrowseButton(edit, button, BrowseHint, browse));
    };

    edPrjName->setMinimumWidth(FieldWidthInCharacters * fontMetrics().averageCharWidth());
    form->addRow("&Project name", edPrjName);
    form->addRow("&Map name", cbMapName);
    form->addRow("&Frequency [MHz]", edFreq);
    form->addRow("P&ropagation model", cbPropModel);
    form->addRow(MakeClassGroup());
    addFileRow("&Save project in file", edFileName, "bbPrj", [this] { bbPrjClick(); });
    addFileRow("Store &user objects in file", edUserFile, "bbUser", [this] { bbUserClick(); });
    QPushButton* bCancel = MakeCancelButton(this, "bCancel");
    form->addRow(ButtonRow({bOK, bCancel}));
    setTabOrder(bCancel->previousInFocusChain(), bOK);
}

QWidget* TNewProjectDlg::MakeClassGroup()
{
    auto* group = Make<QGroupBox>("GroupBox1", " Receiver classes ");
    auto* row = new QHBoxLayout(group);
    for (QCheckBox* box : {cbMobile, cbPortable, cbInterference, cbLOS}) {
        box->setChecked(true);
        row->addWidget(box);
    }
    return group;
}

void TNewProjectDlg::FillLists()
{
    LoadMapRegistry(env_);
    for (const TMap& map : env_.MapList)
        cbMapName->addItem(ToQString(map.Name));
    cbMapName->setCurrentIndex(cbMapName->count() == 1 ? 0 : -1);

    LoadModelRegistry(env_);
    for (const TPropagationModel& model : env_.ModelList)
        cbPropModel->addItem(ToQString(model.Name));
    cbPropModel->setCurrentIndex(-1);
}

void TNewProjectDlg::UpdateOk()
{
    bOK->setEnabled(!edPrjName->text().isEmpty() && cbMapName->currentIndex() >= 0 && !edFreq->text().isEmpty() &&
                    cbPropModel->currentIndex() >= 0 && !edFileName->text().isEmpty());
}

void TNewProjectDlg::bbPrjClick()
{
    const std::optional<fs::path> path = AskSaveFile(
        this, {"SaveDlg", "Save project as", "Korvane project|*.kvp", "kvp", env_.ProjectDir, ProjectFile()});
    if (!path)
        return;
    browsedFile_ = *path;
    edFileName->setText(PathToQString(*path));
}

void TNewProjectDlg::bbUserClick()
{
    const std::optional<fs::path> path = AskSaveFile(this, {"SaveDlg", "Save user objects as", "User objects|*.usr",
                                                            "usr", ProjectFile().parent_path(), UserFile()});
    if (path)
        edUserFile->setText(PathToQString(*path));
}

fs::path TNewProjectDlg::ProjectFile() const
{
    return TypedFile(edFileName, env_.ProjectDir, ".kvp");
}

fs::path TNewProjectDlg::UserFile() const
{
    return TypedFile(edUserFile, ProjectFile().parent_path(), ".usr");
}

bool TNewProjectDlg::MayWrite(const fs::path& projectFile)
{
    return projectFile == browsedFile_ || !FileExists(projectFile) ||
           Confirm(this, PathToQString(projectFile) + " already exists.\nDo you wish to replace it?");
}

} // namespace kv
