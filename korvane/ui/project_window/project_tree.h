#pragma once

#include "korvane/core/project/workspace.h"

#include <QTreeWidget>

#include <array>
#include <functional>
#include <string>
#include <unordered_map>

namespace kv {

enum class NodeKind { None, Project, Map, BaseGroup, ReceiverGroup, Base, Antenna, Receiver };

/// What a node of the project tree stands for.
struct ProjectNode {
    NodeKind Kind = NodeKind::None;
    TBaseStation* Station = nullptr; ///< Of a station and of its antenna.
    TReceiver* Receiver = nullptr;
};

/// The open project as a tree. It points at the project's stations and classes, and must be cleared or rebuilt when
/// those change.
class ProjectTree : public QTreeWidget {
    Q_OBJECT

public:
    /// `mayLeave` is asked before the selection moves, however the user moves it.
    ProjectTree(const Context& context, std::function<bool()> mayLeave);

    /// With the root selected and everything expanded; empty without a project.
    void Rebuild();

    /// Selects the node of that station or class without asking.
    void Select(const TBaseStation& station);
    void Select(const TReceiver& receiver);

    /// Of kind None in an empty tree.
    ProjectNode Selected() const;

    /// Brings the captions of the selected node and its children up to date.
    void UpdateCaptions();

signals:
    void NodeSelected();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    /// The descriptions of the antenna files read so far, which many stations share, by the stations' antenna names.
    using Descriptions = std::unordered_map<std::string, std::string>;

    /// `parent` may be null.
    QTreeWidgetItem* AddNode(QTreeWidgetItem* parent, const ProjectNode& node, Descriptions& descriptions);
    void SelectFirst(const std::function<bool(const ProjectNode&)>& matches);

    Context context_;
    std::array<QIcon, static_cast<int>(NodeKind::Receiver) + 1> icons_; ///< By kind.
    bool asks_ = true;
};

} // namespace kv
