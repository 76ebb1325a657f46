#pragma once

#include "calculator/progress.h"

#include <QDialog>
#include <QElapsedTimer>

class QLabel;
class QProgressBar;

namespace kv {

/// The calculator's only window. It has no event loop: it lives on the sweep's calls of CheckCancel.
class ProgressWindow : public QDialog, public Progress {
public:
    ProgressWindow();

    void SetStatusText(std::string_view text) override;
    void SetProgressPercent(int percent) override;
    bool CheckCancel() override;
    void ShowErrorBox(std::string_view text) override;
    void DoneBeep() override;

    /// Cancel, Escape and the close box all ask, at the next poll, before they stop the run.
    void reject() override;

private:
    QLabel* status_;
    QLabel* percentage_;
    QProgressBar* bar_;
    QElapsedTimer sincePoll_;
    int percent_ = -1;
    bool askToStop_ = false;
    bool stopConfirmed_ = false;
};

} // namespace kv
