#pragma once

#include <string_view>

namespace kv {

/// What the calculator shows of its work, in a window or on the console. Texts are UTF-8.
class Progress {
public:
    virtual ~Progress() = default;

    /// The first status opens the window.
    virtual void SetStatusText(std::string_view text) = 0;
    virtual void SetProgressPercent(int percent) = 0;

    /// Called once per radial. True when the user has confirmed a cancel.
    virtual bool CheckCancel() = 0;

    virtual void ShowErrorBox(std::string_view text) = 0;

    /// A coverage run is complete.
    virtual void DoneBeep() = 0;
};

/// Writes errors to standard error, and progress too when that is a terminal. Ctrl+C cancels a coverage run.
class ConsoleProgress : public Progress {
public:
    void SetStatusText(std::string_view text) override;
    void SetProgressPercent(int percent) override;
    bool CheckCancel() override;
    void ShowErrorBox(std::string_view text) override;
    void DoneBeep() override;

private:
    int percent_ = -1;
};

} // namespace kv
