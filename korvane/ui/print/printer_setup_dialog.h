#pragma once

#include <QDialog>
#include <QPageSize>

class QComboBox;
class QPrinter;

namespace kv {

/// Chooses the printer or a PDF file, the paper and its orientation. OK sets them in `printer`.
class PrinterSetupDialog : public QDialog {
public:
    PrinterSetupDialog(QPrinter& printer, QWidget* parent);

private:
    void FillPapers(const QPageSize& preferred);
    void Apply();

    QPrinter& printer_;
    QComboBox* cbPrinter_;
    QComboBox* cbPaper_;
    QComboBox* cbOrientation_;
    QList<QPageSize> papers_;
};

} // namespace kv
