#pragma once

#include "korvane/core/project/workspace.h"

#include <QDialog>

class QLineEdit;

namespace kv {

class CheckList;

/// Chooses the stations, receiver classes and range of a calculation. It keeps the choice between uses.
class TCalculateDlg : public QDialog {
public:
    TCalculateDlg(const Workspace& work, QWidget* parent);

    /// List the open project's stations, all unchecked, or its classes, all checked. Empty without a project.
    void ReloadBases();
    void ReloadReceivers();

    void CheckOnlyBase(int index);
    void CheckAllBases();

    CalculationChoice Choice() const;

private:
    void UpdateOk();

    const Workspace& work_;
    CheckList* clbBase;
    CheckList* clbRecv;
    QLineEdit* edRange;
    QPushButton* bOK;
};

} // namespace kv
