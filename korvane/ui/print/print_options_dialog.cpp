#include "korvane/ui/print/print_options_dialog.h"

#include "korvane/ui/print/preview_dialog.h"
#include "korvane/ui/print/print_job.h"
#include "korvane/ui/print/printer_setup_dialog.h"
#include "widgets/components.h"
#include "widgets/file_dialogs.h"
#include "widgets/handlers.h"
#include "widgets/qt_text.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace kv {
namespace {

constexpr int ScaleStep = 10;
constexpr int MinLabelSize = 30;
constexpr int MaxLabelSize = 150;

QSpinBox* MakeSpinBox(const char* name, int minimum, int maximum)
{
    auto* box = Make<QSpinBox>(name);
    box->setRange(minimum, maximum);
    return box;
}

QSizeF GroundOf(const Context& context)
{
    return GroundSize(context.Work.PrintArea, context.Map.LoadedMapHeader);
}

} // namespace

TPrintOptDlg::TPrintOptDlg(const Context& context, QWidget* parent)
    : QDialog(parent), context_(context), rbFitToPage_(Make<QRadioButton>("rbFitToPage", "&One page")),
      rbScale_(Make<QRadioButton>("rbScale", "&1:")), edScale1_(MakeOutputEdit("edScale1")),
      udScale_(MakeSpinBox("udScale", MinPrintScale, MaxPrintScale)), edPgCnt_(MakeOutputEdit("edPgCnt")),
      cbPrintBases_(Make<QCheckBox>("cbPrintBases", "Print &base stations")),
      cbPrintUser_(Make<QCheckBox>("cbPrintUser", "Print &user objects")),
      cbPrintLegend_(Make<QCheckBox>("cbPrintLegend", "Print &legend")),
      udLabSize_(MakeSpinBox("udLabSize", MinLabelSize, MaxLabelSize)), edTitle_(Make<QLineEdit>("edTitle")),
      udTSize_(MakeSpinBox("udTSize", MinTitleSize, MaxTitleSize))
{
    setObjectName("PrintOptDlg");
    setWindowTitle("Print");
    auto* layout = new QGridLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(MakeScaleGroup(), 0, 0);
    layout->addWidget(MakeOptionsGroup(), 0, 1);
    layout->addLayout(MakeTitleRow(), 1, 0, 1, 2);
    layout->addLayout(MakeButtons(), 2, 0, 1, 2);
    Connect(udScale_, &QSpinBox::valueChanged, this, &TPrintOptDlg::UpdatePageCount);
}

TPrintOptDlg::~TPrintOptDlg() = default;

QWidget* TPrintOptDlg::MakeScaleGroup()
{
    udScale_->setSingleStep(ScaleStep);
    edScale1_->setFixedWidth(udScale_->sizeHint().width());
    edPgCnt_->setFixedWidth(udScale_->sizeHint().width());
    auto* group = Make<QGroupBox>("GroupBox1", "Scale");
    auto* grid = new QGridLayout(group);
    grid->addWidget(rbFitToPage_, 0, 0);
    grid->addWidget(new QLabel("1:"), 0, 1);
    grid->addWidget(edScale1_, 0, 2);
    grid->addWidget(new QLabel("x1000"), 0, 3);
    grid->addWidget(rbScale_, 1, 0, 1, 2);
    grid->addWidget(udScale_, 1, 2);
    grid->addWidget(new QLabel("x1000"), 1, 3);
    grid->addWidget(edPgCnt_, 2, 2);
    grid->addWidget(new QLabel("pages"), 2, 3);
    return group;
}

QWidget* TPrintOptDlg::MakeOptionsGroup()
{
    udLabSize_->setSuffix("%");
    auto* group = Make<QGroupBox>("GroupBox2", "Options");
    auto* grid = new QGridLayout(group);
    grid->addWidget(cbPrintBases_, 0, 0, 1, 2);
    grid->addWidget(cbPrintUser_, 1, 0, 1, 2);
    grid->addWidget(cbPrintLegend_, 2, 0, 1, 2);
    grid->addWidget(MakeLabel("&Label size", udLabSize_), 3, 0);
    grid->addWidget(udLabSize_, 3, 1);
    return group;
}

QLayout* TPrintOptDlg::MakeTitleRow()
{
    auto* row = new QHBoxLayout;
    row->addWidget(MakeLabel("&Title", edTitle_));
    row->addWidget(edTitle_, 1);
    row->addWidget(udTSize_);
    row->addWidget(new QLabel("pt"));
    return row;
}

QLayout* TPrintOptDlg::MakeButtons()
{
    QPushButton* preview = MakeButton("bPreview", "Pre&view");
    QPushButton* printer = MakeButton("bPrinter", "P&rinter");
    Connect(preview, &QPushButton::clicked, this, &TPrintOptDlg::Preview);
    Connect(printer, &QPushButton::clicked, this, [this] { SetUpPrinter(this); });
    return ButtonRow({MakeOkButton(this, "bPrint", "&Print"), preview, printer, MakeCancelButton(this, "Button1")});
}

QPrinter& TPrintOptDlg::Printer()
{
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>();
        PreparePrinter(*printer_);
        if (printer_->outputFormat() == QPrinter::PdfFormat)
            printer_->setPageSize(QPageSize(QPageSize::A4));
    }
    return *printer_;
}

void TPrintOptDlg::SetUpPrinter(QWidget* parent)
{
    PrinterSetupDialog(Printer(), parent).exec();
    UpdateFitScale();
    UpdatePageCount();
}

void TPrintOptDlg::Print(std::vector<int> shownBases)
{
    shownBases_ = std::move(shownBases);
    ShowSettings();
    if (exec() != Accepted)
        return;
    const PrintSheet sheet = ChosenSheet();
    context_.Work.PrintSettings = sheet.Settings;
    context_.Work.ActiveProject->Save();
    Send(sheet);
}

void TPrintOptDlg::ShowSettings()
{
    const TPrintSettings& settings = context_.Work.PrintSettings;
    (settings.PageFit ? rbFitToPage_ : rbScale_)->setChecked(true);
    udScale_->setValue(settings.Scale);
    udTSize_->setValue(settings.TitleSize);
    udLabSize_->setValue(settings.LabelSize);
    cbPrintBases_->setChecked(settings.PrintBases);
    cbPrintUser_->setChecked(settings.PrintUser);
    cbPrintLegend_->setChecked(settings.PrintLegend);
    if (edTitle_->text().isEmpty())
        edTitle_->setText(ToQString(context_.Work.ActiveProject->Name));
    edTitle_->setFocus();
    UpdateFitScale();
    UpdatePageCount();
}

PrintSheet TPrintOptDlg::ChosenSheet()
{
    TPrintSettings settings = context_.Work.PrintSettings;
    settings.PageFit = rbFitToPage_->isChecked();
    if (!settings.PageFit)
        settings.Scale = udScale_->value();
    settings.TitleSize = udTSize_->value();
    settings.LabelSize = udLabSize_->value();
    settings.PrintBases = cbPrintBases_->isChecked();
    settings.PrintUser = cbPrintUser_->isChecked();
    settings.PrintLegend = cbPrintLegend_->isChecked();
    return {context_, PrintParamsOf(Printer()), {settings, edTitle_->text(), shownBases_}};
}

void TPrintOptDlg::UpdateFitScale()
{
    edScale1_->setText(QString::number(FitScale(PrintParamsOf(Printer()), GroundOf(context_))));
}

void TPrintOptDlg::UpdatePageCount()
{
    const QSize pages = PagesNeeded(PrintParamsOf(Printer()), GroundOf(context_), udScale_->value());
    edPgCnt_->setText(QString::number(static_cast<qint64>(pages.width()) * pages.height()));
}

void TPrintOptDlg::Preview()
{
    if (TPreviewDlg(ChosenSheet(), this).exec() == Accepted)
        accept();
}

void TPrintOptDlg::Send(const PrintSheet& sheet)
{
    if (Printer().outputFormat() == QPrinter::NativeFormat) {
        PrintMap(Printer(), sheet);
        return;
    }
    const TProject& project = *context_.Work.ActiveProject;
    const FileQuestion question{.Name = "PdfSaveDlg",
                                .Title = "Print to a PDF file",
                                .Filter = "PDF files|*.pdf",
                                .DefaultExt = "pdf",
                                .Folder = project.ActiveProjectDir(),
                                .FileName = project.FileName.filename().replace_extension(".pdf")};
    if (const std::optional<fs::path> path = AskSaveFile(parentWidget(), question))
        PrintMapToFile(Printer(), sheet, *path);
}

} // namespace kv
