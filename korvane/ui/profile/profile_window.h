#pragma once

#include "korvane/core/results/path_profile.h"

#include <QDialog>

#include <array>

class QLabel;

namespace kv {

/// Shows the terrain between a base station and a far end. Its two toggles last from one opening to the next.
class TProfileWnd : public QDialog {
public:
    TProfileWnd(const Context& context, QWidget* parent);

    /// These show the window modally, unless there is no terrain along the path. They throw Error.
    void ShowPath(int baseIndex, MapPoint from, MapPoint to);
    void ShowFixedLink(int baseIndex, int farBaseIndex);

private:
    using AxisLabels = std::array<QLabel*, 5>;

    QWidget* MakeToolBar();
    QWidget* MakeBody();
    void Show(std::optional<PathProfile> profile);
    void UpdateLabels();
    void actOpenExecute();
    void actSaveExecute();
    void actCopyExecute();

    Context context_;
    PathProfile profile_;
    QAction* actFresnel = nullptr;
    QAction* actDrawField = nullptr;
    QWidget* body_ = nullptr;
    AxisLabels heightLabels_{};
    AxisLabels valueLabels_{};
    AxisLabels distanceLabels_{};
    QLabel* lE = nullptr;
    QLabel* lBase1 = nullptr;
    QLabel* lRecv = nullptr;
};

} // namespace kv
