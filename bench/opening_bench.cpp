#include "bench/offscreen_application.h"
#include "korvane/core/project/project_commands.h"
#include "korvane/ui/main_window/main_window.h"
#include "korvane/ui/project_window/project_window.h"
#include "tests/support/test_installation.h"

#include <QAction>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

// Opening a large project in the main window, and what the user then does with its stations. Each figure is also given
// per station, which stays flat for as long as every step grows linearly.
namespace kv::test {
namespace {

using Clock = std::chrono::steady_clock;

/// Answers the modal dialog of that class that opens next, as soon as it shows. Any other would be a message that
/// spoils the figures.
template <class Dialog>
void AnswerNextDialog(std::function<void(Dialog&)> answer)
{
    QTimer::singleShot(0, [answer = std::move(answer)]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr)
            return AnswerNextDialog(std::move(answer));
        auto* dialog = qobject_cast<Dialog*>(modal);
        if (dialog == nullptr)
            qFatal("An unexpected dialog opened: %s", qPrintable(modal->windowTitle()));
        answer(*dialog);
    });
}

/// The main window of an installation whose Projects folder holds a copy of the demo with `stations` stations, spread
/// over the demo's map. Each station lists a result for each of the demo's receiver classes, as after a calculation.
class LargeProject {
public:
    explicit LargeProject(int stations) : path_(program_.Dir / "Projects" / "Large.kvp")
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
        }
        project.FileName = path_;
        project.Save();
        CloseProject(program_.State());

        window_.resize(1366, 900);
        window_.show();
        QApplication::processEvents();
    }

    /// As Ctrl+O does, from the moment the file is chosen.
    Clock::duration Open()
    {
        Clock::time_point chosen;
        AnswerNextDialog<QFileDialog>([this, &chosen](QFileDialog& dialog) {
            dialog.findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(path_.string()));
            chosen = Clock::now();
            static_cast<QDialog&>(dialog).accept();
        });
        Trigger("actOpenPrj");
        const Clock::duration took = Clock::now() - chosen;
        if (program_.Work.ActiveProject == nullptr)
            throw std::runtime_error("The large project did not open.");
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
    }

    int Stations() const { return static_cast<int>(program_.Work.ActiveProject->Bases.size()); }

private:
    void Trigger(const char* action) { window_.findChild<QAction*>(action)->trigger(); }

    TestInstallation program_;
    fs::path path_;
    TMain window_{program_.State()};
};

void CountPerStation(benchmark::State& state)
{
    state.counters["per_station"] =
        benchmark::Counter(static_cast<double>(state.range(0)),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void OpenProject(benchmark::State& state)
{
    const OffscreenApplication application;
    LargeProject project(static_cast<int>(state.range(0)));
    for ([[maybe_unused]] const auto run : state)
        state.SetIterationTime(std::chrono::duration<double>(project.Open()).count());
    CountPerStation(state);
}
BENCHMARK(OpenProject)
    ->ArgName("stations")
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(20000)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// The calculation dialog (F9) and the result-selection dialog of the field-strength display (Ctrl+F), each shown and
/// cancelled.
void ShowStationDialogs(benchmark::State& state)
{
    const OffscreenApplication application;
    LargeProject project(static_cast<int>(state.range(0)));
    project.Open();
    for ([[maybe_unused]] const auto run : state) {
        project.ShowAndCancel("actRunCalculations");
        project.ShowAndCancel("actField");
    }
    CountPerStation(state);
}
BENCHMARK(ShowStationDialogs)
    ->ArgName("stations")
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(20000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

/// Each saves the project and lists the stations anew.
void AddAndRemoveStation(benchmark::State& state)
{
    const OffscreenApplication application;
    LargeProject project(static_cast<int>(state.range(0)));
    project.Open();
    for ([[maybe_unused]] const auto run : state)
        project.AddAndRemoveStation();
    if (project.Stations() != state.range(0))
        state.SkipWithError("The station was not removed.");
    CountPerStation(state);
}
BENCHMARK(AddAndRemoveStation)
    ->ArgName("stations")
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(20000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kv::test
