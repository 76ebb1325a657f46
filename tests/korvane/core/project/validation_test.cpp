#include "tests/korvane/core/project/small_project.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

constexpr std::string_view Valid = "valid";
constexpr std::string_view NoClutter =
    "Project map does not contain clutter information.\nYou have to select clutter type";

struct Validation : testing::Test, SmallProject {
    Validation() { Env.ModelList.push_back({.Name = "probe", .LibName = KV_PROBE_MODEL}); }

    /// The one message that goes with a refusal, or Valid.
    std::string Verdict(bool valid)
    {
        const std::vector<std::string> messages = std::exchange(Ui.Messages, {});
        EXPECT_EQ(messages.size(), valid ? 0U : 1U);
        return messages.empty() ? std::string(Valid) : messages.front();
    }
};

TEST_F(Validation, OfAProjectNamesItsFirstFault)
{
    TProject project(Env, Work);
    const auto verdict = [&] { return Verdict(project.Validate(Map, Ui)); };
    project.Method = "unknown";
    EXPECT_EQ(verdict(), "Project name must not be empty");
    project.Name = "Plan";
    EXPECT_EQ(verdict(), "Map not selected");
    project.Map = "a.map";
    EXPECT_EQ(verdict(), "Frequency out of range");
    project.Method = "probe";
    EXPECT_EQ(verdict(), NoClutter);
    project.Options = 1;
    for (const auto& [frequency, valid] : {std::pair{99.9F, false}, {100, true}, {500, true}, {500.1F, false}}) {
        project.SetFrequency(frequency);
        EXPECT_EQ(verdict(), valid ? Valid : "Frequency out of range") << frequency;
    }
}

TEST_F(Validation, OfAStationNamesItsFirstFault)
{
    const auto verdict = [&](const TBaseStation& station) { return Verdict(station.Validate(Map, Ui)); };
    EXPECT_EQ(verdict({}), "Base station name must not be empty");
    EXPECT_EQ(verdict({.Name = "A"}), "Antenna not selected");

    TBaseStation& station = Station("A", 99.9, 79.9);
    for (const auto& [height, valid] : {std::pair{0.99F, false}, {1, true}, {1000.1F, false}, {1000, true}}) {
        station.H = height;
        EXPECT_EQ(verdict(station), valid ? Valid : "Antenna height out of range") << height;
    }
    for (const auto& [col, row] : {std::pair{-0.1, 5.0}, {100.1, 5}, {5, -0.1}, {5, 80.1}})
        EXPECT_EQ(verdict(Station("B", col, row)), "Base station located outside map boundries");

    Map.CoordPluginModule.reset();
    EXPECT_EQ(verdict(station), Valid);
}

TEST_F(Validation, OfAReceiverClassNamesItsFirstFault)
{
    TReceiver receiver{.H = 40.5F, .Method = "probe"};
    const auto verdict = [&] { return Verdict(receiver.Validate(Project(), Env, Map, Ui)); };
    Project().SetFrequency(900);
    EXPECT_EQ(verdict(), "Receiver class name must not be empty");
    receiver.Name = "Mobile";
    EXPECT_EQ(verdict(), "Receiver height out of range");
    receiver.H = 40;
    EXPECT_EQ(verdict(), "Selected propagation is not suitable for the project frequency");
    Project().SetFrequency(450);
    EXPECT_EQ(verdict(), NoClutter);
    receiver.LineOfSight = true;
    receiver.H = 0.5;
    EXPECT_EQ(verdict(), Valid);
}

} // namespace
} // namespace kv::test
