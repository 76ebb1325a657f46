#include "korvane/ui/print/printer_setup_dialog.h"

#include "korvane/ui/print/print_job.h"
#include "widgets/components.h"
#include "widgets/handlers.h"

#include <QComboBox>
#include <QFormLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

namespace kv {
namespace {

/// The entry before the installed printers.
constexpr int PdfFileIndex = 0;

QList<QPageSize> StandardPapers()
{
    QList<QPageSize> papers;
    for (const auto id : {QPageSize::A4, QPageSize::A3, QPageSize::A2, QPageSize::A1, QPageSize::A0, QPageSize::A5,
                          QPageSize::Letter, QPageSize::Legal, QPageSize::Tabloid})
        papers.append(QPageSize(id));
    return papers;
}

} // namespace

PrinterSetupDialog::PrinterSetupDialog(QPrinter& printer, QWidget* parent)
    : QDialog(parent), printer_(printer), cbPrinter_(Make<QComboBox>("cbPrinter")),
      cbPaper_(Make<QComboBox>("cbPaper")), cbOrientation_(Make<QComboBox>("cbOrientation"))
{
    setObjectName("PrnSetupDlg");
    setWindowTitle("Printer setup");
    cbPrinter_->addItem("PDF file");
    cbPrinter_->addItems(QPrinterInfo::availablePrinterNames());
    if (printer.outputFormat() == QPrinter::NativeFormat)
        cbPrinter_->setCurrentText(printer.printerName());
    FillPapers(printer.pageLayout().pageSize());
    cbOrientation_->addItems({"Portrait", "Landscape"});
    cbOrientation_->setCurrentIndex(printer.pageLayout().orientation());

    auto* layout = new QFormLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addRow("&Printer", cbPrinter_);
    layout->addRow("P&aper", cbPaper_);
    layout->addRow("&Orientation", cbOrientation_);
    layout->addRow(ButtonRow({MakeOkButton(this, "bOK"), MakeCancelButton(this, "bCancel")}));

    Connect(cbPrinter_, &QComboBox::currentIndexChanged, this,
            [this] { FillPapers(papers_.value(cbPaper_->currentIndex())); });
    Connect(this, &QDialog::accepted, this, &PrinterSetupDialog::Apply);
}

void PrinterSetupDialog::FillPapers(const QPageSize& preferred)
{
    papers_.clear();
    if (cbPrinter_->currentIndex() != PdfFileIndex)
        papers_ = QPrinterInfo::printerInfo(cbPrinter_->currentText()).supportedPageSizes();
    if (papers_.empty())
        papers_ = StandardPapers();
    cbPaper_->clear();
    for (const QPageSize& paper : papers_) {
        cbPaper_->addItem(paper.name());
        if (paper.isEquivalentTo(preferred))
            cbPaper_->setCurrentIndex(cbPaper_->count() - 1);
    }
}

void PrinterSetupDialog::Apply()
{
    printer_.setPrinterName(cbPrinter_->currentIndex() == PdfFileIndex ? QString() : cbPrinter_->currentText());
    PreparePrinter(printer_);
    printer_.setPageSize(papers_.value(cbPaper_->currentIndex()));
    printer_.setPageOrientation(static_cast<QPageLayout::Orientation>(cbOrientation_->currentIndex()));
}

} // namespace kv
