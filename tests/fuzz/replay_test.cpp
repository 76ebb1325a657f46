#include "platform/files.h"
#include "tests/fuzz/readers.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

struct FuzzCases : testing::TestWithParam<FileReader> {};

TEST_P(FuzzCases, SeedsAreReadAndFindingsDoNoHarm)
{
    const Sandbox box;
    int seeds = 0;
    for (const fs::path& path : fs::directory_iterator(fs::path(KV_FUZZ_CASES) / GetParam().Name)) {
        SCOPED_TRACE(path);
        const std::string bytes = ReadFile(path).value();
        if (path.filename().native().starts_with("seed")) {
            EXPECT_NO_THROW(GetParam().Read(box, bytes));
            ++seeds;
        } else {
            EXPECT_NO_THROW(GetParam().Accepts(box, bytes));
        }
    }
    EXPECT_GT(seeds, 0);
}

INSTANTIATE_TEST_SUITE_P(, FuzzCases, testing::ValuesIn(FileReaders().begin(), FileReaders().end()),
                         [](const auto& reader) { return std::string(reader.param.Name); });

} // namespace
} // namespace kv::test
