#pragma once

#include "korvane/core/antenna/antenna.h"

#include <string>
#include <string_view>

// The three kinds of antenna file. A loader fills in an antenna without data and throws Error when the file does not
// open. Damage further on only ends the reading, and what was not read stays 0.
namespace kv {

constexpr std::string_view AntennaMagic = "KVANT40";

/// Korvane's own file, also in its older form with a text header.
void LoadAnt(const fs::path& path, TAntenna& antenna);

/// A manufacturer's pattern. The vertical pattern is mirrored: the file's angle 0 is V[359].
void LoadMsi(const fs::path& path, TAntenna& antenna);

/// The output of a NEC run, which must hold a pattern. V[0] is the horizon and V[270] the zenith.
void LoadNecOutput(const fs::path& path, TAntenna& antenna);

/// The content of the antenna's .ant file.
std::string AntFileBytes(const TAntenna& antenna);

} // namespace kv
