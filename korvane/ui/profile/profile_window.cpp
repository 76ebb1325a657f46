#include "korvane/ui/profile/profile_window.h"

#include "korvane/core/common/list_text.h"
#include "korvane/ui/profile/profile_diagram.h"
#include "platform/number_text.h"
#include "widgets/components.h"
#include "widgets/file_dialogs.h"
#include "widgets/handlers.h"
#include "widgets/paint_box.h"

#include <QAction>
#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QToolBar>

namespace kv {
namespace {

constexpr const char* ProfileFilter = "Profile files|*.prf";

// The plot spans eight columns of the layout, so that a label over two of them is centred on a quarter mark.
constexpr int PlotColumns = 8;

void MakeRed(QLabel* label)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    label->setPalette(palette);
}

std::array<QLabel*, 5> MakeAxisLabels(const char* prefix, Qt::Alignment alignment)
{
    std::array<QLabel*, 5> labels{};
    for (int number = 1; QLabel * &label : labels) {
        label = MakePlainLabel(Format("%s%d", prefix, number++).c_str());
        label->setAlignment(alignment);
    }
    return labels;
}

QLayout* Spread(const std::array<QLabel*, 5>& labels)
{
    auto* column = new QVBoxLayout;
    for (QLabel* label : labels) {
        if (label != labels.front())
            column->addStretch();
        column->addWidget(label);
    }
    return column;
}

} // namespace

TProfileWnd::TProfileWnd(const Context& context, QWidget* parent) : QDialog(parent), context_(context)
{
    setObjectName("ProfileWnd");
    setWindowTitle("Profile");
    setWindowFlag(Qt::WindowMaximizeButtonHint);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(MakeToolBar());
    layout->addWidget(MakeBody(), 1);
    resize(760, 500);
}

QWidget* TProfileWnd::MakeToolBar()
{
    QAction* open = MakeAction(this, {"actOpen", "", "Open profile", "Ctrl+O", "open"});
    QAction* save = MakeAction(this, {"actSave", "", "Save profile to disk", "Ctrl+S", "save"});
    QAction* copy = MakeAction(this, {"actCopy", "", "Copy to clipboard", "Ctrl+C", "copy"});
    actFresnel = MakeAction(this, {"actFresnel", "", "Draw 1st Fresnel zone", "Ctrl+F", "profile"});
    actDrawField = MakeAction(this, {"actDrawField", "", "Toggle field strength graph", "", "graph"});
    Connect(open, &QAction::triggered, this, &TProfileWnd::actOpenExecute);
    Connect(save, &QAction::triggered, this, &TProfileWnd::actSaveExecute);
    Connect(copy, &QAction::triggered, this, &TProfileWnd::actCopyExecute);
    for (QAction* toggle : {actFresnel, actDrawField}) {
        toggle->setCheckable(true);
        Connect(toggle, &QAction::toggled, this, &TProfileWnd::UpdateLabels);
    }
    return MakeToolBarOf("ToolBar1", {open, save, copy, Separator, actFresnel, actDrawField});
}

QWidget* TProfileWnd::MakeBody()
{
    heightLabels_ = MakeAxisLabels("lH", Qt::AlignRight);
    valueLabels_ = MakeAxisLabels("lE", Qt::AlignLeft);
    distanceLabels_ = MakeAxisLabels("lD", Qt::AlignHCenter);
    lE = MakePlainLabel("lE");
    lBase1 = MakePlainLabel("lBase1");
    lRecv = MakePlainLabel("lRecv");
    MakeRed(lE);
    std::ranges::for_each(valueLabels_, MakeRed);
    auto* plot = Make<PaintBox>("pbProfile", [this](QPainter& painter, QSize size) {
        DrawProfile(painter, size, profile_, {actFresnel->isChecked(), actDrawField->isChecked()});
    });
    plot->setMinimumSize(320, 200);

    body_ = new QWidget;
    body_->setAutoFillBackground(true);
    auto* grid = new QGridLayout(body_);
    grid->setHorizontalSpacing(0);
    const int right = PlotColumns + 1;
    grid->addWidget(Make<QLabel>("Label1", "H [m]"), 0, 0, 1, 2);
    grid->addWidget(lE, 0, right - 2, 1, 3, Qt::AlignRight);
    grid->addLayout(Spread(heightLabels_), 1, 0);
    grid->addWidget(plot, 1, 1, 1, PlotColumns);
    grid->addLayout(Spread(valueLabels_), 1, right);
    for (int i = 0; i < 5; ++i) {
        heightLabels_[i]->setIndent(6);
        valueLabels_[i]->setIndent(6);
        distanceLabels_[i]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        grid->addWidget(distanceLabels_[i], 2, 2 * i, 1, 2);
    }
    // The margins are as wide as the plot's columns, which centres the first and the last label too.
    for (int column = 0; column <= right; ++column) {
        grid->setColumnStretch(column, 1);
        grid->setColumnMinimumWidth(column, fontMetrics().horizontalAdvance("-0000.5") + 8);
    }
    grid->addWidget(lBase1, 3, 0, 1, -1);
    grid->addWidget(lRecv, 4, 0, 1, -1);
    grid->setRowStretch(1, 1);
    return body_;
}

void TProfileWnd::ShowPath(int baseIndex, MapPoint from, MapPoint to)
{
    Show(ProfileToTerminal(context_, baseIndex, from, to));
}

void TProfileWnd::ShowFixedLink(int baseIndex, int farBaseIndex)
{
    Show(ProfileOfFixedLink(context_, baseIndex, farBaseIndex));
}

void TProfileWnd::Show(std::optional<PathProfile> profile)
{
    if (!profile)
        return;
    profile_ = std::move(*profile);
    UpdateLabels();
    exec();
}

void TProfileWnd::UpdateLabels()
{
    const bool showValues = actDrawField->isChecked() && !profile_.Values.empty();
    const double length = static_cast<double>(profile_.SampleCount()) * profile_.Ground.Step;
    for (int i = 0; i < 5; ++i) {
        heightLabels_[i]->setText(QString::fromStdString(ShortestText(profile_.HeightAxis.Mark(i))));
        valueLabels_[i]->setText(QString::fromStdString(ShortestText(profile_.ValueAxis.Mark(i))));
        valueLabels_[i]->setVisible(showValues);
        distanceLabels_[i]->setText(QString::fromStdString(FormatPicture("0", i * length / 4)));
    }
    lE->setText(profile_.ValuesAreClearances ? "[%]" : "E [dBuV/m]");
    lE->setVisible(showValues);
    lBase1->setText(QString::fromStdString(profile_.Near.Text));
    lRecv->setText(QString::fromStdString(profile_.Far.Text));
    body_->update();
}

void TProfileWnd::actOpenExecute()
{
    const fs::path folder = context_.Work.ActiveProject->ActiveProjectDir();
    if (const auto path = AskOpenFile(this, {"OpenDlg", "Open profile", ProfileFilter, "prf", folder})) {
        profile_.SetTerrain(LoadProfileFile(*path));
        UpdateLabels();
    }
}

void TProfileWnd::actSaveExecute()
{
    const fs::path folder = context_.Work.ActiveProject->ActiveProjectDir();
    if (const auto path = AskSaveFile(this, {"SaveDlg", "Save profile", ProfileFilter, "prf", folder}))
        SaveProfileFile(*path, profile_.Ground);
}

void TProfileWnd::actCopyExecute()
{
    QPalette paper;
    paper.setColor(QPalette::Window, Qt::white);
    paper.setColor(QPalette::WindowText, Qt::black);
    body_->setPalette(paper);
    QGuiApplication::clipboard()->setPixmap(body_->grab());
    body_->setPalette({});
}

} // namespace kv
