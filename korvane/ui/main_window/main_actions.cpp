#include "korvane/ui/main_window/main_actions.h"

#include "widgets/components.h"

#include <QActionGroup>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>

namespace kv {
namespace {

QMenu* Fill(QMenu* menu, std::initializer_list<QAction*> items)
{
    AddActions(menu, items);
    return menu;
}

} // namespace

MainActions::MainActions(QMainWindow& window)
{
    MakeActions(window);
    MakeMenuItems(window);
    MakeMenus(window);
    MakePopups(window);
    MakeToolBar(window);
}

void MainActions::MakeActions(QMainWindow& window)
{
    // The window holds every action, so that the shortcuts of those in no menu work too.
    const auto make = [&window](const ActionTexts& texts) {
        QAction* action = MakeAction(&window, texts);
        window.addAction(action);
        return action;
    };
    actOpenPrj = make({"actOpenPrj", "&Open project...", "Open project file", "Ctrl+O", "open"});
    actNewPrj = make({"actNewPrj", "&New project...", "Create new project", "Ctrl+N", "new"});
    actElevation = make({"actElevation", "&Elevation map", "Show elevation map", "Ctrl+E", "elevation"});
    actField = make({"actField", "&Field strength map", "Show field strength map", "Ctrl+F", "field"});
    actCoverage = make({"actCoverage", "&Coverage map", "Show coverage map", "Ctrl+C", "coverage"});
    actDomination = make({"actDomination", "D&omination map", "Show domination map", "Ctrl+D", "domination"});
    actAntenna = make({"actAntenna", "Antenna pattern", "Display antenna pattern", "Ctrl+A", "antenna"});
    actViewProject = make({"actViewProject", "&Project"});
    actViewLegend = make({"actViewLegend", "&Legend"});
    actViewMapLayers = make({"actViewMapLayers", "&Map layers"});
    actRunCalculations =
        make({"actRunCalculations", "Run &calculations", "Run field strength calculations", "F9", "run"});
    actFixedProfile =
        make({"actFixedProfile", "&Fixed link profile", "Show terrain profile for fixed link", "Ctrl+R", "profile"});
    actPrjAddStation = make({"actPrjAddStation", "&Add base station", "Add a new base station to the project"});
    actPrjDelStation = make({"actPrjDelStation", "&Remove base station", "Remove base station from the project"});
    actPrjAddRx = make({"actPrjAddRx", "A&dd receiver class", "Add a new recevier class to the project"});
    actPrjDelRx = make({"actPrjDelRx", "R&emove receiver class", "Remove the receiver class from the project"});
    actPrint = make({"actPrint", "&Print", "Print map", "Ctrl+P", "print"});
    actUserObjects = make({"actUserObjects", "User objects", "Manipulate user objects", "Ctrl+U"});
    actZoomIn = make({"actZoomIn", "", "Zoom in", "F3", "zoom_in"});
    actZoomOut = make({"actZoomOut", "", "Zoom out", "Shift+F3", "zoom_out"});
    actZoomOff = make({"actZoomOff", "", "Reset zoom", "Ctrl+F3"});
    actCopy = make({"actCopy", "", "Copy map to clipboard", "Ctrl+Ins", "copy"});
    actExport = make({"actExport", "E&xport project data", "Export project to table"});
    actReloadUser = make({"actReloadUser", "&Reload user objects", "Reload user objects file", "Shift+Ctrl+U"});
    actTerrainHeight = make({"actTerrainHeight", "Terrain &height", "", "Ctrl+H"});
    actSelResults = make({"actSelResults", "Select &results", "", "Ctrl+Alt+R"});

    auto* displays = new QActionGroup(&window);
    for (QAction* display : {actElevation, actField, actCoverage, actDomination})
        displays->addAction(display)->setCheckable(true);
    for (QAction* toggle : {actViewProject, actViewLegend, actViewMapLayers}) {
        toggle->setCheckable(true);
        toggle->setChecked(true);
    }
}

void MainActions::MakeMenuItems(QMainWindow& window)
{
    miPrnSetup = MakeAction(&window, {"miPrnSetup", "Printer &setup"});
    miExit = MakeAction(&window, {"miExit", "E&xit"});
    mOptions = MakeAction(&window, {"mOptions", "&Options"});
    miToolERP = MakeAction(&window, {"miToolERP", "&ERP Calculator"});
    miQuickStart = MakeAction(&window, {"miQuickStart", "&Quick start"});
    miAbout = MakeAction(&window, {"miAbout", "&About"});
    miAddBase = MakeAction(&window, {"miAddBase", "&Place base station"});
    miSelect = MakeAction(&window, {"miSelect", "S&elect"});
    miProfile = MakeAction(&window, {"miProfile", "&Terrain profile"});
    miAntenna = MakeAction(&window, {"miAntenna", "&Show antenna"});
    miPlaceObj = MakeAction(&window, {"miPlaceObj", "Place &object"});
}

void MainActions::MakeMenus(QMainWindow& window)
{
    QMenuBar* bar = window.menuBar();
    bar->setObjectName("MainMenu");
    miReceiver = Make<QMenu>("miReceiver", "&Receiver", &window);
    mTools = Fill(Make<QMenu>("mTools", "&Tools", &window), {miToolERP});

    Fill(bar->addMenu("&File"), {miPrnSetup, actPrint, Separator, miExit});
    Fill(bar->addMenu("&Project"),
         {actNewPrj, actOpenPrj, actExport, Separator, actPrjAddStation, actPrjDelStation, actPrjAddRx, actPrjDelRx,
          Separator, actUserObjects, Separator, actRunCalculations});
    Fill(bar->addMenu("&View"),
         {actViewProject, actViewLegend, actViewMapLayers, miReceiver->menuAction(), Separator, actElevation, actField,
          actCoverage, actDomination, Separator, actAntenna, actFixedProfile, Separator, actReloadUser});
    bar->addAction(mOptions);
    bar->addMenu(mTools);
    Fill(bar->addMenu("&Help"), {miQuickStart, Separator, miAbout});
}

void MainActions::MakePopups(QMainWindow& window)
{
    miPlaceObjLyr = Make<QMenu>("miPlaceObjLyr", "Place object in &layer", &window);
    pmMap = Fill(Make<QMenu>("pmMap", &window), {miAddBase, miSelect, miProfile, miAntenna, Separator, actTerrainHeight,
                                                 miPlaceObj, miPlaceObjLyr->menuAction(), Separator, actSelResults});
    pmProject = Fill(Make<QMenu>("pmProject", &window), {actPrjAddStation, actPrjDelStation, actPrjAddRx, actPrjDelRx,
                                                         Separator, actUserObjects, Separator, actRunCalculations});
    pmRecvType = Make<QMenu>("pmRecvType", &window);
}

void MainActions::MakeToolBar(QMainWindow& window) const
{
    window.addToolBar(MakeToolBarOf("MainToolBar", {actNewPrj, actOpenPrj, actRunCalculations, Separator, actElevation,
                                                    actField, actCoverage, actDomination, Separator, actFixedProfile,
                                                    actAntenna, Separator, actPrint, actCopy}));
}

void MainActions::Update(const Workspace& work, bool baseSelected, bool receiverSelected) const
{
    const TProject* project = work.ActiveProject.get();
    const std::size_t bases = project ? project->Bases.size() : 0;
    const TReceiver* receiver = work.CurrentReceiver();

    for (QAction* action : {actElevation, actPrjAddStation, actPrjAddRx, actUserObjects, actPrint, actCopy,
                            actTerrainHeight, miReceiver->menuAction()})
        action->setEnabled(project != nullptr);
    actField->setEnabled(bases >= 1 && !(receiver && receiver->LineOfSight));
    actCoverage->setEnabled(bases >= 1);
    actDomination->setEnabled(bases >= 2);
    actFixedProfile->setEnabled(bases >= 2);
    actReloadUser->setEnabled(project && project->UserObjects);
    actPrjDelStation->setEnabled(baseSelected);
    actPrjDelRx->setEnabled(receiverSelected);
    actRunCalculations->setEnabled(bases >= 1 && !project->Receivers.empty());
    actSelResults->setEnabled(ShowsResults(work.ViewMode));

    actElevation->setChecked(work.ViewMode == TViewMode::Elevation);
    actField->setChecked(work.ViewMode == TViewMode::Field);
    actCoverage->setChecked(work.ViewMode == TViewMode::Coverage);
    actDomination->setChecked(work.ViewMode == TViewMode::BestServer);
}

void MainActions::UpdateMapPopup(const Workspace& work, bool overBase) const
{
    miSelect->setEnabled(overBase);
    miAntenna->setEnabled(overBase);
    miProfile->setEnabled(overBase && work.CurrentReceiver());
}

} // namespace kv
