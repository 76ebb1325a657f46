#pragma once

#include "korvane/ui/print/print_sheet.h"

#include <QDialog>

#include <memory>
#include <vector>

class QCheckBox;
class QLineEdit;
class QPrinter;
class QRadioButton;
class QSpinBox;

namespace kv {

/// The way to a printed map. It keeps the printer and the title from one job to the next.
class TPrintOptDlg : public QDialog {
public:
    TPrintOptDlg(const Context& context, QWidget* parent);
    ~TPrintOptDlg() override;

    /// Lets the user choose the printer, the paper and its orientation.
    void SetUpPrinter(QWidget* parent);

    /// Asks for the options and, when they are confirmed, stores them, saves the open project and prints. Throws Error
    /// when that fails. `shownBases` are the stations whose results the map shows.
    void Print(std::vector<int> shownBases);

private:
    QWidget* MakeScaleGroup();
    QWidget* MakeOptionsGroup();
    QLayout* MakeTitleRow();
    QLayout* MakeButtons();

    QPrinter& Printer();
    void ShowSettings();
    PrintSheet ChosenSheet();
    void UpdateFitScale();
    void UpdatePageCount();
    void Preview();
    void Send(const PrintSheet& sheet);

    Context context_;
    std::unique_ptr<QPrinter> printer_; ///< Made on first use, as looking for printers can take seconds.
    std::vector<int> shownBases_;
    QRadioButton* rbFitToPage_;
    QRadioButton* rbScale_;
    QLineEdit* edScale1_;
    QSpinBox* udScale_;
    QLineEdit* edPgCnt_;
    QCheckBox* cbPrintBases_;
    QCheckBox* cbPrintUser_;
    QCheckBox* cbPrintLegend_;
    QSpinBox* udLabSize_;
    QLineEdit* edTitle_;
    QSpinBox* udTSize_;
};

} // namespace kv
