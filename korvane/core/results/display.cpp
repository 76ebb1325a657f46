#include "korvane/core/results/display.h"

#include "korvane/core/maps/grids.h"
#include "korvane/core/results/result_reader.h"
#include "models/model_exports.h"
#include "platform/numeric.h"

#include <algorithm>

namespace kv {
namespace {

constexpr int ElevationClassesPerColour = 4;
constexpr std::array<double, 4> ClearanceThresholds{0, 10, 20, 30};

/// Shows one progress for the whole display for as long as it lives, and names each station as it is read.
class Progress {
public:
    /// The box opens with the name of the first station, so that it does not change its size at once.
    Progress(UserInterface& ui, const Workspace& work, std::span<const int> bases) : ui_(ui)
    {
        ui.BeginProgress(bases.empty() ? "" : work.ActiveProject->Bases.at(bases.front())->Name,
                         static_cast<int>(bases.size()));
    }
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;
    ~Progress() { ui_.EndProgress(); }

    /// The result of each station in turn. Reading it lets the windows repaint.
    std::optional<ResultWindow> Read(const Context& context, int base, LinkDirection direction)
    {
        const Workspace& work = context.Work;
        ui_.SetProgressInfo(work.ActiveProject->Bases.at(base)->Name);
        std::optional<ResultWindow> result = ReadFieldResult(
            {*work.ActiveProject, base, work.ViewSettings.CurrentReceiverIndex, direction}, context.Env, context.Map);
        ui_.StepProgress();
        return result;
    }

private:
    UserInterface& ui_;
};

std::optional<Raster> BuildLevels(const Context& context, LinkDirection direction, std::span<const int> bases,
                                  UserInterface& ui)
{
    Progress progress(ui, context.Work, bases);
    std::optional<Raster> raster;
    for (const int base : bases) {
        if (const std::optional<ResultWindow> result = progress.Read(context, base, direction)) {
            if (!raster)
                raster = NewRaster(context.Map, NoValue);
            KeepLarger(*raster, *result);
        }
    }
    return raster;
}

std::optional<Raster> BuildBestServers(const Context& context, std::span<const int> bases, UserInterface& ui)
{
    const int minLevel = TruncToInt(context.Work.CurrentReceiver()->P_min);
    Progress progress(ui, context.Work, bases);
    Raster bestLevels = NewRaster(context.Map, LowestValue);
    std::optional<Raster> servers;
    for (const int base : bases) {
        if (const std::optional<ResultWindow> levels = progress.Read(context, base, LinkDirection::TerminalTransmits)) {
            if (!servers)
                servers = NewRaster(context.Map, NoDataClass);
            MergeBestServer(*servers, bestLevels, *levels, base, minLevel);
        }
    }
    return servers;
}

TClassLimits LimitsAbove(double minimum, const std::array<double, 4>& thresholds)
{
    TClassLimits limits{};
    std::ranges::transform(thresholds, limits.rbegin(), [&](double above) { return TruncToInt(minimum + above); });
    return limits;
}

RgbColour LevelColour(int level, const TClassLimits& limits, std::span<const RgbColour, 5> palette)
{
    if (level == NoValue)
        return NoDataColour;
    return palette[std::ranges::find_if(limits, [&](int limit) { return level > limit; }) - limits.begin()];
}

RgbColour ElevationColour(int elevationClass, std::span<const RgbColour, 16> palette)
{
    if (elevationClass < 0 || elevationClass >= NoDataClass)
        return NoDataColour;
    return palette[palette.size() - 1 - elevationClass / ElevationClassesPerColour];
}

RgbColour CellColour(int cell, const Environment& env, const Workspace& work)
{
    switch (work.ViewMode) {
    case TViewMode::Elevation:
        return ElevationColour(cell, ElevationPalette(env));
    case TViewMode::Field:
        return LevelColour(cell, work.ClassLimits, FieldPalette);
    case TViewMode::Coverage:
        return LevelColour(cell, work.ClassLimits, CoveragePalette);
    case TViewMode::BestServer:
        return cell >= 0 && cell <= NoServer ? DominationPalette[cell] : NoDataColour;
    case TViewMode::None:
        break;
    }
    return NoDataColour;
}

LegendSettings WholePalette(std::span<const RgbColour> palette, std::string_view unit)
{
    return {static_cast<int>(palette.size()), palette, unit};
}

} // namespace

std::optional<Raster> BuildResultRaster(const Context& context, TViewMode mode, std::span<const int> bases,
                                        UserInterface& ui)
{
    if (!ShowsResults(mode) || context.Work.CurrentReceiver() == nullptr)
        return std::nullopt;
    if (mode == TViewMode::BestServer)
        return BuildBestServers(context, bases, ui);
    const bool field = mode == TViewMode::Field;
    return BuildLevels(context, field ? LinkDirection::StationTransmits : LinkDirection::TerminalTransmits, bases, ui);
}

void MergeBestServer(Raster& servers, Raster& bestLevels, const ResultWindow& levels, int baseIndex, int minLevel)
{
    const auto station = static_cast<std::int8_t>(baseIndex % NoServer);
    for (int row = 0; row < levels.Cells.Rows(); ++row) {
        const std::span<const std::int8_t> level = levels.Cells.Row(row);
        const int mapRow = levels.FirstRow + row;
        const std::span<std::int8_t> server = servers.Row(mapRow).subspan(levels.FirstCol, level.size());
        const std::span<std::int8_t> best = bestLevels.Row(mapRow).subspan(levels.FirstCol, level.size());
        for (std::size_t i = 0; i < level.size(); ++i) {
            if (level[i] > best[i]) {
                best[i] = level[i];
                server[i] = level[i] >= minLevel ? station : static_cast<std::int8_t>(NoServer);
            }
        }
    }
}

void UpdateClassLimits(Workspace& work)
{
    const TReceiver* receiver = work.CurrentReceiver();
    if (receiver == nullptr || !ShowsResults(work.ViewMode))
        return;
    const TProject& project = *work.ActiveProject;
    if (work.ViewMode == TViewMode::Field)
        work.ClassLimits = LimitsAbove(receiver->MinFieldStrength(project), project.Thr);
    else if (receiver->LineOfSight)
        work.ClassLimits = LimitsAbove(receiver->N_min, ClearanceThresholds);
    else
        work.ClassLimits = LimitsAbove(receiver->P_min, project.Thr);
}

std::array<RgbColour, 256> CellColours(const Environment& env, const Workspace& work)
{
    std::array<RgbColour, 256> colours{};
    for (int cell = NoValue; cell <= NearRangeValue; ++cell)
        colours[static_cast<std::uint8_t>(cell)] = CellColour(cell, env, work);
    return colours;
}

LegendSettings LegendOf(const Environment& env, const Workspace& work)
{
    const TReceiver* receiver = work.CurrentReceiver();
    const int stationCount = work.ActiveProject ? static_cast<int>(work.ActiveProject->Bases.size()) : 0;
    switch (work.ViewMode) {
    case TViewMode::Elevation:
        return WholePalette(ElevationPalette(env), "[m]");
    case TViewMode::Field:
        return WholePalette(FieldPalette, "[dBuV/m]");
    case TViewMode::Coverage:
        return WholePalette(CoveragePalette, receiver != nullptr && receiver->LineOfSight ? "%" : "[dBm]");
    case TViewMode::BestServer:
        return {std::min(NoServer, stationCount), DominationPalette, ""};
    case TViewMode::None:
        break;
    }
    return {};
}

} // namespace kv
