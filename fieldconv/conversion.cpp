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
    const double f = frequencyMhz;
    SignalLevels levels;
    switch (given) {
    case Quantity::FieldDbuVm:
        levels = {.FieldDbuVm = value,
                  .PowerDbm = ToDb(FromDb(value) * K4 / f),
                  .VoltageUv = FromDb(value) * K1 / f,
                  .VoltageDbuV = value - ToDb(f / K1)};
        break;
    case Quantity::PowerDbm:
        levels = {.FieldDbuVm = ToDb(FromDb(value) * K3 * f),
                  .PowerDbm = value,
                  .VoltageUv = FromDb(value) * K2,
                  .VoltageDbuV = ToDb(FromDb(value) * K2)};
        break;
    case Quantity::VoltageUv:
        levels = {.FieldDbuVm = ToDb(value * f / K1),
                  .PowerDbm = ToDb(value / K2),
                  .VoltageUv = value,
                  .VoltageDbuV = ToDb(value)};
        break;
    case Quantity::VoltageDbuV:
        levels = {.FieldDbuVm = ToDb(f / K1) + value,
                  .PowerDbm = ToDb(FromDb(value) / K2),
                  .VoltageUv = FromDb(value),
                  .VoltageDbuV = value};
        break;
    }
    levels.FieldUvm = levels.VoltageUv * f / K1;
    return levels;
}

} // namespace kv
