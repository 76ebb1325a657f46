#pragma once

#include "korvane/core/project/project_commands.h"

#include <QDialog>

namespace kv {

/// Collects what a new project needs. It is accepted only with texts that the project file can hold.
class TNewProjectDlg : public QDialog {
public:
    TNewProjectDlg(Environment& env, QWidget* parent);

    NewProjectChoice Choice() const;
};

} // namespace kv
