#include "bench/modal_dialogs.h"
#include "bench/offscreen_application.h"
#include "korvane/core/maps/transforms.h"
#include "korvane/core/project/project_commands.h"
#include "korvane/ui/main_window/main_window.h"
#include "platform/files.h"
#include "tests/support/test_installation.h"

#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <functional>

// Opening a large project in the main window, and what the user then does with its stations. Each figure is also given
// per station, which stays flat for as long as every step grows linearly.
namespace kv::test {
namespace {

/// The main window of an installation whose Projects folder holds two copies of the demo, one with `stations` stations
/// spread over the demo's map and one with the first of them alone. Each station lists a result for each of the demo's
/// receiver classes. The files of the last class are there and empty, those of the others not yet: so it is while the
/// calculator works.
class LargeProject {
public:
    explicit LargeProject(int stations)
    {
        TProject& project = program_.OpenDemo();
        const TBaseStation model = *project.Bases.front();
        project.Bases.clear();
        for (int i = 0; i < stations; ++i) {
            auto& station = *project.Bases.emplace_back(std::make_unique<TBaseStation>(model));
            station.Name = "Station " + std::to_string(i + 1);
            station.X = 20.7F + 0.008F * static_cast<float>(i % 100);
            station.Y = 50.5F + 0.003F * static_cast<float>(i / 100 % 100);
            station.Fields.clear();
            for (const auto& receiver : project.Receivers) {
                station.Fields.push_back(
                    {program_.Dir / "Projects" / (station.Name + ' ' + receiver->Name + ".kvo"), receiver.get()});
            }
            std::ofstream(station.Fields.back().File).flush();
        }
        project.FileName = large_;
        project.Save();
        WriteOldProject(fs::path(large_).replace_extension(".kvn"), project);
        project.Bases.resize(1);
        project.FileName = single_;
        project.Save();
        WriteOldProject(fs::path(single_).replace_extension(".kvn"), project);
        CloseProject(program_.State());

        window_.resize(1366, 900);
        window_.show();
        QApplication::processEvents();
    }

    /// As Ctrl+O does, from the moment the file is chosen. An old project is imported, and saved as a project beside
    /// it.
    Clock::duration Open(bool large, std::string_view extension = ".kvp")
    {
        const Clock::duration took =
            OpenInWindow(window_, fs::path(large ? large_ : single_).replace_extension(extension));
        if (program_.Work.ActiveProject == nullptr)
            throw std::runtime_error("The project did not open.");
        return took;
    }

    /// Shows the dialog that the action opens, and cancels it.
    void ShowAndCancel(const char* action)
    {
        AnswerNextDialog<QDialog>([](QDialog& dialog) { dialog.reject(); });
        Trigger(action);
    }

    void AddAndRemoveStation()
    {
        Trigger("actPrjAddStation");
        AnswerNextDialog<QMessageBox>([](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); });
        Trigger("actPrjDelStation");
        QApplication::processEvents();
    }

private:
    void Trigger(const char* action) const { kv::test::Trigger(window_, action); }

    /// The stations of the project in the old format, with positions in map coordinates.
    void WriteOldProject(const fs::path& path, const TProject& project) const
    {
        std::string text = "[Global]\r\nName=Old\r\nMap=..\\Maps\\Demo\r\nFrequency=450\r\nNumBase=" +
                           std::to_string(project.Bases.size()) + "\r\n";
        for (std::size_t i = 0; i < project.Bases.size(); ++i) {
            const TBaseStation& station = *project.Bases[i];
            const MapPoint point = GeoToMapPoint(program_.Map, station.Position());
            text += "[Base" + std::to_string(i + 1) + "]\r\nName=" + station.Name +
                    "\r\nAntenna=Omni\r\nH=" + std::to_string(station.H) +
                    "\r\nPower=10\r\nX=" + std::to_string(point.x) + "\r\nY=" + std::to_string(point.y) + "\r\n";
        }
        WriteFile(path, text);
    }

    TestInstallation program_;
    fs::path large_ = program_.Dir / "Projects" / "Large.kvp";
    fs::path single_ = program_.Dir / "Projects" / "Single.kvp";
    TMain window_{program_.State()};
};

/// Times a step with the large project, and with the single station, which gives the time that the other stations add
/// to it. Both figures are given per station.
void Measure(benchmark::State& state, const std::function<Clock::duration(LargeProject&, bool large)>& step)
{
    const OffscreenApplication application;
    const auto stations = static_cast<double>(state.range(0));
    LargeProject project(static_cast<int>(state.range(0)));
    double added = 0;
    for ([[maybe_unused]] const auto run : state) {
        const double single = std::chrono::duration<double>(step(project, false)).count();
        const double large = std::chrono::duration<double>(step(project, true)).count();
        state.SetIterationTime(large);
        added += large - single;
    }
    state.counters["per_station"] =
        benchmark::Counter(stations, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["us_per_added_station"] =
        benchmark::Counter(1e6 * added / (stations - 1), benchmark::Counter::kAvgIterations);
}

/// A step that follows the opening of the project.
Clock::duration AfterOpening(LargeProject& project, bool large, const std::function<void()>& step)
{
    project.Open(large);
    const Clock::time_point start = Clock::now();
    step();
    return Clock::now() - start;
}

void OpenProject(benchmark::State& state)
{
    Measure(state, [](LargeProject& project, bool large) { return project.Open(large); });
}

void ImportOldProject(benchmark::State& state)
{
    Measure(state, [](LargeProject& project, bool large) { return project.Open(large, ".kvn"); });
}

/// The calculation dialog (F9) and the result-selection dialog of the field-strength display (Ctrl+F), each shown and
/// cancelled.
void ShowStationDialogs(benchmark::State& state)
{
    Measure(state, [](LargeProject& project, bool large) {
        return AfterOpening(project, large, [&project] {
            project.ShowAndCancel("actRunCalculations");
            project.ShowAndCancel("actField");
        });
    });
}

/// Each saves the project and lists the stations anew.
void AddAndRemoveStation(benchmark::State& state)
{
    Measure(state, [](LargeProject& project, bool large) {
        return AfterOpening(project, large, [&project] { project.AddAndRemoveStation(); });
    });
}

void Sizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgName("stations")->Arg(1000)->Arg(5000)->Arg(20000);
    benchmark->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
}
BENCHMARK(OpenProject)->Apply(Sizes);
BENCHMARK(ImportOldProject)->Apply(Sizes);
BENCHMARK(ShowStationDialogs)->Apply(Sizes);
BENCHMARK(AddAndRemoveStation)->Apply(Sizes);

} // namespace
} // namespace kv::test
