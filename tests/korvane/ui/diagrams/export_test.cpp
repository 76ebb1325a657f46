#include "korvane/core/project/project_export.h"
#include "tests/korvane/core/project/small_project.h"
#include "tests/korvane/ui/diagrams/sector_antenna.h"

#include <gmock/gmock.h>

namespace kv::test {
namespace {

TEST(Export, WritesTwoTablesInCodePage1250AndStopsAtAStationWithoutAntenna)
{
    SmallProject plan;
    SectorAntenna().SaveAntAs(plan.Dir / "Antennas/Sector.ant");
    plan.Project().F = 145.5;
    TBaseStation& station = plan.Station("G\363ra");
    station.Antenna = "Sector.ant";
    station.X = 19.25;
    station.Y = 52.5;
    station.E = 1234.56F;
    station.A = 120;
    station.L_Tx = 2;

    const PolishLocale decimalComma;
    const auto exportData = [&] { return ExportProjectData(plan.Project(), plan.Env); };
    EXPECT_EQ(exportData(), "Projekt: Plan\n"
                            "Cz\352stotliwo\234\346: 145.5 MHz\n"
                            "Stacja bazowa\tSzeroko\234\346 geogr.\tD\263ugo\234\346 geogr.\tWysoko\234\346 terenu\n"
                            "G\363ra\t52N30.00\t019E15.00\t1234.6\n"
                            "\n"
                            "Stacja bazowa\tWysoko\234\346 anteny\tAzymut\tMoc nadajnika\tZysk anteny\t"
                            "Straty w torze nadawania\tERP [dBW]\tSymbol charakterystyki anteny\n"
                            "G\363ra\t30.0\t120.0\t10.0\t6.0\t2.0\t14.0\tH:090EA50, V:045EA00\n"
                            "\n");

    plan.Station("Bare").Antenna.clear();
    EXPECT_THAT(exportData, testing::ThrowsMessage<Error>(testing::StrEq("Antenna name is empty\nStation: Bare")));
}

} // namespace
} // namespace kv::test
