#include "korvane/core/results/result_reader.h"

#include "korvane/core/maps/grids.h"
#include "korvane/core/maps/transforms.h"
#include "korvane/core/results/bearing_sectors.h"
#include "korvane/core/results/result_file.h"
#include "models/model_exports.h"
#include "platform/error.h"
#include "platform/numeric.h"

#include <algorithm>
#include <cmath>

namespace kv {
namespace {

/// A field of E dB(uV/m) gives a half-wave dipole E - 20 log10(this * MHz) dBm.
constexpr double FieldToPowerFactor = 5676;

/// What the link adds in dB to a level of the file, the station's antenna aside.
double LinkGain(const ResultRequest& request, const TBaseStation& station, const TReceiver& receiver)
{
    if (request.Direction == LinkDirection::StationTransmits)
        return station.P_dB - ReferencePowerDbw - station.L_Tx;
    return receiver.P - ReferencePowerDbw + receiver.G - station.L_Rx -
           20 * std::log10(FieldToPowerFactor * request.Project.F);
}

/// What each byte of a result file becomes, indexed by that byte without its sign.
using LevelTable = std::array<std::int8_t, 256>;

LevelTable MakeLevelTable(double gain)
{
    LevelTable table{};
    for (int value = NoValue; value <= NearRangeValue; ++value) {
        const bool isMarker = value == NoValue || value == NearRangeValue;
        const int level = isMarker ? value : std::clamp(TruncToInt(value + gain + 0.5), LowestValue, NearRangeValue);
        table[static_cast<std::uint8_t>(value)] = static_cast<std::int8_t>(level);
    }
    return table;
}

/// Turns the levels of the reference transmitter into those of the real link.
class LevelConverter {
public:
    LevelConverter(const LoadedMap& map, const TBaseStation& station, const TAntenna& antenna, double linkGain,
                   int maxCols)
        : bearings_(map, station.Position(), station.A), sectors_(maxCols), tables_(SectorCount)
    {
        gains_.reserve(SectorCount);
        for (int sector = 0; sector < SectorCount; ++sector)
            gains_.push_back(antenna.GainAt(static_cast<float>(sector * RadiansPerDegree)) + linkGain);
        directional_ = std::ranges::adjacent_find(gains_, std::not_equal_to()) != gains_.end();
    }

    void Convert(int row, int firstCol, std::span<std::int8_t> cells)
    {
        const std::span<std::uint16_t> sectors = std::span(sectors_).first(cells.size());
        if (directional_)
            bearings_.FindRow(row, firstCol, sectors);
        for (std::size_t i = 0; i < cells.size(); ++i)
            cells[i] = TableOf(sectors[i])[static_cast<std::uint8_t>(cells[i])];
    }

private:
    /// A small result sees few of the sectors, so each table is made when it is first needed.
    const LevelTable& TableOf(std::uint16_t sector)
    {
        std::optional<LevelTable>& table = tables_[sector];
        if (!table)
            table = MakeLevelTable(gains_[sector]);
        return *table;
    }

    BearingSectors bearings_;
    std::vector<std::uint16_t> sectors_; ///< Of the row at hand. They stay 0 when every sector has the same gain.
    std::vector<double> gains_;          ///< By sector.
    std::vector<std::optional<LevelTable>> tables_;
    bool directional_;
};

} // namespace

std::optional<ResultWindow> ReadFieldResult(const ResultRequest& request, const Environment& env, const LoadedMap& map)
{
    const TBaseStation& station = *request.Project.Bases.at(request.BaseIndex);
    const TReceiver& receiver = *request.Project.Receivers.at(request.ReceiverIndex);
    const std::optional<ResultFile> file = ResultFile::Open(station, receiver);
    if (!file)
        return std::nullopt;
    if (!map.CoordPluginModule)
        throw Error(NoCoordinatesMessage(map));

    const TAntenna antenna = station.LoadAntenna(env);
    const ResultFile::MapWindow onMap = file->WindowOnMap(map.LoadedMapHeader);
    ResultWindow window{onMap.FirstCol, onMap.FirstRow, Raster(onMap.Cols, onMap.Rows, NoValue)};
    std::optional<LevelConverter> converter;
    if (!receiver.LineOfSight)
        converter.emplace(map, station, antenna, LinkGain(request, station, receiver), onMap.Cols);

    for (int row = 0; row < onMap.Rows; ++row) {
        const int mapRow = onMap.FirstRow + row;
        const std::span<std::int8_t> cells = file->ReadCells(mapRow, onMap.FirstCol, window.Cells.Row(row));
        if (converter && !cells.empty())
            converter->Convert(mapRow, onMap.FirstCol, cells);
    }
    return window;
}

std::optional<Raster> ApplyFieldResult(const ResultRequest& request, const Environment& env, const LoadedMap& map)
{
    const std::optional<ResultWindow> window = ReadFieldResult(request, env, map);
    if (!window)
        return std::nullopt;
    Raster raster = NewRaster(map, NoValue);
    KeepLarger(raster, *window);
    return raster;
}

void MergeFieldResult(Raster& raster, const ResultRequest& request, const Environment& env, const LoadedMap& map)
{
    if (const std::optional<ResultWindow> window = ReadFieldResult(request, env, map))
        KeepLarger(raster, *window);
}

// The order of the bytes does it all: NoValue yields to any level, and NearRangeValue to none.
void KeepLarger(Raster& raster, const ResultWindow& window)
{
    for (int row = 0; row < window.Cells.Rows(); ++row) {
        const std::span<const std::int8_t> cells = window.Cells.Row(row);
        const std::span<std::int8_t> target = raster.Row(window.FirstRow + row).subspan(window.FirstCol, cells.size());
        std::ranges::transform(target, cells, target.begin(),
                               [](std::int8_t a, std::int8_t b) { return std::max(a, b); });
    }
}

} // namespace kv
