#pragma once

#include "korvane/core/project/workspace.h"

#include <QDialog>

#include <span>
#include <vector>

namespace kv {

class CheckList;

/// Chooses the stations whose results are shown. Its checks are the memory of that choice.
class TSelectResDlg : public QDialog {
public:
    TSelectResDlg(const Context& context, QWidget* parent);

    /// Lists the open project's stations and checks those with a valid result. Empty without a project.
    void FillBases();

    /// Positions in the project, ascending.
    std::vector<int> CheckedBases() const;

    /// The stations of the checked entries, in the project's order.
    std::vector<const TBaseStation*> CheckedStations() const;

    /// Checks exactly these of the project's stations, of those with a valid result.
    void CheckBases(std::span<const TBaseStation* const> stations);

    /// The receiver class whose results are offered.
    int ReceiverIndex = -1;

protected:
    /// Results come and go while the dialog is hidden. The user's checks of those that are still valid stay.
    void showEvent(QShowEvent* event) override;

private:
    /// Of each station, for ReceiverIndex. None without a project.
    std::vector<bool> ValidResults() const;
    void CheckAll(bool checked);
    void UpdateOk();

    Context context_;
    CheckList* clbBases;
    QPushButton* bOK;
};

} // namespace kv
