#include "fieldconv/conversion.h"

#include <cmath>

namespace kv {
namespace {

// Field strength in µV/m = voltage in µV * frequency in MHz / K1.
constexpr double K1 = 39.3924;

// The voltage of 0 dBm, in µV.
constexpr double K2 = 223600.0;

// K2 / K1 and K1 / K2, rounded. The rounding makes the two directions differ by 0.009 dB.
constexpr double K3 = 5676.0;
constexpr double K4 = 0.000176;

double ToDb(double amplitude)
{
    return 20 * std::log10(amplitude);
}

double FromDb(double decibels)
{
    return std::pow(10, decibels * 0.05);
}

} // namespace

SignalLevels ConvertLevel(Quantity given, double value, double frequencyMhz)
{
    const double antennaFactorDb = ToDb(frequencyMhz / K1);
    SignalLevels levels;
    switch (given) {
    case Quantity::FieldDbuVm:
        levels = {
            .FieldDbuVm = value, .PowerDbm = value + ToDb(K4 / frequencyMhz), .VoltageDbuV = value - antennaFactorDb};
        break;
    case Quantity::PowerDbm:
        levels = {.FieldDbuVm = value + ToDb(K3 * frequencyMhz), .PowerDbm = value, .VoltageDbuV = value + ToDb(K2)};
        break;
    case Quantity::VoltageUv:
    case Quantity::VoltageDbuV:
        levels.VoltageDbuV = given == Quantity::VoltageUv ? ToDb(value) : value;
        levels.PowerDbm = levels.VoltageDbuV - ToDb(K2);
        levels.FieldDbuVm = levels.VoltageDbuV + antennaFactorDb;
        break;
    }
    levels.VoltageUv = given == Quantity::VoltageUv ? value : FromDb(levels.VoltageDbuV);
    levels.FieldUvm = levels.VoltageUv * frequencyMhz / K1;
    return levels;
}

} // namespace kv
