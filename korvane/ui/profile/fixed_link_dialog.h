#pragma once

#include "korvane/core/project/project.h"

#include <QDialog>

namespace kv {

/// Picks the two stations of a fixed link. It is accepted only with two different ones.
class TFixedLinkDlg : public QDialog {
public:
    TFixedLinkDlg(const TProject& project, QWidget* parent);

    /// Positions in the project; -1 while not chosen.
    int Station1 = -1;
    int Station2 = -1;
};

} // namespace kv
