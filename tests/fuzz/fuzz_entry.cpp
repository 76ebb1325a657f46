#include "tests/fuzz/readers.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>

namespace kv::test {
namespace {

const FileReader& ChosenReader()
{
    const char* name = std::getenv("KV_FUZZ_READER");
    const std::span<const FileReader> readers = FileReaders();
    const auto reader = std::ranges::find(readers, std::string_view(name != nullptr ? name : ""), &FileReader::Name);
    if (reader != readers.end())
        return *reader;

    std::cerr << "Set KV_FUZZ_READER to one of:";
    for (const FileReader& known : readers)
        std::cerr << ' ' << known.Name;
    std::cerr << '\n';
    std::_Exit(EXIT_FAILURE);
}

} // namespace
} // namespace kv::test

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size)
{
    static const kv::test::FileReader& Reader = kv::test::ChosenReader();
    static const kv::test::Sandbox Box;
    Reader.Accepts(Box, {bytes, size});
    return 0;
}
