#pragma once

namespace kv {

/// The quantities from which the others can be worked out.
enum class Quantity { FieldDbuVm, PowerDbm, VoltageUv, VoltageDbuV };

/// One signal at a half-wave dipole on 50 ohms, in every unit.
struct SignalLevels {
    double FieldUvm = 0;
    double FieldDbuVm = 0;
    double PowerDbm = 0;
    double VoltageUv = 0;
    double VoltageDbuV = 0;
};

/// The frequency must be positive, and so must a voltage in microvolts.
SignalLevels ConvertLevel(Quantity given, double value, double frequencyMhz);

} // namespace kv
