#pragma once

#include "calculator/field_file_format.h"
#include "tests/support/test_files.h"
#include "tests/support/test_process.h"

#include <string>

// What the calculator's tests and benchmark share.
namespace kv::test {

struct FieldResult {
    FieldFileHeader Header{};
    std::string Cells;

    /// The value of a cell of the map that lies in the window.
    int At(int col, int row) const;
};

/// Throws when the file is not a whole result.
FieldResult ReadFieldResult(const fs::path& path);

/// Installs a copy of kvprop, whose methods are the models' plain references, into the folder.
fs::path InstallPlainCalculator(const TempDir& dir);

} // namespace kv::test
