#include "platform/number_text.h"
#include "tests/models/model_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <random>

namespace kv::test {
namespace {

constexpr double FieldToleranceDb = 0.02;

/// Long and short, rough and flat, and in an order in which the tables of the plug-in must grow and be reused.
std::vector<Heights> Profiles(int path)
{
    Heights summit = Mountains(420, path + 1);
    summit[0] = 1900;
    Heights fractional = Mountains(260, path + 2);
    for (float& height : fractional)
        height *= 0.137F;
    return {Mountains(130, path), Lowland(620, path), Mountains(700, path + 3), summit,
            Mountains(25, path),  Heights(330, 120),  Mountains(106, path + 4), fractional,
            Heights(2, 5)};
}

/// Increasing with gaps, as a sweep asks, and then all the samples in no order.
std::vector<int> SampleOrder(int count)
{
    std::vector<int> order;
    for (int i = 1; i < count; i += 1 + i % 5)
        order.push_back(i);
    const auto inOrder = std::ssize(order);
    order.resize(inOrder + count - 1);
    std::iota(order.begin() + inOrder, order.end(), 1);
    std::shuffle(order.begin() + inOrder, order.end(), std::mt19937(count));
    return order;
}

class Comparison {
public:
    Comparison(const std::string& name, double tolerance)
        : fast_(LoadModel(name)), plain_(LoadPlainModel(name)), tolerance_(tolerance)
    {
    }

    void Check(const LinkSetup& link)
    {
        SCOPED_TRACE(Format("%g MHz, antennas %g and %g m, options %d, %g %%, step %g m", link.Mhz, link.TxHeight,
                            link.RxHeight, link.Options, link.TimePercent, link.Step));
        ASSERT_TRUE(Prepare(fast_, link) && Prepare(plain_, link));
        for (const Heights& heights : Profiles(path_++))
            CheckProfile(link, heights);
    }

private:
    void CheckProfile(const LinkSetup& link, const Heights& heights)
    {
        const int count = static_cast<int>(heights.size());
        GiveProfile(fast_, heights, MixedClutter(count));
        GiveProfile(plain_, heights, MixedClutter(count));
        for (const int i : SampleOrder(count)) {
            const float result = fast_.CalcPt(i);
            const float expected = plain_.CalcPt(i);
            if (!(std::abs(result - expected) <= tolerance_) && !IsAcrossAStep(link, i, result))
                FAIL() << "sample " << i << " of " << count << " is " << result << " instead of " << expected;
        }
    }

    /// Where a formula has a step, rounding decides the side: a millimetre of antenna height then gives the other.
    bool IsAcrossAStep(const LinkSetup& link, int i, float result) const
    {
        const auto plainWith = [&](float rise) {
            plain_.SetTxRx(link.TxHeight, link.RxHeight + rise, 1, link.TimePercent, link.Options);
            return plain_.CalcPt(i);
        };
        const std::array nearby{plainWith(0.001F), plainWith(-0.001F), plainWith(0)};
        return std::ranges::any_of(nearby, [&](float value) { return std::abs(result - value) <= tolerance_; });
    }

    ModelPlugin fast_;
    ModelPlugin plain_;
    double tolerance_;
    int path_ = 0;
};

/// Each frequency with each step, and with antennas that change from one to the next.
std::vector<LinkSetup> Links(const std::vector<float>& frequencies)
{
    constexpr std::array TxHeights{4.0F, 30.0F, 75.0F, 320.0F, 1400.0F};
    constexpr std::array RxHeights{1.5F, 10.0F, 35.0F};
    std::vector<LinkSetup> links;
    for (const float mhz : frequencies) {
        for (const float step : {30.0F, 92.6F, 100.0F, 250.0F, 700.0F, 2000.0F, 12000.0F}) {
            links.push_back({.Mhz = mhz,
                             .TxHeight = TxHeights[links.size() % TxHeights.size()],
                             .RxHeight = RxHeights[links.size() % RxHeights.size()],
                             .Step = step});
        }
    }
    return links;
}

class AgreementWithOptions : public testing::TestWithParam<int> {};

TEST_P(AgreementWithOptions, HataMatchesItsPlainVersion)
{
    Comparison comparison("kvhata", FieldToleranceDb);
    for (LinkSetup link : Links({150, 300, 500, 900, 1000, 1800})) {
        link.Options = GetParam();
        comparison.Check(link);
    }
}

TEST_P(AgreementWithOptions, P370MatchesItsPlainVersion)
{
    Comparison comparison("kvp370", FieldToleranceDb);
    for (const float timePercent : {50.0F, 10.0F}) {
        for (LinkSetup link : Links({88.5, 650})) {
            link.Options = GetParam();
            link.TimePercent = timePercent;
            comparison.Check(link);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Default, AgreementWithOptions, testing::Values(DefaultModelOptions));
INSTANTIATE_TEST_SUITE_P(Every, AgreementWithOptions, testing::Range(0, 0x20, 2));

TEST(Agreement, P1546MatchesItsPlainVersion)
{
    Comparison comparison("kvp1546", FieldToleranceDb);
    for (const float timePercent : {50.0F, 10.0F, 1.0F}) {
        for (LinkSetup link : Links({30, 450, 600, 3000})) {
            link.TimePercent = timePercent;
            comparison.Check(link);
        }
    }
}

TEST(Agreement, LineOfSightMatchesItsPlainVersion)
{
    Comparison comparison("kvsight", 1);
    for (const LinkSetup& link : Links({30, 150, 450, 2400, 38000, 300000}))
        comparison.Check(link);
}

} // namespace
} // namespace kv::test
