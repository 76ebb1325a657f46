#include "calculator/sweep.h"

#include "calculator/field_file.h"
#include "maplib/kvmaps.h"
#include "models/link/radio_link.h"
#include "platform/code_page.h"
#include "platform/error.h"
#include "platform/number_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace kv {
namespace {

constexpr int Unlimited = std::numeric_limits<int>::max();

/// No real map has paths of more samples; a header that asks for them is damaged.
constexpr double MaxRadialSamples = 1e6;

/// Keeps the map library open.
class OpenMap {
public:
    explicit OpenMap(const fs::path& basePath)
    {
        if (InitMap(basePath.c_str(), 1) != 0)
            throw Error("Map file not found !");
        GetMapHeader(&Header);
    }
    OpenMap(const OpenMap&) = delete;
    OpenMap& operator=(const OpenMap&) = delete;
    ~OpenMap() { CloseMap(); }

    MapHeader Header{};
};

struct Sampling {
    int StepCells;  ///< Samples from one computed point to the next.
    int RangeCells; ///< Samples from this one on are not computed.
};

Sampling SamplingOf(const TaskFile& config, const MapHeader& map)
{
    const double resolution = map.resolution;
    return {TruncToInt(std::clamp(config.Step / resolution, 1.0, MaxRadialSamples)),
            config.RangeKm > 0 ? TruncToInt(MetresPerKm * config.RangeKm / resolution) : Unlimited};
}

/// The first cell and the size of the window along one axis. At the lower edge it keeps its size.
std::pair<int, int> WindowSpan(double stationCell, int rangeCells, int mapCells)
{
    if (rangeCells == Unlimited)
        return {0, mapCells};
    const int first = std::min(TruncToInt(std::max(std::trunc(stationCell) - rangeCells, 0.0)), mapCells);
    return {first, std::min(TruncToInt(2.0 * rangeCells), mapCells - first)};
}

FieldFileHeader HeaderOf(const PropagationTask& task, const MapHeader& map, int rangeCells)
{
    FieldFileHeader header{};
    SetFieldText(header.name, task.Name);
    std::tie(header.x0, header.cols) = WindowSpan((double{task.X} - map.X0) / map.dX, rangeCells, map.cols);
    std::tie(header.y0, header.rows) = WindowSpan((double{task.Y} - map.Y0) / map.dY, rangeCells, map.rows);
    header.x = task.X;
    header.y = task.Y;
    header.hb = task.Link.TxHeight;
    header.hm = task.Link.RxHeight;
    header.prob = task.Link.TimePercentage;
    return header;
}

/// The window's border, clockwise from its north-western corner and back to it. The order decides the result, because
/// a cell keeps the value of the first radial that reaches it.
std::vector<MapIdx> RadialTargets(const FieldFileHeader& window)
{
    std::vector<MapIdx> targets;
    targets.reserve(2 * (std::size_t{0} + window.cols + window.rows));
    for (int i = 0; i < window.cols - 1; ++i)
        targets.push_back({window.x0 + i, window.y0 + window.rows - 1});
    for (int i = window.rows - 1; i > 0; --i)
        targets.push_back({window.x0 + window.cols - 1, window.y0 + i});
    for (int i = window.cols - 1; i > 0; --i)
        targets.push_back({window.x0 + i, window.y0});
    for (int i = 0; i < window.rows; ++i)
        targets.push_back({window.x0, window.y0 + i});
    return targets;
}

/// Room for the longest path within the window.
int RadialCapacity(const FieldFileHeader& window, const MapHeader& map)
{
    const double diagonal = std::hypot((window.cols + 1.0) * map.dX, (window.rows + 1.0) * map.dY) / map.resolution;
    RequireValidInput(diagonal < MaxRadialSamples);
    // Twice the diagonal, because far from the origin single precision can round a position by whole cells.
    return std::max(2 * TruncToInt(diagonal) + 2, MaxGeoPathCells(window.cols, window.rows));
}

/// The clutter code word that the models read as a fixed terrain usage.
int CodeOfUsage(int usage)
{
    constexpr std::array<int, 4> Codes{0, ClutterSuburban, ClutterUrbanLow, ClutterUrbanHigh};
    return usage >= OpenArea && usage <= UrbanHigh ? Codes[usage - OpenArea] : usage;
}

std::int8_t ToCell(float value)
{
    return static_cast<std::int8_t>(std::isnan(value) ? NoValue : std::clamp<float>(value, NoValue, NearRangeValue));
}

/// Casts the radials of one task.
class RadialCaster {
public:
    RadialCaster(const PropagationTask& task, const MapHeader& map, Sampling sampling, int capacity)
        : station_{task.X, task.Y}, step_(map.resolution), sampling_(sampling), mapClutter_(task.TerrainUsage == 0),
          cells_(capacity), heights_(capacity), codes_(capacity, CodeOfUsage(task.TerrainUsage))
    {
    }

    /// Computes the cells along the path to `target` that have no value yet.
    void Compute(MapIdx target, const BoundModel& model, FieldFile& result)
    {
        LOCATION end;
        GetMapPoint(target.ix, target.iy, &end);
        const int count =
            GetMap(cells_.data(), GetOrthodromePoints(&station_, &end, step_, cells_.data()), heights_.data());
        computed_.clear();
        if (count < 2)
            return;
        if (mapClutter_)
            GetMapObjects(cells_.data(), count, codes_.data());
        model->SetProfile(count, heights_.data(), codes_.data());

        for (int i = 1; i < std::min(count, sampling_.RangeCells); i += sampling_.StepCells) {
            std::int8_t* cell = result.GetFieldCell(cells_[i]);
            if (cell && *cell == NoValue)
                computed_.emplace_back(cell, ToCell(model->CalcPt(i)));
        }
    }

    /// Stores what Compute found. Of two samples in one cell the larger counts.
    void MergeRadial() const
    {
        for (const auto& [cell, value] : computed_)
            *cell = std::max(*cell, value);
    }

private:
    LOCATION station_;
    float step_;
    Sampling sampling_;
    bool mapClutter_;
    std::vector<MapIdx> cells_;
    std::vector<float> heights_;
    std::vector<int> codes_;
    std::vector<std::pair<std::int8_t*, std::int8_t>> computed_;
};

void LoadWindow(const FieldFileHeader& window, const PropagationTask& task, const MapHeader& map)
{
    SetBounds(window.x0, window.y0, window.cols, window.rows);
    if (LoadMaps(task.TerrainUsage == 0 ? 1 : 0) != 0)
        throw std::bad_alloc();
    if (GetHeight(task.X, task.Y) == static_cast<float>(map.nodata))
        throw Error("Base station placed outside map boundries");
}

bool RunTask(const PropagationTask& task, const std::string& caption, const TaskFile& config, const MapHeader& map,
             BoundModel& model, Progress& progress, FileBatch& results)
{
    const Sampling sampling = SamplingOf(config, map);
    FieldFileHeader header = HeaderOf(task, map, sampling.RangeCells);
    const int capacity = RadialCapacity(header, map);
    // The profiles toward the corners are longer than the range, and the model is promised room for all of them.
    model.Prepare(task.Link, config.FrequencyHz, map.resolution,
                  static_cast<float>((capacity + 1.0) * map.resolution / MetresPerKm));
    header.method = model.MethodId();
    LoadWindow(header, task, map);

    RadialCaster caster(task, map, sampling, capacity);
    FieldFile result(task.ResultFile, header, results);
    progress.SetStatusText(caption);
    const std::int64_t total = 2 * (std::int64_t{header.cols} + header.rows);
    bool cancelled = false;
    for (std::int64_t radial = 0; const MapIdx target : RadialTargets(header)) {
        progress.SetProgressPercent(static_cast<int>(++radial * 100 / total));
        caster.Compute(target, model, result);
        cancelled = progress.CheckCancel();
        if (cancelled)
            break;
        caster.MergeRadial();
    }
    progress.SetStatusText("Updating output file...");
    result.WriteFieldFile();
    return !cancelled;
}

} // namespace

bool RunCoverage(const TConfig& file, const TaskFile& config, BoundModel& model, Progress& progress)
{
    progress.SetStatusText("Loading map...");
    const OpenMap map(config.Map);
    // The results of a run mostly lie in one folder, which is then read once rather than for each of them.
    FileBatch results;
    for (int number = 1; number <= config.TaskCount; ++number) {
        const PropagationTask task = ReadTaskSection(file, number);
        const std::string caption = Format("Task %d/%d: %s", number, config.TaskCount, Cp1250ToUtf8(task.Name).c_str());
        if (!RunTask(task, caption, config, map.Header, model, progress, results))
            return false;
    }
    progress.DoneBeep();
    return true;
}

} // namespace kv
