#pragma once

#include "korvane/core/project/project_commands.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace kv {

/// Collects what a new project needs. It is accepted only with texts that the project file can hold.
class TNewProjectDlg : public QDialog {
public:
    TNewProjectDlg(Environment& env, QWidget* parent);

    /// Throws Error for an entry that a project cannot hold, and so never once the dialog has been accepted.
    NewProjectChoice Choice() const;

    void accept() override;

private:
    void LayOut();
    QWidget* MakeClassGroup();
    void FillLists();
    void UpdateOk();
    void bbPrjClick();
    void bbUserClick();

    fs::path ProjectFile() const;
    fs::path UserFile() const;
    bool MayWrite(const fs::path& projectFile);

    Environment& env_;
    fs::path browsedFile_; ///< The file dialog has already asked whether it may be replaced.

    QLineEdit* edPrjName;
    QComboBox* cbMapName;
    QLineEdit* edFreq;
    QComboBox* cbPropModel;
    QCheckBox* cbMobile;
    QCheckBox* cbPortable;
    QCheckBox* cbInterference;
    QCheckBox* cbLOS;
    QLineEdit* edFileName;
    QLineEdit* edUserFile;
    QPushButton* bOK;
};

} // namespace kv
