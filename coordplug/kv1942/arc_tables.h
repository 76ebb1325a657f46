#pragma once

#include "platform/paths.h"

#include <optional>
#include <vector>

namespace kv {

/// A function sampled at 0, Step, 2 * Step and so on.
///
/// Its file holds the step and the values as doubles, and in its last four bytes the number of values that count.
struct ArcTable {
    /// Nothing when the file is missing, short or holds no table.
    static std::optional<ArcTable> Read(const fs::path& path);

    /// Throws Error.
    void Write(const fs::path& path) const;

    /// Interpolates. Beyond either end of the table its outermost interval continues.
    double At(double argument) const;

    double Step = 0;
    std::vector<double> Values; ///< At least two.
};

/// The look-up between latitude in radians and the meridian arc from the equator in metres.
struct TBS {
    /// Reads the tables that lie beside the plug-in, under its name and the extensions ".b2s" and ".s2b".
    static std::optional<TBS> Read(fs::path pluginPath);

    double S(double latitude) const { return B2S.At(latitude); }
    double B(double arcM) const { return S2B.At(arcM); }

    ArcTable B2S;
    ArcTable S2B;
};

} // namespace kv
