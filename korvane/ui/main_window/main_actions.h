#pragma once

#include "korvane/core/project/workspace.h"

class QAction;
class QMainWindow;
class QMenu;

namespace kv {

/// The commands of the main window, and the menus and the tool bar that offer them. The window owns them all.
struct MainActions {
    explicit MainActions(QMainWindow& window);

    /// Enables what is possible now, and checks the command of the display that is shown.
    void Update(const Workspace& work, bool baseSelected, bool receiverSelected) const;

    /// Enables the items of the map's popup.
    void UpdateMapPopup(const Workspace& work, bool overBase) const;

    QAction* actOpenPrj;
    QAction* actNewPrj;
    QAction* actElevation;
    QAction* actField;
    QAction* actCoverage;
    QAction* actDomination;
    QAction* actAntenna;
    QAction* actViewProject;
    QAction* actViewLegend;
    QAction* actViewMapLayers;
    QAction* actRunCalculations;
    QAction* actFixedProfile;
    QAction* actPrjAddStation;
    QAction* actPrjDelStation;
    QAction* actPrjAddRx;
    QAction* actPrjDelRx;
    QAction* actPrint;
    QAction* actUserObjects;
    QAction* actZoomIn;
    QAction* actZoomOut;
    QAction* actZoomOff;
    QAction* actCopy;
    QAction* actExport;
    QAction* actReloadUser;
    QAction* actTerrainHeight;
    QAction* actSelResults;

    QAction* miPrnSetup;
    QAction* miExit;
    QAction* mOptions;
    QAction* miToolERP;
    QAction* miQuickStart;
    QAction* miAbout;
    QAction* miAddBase;
    QAction* miSelect;
    QAction* miProfile;
    QAction* miAntenna;
    QAction* miPlaceObj;

    QMenu* mTools;
    QMenu* miReceiver;
    QMenu* miPlaceObjLyr;
    QMenu* pmMap;
    QMenu* pmProject;
    QMenu* pmRecvType;

private:
    void MakeActions(QMainWindow& window);
    void MakeMenuItems(QMainWindow& window);
    void MakeMenus(QMainWindow& window);
    void MakePopups(QMainWindow& window);
    void MakeToolBar(QMainWindow& window) const;
};

} // namespace kv
