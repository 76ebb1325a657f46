#include "platform/files.h"
#include "tests/support/test_files.h"
#include "tests/support/test_process.h"

#include <gtest/gtest.h>

// make_curves turns the tables of data/curves into the curves that the models read.
namespace kv::test {
namespace {

constexpr const char* MissingRow = "50,VHF,35,38.10,43.90,51.20,59.00,66.30,74.00\n";

TEST(CurveTool, TakesP370CurvesOnlyAtTheDistancesOfTheirTimePercentage)
{
    const std::string table = ReadFile(fs::path(KV_CURVES_DIR) / "p370-land.csv").value();
    const std::size_t row = table.find(MissingRow);
    ASSERT_NE(row, std::string::npos);
    std::string missing = table;
    missing.erase(row, std::string_view(MissingRow).size());

    const TempDir dir;
    const std::pair<const char*, std::string> tables[] = {
        {"a distance missing", missing},
        {"50 % beyond 600 km", table + "50,UHF,650,1,2,3,4,5,6\n"},
        {"10 % twice at 1000 km", table + "10,UHF,1000,1,2,3,4,5,6\n"},
        {"another time percentage", table + "1,VHF,1,1,2,3,4,5,6\n"},
        {"another band", table + "50,LF,1,1,2,3,4,5,6\n"},
    };
    for (const auto& [what, text] : tables) {
        const ProcessResult result =
            RunProcess({KV_MAKE_CURVES, "p370", dir.Write("table.csv", text).string(), (dir / "curves.cpp").string()});
        EXPECT_EQ(result.ExitCode, 1) << what;
        EXPECT_FALSE(fs::exists(dir / "curves.cpp")) << what;
    }
    const std::string source = (dir / "curves.cpp").string();
    EXPECT_EQ(RunProcess({KV_MAKE_CURVES, "p370", dir.Write("table.csv", table).string(), source}).ExitCode, 0);
    EXPECT_TRUE(fs::exists(source));
}

} // namespace
} // namespace kv::test
