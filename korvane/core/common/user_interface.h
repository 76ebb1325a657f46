#pragma once

#include <string_view>

namespace kv {

enum class MessageKind {
    Error,     ///< Caption "Error", error icon.
    Warning,   ///< Caption "Error", warning icon: the command goes on.
    Attention, ///< Caption "Attention", warning icon.
};

/// All that the core asks of the windows. The main window implements it, and tests replace it.
class UserInterface {
public:
    virtual ~UserInterface() = default;

    /// The shown results must be converted again.
    virtual void RebuildResults() = 0;

    /// The class limits of the shown results have changed.
    virtual void UpdateThresholds() = 0;

    /// The list of stations with valid results must be refilled.
    virtual void FillBases() = 0;

    /// A piece of work of `steps` steps begins; `info` is code page 1250 text.
    virtual void BeginProgress(std::string_view info, int steps) = 0;
    /// Says what the work does now, and keeps the steps taken.
    virtual void SetProgressInfo(std::string_view info) = 0;
    virtual void StepProgress() = 0;
    virtual void EndProgress() noexcept = 0;

    /// The text is UTF-8, like the message of an Error.
    virtual void ShowMessage(MessageKind kind, std::string_view text) = 0;
};

} // namespace kv
