#include "maplib/map_format.h"
#include "tests/models/model_support.h"

#include <gtest/gtest.h>

// Results worked out from the formulas and the tables of the curves, which pin a plug-in and its plain version alike.
// Samples are 100 m apart.
namespace kv::test {
namespace {

constexpr int Length = 6600;

Heights Flat()
{
    return Heights(Length);
}

Heights Wall(int sample, float height)
{
    Heights heights = Flat();
    heights[sample] = height;
    return heights;
}

Heights Plateau(int firstSample, float height)
{
    Heights heights = Flat();
    std::fill(heights.begin() + firstSample, heights.end(), height);
    return heights;
}

/// Falls by a metre per sample.
Heights Slope()
{
    Heights heights = Flat();
    for (int k = 0; k < Length; ++k)
        heights[k] = static_cast<float>(-k);
    return heights;
}

/// Flat for 20 km, and then every other sample has that height.
Heights Ripples(float height)
{
    Heights heights = Flat();
    for (int k = 201; k < Length; k += 2)
        heights[k] = height;
    return heights;
}

struct Case {
    const char* Working;
    LinkSetup Link;
    Heights Terrain;
    int Code;
    int Sample;
    double Expected;
};

void Check(const std::string& name, const std::vector<Case>& cases)
{
    const auto checkAll = [&](const ModelPlugin& model, const char* version) {
        for (const Case& c : cases) {
            ASSERT_TRUE(Prepare(model, c.Link));
            GiveProfile(model, c.Terrain, std::vector<int>(Length, c.Code));
            EXPECT_NEAR(model.CalcPt(c.Sample), c.Expected, 0.005) << version << ": " << c.Working;
        }
    };
    checkAll(LoadPlainModel(name), "plain");
    checkAll(LoadModel(name), "plug-in");
}

// At 900 MHz the field is 176.298 less the loss, and the loss in town over 10 km from 50 m to 1.5 m is 157.109 dB.
TEST(WorkedValues, Hata)
{
    constexpr LinkSetup Bare{900, 50, 1.5, 0};
    constexpr int Town = ClutterUrbanLow;
    const std::vector<Case> cases{
        {"free space at 1 km", Bare, Flat(), Town, 10, 84.771},
        {"town", Bare, Flat(), Town, 100, 19.189},
        {"suburb: 9.943 more", Bare, Flat(), ClutterSuburban, 100, 29.131},
        {"open: 23.506 more", Bare, Flat(), 0, 100, 42.695},
        {"forest: 10 less", Bare, Flat(), ClutterForest, 100, 32.695},
        {"city, a(hm) 5.415", {200, 50, 5, 0}, Flat(), ClutterUrbanHigh, 100, 28.611},
        {"city, a(hm) 5.229", {300, 50, 5, 0}, Flat(), ClutterUrbanHigh, 100, 27.341},
        {"city, a(hm) 5.044", {400, 50, 5, 0}, Flat(), ClutterUrbanHigh, 100, 26.386},
        {"50 km, exponent 1.1731", Bare, Flat(), Town, 500, -9.930},
        {"never above free space", {900, 1000, 30, 0}, Flat(), ClutterForest, 11, 83.943},
        {"never below -127", {1800, 1000, 1.5, 0}, Flat(), Town, 6500, -127},
        {"samples 10 to 100 give 105 m", Bare, Slope(), Town, 100, 25.752},
        {"samples 30 to 149 give 139.5 m", {900, 50, 1.5, 4}, Slope(), Town, 100, 28.266},
        {"delta-h 0: 1.5 more", {900, 50, 1.5, 2}, Flat(), Town, 500, -8.430},
        {"delta-h 35: 1.5 less", {900, 50, 1.5, 2}, Ripples(35), Town, 500, -11.430},
        {"delta-h 35 below the sea", {900, 50, 1.5, 2}, Ripples(-35), Town, 500, -11.430},
        {"48.90 m; 100.71 m in 2 km is 2.883 degrees, -16.717", {900, 50, 1.5}, Wall(79, 100), Town, 100, 2.275},
        {"48.90 m; edge 90.30 m high at 7990 m, -27.794", {900, 50, 1.5, 0x18}, Wall(79, 100), Town, 100, -8.802},
    };
    Check("kvhata", cases);
}

// The terms are: the curves, the receiving antenna's height, its clearance angle; and 22.15 comes off.
TEST(WorkedValues, P1546)
{
    const std::vector<Case> cases{
        {"free space at 1 km", {600, 75, 10}, Flat(), 0, 10, 84.771},
        {"on a curve: 53.07 + 0.043 + 9.861", {600, 75, 10}, Flat(), 0, 200, 40.824},
        {"between frequencies: 54.122 + 0.039 + 7.201", {300, 75, 10}, Flat(), 0, 200, 39.212},
        {"between heights: 56.050 - 23.274 + 10.390", {600, 100, 1.5}, Flat(), ClutterUrbanLow, 200, 21.016},
        {"forest: 56.050 - 26.488 + 10.390 - 10",
         {600, 100, 1.5},
         Flat(),
         ClutterUrbanHigh | ClutterForest,
         200,
         7.802},
        {"above 1200 m: 79.398 - 31.532 + 24.490", {2000, 1500, 1.5, 0, 10}, Flat(), ClutterUrbanHigh, 250, 50.206},
        {"low, beyond its horizon: 16.819 - 0.001 + 5.914", {600, 5, 10}, Flat(), 0, 500, 0.582},
        {"low, within its horizon: 55.739 - 0.013 + 8.041", {600, 5, 10}, Flat(), 0, 50, 41.617},
        {"-70 m, 1.327 degrees: 24.689 - 6.346 - 0.053 + 4.240", {600, 30, 10}, Plateau(30, 100), 0, 200, 0.380},
        {"never above free space", {600, 1200, 100}, Flat(), 0, 200, 58.751},
        {"no value from 3000 m", {600, 3000, 10}, Flat(), 0, 200, -128},
    };
    Check("kvp1546", cases);
}

// 22.15 comes off the value of the curves.
TEST(WorkedValues, P370)
{
    constexpr LinkSetup Rough{100, 150, 10, OptionIrregularity | OptionProfileHeight};
    const std::vector<Case> cases{
        {"the mark at 1 km", {100, 150, 10, 0}, Flat(), 0, 10, 127},
        {"on a curve: 63.2", {100, 150, 10, 0}, Flat(), 0, 200, 41.05},
        {"amid 56.2, 63.2, 51.2 and 58.3", {100, 112.5, 10, 0}, Flat(), 0, 225, 35.075},
        {"still VHF: 63.2 - 9.513", {299.9F, 150, 10, 0}, Flat(), 0, 200, 31.537},
        {"UHF, 10 %: 61.82 + 5.265", {300, 150, 10, 0, 10}, Flat(), 0, 200, 44.935},
        {"above 1200 m: -24.7 + 1.75", {100, 1500, 10, 0}, Flat(), 0, 6000, -45.1},
        {"beyond 600 km: -32.3 - 4", {100, 150, 10, 0}, Flat(), 0, 6500, -58.45},
        {"never above free space", {100, 1800, 10, 0}, Flat(), 0, 200, 58.751},
        {"low: 35 + 45.5 - 8.808 - 52.164", {100, 20, 10, 0}, Flat(), 0, 400, -2.622},
        {"20 m in the open: 63.2 + 4.014", {100, 150, 20, 0}, Flat(), 0, 200, 45.064},
        {"20 m in town: 63.2 + 8.027", {100, 150, 20, 0}, Flat(), ClutterUrbanLow, 200, 49.077},
        {"wooded suburb: 63.2 + 6.021 - 10", {100, 150, 20, 0}, Flat(), ClutterSuburban | ClutterForest, 200, 37.071},
        {"delta-h 0: 48.2", Rough, Flat(), 0, 400, 26.05},
        {"delta-h 29.8: 48.2 + 0.743", Rough, Ripples(30), 0, 400, 26.793},
        {"delta-h 74.8: 48.2 + 1.5", Rough, Ripples(75), 0, 400, 27.55},
        {"delta-h 149.8: 48.2 + 1.251", Rough, Ripples(150), 0, 400, 27.301},
        {"delta-h 299.8: 48.2 + 1", Rough, Ripples(300), 0, 400, 27.05},
        {"94.68 m in 2 km is 2.710 degrees: 63.2 - 16.315", {100, 150, 10}, Wall(179, 100), 0, 200, 24.735},
    };
    Check("kvp370", cases);
}

// In the middle of 1 km the sight line is 19.985 m above the ground, and the zone's radius is 15.811 m.
TEST(WorkedValues, LineOfSight)
{
    constexpr LinkSetup Level{300, 20, 20};
    const std::vector<Case> cases{
        {"below the zone", Level, Wall(5, 4), 0, 10, 100},
        {"73.7 is cut off", Level, Wall(5, 12.5), 0, 10, 73},
        {"at the line", Level, Wall(5, 19.9F), 0, 10, 50},
        {"above the line", Level, Wall(5, 28), 0, 10, 24},
        {"through the zone", Level, Wall(5, 36), 0, 10, 0},
        {"a higher receiver lifts the line by 10 m", {300, 20, 40}, Wall(5, 28), 0, 10, 56},
        {"the sample next to the receiver is no obstacle", Level, Wall(9, 500), 0, 10, 100},
        {"the one before it is", Level, Wall(8, 500), 0, 10, 0},
        {"and so is the one next to the transmitter", Level, Wall(1, 500), 0, 3, 0},
    };
    Check("kvsight", cases);
}

} // namespace
} // namespace kv::test
