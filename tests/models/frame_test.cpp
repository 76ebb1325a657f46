#include "platform/files.h"
#include "tests/models/model_support.h"
#include "tests/support/test_files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace kv::test {
namespace {

using testing::Each;

std::vector<float> Results(const ModelPlugin& model, int count)
{
    std::vector<float> results(count);
    model.CalcProfile(0, count, results.data());
    return results;
}

class EveryModel : public testing::TestWithParam<std::string> {
protected:
    std::vector<float> FreshResults(const LinkSetup& link) const
    {
        EXPECT_TRUE(Prepare(model_, link));
        GiveProfile(model_, heights_);
        return Results(model_, Count);
    }

    static constexpr int Count = 400;
    const ModelPlugin model_ = LoadModel(GetParam());
    const Heights heights_ = Lowland(Count, 1);
};

INSTANTIATE_TEST_SUITE_P(Models, EveryModel, testing::Values("kvhata", "kvp1546", "kvp370", "kvsight"),
                         [](const auto& model) { return model.param; });

TEST_P(EveryModel, HasNoValueUntilItIsSetUpOrOutsideTheProfile)
{
    GiveProfile(model_, heights_);
    EXPECT_EQ(model_.CalcPt(20), NoValue);
    model_.SetGlobalData(450, 100, 100);
    GiveProfile(model_, heights_);
    EXPECT_EQ(model_.CalcPt(20), NoValue) << "without SetTxRx";
    ASSERT_TRUE(Prepare(model_, {}));
    EXPECT_EQ(model_.CalcPt(20), NoValue) << "new global data drop the profile";

    GiveProfile(model_, heights_);
    EXPECT_THAT(Results(model_, Count), Each(testing::AllOf(testing::Gt(NoValue), testing::Le(NearRangeValue))));
    EXPECT_EQ(model_.CalcPt(-1), NoValue);
    EXPECT_EQ(model_.CalcPt(Count), NoValue);

    model_.SetProfile(0, nullptr, nullptr);
    EXPECT_EQ(model_.CalcPt(0), NoValue);
    GiveProfile(model_, heights_);
    model_.Cleanup();
    model_.Cleanup();
    EXPECT_EQ(model_.CalcPt(20), NoValue);
}

TEST_P(EveryModel, ServesProfilesLongerThanItsRange)
{
    const std::vector<float> expected = FreshResults({});
    for (const float rangeKm : {5.0F, 0.0F, -1.0F, 1e30F}) {
        model_.SetGlobalData(450, 100, rangeKm);
        GiveProfile(model_, Mountains(30, 1));
        GiveProfile(model_, heights_);
        EXPECT_EQ(Results(model_, Count), expected) << rangeKm;
    }
}

TEST_P(EveryModel, FollowsAChangeOfAntennasOrOfFrequencyAlone)
{
    const std::vector<float> taller = FreshResults({.Mhz = 450, .TxHeight = 120, .RxHeight = 10});
    const std::vector<float> lowerBand = FreshResults({.Mhz = 160, .TxHeight = 120, .RxHeight = 10});
    ASSERT_NE(taller, lowerBand);
    ASSERT_NE(FreshResults({}), taller);

    model_.SetTxRx(120, 10, 1, 50, DefaultModelOptions);
    EXPECT_EQ(Results(model_, Count), taller);
    model_.SetGlobalData(160, 100, 100);
    GiveProfile(model_, heights_);
    EXPECT_EQ(Results(model_, Count), lowerBand);
}

TEST_P(EveryModel, CalcProfileFillsOnlyItsRangeAndNoCodesMeanZeros)
{
    std::vector<float> expected = FreshResults({});
    expected.front() = expected.back() = 999;
    GiveProfile(model_, heights_, std::vector<int>(Count, 0));
    std::vector<float> out(Count, 999);
    model_.CalcProfile(1, Count - 1, out.data());
    EXPECT_EQ(out, expected);
}

TEST_P(EveryModel, SurvivesAbsurdInput)
{
    constexpr float Nan = std::numeric_limits<float>::quiet_NaN();
    constexpr int AllOptions = 0x1e;
    for (const LinkSetup& link : {LinkSetup{.Step = 0}, {.Step = -100}, {.Step = Nan}, {.Mhz = 0}, {.Mhz = Nan}}) {
        Prepare(model_, link);
        GiveProfile(model_, heights_);
        EXPECT_THAT(Results(model_, Count), Each(NoValue));
    }

    Heights wild = heights_;
    for (int k = 0; k < Count; k += 3)
        wild[k] = k % 2 ? 3e38F : -3e38F;
    wild[Count - 10] = Nan;
    for (const LinkSetup& link : {LinkSetup{450, 50, 2, AllOptions},
                                  {450, 0, 0, AllOptions},
                                  {450, Nan, -1, AllOptions},
                                  {450, 50, 2, AllOptions, 50, 1e-30F},
                                  {450, 50, 2, AllOptions, 50, 1e30F}}) {
        ASSERT_TRUE(Prepare(model_, link));
        GiveProfile(model_, wild);
        EXPECT_THAT(Results(model_, Count), Each(testing::Ge(NoValue)));
        EXPECT_EQ(model_.CalcPt(Count - 10), NoValue);
    }
}

TEST(Models, TellTheirFrequencies)
{
    const std::tuple<const char*, float, float> ranges[] = {
        {"kvhata", 150, 1800}, {"kvp1546", 30, 3000}, {"kvp370", 30, 1000}, {"kvsight", 30, 300000}};
    for (const auto& [name, lowest, highest] : ranges) {
        std::pair<float, float> range;
        LoadModel(name).GetFrequencyRange(&range.first, &range.second);
        EXPECT_EQ(range, std::pair(lowest, highest)) << name;
    }
}

TEST(Models, RefuseATimePercentageWithoutCurves)
{
    for (const auto& [name, percent] : {std::pair("kvp370", 1.0F), {"kvp370", 50.5F}, {"kvp1546", 20.0F}}) {
        const ModelPlugin model = LoadModel(name);
        const Heights heights(50);
        ASSERT_TRUE(Prepare(model, {}));
        GiveProfile(model, heights);
        EXPECT_EQ(model.SetTxRx(50, 2, 1, percent, DefaultModelOptions), 0) << name;
        EXPECT_THAT(Results(model, 50), Each(NoValue)) << name;
        EXPECT_EQ(model.SetTxRx(50, 2, 1, 10, DefaultModelOptions), 1) << name;
        EXPECT_GT(model.CalcPt(40), 0) << name;
    }
}

// From low antennas to those far above the highest curve, on hills and in the lowland, out to 1000 km.
TEST(Models, P370GivesNoWeakerFieldForATenthOfTheTimeThanForHalf)
{
    const ModelPlugin model = LoadModel("kvp370");
    Heights summit = Mountains(600, 7);
    summit[0] = 1900;
    const std::vector<Heights> profiles{Mountains(1000, 3), Lowland(1000, 5), summit, Heights(1000, 40)};
    for (const float mhz : {30.0F, 88.5F, 299.9F, 300.0F, 650.0F, 1000.0F}) {
        for (const float step : {100.0F, 1000.0F}) {
            model.SetGlobalData(mhz, step, 1000);
            for (const int options : {int{DefaultModelOptions}, 0, 0x02, 0x0A, 0x1E}) {
                for (const float txHeight : {3.0F, 20.0F, 37.5F, 150.0F, 1100.0F, 1400.0F, 2500.0F}) {
                    for (const Heights& heights : profiles) {
                        const auto results = [&](float timePercent) {
                            EXPECT_EQ(model.SetTxRx(txHeight, 10, 1, timePercent, options), 1);
                            GiveProfile(model, heights, MixedClutter(static_cast<int>(heights.size())));
                            return Results(model, static_cast<int>(heights.size()));
                        };
                        const std::vector<float> half = results(50);
                        const std::vector<float> tenth = results(10);
                        for (std::size_t i = 0; i < half.size(); ++i) {
                            if (tenth[i] < half[i])
                                FAIL() << mhz << " MHz, step " << step << " m, options " << options << ", antenna "
                                       << txHeight << " m, sample " << i << ": " << tenth[i] << " below " << half[i];
                        }
                    }
                }
            }
        }
    }
}

TEST(P1546CurveFile, IsTakenFromTheCurrentFolderOrElseFromBesideTheLibrary)
{
    const fs::path startFolder = fs::current_path();
    const TempDir lib;
    const TempDir current;
    for (const char* file : {"kvp1546.so", "libkvmaps.so"})
        fs::copy_file(StagedLib(file), lib / file);
    const ModelPlugin model = ModelPlugin::Load(lib / "kvp1546.so").value();
    const Heights heights(300);
    const auto field = [&] {
        const bool ready = Prepare(model, {600, 75, 10});
        GiveProfile(model, heights);
        EXPECT_EQ(ready, model.CalcPt(200) != NoValue);
        return model.CalcPt(200);
    };
    const std::string curves = ReadFile(StagedLib("e1546.bin")).value();
    fs::current_path(current.Path());

    EXPECT_EQ(field(), NoValue);
    lib.Write("e1546.bin", curves);
    EXPECT_NEAR(field(), 40.824, 0.005);

    // 50 % is the third time and 600 MHz the second frequency; 75 m is the fourth row and 20 km the twentieth column.
    std::string altered = curves;
    const double raised = 53.07 + 5;
    std::memcpy(&altered.at((3 * 2 + 1) * 4992 + 3 * 624 + 19 * 8), &raised, sizeof raised);
    current.Write("e1546.bin", altered);
    EXPECT_NEAR(field(), 45.824, 0.005);

    current.Write("e1546.bin", altered.substr(0, 1000));
    EXPECT_NEAR(field(), 40.824, 0.005);
    lib.Write("e1546.bin", curves.substr(0, 1000));
    EXPECT_EQ(field(), NoValue);
    fs::current_path(startFolder);
}

} // namespace
} // namespace kv::test
