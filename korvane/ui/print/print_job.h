#pragma once

#include "korvane/ui/print/print_sheet.h"

class QPrinter;

namespace kv {

/// Makes the printer count from the corner of the paper, at the resolution of printed maps. To be called again after
/// another printer has been chosen.
void PreparePrinter(QPrinter& printer);

/// The sheet of a prepared printer.
TPrintParams PrintParamsOf(const QPrinter& printer);

/// Prints the pages row by row. A job that cannot start or finish is aborted, and Error is thrown.
void PrintMap(QPrinter& printer, const PrintSheet& sheet);

/// The same into a PDF file on the printer's paper. After a failure an older file of that name stands.
void PrintMapToFile(const QPrinter& printer, const PrintSheet& sheet, const fs::path& path);

} // namespace kv
