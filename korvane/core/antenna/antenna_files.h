#pragma once

#include "korvane/core/antenna/antenna.h"

#include <string>
#include <string_view>

// The three kinds of antenna file. A loader fills in an antenna without data. It throws Error when the file does not
// open, and when it holds no pattern that a planner can use, with a line that says why.
namespace kv {

constexpr std::string_view AntennaMagic = "KVANT40";

/// Korvane's own file, also in its older form with a text header. It must have the size of its form.
void LoadAnt(const fs::path& path, TAntenna& antenna);

/// A manufacturer's pattern, which must give the horizontal one all round. The vertical pattern is mirrored: the
/// file's angle 0 is V[359].
void LoadMsi(const fs::path& path, TAntenna& antenna);

/// The output of a NEC run, which must give the horizon all round. V[0] is the horizon and V[270] the zenith.
void LoadNecOutput(const fs::path& path, TAntenna& antenna);

/// The content of the antenna's .ant file.
std::string AntFileBytes(const TAntenna& antenna);

} // namespace kv
