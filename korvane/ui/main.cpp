#include "korvane/ui/main_window/main_window.h"
#include "widgets/application.h"
#include "widgets/handlers.h"

int main(int argc, char** argv)
{
    const kv::Application application(argc, argv, "Korvane", "korvane");
    const bool ran = kv::Guarded([] {
        kv::Environment environment = kv::LoadEnvironment(kv::ProgramPath().parent_path());
        kv::LoadedMap map;
        kv::Workspace workspace;
        kv::TMain window({environment, map, workspace});
        window.showMaximized();
        QApplication::exec();
    });
    return ran ? 0 : 1;
}
