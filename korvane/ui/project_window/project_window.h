#pragma once

#include "korvane/core/common/user_interface.h"
#include "korvane/core/project/workspace.h"
#include "korvane/ui/project_window/property.h"
#include "widgets/handlers.h"

#include <QWidget>

#include <vector>

namespace kv {

class ProjectTree;
class PropertyEditor;

/// The project tree beside the property editor. It is the content of the dock "Project".
class TProjectWnd : public QWidget {
    Q_OBJECT

public:
    TProjectWnd(const Context& context, UserInterface& ui, QWidget* parent = nullptr);

    /// Shows the project as it is now, with its root selected, or nothing without a project. It neither validates nor
    /// touches what the old tree showed, which may be gone.
    void RebuildTree();

    /// Empties tree and editor, dropping an edit in progress. To be called before anything that they show is deleted.
    void ClearTree();

    /// Move the selection as a click does: the node that is left is validated, unless `validate` is false.
    void SelectBase(const TBaseStation& station, bool validate);
    void SelectReceiver(const TReceiver& receiver, bool validate);

    /// Null unless a node of that kind is selected.
    const TBaseStation* SelectedBase() const;
    const TReceiver* SelectedReceiver() const;

    /// Commits a value that is still being typed, so that a command works with what the user sees.
    void FinishEditing();

signals:
    void SelectionChanged();

    // These are sent after the value has been stored and before the project is saved.
    void BaseRenamed();
    void ReceiverRenamed();
    void ReceiverModelChanged();
    void MapChosen();      ///< The project's Map names another file, which is to be loaded.
    void OverlayChanged(); ///< The map must be painted again.

    /// The station's antenna node was double-clicked.
    void AntennaRequested(const kv::TBaseStation& station);

    /// Only while a project is open.
    void PopupRequested(QPoint globalPosition);

private:
    void LayOut();
    bool MayLeaveNode();
    bool IsNodeValid() const;
    void LoadRegistries();
    std::vector<Property> NodeProperties() const;
    void ShowProperties();
    void Commit(int row, const QString& text);
    void Send(Notice notice);
    void Browse(int row);
    void tvProjectDblClick();

    Context context_;
    UserInterface& ui_;
    std::vector<Property> properties_; ///< Of the selected node, row by row.
    RepeatGuard mapRegistry_;
    RepeatGuard modelRegistry_;
    ProjectTree* tvProject;
    PropertyEditor* vleProperties;
};

} // namespace kv
