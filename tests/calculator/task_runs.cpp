#include "tests/calculator/task_runs.h"

#include <stdexcept>

namespace kv::test {

int FieldResult::At(int col, int row) const
{
    return static_cast<std::int8_t>(Cells.at((row - Header.y0) * Header.cols + col - Header.x0));
}

FieldResult ReadFieldResult(const fs::path& path)
{
    const std::string content = ReadFile(path).value_or("");
    std::string_view bytes = content;
    FieldResult result;
    if (!TakeRecord(bytes, result.Header) || std::ssize(bytes) != result.Header.cols * result.Header.rows)
        throw std::runtime_error("No whole result in " + path.string());
    result.Cells = bytes;
    return result;
}

fs::path InstallPlainCalculator(const TempDir& dir)
{
    std::string methods = ReadFile(StagedLib("kvprop.par")).value();
    for (std::size_t at = 0; (at = methods.find("Dll=", at)) != std::string::npos;)
        methods.insert(at += 4, (StageDir() / "../plain/plain_").string());
    const fs::path folder = dir.Write("plain/kvprop.par", methods).parent_path();
    for (const char* file : {"kvprop", "libkvmaps.so", "e1546.bin"})
        fs::copy_file(StagedLib(file), folder / file);
    return folder / "kvprop";
}

} // namespace kv::test
