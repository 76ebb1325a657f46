#include "tests/korvane/core/project/small_project.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kv::test {
namespace {

using testing::ElementsAre;
using testing::Optional;

struct Prediction : testing::Test, SmallProject {
    Prediction()
    {
        Env.ModelList.push_back({.Name = "probe", .LibName = KV_PROBE_MODEL});
        Project().Method = "unknown";
        Station("Near").TxPol = 2;
        Station("Far").H = 12;
        Project().Receivers.push_back(
            std::make_unique<TReceiver>(TReceiver{.Name = "Mobile", .H = 1.5, .Prob = 10, .Method = "probe"}));
    }

    std::optional<std::vector<float>> Predict(int farBaseIndex, int receiverIndex) const
    {
        return Project().PredictProfile(Map, Heights, Codes, 0, farBaseIndex, receiverIndex);
    }

    std::vector<float> Heights = std::vector<float>(11, 200);
    std::vector<int> Codes = std::vector<int>(10, 4);
};

TEST_F(Prediction, TakesTheFarEndFromTheClassOrFromTheFarStation)
{
    EXPECT_THAT(Predict(-1, 0), Optional(ElementsAre(127, 450, 100, 1000, 30, 1.5, 2, 10, -1, 204, 200)));

    EXPECT_FALSE(Predict(1, 0));
    Project().Method = "probe";
    Codes.clear();
    EXPECT_THAT(Predict(1, -1), Optional(ElementsAre(127, 450, 100, 1000, 30, 12, 2, 50, -1, 200, 200)));
}

TEST_F(Prediction, EndsBeforeTheFirstHeightWithoutData)
{
    Heights[3] = TestNoData;
    EXPECT_THAT(Predict(-1, 0), Optional(testing::SizeIs(3)));
    Heights[1] = TestNoData;
    EXPECT_THAT(Predict(-1, 0), Optional(ElementsAre(127)));
    Heights[0] = TestNoData;
    EXPECT_FALSE(Predict(-1, 0));
}

TEST_F(Prediction, NeedsTwoAntennasAndAWillingModel)
{
    EXPECT_FALSE(Predict(-1, 1));
    EXPECT_FALSE(Predict(2, 0));
    TReceiver& receiver = *Project().Receivers[0];
    for (auto [field, value] : {std::pair{&Project().Bases[0]->H, 0.0F}, {&receiver.H, 0}, {&receiver.Prob, 1}}) {
        const float before = std::exchange(*field, value);
        EXPECT_FALSE(Predict(-1, 0));
        *field = before;
    }
}

} // namespace
} // namespace kv::test
