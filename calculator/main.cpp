#include "calculator/progress_window.h"
#include "calculator/propagation_main.h"
#include "platform/process.h"
#include "widgets/application.h"

#include <string>

int main(int argc, char** argv)
{
    // The command tail is one path, even when its blanks have split it into several arguments.
    std::string tail;
    for (int i = 1; i < argc; ++i)
        tail.append(i > 1 ? " " : "").append(argv[i]);
    const kv::fs::path parameterFile = kv::ProgramPath().replace_extension(".par");

    if (!kv::HasDisplay()) {
        kv::SurviveFileSizeLimit();
        kv::ConsoleProgress console;
        return kv::PropagationMain(tail, parameterFile, console);
    }
    int programOnly = 1;
    const kv::Application application(programOnly, argv, "Propagation Analysis", "run");
    kv::ProgressWindow window;
    return kv::PropagationMain(tail, parameterFile, window);
}
