#pragma once

#include "calculator/field_file_format.h"
#include "korvane/core/results/result_reader.h"
#include "tests/korvane/core/project/small_project.h"

namespace kv::test {

/// The header that the calculator writes for that pair, with the whole map as its window.
FieldFileHeader ResultHeader(const TestInstallation& site, const TBaseStation& station, const TReceiver& receiver);

/// Writes a result file and lists it in the station. `cell` counts from the corner of the window.
fs::path WriteResult(const SmallProject& site, TBaseStation& station, const TReceiver& receiver,
                     const FieldFileHeader& header, const CellFunction& cell);

/// ApplyFieldResult by the plain formula, cell by cell, for a whole file that covers the whole map.
Raster PlainFieldResult(const ResultRequest& request, const Environment& env, const LoadedMap& map);

/// 0 to 1.
double ShareOfEqualCells(const Raster& a, const Raster& b);

} // namespace kv::test
