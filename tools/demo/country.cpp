#include "tools/demo/country.h"

#include "maplib/map_format.h"
#include "tools/demo/noise.h"
#include "tools/demo/terrain.h"
#include "tools/demo/waters.h"

namespace kv::demo {

namespace {

/// Each is founded on the largest watercourse near the spot given here.
constexpr std::array Foundations{
    Settlement{"Wielgomost", {41, 49.5}, 2.3},  Settlement{"Łęgowiec", {68, 53}, 1.7},
    Settlement{"Jarzębnik", {19.5, 50.5}, 1.6}, Settlement{"Sokolnia", {87, 53.5}, 1.2},
    Settlement{"Dębrzyca", {34, 78.5}, 1.4},    Settlement{"Żarnolas", {59, 89.5}, 1.6},
    Settlement{"Miłorzecze", {53.5, 12}, 1.3},  Settlement{"Turzysko", {83.5, 37.5}, 1.1},
    Settlement{"Olszynice", {7.5, 37.5}, 1.1},  Settlement{"Kruszwin", {79, 83}, 1.2},
    Settlement{"Stare Brody", {54, 50.5}, 0.7}, Settlement{"Górna Wólka", {35, 63.5}, 0.6},
    Settlement{"Jaworzec", {51, 60}, 0.5},      Settlement{"Źródlany", {60.5, 62}, 0.5},
    Settlement{"Cisowe", {74, 61}, 0.5},        Settlement{"Smreczna", {8.5, 58}, 0.5},
    Settlement{"Podgrabie", {37, 33.5}, 0.6},   Settlement{"Kuźniczki", {65.5, 36}, 0.5},
    Settlement{"Bystrzyk", {22, 32.5}, 0.6},    Settlement{"Rybaki Małe", {77, 50.5}, 0.6},
    Settlement{"Przewóźna", {30, 50}, 0.6},     Settlement{"Zaręby Leśne", {34, 8.5}, 0.6},
    Settlement{"Młynowo", {78, 21.5}, 0.6},     Settlement{"Trześnia", {93, 68.5}, 0.6},
    Settlement{"Ostrężna", {6.5, 84}, 0.7},     Settlement{"Wrzosowice", {41, 93.5}, 0.7},
    Settlement{"Łąkta Polna", {16, 94}, 0.6},   Settlement{"Modrzewka", {53, 79}, 0.6},
    Settlement{"Sępolice", {91, 87}, 0.7},      Settlement{"Głożynka", {92, 12}, 0.5},
};

constexpr double TreeLineMetres = 1130;

/// Houses climb this far above the middle of their settlement before it thins out by its whole radius.
constexpr double BuildingReachMetres = 160;

bool IsForest(const Country& country, int cell)
{
    const double height = country.Ground[cell];
    if (country.Lakes[cell] || height > TreeLineMetres)
        return false;
    const double unfitForFields =
        0.45 * Ramp(SlopeAt(country.Ground, cell), 0.08, 0.35) + 0.55 * Ramp(height, 420, 850);
    return unfitForFields + 0.9 * RoughBumps(country.Ground.Centre(cell), 2.5, 4) > 0.36;
}

void Build(const Settlement& settlement, const Country& country, Grid<char>& clutter)
{
    const Heights& ground = country.Ground;
    const float floorMetres = ground[ground.CellAt(settlement.Centre)];
    for (const int cell : ground.CellsWithin(settlement.Centre, 2 * settlement.RadiusKm)) {
        const Spot spot = ground.Centre(cell);
        const double remoteness =
            DistanceKm(spot, settlement.Centre) / settlement.RadiusKm * (0.8 + 0.4 * RoughBumps(spot, 1, 5)) +
            std::max(ground[cell] - floorMetres, 0.0F) / BuildingReachMetres;
        if (remoteness > 1 || country.Lakes[cell])
            continue;
        const double fromOutskirtsKm = (1 - remoteness) * settlement.RadiusKm;
        if (fromOutskirtsKm > 1.3)
            clutter[cell] = ClutterUrbanHigh;
        else
            clutter[cell] = fromOutskirtsKm > 0.7 ? ClutterUrbanLow : ClutterSuburban;
    }
}

} // namespace

Country MakeCountry()
{
    Heights ground = MakeTerrain();
    Drainage waters = Drain(ground);
    Mask lakes = FloodLakes(ground, waters);

    std::vector settlements(Foundations.begin(), Foundations.end());
    for (Settlement& settlement : settlements)
        settlement.Centre = ground.Centre(WatercourseNear(waters, settlement.Centre, 0.8));
    return {std::move(ground), std::move(waters), std::move(lakes), std::move(settlements)};
}

Grid<char> MakeClutter(const Country& country)
{
    Grid<char> clutter(country.Ground.Side());
    for (int cell = 0; cell < clutter.CellCount(); ++cell) {
        if (IsForest(country, cell))
            clutter[cell] = ClutterForest;
    }
    for (const Settlement& settlement : country.Settlements)
        Build(settlement, country, clutter);
    return clutter;
}

} // namespace kv::demo
