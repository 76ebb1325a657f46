#include "bench/modal_dialogs.h"
#include "bench/offscreen_application.h"
#include "calculator/field_file_format.h"
#include "korvane/core/maps/transforms.h"
#include "korvane/core/project/project_commands.h"
#include "korvane/ui/main_window/main_window.h"
#include "korvane/ui/map_view/map_view.h"
#include "korvane/ui/project_window/project_window.h"
#include "platform/binary.h"
#include "platform/files.h"
#include "platform/numeric.h"
#include "tests/korvane/core/results/plain_results.h"
#include "widgets/check_list.h"

#include <QDialog>
#include <QScrollBar>
#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>

// The result displays of a network of many stations in the main window, the removal of a station from one, and a scroll
// step of the map that shows them.
// Each figure is also given per station, which stays flat for as long as the work grows with the stations.
namespace kv::test {
namespace {

/// Each result is a square of 21 x 21 cells around its station, as a range of 1 km gives on the demo's map.
constexpr int ResultRadiusCells = 10;

/// The stations leave a lake of this many cells square in the middle of the map free, in which a map zoomed in shows
/// just the stations on its shore.
constexpr int LakeCells = 240;

double Seconds(Clock::duration duration)
{
    return std::chrono::duration<double>(duration).count();
}

/// The main window of an installation whose project, on the demo's map of 1000 x 1000 cells, holds `stations`
/// stations in a square grid around the lake, each with a valid result for the current receiver class.
class LargeNetwork {
public:
    explicit LargeNetwork(int stations)
    {
        TProject& project = program_.OpenDemo();
        const TBaseStation model = *project.Bases.front();
        project.Bases.clear();
        const TReceiver& receiver = CurrentReceiver(project);
        const int side = TruncToInt(std::ceil(std::sqrt(stations * 1.1)));
        for (int i = 0; project.Bases.size() < static_cast<std::size_t>(stations); ++i) {
            const MapCell cell = GridCell(i, side);
            if (!InLake(cell))
                AddStation(project, model, receiver, cell);
        }
        const fs::path file = program_.Dir / "Projects" / "Network.kvp";
        project.FileName = file;
        project.Save();
        CloseProject(program_.State());

        window_.resize(1366, 900);
        window_.show();
        QApplication::processEvents();
        OpenInWindow(window_, file);
        if (program_.Work.ActiveProject == nullptr)
            throw std::runtime_error("The project did not open.");
    }

    /// From the OK of the result dialog until the map shows the display. The elevation map is shown before.
    Clock::duration Show(const char* action)
    {
        Trigger(window_, "actElevation");
        QApplication::processEvents();
        Clock::time_point chosen;
        AnswerNextDialog<QDialog>([&chosen](QDialog& dialog) {
            chosen = Clock::now();
            dialog.accept();
        });
        Trigger(window_, action);
        QApplication::processEvents();
        return Clock::now() - chosen;
    }

    /// The display of the first station alone, as the result dialog chooses it.
    void ShowFirstAlone(const char* action)
    {
        Trigger(window_, "actElevation");
        QApplication::processEvents();
        AnswerNextDialog<QDialog>([](QDialog& dialog) {
            auto& stations = *dialog.findChild<CheckList*>("clbBases");
            stations.CheckAll(false);
            stations.SetChecked(0, true);
            dialog.accept();
        });
        Trigger(window_, action);
        QApplication::processEvents();
    }

    /// From the Yes to the removal of the station at that place until the map shows what is left.
    Clock::duration RemoveStation(int place)
    {
        window_.findChild<TProjectWnd*>()->SelectBase(*program_.Work.ActiveProject->Bases.at(place), false);
        return ConfirmedAction(window_, "actPrjDelStation");
    }

    /// Zooms in as far as the map goes, on the middle of the lake.
    void ZoomIn()
    {
        program_.Work.ZoomLevel = ZoomMax;
        mapView().ApplyZoom();
        const QSize map(TruncToInt(1000 * program_.Work.ZoomScale()), TruncToInt(1000 * program_.Work.ZoomScale()));
        mapView().ScrollToPoint({map.width() / 2, map.height() / 2});
        QApplication::processEvents();
    }

    /// One step of the horizontal scroll bar, to the right or back, until the map is painted.
    Clock::duration ScrollStep(bool right)
    {
        QScrollBar& bar = *mapView().horizontalScrollBar();
        const Clock::time_point start = Clock::now();
        bar.setValue(bar.value() + (right ? bar.singleStep() : -bar.singleStep()));
        QApplication::processEvents();
        return Clock::now() - start;
    }

private:
    struct MapCell {
        int Col;
        int Row;
    };

    static MapCell GridCell(int index, int side)
    {
        const double spacing = 980.0 / side;
        const int col = index % side;
        const int row = index / side;
        return {10 + TruncToInt(spacing * col), 10 + TruncToInt(spacing * row)};
    }

    static bool InLake(MapCell cell)
    {
        constexpr int Shore = (1000 - LakeCells) / 2;
        return cell.Col >= Shore && cell.Col < Shore + LakeCells && cell.Row >= Shore && cell.Row < Shore + LakeCells;
    }

    /// Clearances have no field strength: the first class of levels becomes the current one.
    const TReceiver& CurrentReceiver(TProject& project)
    {
        const auto levels =
            std::ranges::find_if(project.Receivers, [](const auto& receiver) { return !receiver->LineOfSight; });
        program_.Work.ViewSettings.CurrentReceiverIndex = static_cast<int>(levels - project.Receivers.begin());
        return **levels;
    }

    void AddStation(TProject& project, const TBaseStation& model, const TReceiver& receiver, MapCell cell)
    {
        const MapHeader& map = program_.Map.LoadedMapHeader;
        const MapPoint point{static_cast<float>(map.X0 + cell.Col * map.dX),
                             static_cast<float>(map.Y0 + cell.Row * map.dY)};
        const GeoPoint position = MapPointToGeo(program_.Map, point);
        auto& station = *project.Bases.emplace_back(std::make_unique<TBaseStation>(model));
        station.Name = "Station " + std::to_string(project.Bases.size());
        station.X = static_cast<float>(position.Longitude);
        station.Y = static_cast<float>(position.Latitude);
        station.Fields = {{program_.Dir / "Projects" / (station.Name + ".kvo"), &receiver}};
        WriteResult(station, receiver, cell);
    }

    void WriteResult(const TBaseStation& station, const TReceiver& receiver, MapCell cell) const
    {
        FieldFileHeader header = ResultHeader(program_, station, receiver);
        header.x0 = cell.Col - ResultRadiusCells;
        header.y0 = cell.Row - ResultRadiusCells;
        header.cols = 2 * ResultRadiusCells + 1;
        header.rows = header.cols;
        std::string bytes;
        AppendRecord(bytes, header);
        for (int row = -ResultRadiusCells; row <= ResultRadiusCells; ++row) {
            for (int col = -ResultRadiusCells; col <= ResultRadiusCells; ++col) {
                const double distance = std::hypot(col, row);
                bytes += static_cast<char>(distance > ResultRadiusCells ? NoValue : TruncToInt(70 - 3 * distance));
            }
        }
        // Without the safe writing, which would take longer than the displays.
        std::ofstream(station.Fields.front().File, std::ios::binary) << bytes;
    }

    TMapView& mapView() const { return *window_.findChild<TMapView*>(); }

    TestInstallation program_;
    TMain window_{program_.State()};
};

void PerStation(benchmark::State& state)
{
    state.counters["per_station"] =
        benchmark::Counter(static_cast<double>(state.range(0)),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

/// The field strength (Ctrl+F), coverage (Ctrl+C) or best server (Ctrl+D) of all stations.
void ShowDisplay(benchmark::State& state, const char* action)
{
    const OffscreenApplication application;
    LargeNetwork network(static_cast<int>(state.range(0)));
    for ([[maybe_unused]] const auto run : state)
        state.SetIterationTime(Seconds(network.Show(action)));
    PerStation(state);
}

/// With a display of all stations shown, the removal of one in the middle of the network, which shows the others anew.
void RemoveStationShown(benchmark::State& state, const char* action)
{
    const OffscreenApplication application;
    const auto stations = static_cast<int>(state.range(0));
    LargeNetwork network(stations);
    network.Show(action);
    for ([[maybe_unused]] const auto run : state)
        state.SetIterationTime(Seconds(network.RemoveStation(stations / 2)));
    PerStation(state);
}

/// With the field strength of the first station alone shown, the removal of one in the middle, which it does not show.
void RemoveStationNotShown(benchmark::State& state)
{
    const OffscreenApplication application;
    const auto stations = static_cast<int>(state.range(0));
    LargeNetwork network(stations);
    network.ShowFirstAlone("actField");
    for ([[maybe_unused]] const auto run : state)
        state.SetIterationTime(Seconds(network.RemoveStation(stations / 2)));
    PerStation(state);
}

/// Zoomed in on the lake, over the coverage of all stations.
void ScrollZoomedIn(benchmark::State& state)
{
    const OffscreenApplication application;
    LargeNetwork network(static_cast<int>(state.range(0)));
    network.Show("actCoverage");
    network.ZoomIn();
    bool right = true;
    for ([[maybe_unused]] const auto run : state) {
        state.SetIterationTime(Seconds(network.ScrollStep(right)));
        right = !right;
    }
    PerStation(state);
}

void Sizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgName("stations")->Arg(1000)->Arg(4000)->Arg(20000);
    benchmark->UseManualTime()->Unit(benchmark::kMillisecond);
}
BENCHMARK_CAPTURE(ShowDisplay, Field, "actField")->Apply(Sizes)->Iterations(3);
BENCHMARK_CAPTURE(ShowDisplay, Coverage, "actCoverage")->Apply(Sizes)->Iterations(3);
BENCHMARK_CAPTURE(ShowDisplay, BestServer, "actDomination")->Apply(Sizes)->Iterations(3);
BENCHMARK_CAPTURE(RemoveStationShown, Field, "actField")->Apply(Sizes)->Iterations(3);
BENCHMARK_CAPTURE(RemoveStationShown, Coverage, "actCoverage")->Apply(Sizes)->Iterations(3);
BENCHMARK_CAPTURE(RemoveStationShown, BestServer, "actDomination")->Apply(Sizes)->Iterations(3);
BENCHMARK(RemoveStationNotShown)->Apply(Sizes)->Iterations(3);
BENCHMARK(ScrollZoomedIn)->Apply(Sizes)->Iterations(20);

} // namespace
} // namespace kv::test
