#include "korvane/core/maps/transforms.h"
#include "korvane/core/project/project_commands.h"
#include "korvane/core/project/project_export.h"
#include "korvane/ui/antenna/antenna_window.h"
#include "korvane/ui/dialogs/erp_calculator.h"
#include "korvane/ui/dialogs/options_dialog.h"
#include "korvane/ui/main_window/main_window.h"
#include "korvane/ui/map_view/map_view.h"
#include "korvane/ui/print/print_options_dialog.h"
#include "korvane/ui/profile/fixed_link_dialog.h"
#include "korvane/ui/profile/profile_window.h"
#include "korvane/ui/project_window/project_window.h"
#include "platform/files.h"
#include "platform/process.h"
#include "widgets/file_dialogs.h"
#include "widgets/handlers.h"
#include "widgets/qt_text.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMenu>
#include <QUrl>

namespace kv {

TBaseStation* TMain::PopupStation() const
{
    const int index = mapView_->PopupBase();
    return index >= 0 && index < std::ssize(Project().Bases) ? Project().Bases[index].get() : nullptr;
}

void TMain::pmMapPopup(QPoint globalPosition)
{
    actions_.UpdateMapPopup(context_.Work, PopupStation() != nullptr);
    actions_.pmMap->popup(globalPosition);
}

void TMain::miAddBaseClick()
{
    const GeoPoint position = MapPointToGeo(context_.Map, mapView_->PopupPosition());
    TBaseStation station{.Name = "New base"};
    station.X = static_cast<float>(position.Longitude);
    station.Y = static_cast<float>(position.Latitude);
    station.UpdateElevation(context_.Map);
    AddBase(std::move(station));
}

void TMain::miSelectClick()
{
    if (const TBaseStation* station = PopupStation())
        ProjectWnd->SelectBase(*station, true);
}

void TMain::miAntennaClick()
{
    if (const TBaseStation* station = PopupStation())
        ShowAntenna(station->LoadAntenna(context_.Env));
}

void TMain::PlaceObject(TMapLayer* layer)
{
    NewObjectLayer = layer;
    mapView_->StartNewObject();
}

void TMain::StoreNewObject(const QString& name, GeoPoint position)
{
    Guarded([&] { PlaceUserObject(context_, NewObjectLayer, FromQString(name), position); });
    mapView_->RepaintMap();
    UpdateActions();
}

void TMain::BuildObjectLayerMenu()
{
    actions_.miPlaceObjLyr->clear();
    for (const LayerNode& node : context_.Map.LayerTree.Layers()) {
        if (node.Layer->Type == LayerType::Points)
            Bind(actions_.miPlaceObjLyr->addAction(ToCaption(node.Text)),
                 [this, layer = node.Layer.get()] { PlaceObject(layer); });
    }
}

void TMain::actCopyExecute()
{
    QGuiApplication::clipboard()->setImage(mapView_->MapPicture());
}

void TMain::actFixedProfileExecute()
{
    TFixedLinkDlg dialog(Project(), this);
    if (dialog.exec() == QDialog::Accepted)
        ProfileWnd->ShowFixedLink(dialog.Station1, dialog.Station2);
}

void TMain::actAntennaExecute()
{
    if (const std::optional<fs::path> path = AskAntennaFile(this, context_.Env.AntennaDir))
        ShowAntenna(TAntenna(*path));
}

void TMain::ShowAntenna(TAntenna antenna)
{
    TAntennaWnd window(context_.Env.AntennaDir, this);
    window.ShowAntenna(std::move(antenna));
    window.exec();
}

void TMain::actExportExecute()
{
    if (!context_.Work.ActiveProject)
        return;
    const std::optional<fs::path> path = AskSaveFile(
        this, {"SaveExDlg", "Export project to file", "Text files (*.txt)|*.txt", "txt", Project().ActiveProjectDir()});
    if (path)
        WriteFile(*path, ExportProjectData(Project(), context_.Env));
}

void TMain::actPrintExecute()
{
    PrintOptDlg->Print(context_.Work.ShownPlaces());
}

void TMain::mOptionsClick()
{
    TOptionsDlg dialog(context_.Env, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    displays_.Refresh();
    BuildToolsMenu();
}

void TMain::BuildToolsMenu()
{
    // The menu is built as the window is made, which a registry that cannot be read must not stop.
    Guarded([this] { LoadToolRegistry(context_.Env); });
    for (QAction* item : actions_.mTools->actions()) {
        if (item != actions_.miToolERP)
            delete item;
    }
    actions_.mTools->addSeparator();
    for (const TExtTool& tool : context_.Env.ToolList)
        Bind(actions_.mTools->addAction(ToCaption(tool.Name)), [tool] { StartProcess(SplitCommandLine(tool.Path)); });
}

void TMain::miToolERPClick()
{
    TERPCalculator calculator(this);
    if (const TBaseStation* station = ProjectWnd->SelectedBase())
        calculator.Preset(station->P, station->GainToward(context_.Env, 0) - DipoleGainDbi, station->L_Tx);
    calculator.exec();
}

void TMain::miQuickStartClick() const
{
    const fs::path page = ResolvePath(context_.Env.InstallDir / "QuickStart" / "index.html");
    QDesktopServices::openUrl(QUrl::fromLocalFile(PathToQString(page)));
}

} // namespace kv
