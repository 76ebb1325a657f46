#include "korvane/ui/project_window/project_window.h"

#include "korvane/core/environ/registry.h"
#include "korvane/ui/project_window/node_properties.h"
#include "korvane/ui/project_window/project_tree.h"
#include "korvane/ui/project_window/property_editor.h"
#include "widgets/components.h"
#include "widgets/file_dialogs.h"
#include "widgets/handlers.h"
#include "widgets/qt_text.h"

#include <QBoxLayout>
#include <QColorDialog>
#include <QSplitter>

namespace kv {
namespace {

std::optional<QString> AskColourText(QWidget* parent, const QColor& preset)
{
    QColorDialog dialog(preset, parent);
    dialog.setObjectName("ClrDlg");
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return ToQString(ColorToText(SwapRedBlue(dialog.selectedColor().rgb())));
}

std::optional<QString> AskUserObjectsFile(QWidget* parent, const fs::path& folder)
{
    const std::optional<fs::path> path =
        AskOpenFile(parent, {"UsrDlg", "User object file", "User objects (*.usr)|*.usr", "usr", folder});
    return path ? std::optional(PathToQString(*path)) : std::nullopt;
}

} // namespace

TProjectWnd::TProjectWnd(const Context& context, UserInterface& ui, QWidget* parent)
    : QWidget(parent), context_(context), ui_(ui),
      tvProject(Make<ProjectTree>("tvProject", context, [this] { return MayLeaveNode(); })),
      vleProperties(Make<PropertyEditor>("vleProperties"))
{
    setObjectName("ProjectWnd");
    LayOut();
    ShowProperties();

    Connect(tvProject, &ProjectTree::NodeSelected, this, [this] {
        ShowProperties();
        emit SelectionChanged();
    });
    Connect(tvProject, &ProjectTree::itemDoubleClicked, this, &TProjectWnd::tvProjectDblClick);
    tvProject->setContextMenuPolicy(Qt::CustomContextMenu);
    Connect(tvProject, &ProjectTree::customContextMenuRequested, this, [this](const QPoint& at) {
        if (context_.Work.ActiveProject)
            emit PopupRequested(tvProject->viewport()->mapToGlobal(at));
    });
    Connect(vleProperties, &PropertyEditor::Committed, this, &TProjectWnd::Commit);
    Connect(vleProperties, &PropertyEditor::BrowseRequested, this, &TProjectWnd::Browse);
}

void TProjectWnd::RebuildTree()
{
    LoadRegistries();
    tvProject->Rebuild();
}

void TProjectWnd::ClearTree()
{
    tvProject->clear();
}

void TProjectWnd::SelectBase(const TBaseStation& station, bool validate)
{
    FinishEditing();
    if (!validate || SelectedBase() == &station || MayLeaveNode())
        tvProject->Select(station);
}

void TProjectWnd::SelectReceiver(const TReceiver& receiver, bool validate)
{
    FinishEditing();
    if (!validate || SelectedReceiver() == &receiver || MayLeaveNode())
        tvProject->Select(receiver);
}

const TBaseStation* TProjectWnd::SelectedBase() const
{
    const ProjectNode node = tvProject->Selected();
    return node.Kind == NodeKind::Base ? node.Station : nullptr;
}

const TReceiver* TProjectWnd::SelectedReceiver() const
{
    return tvProject->Selected().Receiver;
}

void TProjectWnd::FinishEditing()
{
    vleProperties->FinishEditing();
}

void TProjectWnd::LayOut()
{
    // The editor lies on a panel of its own, so that the tree keeps its width while the editor is hidden.
    auto* panel = new QWidget;
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins({});
    panelLayout->addWidget(vleProperties);
    panel->setMinimumWidth(vleProperties->minimumWidth());

    auto* splitter = new QSplitter;
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(tvProject);
    splitter->addWidget(panel);
    splitter->setSizes({2 * vleProperties->minimumWidth(), vleProperties->minimumWidth()});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(splitter);
}

bool TProjectWnd::MayLeaveNode()
{
    FinishEditing();
    bool valid = false;
    Guarded([&] { valid = IsNodeValid(); });
    return valid;
}

bool TProjectWnd::IsNodeValid() const
{
    const ProjectNode node = tvProject->Selected();
    switch (node.Kind) {
    case NodeKind::Project:
        return context_.Work.ActiveProject->Validate(context_.Map, ui_);
    case NodeKind::Base:
        return node.Station->Validate(context_.Map, ui_);
    case NodeKind::Receiver:
        return node.Receiver->Validate(*context_.Work.ActiveProject, context_.Env, context_.Map, ui_);
    default:
        return true;
    }
}

// The registries are read again for each tree and node shown, as the options may have changed them. Without one the
// map goes without its name and the pick list without choices, and the project is shown all the same; the user is told
// once for each project, rather than again at every station or class that is added.
void TProjectWnd::LoadRegistries()
{
    if (!context_.Work.ActiveProject) {
        mapRegistry_.Forget();
        modelRegistry_.Forget();
        return;
    }
    mapRegistry_([this] { LoadMapRegistry(context_.Env); });
    modelRegistry_([this] { LoadModelRegistry(context_.Env); });
}

std::vector<Property> TProjectWnd::NodeProperties() const
{
    const ProjectNode node = tvProject->Selected();
    switch (node.Kind) {
    case NodeKind::Project:
        return ProjectProperties(context_, ui_);
    case NodeKind::Map:
        return ViewProperties(context_);
    case NodeKind::Base:
        return BaseProperties(*node.Station, context_, ui_);
    case NodeKind::Antenna:
        return ArrayProperties(*node.Station);
    case NodeKind::Receiver:
        return ReceiverProperties(*node.Receiver, context_, ui_);
    default:
        return {};
    }
}

void TProjectWnd::ShowProperties()
{
    properties_.clear();
    LoadRegistries();
    Guarded([this] { properties_ = NodeProperties(); });
    std::vector<PropertyRow> rows;
    rows.reserve(properties_.size());
    for (const Property& property : properties_)
        rows.push_back(property.Row);
    vleProperties->SetRows(std::move(rows));
    vleProperties->setEnabled(!properties_.empty());
    vleProperties->setVisible(!properties_.empty() || tvProject->Selected().Kind == NodeKind::None);
}

void TProjectWnd::Commit(int row, const QString& text)
{
    const Property property = properties_.at(row);
    bool changed = false;
    Guarded([&] { changed = property.Commit(text); });
    ShowProperties();
    if (!changed)
        return;
    tvProject->UpdateCaptions();
    Send(property.Sends);
    context_.Work.ActiveProject->Save();
}

void TProjectWnd::Send(Notice notice)
{
    switch (notice) {
    case Notice::BaseRenamed:
        emit BaseRenamed();
        break;
    case Notice::ReceiverRenamed:
        emit ReceiverRenamed();
        break;
    case Notice::ReceiverModelChanged:
        emit ReceiverModelChanged();
        break;
    case Notice::MapChosen:
        emit MapChosen();
        break;
    case Notice::OverlayChanged:
        emit OverlayChanged();
        break;
    case Notice::None:
        break;
    }
}

void TProjectWnd::Browse(int row)
{
    const PropertyRow& shown = properties_.at(row).Row;
    const std::optional<QString> text = shown.Style == EditStyle::Colour
                                            ? AskColourText(this, shown.Swatch)
                                            : AskUserObjectsFile(this, context_.Env.ProjectDir);
    if (text)
        Commit(row, *text);
}

void TProjectWnd::tvProjectDblClick()
{
    const ProjectNode node = tvProject->Selected();
    if (node.Kind == NodeKind::Antenna && !node.Station->Antenna.empty())
        emit AntennaRequested(*node.Station);
}

} // namespace kv
