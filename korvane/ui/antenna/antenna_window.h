#pragma once

#include "korvane/core/antenna/antenna.h"

#include <QDialog>

#include <optional>

class QLabel;

namespace kv {

class AntennaDataPanel;

/// Asks for a pattern file of any of the three kinds.
std::optional<fs::path> AskAntennaFile(QWidget* parent, const fs::path& antennaDir);

/// Shows an antenna's patterns and data, and saves them as an .ant file.
class TAntennaWnd : public QDialog {
public:
    TAntennaWnd(fs::path antennaDir, QWidget* parent);

    void ShowAntenna(TAntenna antenna);

private:
    QWidget* MakeToolBar();
    QWidget* MakeDiagram();
    QWidget* MakeSetupSection();
    void actOpenExecute();
    void actSaveExecute();

    fs::path antennaDir_;
    std::optional<TAntenna> antenna_;
    QAction* actVert = nullptr;
    QAction* actShowSetup = nullptr;
    QWidget* pbPattern = nullptr;
    AntennaDataPanel* pData;
    QWidget* setup_ = nullptr;
    QLabel* lNant;
    QLabel* lRad;
    QLabel* lGain;
};

} // namespace kv
