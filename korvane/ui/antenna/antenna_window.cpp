#include "korvane/ui/antenna/antenna_window.h"

#include "korvane/core/common/texts.h"
#include "korvane/ui/antenna/antenna_data_panel.h"
#include "korvane/ui/antenna/antenna_diagram.h"
#include "platform/binary.h"
#include "widgets/components.h"
#include "widgets/file_dialogs.h"
#include "widgets/handlers.h"
#include "widgets/paint_box.h"
#include "widgets/qt_text.h"

#include <QActionGroup>
#include <QBoxLayout>
#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QToolBar>

namespace kv {

std::optional<fs::path> AskAntennaFile(QWidget* parent, const fs::path& antennaDir)
{
    return AskOpenFile(parent, {"AntDlg", "Open antenna file",
                                "Antenna files (*.ant)|*.ant|Kathrein (*.msi)|*.msi|NEC output (*.out)|*.out", "ant",
                                antennaDir});
}

TAntennaWnd::TAntennaWnd(fs::path antennaDir, QWidget* parent)
    : QDialog(parent), antennaDir_(std::move(antennaDir)), pData(new AntennaDataPanel), lNant(MakePlainLabel("lNant")),
      lRad(MakePlainLabel("lRad")), lGain(MakePlainLabel("lGain"))
{
    setObjectName("AntennaWnd");
    setWindowTitle("Antenna Pattern");
    pData->setEnabled(false);

    QWidget* diagram = MakeDiagram();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(MakeToolBar());
    layout->addWidget(diagram, 1);
    layout->addWidget(pData);
    layout->addWidget(MakeSetupSection());
    resize(780, 600);
}

QWidget* TAntennaWnd::MakeToolBar()
{
    QAction* open = MakeAction(this, {"actOpen", "", "Open antenna file", "Ctrl+O", "open"});
    QAction* save = MakeAction(this, {"actSave", "", "Save antenna file", "Ctrl+S", "save"});
    QAction* edit = MakeAction(this, {"actEdit", "", "Allow editting", "", "edit"});
    QAction* copy = MakeAction(this, {"actCopy", "", "Copy to clipboard", "Ctrl+C", "copy"});
    QAction* horizontal = MakeAction(this, {"actHoriz", "H", "Display horizontal pattern", "Ctrl+H"});
    actVert = MakeAction(this, {"actVert", "V", "Display vertivcal pattern", "Ctrl+V"});
    actShowSetup = MakeAction(this, {"actShowSetup", "", "Show setup pattern", "", "station"});

    for (QAction* toggle : {edit, horizontal, actVert, actShowSetup}) {
        toggle->setCheckable(true);
        Connect(toggle, &QAction::toggled, this, [this] { pbPattern->update(); });
    }
    auto* planes = new QActionGroup(this);
    planes->addAction(horizontal)->setChecked(true);
    planes->addAction(actVert);

    Connect(open, &QAction::triggered, this, &TAntennaWnd::actOpenExecute);
    Connect(save, &QAction::triggered, this, &TAntennaWnd::actSaveExecute);
    Connect(edit, &QAction::toggled, pData, &QWidget::setEnabled);
    Connect(copy, &QAction::triggered, this, [this] { QGuiApplication::clipboard()->setPixmap(pbPattern->grab()); });
    return MakeToolBarOf("ToolBar", {open, save, Separator, edit, copy, Separator, horizontal, actVert, actShowSetup});
}

QWidget* TAntennaWnd::MakeDiagram()
{
    pbPattern = Make<PaintBox>("pbPattern", [this](QPainter& painter, QSize size) {
        const PatternView horizontal = actShowSetup->isChecked() ? PatternView::MastArray : PatternView::Horizontal;
        DrawPattern(painter, size, antenna_ ? &*antenna_ : nullptr,
                    actVert->isChecked() ? PatternView::Vertical : horizontal);
    });
    pbPattern->setMinimumSize(320, 280);
    return pbPattern;
}

QWidget* TAntennaWnd::MakeSetupSection()
{
    setup_ = Make<QWidget>("pSetup");
    auto* column = new QVBoxLayout(setup_);
    column->setContentsMargins(pData->layout()->contentsMargins());
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    column->addWidget(line);

    QLabel* title = MakePlainLabel("lSetup", "Setup data");
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    column->addWidget(title);

    auto* row = new QHBoxLayout;
    column->addLayout(row);
    for (const auto& [caption, value] :
         {std::pair("No of antennas", lNant), {"Mast radius", lRad}, {"Gain [dBi]", lGain}}) {
        row->addWidget(new QLabel(caption));
        row->addWidget(value, 1);
    }
    return setup_;
}

void TAntennaWnd::ShowAntenna(TAntenna antenna)
{
    const bool array = antenna.Count > 1;
    pData->Show(antenna.Header);
    lNant->setNum(antenna.Count);
    lRad->setText(ToQString(FormatFloatText("%.1f", antenna.MastRadius)));
    lGain->setText(ToQString(FormatFloatText("%.1f", AntennaMaxGain(antenna))));
    setup_->setVisible(array);
    actShowSetup->setVisible(array);
    actShowSetup->setChecked(array);
    antenna_ = std::move(antenna);
    pbPattern->update();
}

void TAntennaWnd::actOpenExecute()
{
    const std::optional<fs::path> path = AskAntennaFile(this, antennaDir_);
    if (!path)
        return;
    // A file that does not load leaves the window empty.
    ShowAntenna({});
    antenna_.reset();
    ShowAntenna(TAntenna(*path));
}

void TAntennaWnd::actSaveExecute()
{
    if (!antenna_)
        return;
    antenna_->Header = pData->Edited();
    if (!antenna_->FileName.empty()) {
        antenna_->SaveAnt();
        return;
    }

    // With the extension, because a model such as "K 7.5" would seem to have one already.
    QString name = ToQString(FieldText(antenna_->Header.Model)).replace('/', '_').replace('\\', '_');
    if (!name.isEmpty())
        name += ".ant";
    if (const auto path = AskSaveFile(this, {"SaveAntDlg", "Save antenna", "Antenna files (*.ant)|*.ant", "ant",
                                             antennaDir_, PathFromQString(name)}))
        antenna_->SaveAntAs(*path);
}

} // namespace kv
