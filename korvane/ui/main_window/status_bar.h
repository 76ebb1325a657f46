#pragma once

#include "korvane/core/project/workspace.h"

#include <QStatusBar>

class QLabel;
class QMenu;

namespace kv {

/// The position under the mouse, the length and bearing of the profile line, and the current receiver class.
class MainStatusBar : public QStatusBar {
public:
    /// `receiverPopup` opens over the receiver class while a project is open.
    MainStatusBar(QMenu* receiverPopup, QWidget* parent);

    void ShowPosition(const QString& text);
    void ShowProfileLine(const QString& distance, const QString& azimuth);
    void ShowReceiver(const Workspace& work);

private:
    QLabel* AddPanel(const char* name, const QString& widestText);

    QLabel* position_;
    QLabel* distance_;
    QLabel* azimuth_;
    QWidget* receiverPanel_;
    QLabel* receiverName_;
};

} // namespace kv
