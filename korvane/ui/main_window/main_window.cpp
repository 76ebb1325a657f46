#include "korvane/ui/main_window/main_window.h"

#include "korvane/ui/dialogs/about_dialog.h"
#include "korvane/ui/dialogs/calculate_dialog.h"
#include "korvane/ui/dialogs/progress_box.h"
#include "korvane/ui/dialogs/select_results_dialog.h"
#include "korvane/ui/layer_window/layer_window.h"
#include "korvane/ui/legend/legend_window.h"
#include "korvane/ui/main_window/status_bar.h"
#include "korvane/ui/map_view/map_view.h"
#include "korvane/ui/print/print_options_dialog.h"
#include "korvane/ui/profile/profile_window.h"
#include "korvane/ui/project_window/project_window.h"
#include "widgets/components.h"
#include "widgets/handlers.h"
#include "widgets/qt_text.h"

#include <QDockWidget>
#include <QEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QSlider>
#include <QToolButton>

#include <algorithm>

namespace kv {
namespace {

constexpr int DefaultProjectHeight = 132;

} // namespace

TMain::TMain(const Context& context)
    : context_(context), actions_(*this), mapView_(new TMapView(context, this)),
      ProjectWnd(new TProjectWnd(context, *this, this)), LegendWnd(new TLegendWnd(context, this)),
      MapLayerWnd(new TMapLayerWnd(context, this)), ProfileWnd(new TProfileWnd(context, this)),
      CalculateDlg(new TCalculateDlg(context.Work, this)), SelectResDlg(new TSelectResDlg(context, this)),
      ProgrBox(new TProgrBox(this)), PrintOptDlg(new TPrintOptDlg(context, this)),
      sbMain(new MainStatusBar(actions_.pmRecvType, this)),
      displays_(context, *this, *mapView_, *LegendWnd, *SelectResDlg)
{
    setObjectName("Main");
    setWindowTitle("Korvane");
    resize(851, 632);
    setCentralWidget(mapView_);
    setStatusBar(sbMain);

    context_.Work.ZoomLevel = std::clamp(ReadIntSetting(context_.Env, setting::Zoom, 0), ZoomMin, ZoomMax);
    LayOutDocks();
    ConnectCommands();
    ConnectWindows();
    UpdateActions();
    Guarded([this] { BuildToolsMenu(); });
    mapView_->setFocus();
}

void TMain::LayOutDocks()
{
    setDockOptions(AnimatedDocks);

    auto* zoom = Make<QDockWidget>("pZoom", this);
    zoom->setFeatures(QDockWidget::NoDockWidgetFeatures);
    zoom->setTitleBarWidget(new QWidget);
    zoom->setWidget(MakeZoomPanel());
    QDockWidget* legend = MakeDock("pLegend", "Legend", LegendWnd, actions_.actViewLegend);
    QDockWidget* layers = MakeDock("pLayers", "Map Layers", MapLayerWnd, actions_.actViewMapLayers);
    for (QDockWidget* dock : {zoom, legend, layers}) {
        dock->setAllowedAreas(Qt::RightDockWidgetArea);
        addDockWidget(Qt::RightDockWidgetArea, dock);
    }
    setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);
    resizeDocks({legend}, {fontMetrics().averageCharWidth() * 28}, Qt::Horizontal);

    pProject = MakeDock("pProject", "Project", ProjectWnd, actions_.actViewProject);
    pProject->setAllowedAreas(Qt::BottomDockWidgetArea);
    addDockWidget(Qt::BottomDockWidgetArea, pProject);
    resizeDocks({pProject}, {std::max(ReadIntSetting(context_.Env, setting::ProjectH, DefaultProjectHeight), 1)},
                Qt::Vertical);
}

QDockWidget* TMain::MakeDock(const char* name, const QString& caption, QWidget* content, QAction* toggle)
{
    auto* dock = Make<QDockWidget>(name, caption, this);
    dock->setWidget(content);
    dock->installEventFilter(this);
    Connect(toggle, &QAction::triggered, this, [dock](bool shown) {
        if (shown)
            dock->setFloating(false);
        dock->setVisible(shown);
    });
    Connect(dock->toggleViewAction(), &QAction::toggled, toggle, [toggle](bool shown) { toggle->setChecked(shown); });
    return dock;
}

QWidget* TMain::MakeZoomPanel()
{
    const auto button = [](const char* name, QAction* action) {
        auto* made = Make<QToolButton>(name);
        made->setDefaultAction(action);
        made->setAutoRaise(true);
        made->setIconSize({20, 20});
        return made;
    };
    tbZoom = Make<QSlider>("tbZoom", Qt::Horizontal);
    tbZoom->setRange(ZoomMin, ZoomMax);
    tbZoom->setPageStep(1);
    tbZoom->setTickPosition(QSlider::TicksBelow);
    tbZoom->setValue(context_.Work.ZoomLevel);

    auto* panel = new QWidget;
    panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(2, 2, 2, 2);
    row->addWidget(button("sbZoomOut", actions_.actZoomOut));
    row->addWidget(tbZoom);
    row->addWidget(button("sbZoomIn", actions_.actZoomIn));
    return panel;
}

bool TMain::eventFilter(QObject* watched, QEvent* event)
{
    const bool panelResized = watched == pProject && event->type() == QEvent::Resize;
    if (panelResized && pProject->isVisible() && !pProject->isFloating() && !panelHeightFailed_) {
        // Not in the middle of a layout, where no message can be shown; and a failure is told once, not per pixel.
        const auto store = [this] {
            if (!std::exchange(panelHeightFailed_, true))
                panelHeightFailed_ =
                    !Guarded([this] { WriteIntSetting(context_.Env, setting::ProjectH, pProject->height()); });
        };
        QMetaObject::invokeMethod(this, store, Qt::QueuedConnection);
    }
    return QMainWindow::eventFilter(watched, event);
}

void TMain::ConnectCommands()
{
    const MainActions& a = actions_;
    Bind(a.actOpenPrj, &TMain::actOpenPrjExecute);
    Bind(a.actNewPrj, &TMain::actNewPrjExecute);
    Bind(a.actPrjAddStation, &TMain::actPrjAddStationExecute);
    Bind(a.actPrjDelStation, &TMain::actPrjDelStationExecute);
    Bind(a.actPrjAddRx, &TMain::actPrjAddRxExecute);
    Bind(a.actPrjDelRx, &TMain::actPrjDelRxExecute);
    Bind(a.actRunCalculations, &TMain::actRunCalculationsExecute);
    Bind(a.actReloadUser, &TMain::actReloadUserExecute);
    Bind(a.actUserObjects, [this] { MapLayerWnd->EditUserObjects(); });
    Bind(a.actExport, &TMain::actExportExecute);

    Bind(a.actElevation, [this] { displays_.ShowElevation(); });
    Bind(a.actField, [this] { displays_.ShowResults(TViewMode::Field); });
    Bind(a.actCoverage, [this] { displays_.ShowResults(TViewMode::Coverage); });
    Bind(a.actDomination, [this] { displays_.ShowResults(TViewMode::BestServer); });
    Bind(a.actSelResults, [this] { displays_.SelectResults(); });

    Bind(a.actZoomIn, [this] { SetZoom(context_.Work.ZoomLevel + 1); });
    Bind(a.actZoomOut, [this] { SetZoom(context_.Work.ZoomLevel - 1); });
    Bind(a.actZoomOff, [this] { SetZoom(0); });
    Connect(tbZoom, &QSlider::valueChanged, this, &TMain::SetZoom);

    Bind(a.miAddBase, &TMain::miAddBaseClick);
    Bind(a.miSelect, &TMain::miSelectClick);
    Bind(a.miProfile, [this] { mapView_->StartProfileLine(); });
    Bind(a.miAntenna, &TMain::miAntennaClick);
    Bind(a.actTerrainHeight, [this] { mapView_->ShowTerrainHeight(); });
    Bind(a.miPlaceObj, [this] { PlaceObject(nullptr); });

    Bind(a.actCopy, &TMain::actCopyExecute);
    Bind(a.actFixedProfile, &TMain::actFixedProfileExecute);
    Bind(a.actAntenna, &TMain::actAntennaExecute);
    Bind(a.actPrint, &TMain::actPrintExecute);
    Bind(a.miPrnSetup, [this] { PrintOptDlg->SetUpPrinter(this); });
    Bind(a.mOptions, &TMain::mOptionsClick);
    Bind(a.miToolERP, &TMain::miToolERPClick);
    Bind(a.miQuickStart, [this] { miQuickStartClick(); });
    Bind(a.miAbout, [this] { TAboutDlg(this).exec(); });
    Bind(a.miExit, [this] { close(); });
}

void TMain::ConnectWindows()
{
    Connect(mapView_, &TMapView::PositionTextChanged, sbMain, &MainStatusBar::ShowPosition);
    Connect(mapView_, &TMapView::ProfileTextsChanged, sbMain, &MainStatusBar::ShowProfileLine);
    Connect(mapView_, &TMapView::ProfileLineEnded, ProfileWnd, &TProfileWnd::ShowPath);
    Connect(mapView_, &TMapView::NewObjectNamed, this, &TMain::StoreNewObject);
    Connect(mapView_, &TMapView::PopupRequested, this, &TMain::pmMapPopup);

    Connect(MapLayerWnd, &TMapLayerWnd::MapChanged, mapView_, &TMapView::RepaintMap);
    Connect(MapLayerWnd, &TMapLayerWnd::ScrollRequested, mapView_, &TMapView::ScrollToPoint);

    Connect(ProjectWnd, &TProjectWnd::SelectionChanged, this, &TMain::UpdateActions);
    Connect(ProjectWnd, &TProjectWnd::BaseRenamed, this, [this] {
        CalculateDlg->ReloadBases();
        SelectResDlg->FillBases();
        mapView_->RepaintMap();
    });
    Connect(ProjectWnd, &TProjectWnd::ReceiverRenamed, this, [this] {
        CalculateDlg->ReloadReceivers();
        BuildReceiverMenus();
        UpdateActions();
    });
    Connect(ProjectWnd, &TProjectWnd::ReceiverModelChanged, this, [this] {
        // The results that are shown may be those of the other model, and of the other kind.
        if (ProjectWnd->SelectedReceiver() == context_.Work.CurrentReceiver()) {
            SelectResDlg->FillBases();
            displays_.RebuildResults();
        }
        UpdateActions();
    });
    Connect(ProjectWnd, &TProjectWnd::MapChosen, this, &TMain::ChangeMap);
    Connect(ProjectWnd, &TProjectWnd::OverlayChanged, this, [this] {
        mapView_->RepaintMap();
        UpdateActions();
    });
    Connect(ProjectWnd, &TProjectWnd::AntennaRequested, this,
            [this](const TBaseStation& station) { ShowAntenna(station.LoadMastArray(context_.Env, Project().F)); });
    Connect(ProjectWnd, &TProjectWnd::PopupRequested, this, [this](QPoint at) { actions_.pmProject->popup(at); });
}

void TMain::Bind(QAction* action, std::function<void()> command)
{
    Connect(action, &QAction::triggered, this, [this, command = std::move(command)] { Run(command); });
}

void TMain::Bind(QAction* action, void (TMain::*command)())
{
    Bind(action, [this, command] { (this->*command)(); });
}

// Whatever a command did, or failed to do, the actions show the state that it left.
void TMain::Run(const std::function<void()>& command)
{
    if (readingResults_)
        return;
    ProjectWnd->FinishEditing();
    Guarded(command);
    UpdateActions();
}

void TMain::UpdateActions()
{
    actions_.Update(context_.Work, ProjectWnd->SelectedBase() != nullptr, ProjectWnd->SelectedReceiver() != nullptr);
    mapView_->ReleaseCtrl();
    sbMain->ShowReceiver(context_.Work);
}

void TMain::SetZoom(int level)
{
    level = std::clamp(level, ZoomMin, ZoomMax);
    if (std::exchange(context_.Work.ZoomLevel, level) != level)
        ApplyZoom();
}

void TMain::ApplyZoom()
{
    tbZoom->setValue(context_.Work.ZoomLevel);
    mapView_->ApplyZoom();
    WriteIntSetting(context_.Env, setting::Zoom, context_.Work.ZoomLevel);
}

// The edit that caused this is stored, and must be saved whether or not the results can be shown.
void TMain::RebuildResults()
{
    Guarded([this] { displays_.RebuildResults(); });
    // Results that cannot be rebuilt have given way to the elevation.
    UpdateActions();
}

void TMain::UpdateThresholds()
{
    if (context_.Work.ViewMode == TViewMode::Field || context_.Work.ViewMode == TViewMode::Coverage)
        displays_.Refresh();
}

void TMain::FillBases()
{
    SelectResDlg->FillBases();
}

void TMain::BeginProgress(std::string_view info, int steps)
{
    readingResults_ = true;
    ProgrBox->SetInfo(ToQString(info), steps);
}

void TMain::SetProgressInfo(std::string_view info)
{
    ProgrBox->SetInfo(ToQString(info));
}

void TMain::StepProgress()
{
    ProgrBox->SetProgress();
}

void TMain::EndProgress() noexcept
{
    ProgrBox->hide();
    readingResults_ = false;
}

void TMain::ShowMessage(MessageKind kind, std::string_view text)
{
    const QString message = QString::fromUtf8(text.data(), std::ssize(text));
    if (kind == MessageKind::Error)
        ShowError(this, message);
    else
        ShowWarning(this, message, kind == MessageKind::Attention ? "Attention" : "Error");
}

} // namespace kv
