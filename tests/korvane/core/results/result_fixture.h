#pragma once

#include "tests/korvane/core/results/plain_results.h"

#include <gtest/gtest.h>

#include <vector>

namespace kv::test {

/// A project with one receiver class, whose stations have an antenna of 5 dBi all round.
struct ResultFixture : testing::Test, SmallProject {
    explicit ResultFixture(const MapHeader& header = TestMapHeader(100, 80)) : SmallProject(header)
    {
        TAntenna antenna;
        antenna.Header.Gain = 5;
        antenna.H.fill(1);
        antenna.SaveAntAs(Env.AntennaDir / "Omni.ant");
    }

    /// A further station, whose result is these cells at the start of the southern row.
    TBaseStation& StationWith(const std::vector<int>& cells) const
    {
        TBaseStation& station = Station("Tower");
        FieldFileHeader header = ResultHeader(*this, station, Mobile);
        header.cols = static_cast<int>(cells.size());
        header.rows = 1;
        WriteResult(*this, station, Mobile, header, [&](int col, int) { return cells[col]; });
        return station;
    }

    static std::vector<int> FirstCells(const std::optional<Raster>& raster, int count)
    {
        const std::span<const std::int8_t> cells = raster.value().Cells().first(count);
        return {cells.begin(), cells.end()};
    }

    TReceiver& Mobile = Project().NewReceiverClass("Mobile", 1.5, 3);
};

} // namespace kv::test
