#pragma once

#include "bench/modal_dialogs.h"
#include "korvane/ui/main_window/main_window.h"
#include "tests/support/test_installation.h"

#include <string_view>
#include <vector>

// A project of many stations in the real main window, for the benchmarks of what the user does with it.
namespace kv::test {

/// The main window of an installation whose Projects folder holds two copies of the demo, one with `stations` stations
/// spread over the demo's map and one with the first of them alone. Each station lists a result for each of the demo's
/// receiver classes. The files of the last class are there and empty, those of the others not yet: so it is while the
/// calculator works.
class LargeProject {
public:
    explicit LargeProject(int stations);

    /// As Ctrl+O does, from the moment the file is chosen. An old project is imported, and saved as a project beside
    /// it.
    Clock::duration Open(bool large, std::string_view extension = ".kvp");

    /// Shows the dialog that the action opens, and cancels it.
    void ShowAndCancel(const char* action);

    void AddAndRemoveStation();

    /// Removes the open project's receiver class or station at that place, from the moment the removal is confirmed.
    Clock::duration RemoveReceiverClass(int index);
    Clock::duration RemoveStation(int index);

    /// Puts back the projects and result files as they were made, after a removal.
    void Restore();

private:
    void Trigger(const char* action) const { kv::test::Trigger(window_, action); }

    /// The stations of the project in the old format, with positions in map coordinates.
    void WriteOldProject(const fs::path& path, const TProject& project) const;

    TestInstallation program_;
    fs::path large_ = program_.Dir / "Projects" / "Large.kvp";
    fs::path single_ = program_.Dir / "Projects" / "Single.kvp";
    std::vector<fs::path> resultFiles_;
    TMain window_{program_.State()};
};

} // namespace kv::test
