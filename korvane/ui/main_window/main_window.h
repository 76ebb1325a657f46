#pragma once

#include "korvane/core/common/user_interface.h"
#include "korvane/core/project/workspace.h"
#include "korvane/ui/main_window/displays.h"
#include "korvane/ui/main_window/main_actions.h"

#include <QMainWindow>

#include <functional>

class QSlider;

namespace kv {

class MainStatusBar;
class TCalculateDlg;
class TMapLayerWnd;
class TPrintOptDlg;
class TProfileWnd;
class TProgrBox;
class TProjectWnd;

/// The main window. It holds the actions and the other windows, and hands the work on.
class TMain : public QMainWindow, private UserInterface {
public:
    explicit TMain(const Context& context);

    /// The docks have their own commands in the View menu.
    QMenu* createPopupMenu() override { return nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // UserInterface
    void RebuildResults() override;
    void UpdateThresholds() override;
    void FillBases() override;
    void BeginProgress(std::string_view info, int steps) override;
    void SetProgressInfo(std::string_view info) override;
    void StepProgress() override;
    void EndProgress() noexcept override;
    void ShowMessage(MessageKind kind, std::string_view text) override;

    // The shell: main_window.cpp
    void LayOutDocks();
    QDockWidget* MakeDock(const char* name, const QString& caption, QWidget* content, QAction* toggle);
    QWidget* MakeZoomPanel();
    void ConnectCommands();
    void ConnectWindows();
    void Bind(QAction* action, std::function<void()> command);
    void Bind(QAction* action, void (TMain::*command)());
    void Run(const std::function<void()>& command);
    void UpdateActions();
    void SetZoom(int level);
    void ApplyZoom();

    // The project and its receiver classes: project_handlers.cpp
    void actOpenPrjExecute();
    void actNewPrjExecute();
    void ReplaceProject(const QString& failure, const std::function<void()>& load);
    void ShowProject();
    void ChangeMap();
    void actPrjAddStationExecute();
    void AddBase(TBaseStation station);
    void actPrjDelStationExecute();
    void actPrjAddRxExecute();
    void actPrjDelRxExecute();
    void ShowProjectShape();
    void actRunCalculationsExecute();
    void actReloadUserExecute();
    void BuildReceiverMenus();
    void miReceiverClick(int index);

    // The map's popup and the other windows: tool_handlers.cpp
    TBaseStation* PopupStation() const;
    void pmMapPopup(QPoint globalPosition);
    void miAddBaseClick();
    void miSelectClick();
    void miAntennaClick();
    void PlaceObject(TMapLayer* layer);
    void StoreNewObject(const QString& name, GeoPoint position);
    void BuildObjectLayerMenu();
    void actCopyExecute();
    void actFixedProfileExecute();
    void actAntennaExecute();
    void ShowAntenna(TAntenna antenna);
    void actExportExecute();
    void actPrintExecute();
    void mOptionsClick();
    void BuildToolsMenu();
    void miToolERPClick();
    void miQuickStartClick() const;

    TProject& Project() const { return *context_.Work.ActiveProject; }

    Context context_;
    MainActions actions_;
    TMapView* mapView_;
    TProjectWnd* ProjectWnd;
    TLegendWnd* LegendWnd;
    TMapLayerWnd* MapLayerWnd;
    TProfileWnd* ProfileWnd;
    TCalculateDlg* CalculateDlg;
    TSelectResDlg* SelectResDlg;
    TProgrBox* ProgrBox;
    TPrintOptDlg* PrintOptDlg;
    MainStatusBar* sbMain;
    QSlider* tbZoom = nullptr;
    QDockWidget* pProject = nullptr;
    Displays displays_;

    /// Receives the object whose name is being typed; null for the project's own objects.
    TMapLayer* NewObjectLayer = nullptr;

    bool readingResults_ = false;
    bool panelHeightFailed_ = false;
};

} // namespace kv
