#include "tests/korvane/core/results/plain_results.h"

#include "korvane/core/maps/grids.h"
#include "models/model_exports.h"
#include "platform/numeric.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace kv::test {

FieldFileHeader ResultHeader(const TestInstallation& site, const TBaseStation& station, const TReceiver& receiver)
{
    const MapPoint position = GeoToMapPoint(site.Map, station.Position());
    FieldFileHeader header{.cols = site.Map.LoadedMapHeader.cols,
                           .rows = site.Map.LoadedMapHeader.rows,
                           .x = position.x,
                           .y = position.y,
                           .hb = station.H,
                           .hm = receiver.H,
                           .method = GetModelIndex(site.Env, receiver.Method),
                           .prob = TruncToInt(receiver.Prob)};
    SetFieldText(header.name, station.Name);
    return header;
}

fs::path WriteResult(const SmallProject& site, TBaseStation& station, const TReceiver& receiver,
                     const FieldFileHeader& header, const CellFunction& cell)
{
    std::string bytes;
    AppendRecord(bytes, header);
    for (int row = 0; row < header.rows; ++row) {
        for (int col = 0; col < header.cols; ++col)
            bytes += static_cast<char>(cell(col, row));
    }
    const TProject& project = site.Project();
    const std::string name = std::to_string(project.IndexOf(station)) + '_' + std::to_string(project.IndexOf(receiver));
    fs::path file = site.Dir.Write("Projects/" + name + ".kvo", bytes);
    if (station.FindResult(receiver) == nullptr)
        station.Fields.push_back({file, &receiver});
    return file;
}

Raster PlainFieldResult(const ResultRequest& request, const Environment& env, const LoadedMap& map)
{
    const TBaseStation& station = *request.Project.Bases.at(request.BaseIndex);
    const TReceiver& receiver = *request.Project.Receivers.at(request.ReceiverIndex);
    const TAntenna antenna = station.LoadAntenna(env);
    const bool field = request.Direction == LinkDirection::StationTransmits;
    const double power = (field ? station.P_dB : receiver.P) - 10.0;
    const double terminalGain = field ? 0 : receiver.G;
    const double loss = field ? station.L_Tx : station.L_Rx;
    const double toPower = field ? 0 : -20 * std::log10(5676.0 * request.Project.F);

    const MapHeader& header = map.LoadedMapHeader;
    Raster raster = NewRaster(map, NoValue);
    InputFile::Open(station.FindResult(receiver)->File)
        ->ReadAt(sizeof(FieldFileHeader), std::as_writable_bytes(raster.Cells()));
    for (int row = 0; row < header.rows; ++row) {
        for (int col = 0; col < header.cols; ++col) {
            std::int8_t& cell = raster.Row(row)[col];
            if (cell == NoValue || cell == NearRangeValue)
                continue;
            const GeoPoint position = MapPointToGeo(map, {static_cast<float>(col * double{header.dX} + header.X0),
                                                          static_cast<float>(row * double{header.dY} + header.Y0)});
            const double bearing = GreatCircleAzimuth(station.Position(), position);
            const double gain = antenna.GainAt(static_cast<float>(bearing - station.A * RadiansPerDegree));
            const int level = TruncToInt(cell + gain + power + terminalGain - loss + toPower + 0.5);
            cell = static_cast<std::int8_t>(std::clamp(level, -127, 127));
        }
    }
    return raster;
}

double ShareOfEqualCells(const Raster& a, const Raster& b)
{
    const std::span<const std::int8_t> cells = a.Cells();
    return std::inner_product(cells.begin(), cells.end(), b.Cells().begin(), 0.0, std::plus(), std::equal_to()) /
           static_cast<double>(cells.size());
}

} // namespace kv::test
