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

constexpr int RowsPerProgressStep = 100;

/// Shows the progress for as long as it lives.
class Progress {
public:
    Progress(UserInterface& ui, std::string_view info, int steps) : ui_(ui) { ui.BeginProgress(info, steps); }
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;
    ~Progress() { ui_.EndProgress(); }

private:
    UserInterface& ui_;
};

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
    LevelConverter(const LoadedMap& map, const TBaseStation& station, const TAntenna& antenna, double linkGain)
        : bearings_(map, station.Position(), station.A), sectors_(map.LoadedMapHeader.cols)
    {
        for (int sector = 0; sector < SectorCount; ++sector)
            tables_.push_back(MakeLevelTable(antenna.GainAt(static_cast<float>(sector * RadiansPerDegree)) + linkGain));
        directional_ = std::ranges::adjacent_find(tables_, std::not_equal_to()) != tables_.end();
    }

    void Convert(int row, const ResultFile::RowPart& part)
    {
        const std::span<std::int8_t> cells = part.Cells;
        const std::span<std::uint16_t> sectors = std::span(sectors_).first(cells.size());
        if (directional_)
            bearings_.FindRow(row, part.FirstCol, sectors);

        const std::span<const LevelTable> tables = tables_;
        for (std::size_t i = 0; i < cells.size(); ++i)
            cells[i] = tables[sectors[i]][static_cast<std::uint8_t>(cells[i])];
    }

private:
    BearingSectors bearings_;
    std::vector<std::uint16_t> sectors_; ///< Of the row at hand. They stay 0 when every sector has the same table.
    std::vector<LevelTable> tables_;     ///< By sector.
    bool directional_;
};

/// The order of the bytes does it all: NoValue yields to any level, and NearRangeValue to none.
void KeepLarger(std::span<std::int8_t> target, std::span<const std::int8_t> cells)
{
    for (std::size_t i = 0; i < cells.size(); ++i)
        target[i] = std::max(target[i], cells[i]);
}

/// False when the station has no result file that opens.
bool ReadResult(Raster& raster, const ResultRequest& request, const Environment& env, const LoadedMap& map,
                UserInterface& ui)
{
    const TBaseStation& station = *request.Project.Bases.at(request.BaseIndex);
    const TReceiver& receiver = *request.Project.Receivers.at(request.ReceiverIndex);
    const std::optional<ResultFile> file = ResultFile::Open(station, receiver);
    if (!file)
        return false;
    if (!map.CoordPluginModule)
        throw Error(NoCoordinatesMessage(map));

    const TAntenna antenna = station.LoadAntenna(env);
    std::optional<LevelConverter> converter;
    if (!receiver.LineOfSight)
        converter.emplace(map, station, antenna, LinkGain(request, station, receiver));

    const Progress progress(ui, station.Name, raster.Rows() / RowsPerProgressStep);
    std::vector<std::int8_t> buffer(std::min(raster.Cols(), map.LoadedMapHeader.cols));
    for (int row = 0; row < raster.Rows(); ++row) {
        const ResultFile::RowPart part = file->ReadRow(row, buffer);
        if (converter && !part.Cells.empty())
            converter->Convert(row, part);
        KeepLarger(raster.Row(row).subspan(part.FirstCol), part.Cells);
        if (row % RowsPerProgressStep == 0)
            ui.StepProgress();
    }
    return true;
}

} // namespace

std::optional<Raster> ApplyFieldResult(const ResultRequest& request, const Environment& env, const LoadedMap& map,
                                       UserInterface& ui)
{
    Raster raster = NewRaster(map, NoValue);
    if (!ReadResult(raster, request, env, map, ui))
        return std::nullopt;
    return raster;
}

void MergeFieldResult(Raster& raster, const ResultRequest& request, const Environment& env, const LoadedMap& map,
                      UserInterface& ui)
{
    ReadResult(raster, request, env, map, ui);
}

} // namespace kv
