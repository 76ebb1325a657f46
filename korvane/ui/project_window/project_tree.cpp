#include "korvane/ui/project_window/project_tree.h"

#include "korvane/core/antenna/catalogue.h"
#include "widgets/components.h"
#include "widgets/handlers.h"
#include "widgets/qt_text.h"

#include <QScopedValueRollback>

namespace kv {
namespace {

constexpr int Indent = 19;

/// Selects exactly the current item, and asks before that changes. Qt's views cannot refuse a move, but every move by
/// mouse, key or search passes through their selection model.
class GuardedSelection : public QItemSelectionModel {
public:
    GuardedSelection(QAbstractItemModel* model, std::function<bool()> mayLeave)
        : QItemSelectionModel(model, model), mayLeave_(std::move(mayLeave))
    {
    }

    void setCurrentIndex(const QModelIndex& index, SelectionFlags /*command*/) override
    {
        const QPersistentModelIndex target = index;
        if (target.isValid() && target != currentIndex() && mayLeave_())
            QItemSelectionModel::setCurrentIndex(target, ClearAndSelect);
    }

    using QItemSelectionModel::select;
    void select(const QItemSelection& /*selection*/, SelectionFlags /*command*/) override
    {
        QItemSelectionModel::select(QItemSelection(currentIndex(), currentIndex()), ClearAndSelect);
    }

private:
    std::function<bool()> mayLeave_;
};

struct NodeItem : QTreeWidgetItem {
    NodeItem(QTreeWidgetItem* parent, const ProjectNode& node) : QTreeWidgetItem(parent), Node(node) {}

    ProjectNode Node;
};

const ProjectNode& NodeOf(const QTreeWidgetItem* item)
{
    return static_cast<const NodeItem*>(item)->Node;
}

std::string CaptionOf(const ProjectNode& node, const Context& context,
                      std::unordered_map<std::string, std::string>& descriptions)
{
    const TProject& project = *context.Work.ActiveProject;
    switch (node.Kind) {
    case NodeKind::Project:
        return "Project: " + project.Name;
    case NodeKind::Map:
        return "Map: " + FindMapNameByPath(context.Env, project.Map);
    case NodeKind::BaseGroup:
        return "Base stations";
    case NodeKind::ReceiverGroup:
        return "Receivers";
    case NodeKind::Base:
        return node.Station->Name;
    case NodeKind::Antenna: {
        if (node.Station->Antenna.empty())
            return "Undefined";
        const std::string& name = node.Station->Antenna.native();
        const auto known = descriptions.find(name);
        if (known != descriptions.end())
            return known->second;
        return descriptions.emplace(name, GetAntennaDescription(node.Station->AntennaPath(context.Env))).first->second;
    }
    case NodeKind::Receiver:
        return node.Receiver->Name;
    case NodeKind::None:
        break;
    }
    return {};
}

const char* IconNameOf(NodeKind kind)
{
    switch (kind) {
    case NodeKind::Map:
        return "map";
    case NodeKind::BaseGroup:
    case NodeKind::Base:
        return "station";
    case NodeKind::ReceiverGroup:
    case NodeKind::Receiver:
        return "receiver";
    case NodeKind::Antenna:
        return "antenna";
    default:
        return "project";
    }
}

} // namespace

ProjectTree::ProjectTree(const Context& context, std::function<bool()> mayLeave) : context_(context)
{
    // An icon reads its picture when it is made; the nodes share one of each kind.
    for (int kind = 0; kind < std::ssize(icons_); ++kind)
        icons_[kind] = LoadIcon(IconNameOf(static_cast<NodeKind>(kind)));
    setHeaderHidden(true);
    setIndentation(Indent);
    setUniformRowHeights(true);
    setSelectionModel(
        new GuardedSelection(model(), [this, mayLeave = std::move(mayLeave)] { return !asks_ || mayLeave(); }));
    Connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { emit NodeSelected(); });
}

void ProjectTree::Rebuild()
{
    clear();
    const TProject* project = context_.Work.ActiveProject.get();
    if (!project)
        return;

    // The nodes are put together outside the tree, which then takes them in one go rather than node by node.
    Descriptions descriptions;
    QTreeWidgetItem* root = AddNode(nullptr, {NodeKind::Project}, descriptions);
    AddNode(root, {NodeKind::Map}, descriptions);
    QTreeWidgetItem* bases = AddNode(root, {NodeKind::BaseGroup}, descriptions);
    for (const auto& station : project->Bases) {
        QTreeWidgetItem* node = AddNode(bases, {NodeKind::Base, station.get()}, descriptions);
        AddNode(node, {NodeKind::Antenna, station.get()}, descriptions);
    }
    QTreeWidgetItem* receivers = AddNode(root, {NodeKind::ReceiverGroup}, descriptions);
    for (const auto& receiver : project->Receivers)
        AddNode(receivers, {NodeKind::Receiver, nullptr, receiver.get()}, descriptions);
    addTopLevelItem(root);
    expandAll();
    SelectFirst([](const ProjectNode& node) { return node.Kind == NodeKind::Project; });
}

void ProjectTree::Select(const TBaseStation& station)
{
    SelectFirst([&](const ProjectNode& node) { return node.Station == &station; });
}

void ProjectTree::Select(const TReceiver& receiver)
{
    SelectFirst([&](const ProjectNode& node) { return node.Receiver == &receiver; });
}

ProjectNode ProjectTree::Selected() const
{
    return currentItem() ? NodeOf(currentItem()) : ProjectNode();
}

void ProjectTree::UpdateCaptions()
{
    QTreeWidgetItem* selected = currentItem();
    if (!selected)
        return;
    Descriptions descriptions;
    const auto update = [&](QTreeWidgetItem* item) {
        item->setText(0, ToQString(CaptionOf(NodeOf(item), context_, descriptions)));
    };
    update(selected);
    for (int i = 0; i < selected->childCount(); ++i)
        update(selected->child(i));
}

// Dragging would try to move the selection, and repeat a refusal, at every pixel.
void ProjectTree::mouseMoveEvent(QMouseEvent* /*event*/) {}

QTreeWidgetItem* ProjectTree::AddNode(QTreeWidgetItem* parent, const ProjectNode& node, Descriptions& descriptions)
{
    auto* item = new NodeItem(parent, node);
    item->setText(0, ToQString(CaptionOf(node, context_, descriptions)));
    item->setIcon(0, icons_[static_cast<int>(node.Kind)]);
    return item;
}

void ProjectTree::SelectFirst(const std::function<bool(const ProjectNode&)>& matches)
{
    const QScopedValueRollback unasked(asks_, false);
    for (QTreeWidgetItemIterator item(this); *item; ++item) {
        if (matches(NodeOf(*item))) {
            setCurrentItem(*item);
            scrollToItem(*item);
            return;
        }
    }
}

} // namespace kv
