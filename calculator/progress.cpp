#include "calculator/progress.h"

#include "platform/process.h"

#include <iostream>
#include <utility>

namespace kv {

void ConsoleProgress::SetStatusText(std::string_view text)
{
    CatchInterrupt();
    if (StandardErrorIsTerminal())
        std::cerr << text << '\n';
}

void ConsoleProgress::SetProgressPercent(int percent)
{
    if (std::exchange(percent_, percent) != percent && StandardErrorIsTerminal())
        std::cerr << percent << " %\r";
}

bool ConsoleProgress::CheckCancel()
{
    return WasInterrupted();
}

void ConsoleProgress::ShowErrorBox(std::string_view text)
{
    std::cerr << "Propagation Analysis: " << text << '\n';
}

void ConsoleProgress::DoneBeep()
{
    if (StandardErrorIsTerminal())
        std::cerr << '\a';
}

} // namespace kv
