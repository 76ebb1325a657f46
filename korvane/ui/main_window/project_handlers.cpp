#include "korvane/core/project/project_commands.h"
#include "korvane/ui/dialogs/calculate_dialog.h"
#include "korvane/ui/dialogs/new_project_dialog.h"
#include "korvane/ui/dialogs/select_results_dialog.h"
#include "korvane/ui/layer_window/layer_window.h"
#include "korvane/ui/main_window/main_window.h"
#include "korvane/ui/main_window/status_bar.h"
#include "korvane/ui/map_view/map_view.h"
#include "korvane/ui/project_window/project_window.h"
#include "widgets/file_dialogs.h"
#include "widgets/handlers.h"
#include "widgets/qt_text.h"

#include <QActionGroup>
#include <QMenu>

// An edit whose save fails stays in memory, so the handlers show the failure and go on to show the edit.
namespace kv {

void TMain::actOpenPrjExecute()
{
    const std::optional<fs::path> path =
        AskOpenFile(this, {"ProjectDlg", "Open project", "Korvane projects|*.kvp|Old project files|*.kvn", "kvp",
                           LastProjectDir(context_.Env)});
    if (path)
        ReplaceProject("Cannot load project", [&] { OpenProject(context_, *path, *this); });
}

void TMain::actNewPrjExecute()
{
    TNewProjectDlg dialog(context_.Env, this);
    if (dialog.exec() == QDialog::Accepted)
        ReplaceProject("Cannot create project", [&] { CreateProject(context_, dialog.Choice(), *this); });
}

void TMain::ReplaceProject(const QString& failure, const std::function<void()>& load)
{
    // Loading may show a message, behind which the windows paint: they must not show what is being deleted.
    ProjectWnd->ClearTree();
    mapView_->Clear();
    CloseProject(context_);
    ShowProject();
    try {
        load();
    } catch (const std::exception& error) {
        ShowFailure(this, failure, error);
        return;
    }

    ShowProject();
    if (context_.Work.ViewSettings.AutoLoad && !context_.Map.LayerTree.Roots.empty())
        Guarded([this] { displays_.ShowElevation(); });
    const bool settingsWritable = Guarded([this] { ApplyZoom(); });
    mapView_->CenterOnArea();
    if (settingsWritable)
        WriteLastProjectDir(context_.Env, Project().ActiveProjectDir());
}

void TMain::ShowProject()
{
    SelectResDlg->ReceiverIndex = -1;
    MapLayerWnd->Refill();
    BuildObjectLayerMenu();
    displays_.Refresh();
    sbMain->ShowPosition({});
    ShowProjectShape();
}

void TMain::ShowProjectShape()
{
    ProjectWnd->RebuildTree();
    CalculateDlg->ReloadBases();
    CalculateDlg->ReloadReceivers();
    SelectResDlg->FillBases();
    BuildReceiverMenus();
    UpdateActions();
    mapView_->RepaintMap();
}

void TMain::ChangeMap()
{
    mapView_->Clear();
    Guarded([this] {
        if (LoadProjectMap(context_, *this))
            displays_.ShowElevation();
    });
    MapLayerWnd->Refill();
    BuildObjectLayerMenu();
    displays_.Refresh();
    mapView_->ApplyZoom();
    UpdateActions();
}

void TMain::actPrjAddStationExecute()
{
    AddBase({.Name = "New base"});
}

void TMain::AddBase(TBaseStation station)
{
    Guarded([&] { Project().AddBase(std::move(station)); });
    ShowProjectShape();
    // A refused station is not in the list, which may then be empty.
    if (!Project().Bases.empty())
        ProjectWnd->SelectBase(*Project().Bases.back(), false);
}

void TMain::actPrjDelStationExecute()
{
    const TBaseStation* station = ProjectWnd->SelectedBase();
    if (!station || !Confirm(this, "Do you wish to remove the base station?"))
        return;
    const bool wasShown = displays_.ForgetStation(*station);
    mapView_->ForgetStation(*station);
    ProjectWnd->ClearTree();
    Guarded([&] { Project().DeleteBase(*station); });
    ShowProjectShape();
    displays_.ShowRemaining(wasShown);
}

void TMain::actPrjAddRxExecute()
{
    Guarded([this] {
        TReceiver receiver{.Name = "New receiver", .Method = context_.Env.DefModel};
        receiver.UpdateLineOfSightFlag();
        Project().AddReceiverClass(std::move(receiver));
    });
    ShowProjectShape();
    if (!Project().Receivers.empty())
        ProjectWnd->SelectReceiver(*Project().Receivers.back(), false);
}

void TMain::actPrjDelRxExecute()
{
    const TReceiver* receiver = ProjectWnd->SelectedReceiver();
    if (!receiver || !Confirm(this, "Do you wish to remove the receiver definition?"))
        return;
    Workspace& work = context_.Work;
    // The map shows the results of one class, and only their removal asks for others.
    const bool wasShown = receiver == work.Shown.Receiver;
    // The dialog keeps the user's checks of the results of the current class when another class goes.
    const bool keepChecks =
        receiver != work.CurrentReceiver() && SelectResDlg->ReceiverIndex == work.ViewSettings.CurrentReceiverIndex;
    const std::vector<const TBaseStation*> checked = SelectResDlg->CheckedStations();
    ProjectWnd->ClearTree();
    Guarded([&] { Project().DeleteReceiverClass(*receiver); });
    SelectResDlg->ReceiverIndex = work.ViewSettings.CurrentReceiverIndex;
    ShowProjectShape();
    if (keepChecks)
        SelectResDlg->CheckBases(checked);
    if (wasShown)
        displays_.FollowReceiver();
}

void TMain::actRunCalculationsExecute()
{
    if (const TBaseStation* station = ProjectWnd->SelectedBase())
        CalculateDlg->CheckOnlyBase(Project().IndexOf(*station));
    else
        CalculateDlg->CheckAllBases();
    if (CalculateDlg->exec() == QDialog::Accepted)
        Project().RunCalculations(CalculateDlg->Choice(), context_.Map, *this);
}

void TMain::actReloadUserExecute()
{
    Project().ReloadUserObjects();
    mapView_->RepaintMap();
}

void TMain::BuildReceiverMenus()
{
    // Later, because the click of one of the old items may be what is being handled.
    for (QAction* item : actions_.miReceiver->actions()) {
        actions_.miReceiver->removeAction(item);
        actions_.pmRecvType->removeAction(item);
        item->actionGroup()->deleteLater();
    }
    if (!context_.Work.ActiveProject || Project().Receivers.empty())
        return;

    auto* group = new QActionGroup(this);
    for (int index = 0; const auto& receiver : Project().Receivers) {
        QAction* item = group->addAction(ToCaption(receiver->Name));
        item->setCheckable(true);
        item->setChecked(receiver.get() == context_.Work.CurrentReceiver());
        Bind(item, [this, index] { miReceiverClick(index); });
        ++index;
    }
    actions_.miReceiver->addActions(group->actions());
    actions_.pmRecvType->addActions(group->actions());
}

void TMain::miReceiverClick(int index)
{
    if (std::exchange(context_.Work.ViewSettings.CurrentReceiverIndex, index) == index)
        return;
    Guarded([this] { Project().Save(); });
    BuildReceiverMenus();
    displays_.FollowReceiver();
}

} // namespace kv
