#include "tests/support/test_installation.h"

#include "calculator/field_file_format.h"
#include "platform/error.h"
#include "tests/support/test_process.h"

#include <algorithm>

namespace kv::test {
namespace {

bool HoldsAllCells(const fs::path& resultFile)
{
    const std::optional<InputFile> file = InputFile::Open(resultFile);
    FieldFileHeader header{};
    return file && file->ReadAt(0, WritableBytesOf(header)) == sizeof header &&
           file->Size() == sizeof header + std::uint64_t{1} * header.cols * header.rows;
}

} // namespace

TestInstallation::TestInstallation()
{
    for (const char* name : {"korvane.ini", "maps.inf", "model.inf", "tools.inf", "Maps", "Antennas", "Projects"})
        fs::copy(StageDir() / name, Dir / name, fs::copy_options::recursive);
    for (const char* name : {"Lib", "QuickStart"})
        fs::create_directory_symlink(StageDir() / name, Dir / name);

    Env = LoadEnvironment(Dir.Path());
    LoadMapRegistry(Env);
    LoadModelRegistry(Env);
}

TProject& TestInstallation::OpenDemo()
{
    Work.ActiveProject = std::make_unique<TProject>(Env, Work, Dir / "Projects/Demo.kvp");
    if (!LoadLayerFile(Map, Env, Work.ActiveProject->Map))
        throw Error("The demo's map is missing.");
    ClampPrintArea(Work.PrintArea, Map.LoadedMapHeader);
    return *Work.ActiveProject;
}

void TestInstallation::Calculate(const CalculationChoice& choice)
{
    TProject& project = *Work.ActiveProject;
    const auto holdsForAll = [&](const std::function<bool(const TBaseStation&, int)>& test) {
        return std::ranges::all_of(choice.Bases, [&](int base) {
            return std::ranges::all_of(choice.Receivers,
                                       [&](int receiver) { return test(*project.Bases.at(base), receiver); });
        });
    };

    // The results of an earlier run would pass for those of this one.
    for (const int base : choice.Bases) {
        for (const int receiver : choice.Receivers) {
            if (const ResultEntry* entry = project.Bases.at(base)->FindResult(*project.Receivers.at(receiver)))
                RemoveFile(entry->File);
        }
    }

    // Without a display the calculator opens no window, and no message box that nobody would answer.
    const EnvironmentVariable x11("DISPLAY", std::nullopt);
    const EnvironmentVariable wayland("WAYLAND_DISPLAY", std::nullopt);
    const EnvironmentVariable qt("QT_QPA_PLATFORM", std::nullopt);
    const std::size_t earlierMessages = Ui.Messages.size();
    project.RunCalculations(choice, Map, Ui);
    if (Ui.Messages.size() > earlierMessages)
        throw Error(Ui.Messages.back());

    const auto isDone = [&](const TBaseStation& station, int receiver) {
        return station.IsResultValid(project, receiver, Env, Map) &&
               HoldsAllCells(station.FindResult(*project.Receivers[receiver])->File);
    };
    if (!WaitUntil([&] { return holdsForAll(isDone); }))
        throw Error("The calculator has not written all results.");
}

} // namespace kv::test
