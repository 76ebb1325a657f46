#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kv {

/// Splits a command line at blanks and tabs. Double quotes keep blanks together and are removed; no other character
/// means anything.
std::vector<std::string> SplitCommandLine(std::string_view commandLine);

/// Starts the program `arguments[0]` (a path as by PathFromText and ResolvePath, or a bare name on PATH) and does not
/// wait for it. No shell is involved and no zombie is left. False when the program could not be started.
bool StartProcess(const std::vector<std::string>& arguments);

/// Whether a window can be shown: DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM is set.
bool HasDisplay();

bool StandardErrorIsTerminal();

/// From now on Ctrl+C (SIGINT) does not end the process but makes WasInterrupted true.
void CatchInterrupt();
bool WasInterrupted();

/// Makes a write beyond the file size limit fail like any other, instead of ending the process.
void SurviveFileSizeLimit();

int MillisecondsSinceLocalMidnight();

} // namespace kv
