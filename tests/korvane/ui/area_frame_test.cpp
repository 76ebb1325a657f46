#include "korvane/ui/map_view/area_frame.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kv::test {
namespace {

AreaFrame FrameAtZoom2()
{
    return {{50, 100, 100, 50}, 200, 2};
}

TEST(AreaFrame, EachHandleDragsItsOwnEdges)
{
    const std::vector<std::pair<ScreenPoint, Rect>> cases{
        {{100, 100}, {110, 106, 300, 200}}, {{196, 107}, {100, 106, 300, 200}}, {{299, 100}, {100, 106, 310, 200}},
        {{292, 153}, {100, 100, 310, 200}}, {{299, 199}, {100, 100, 310, 206}}, {{203, 192}, {100, 100, 300, 206}},
        {{107, 199}, {110, 100, 300, 206}}, {{100, 146}, {110, 100, 300, 200}}, {{108, 100}, {100, 100, 300, 200}},
        {{300, 199}, {100, 100, 300, 200}}};
    for (const auto& [grip, expected] : cases) {
        AreaFrame frame = FrameAtZoom2();
        frame.BeginDrag(frame.HandleEdgesAt(grip), grip);
        frame.DragTo({grip.x + 10, grip.y + 6});
        EXPECT_EQ(frame.Bounds(), expected) << grip.x << ", " << grip.y;
    }
}

TEST(AreaFrame, RefusesToShrinkBelowFortyPixelsAndFollowsTheMouseBack)
{
    AreaFrame frame = FrameAtZoom2();
    frame.BeginDrag({.Left = true}, {100, 150});
    EXPECT_FALSE(frame.DragTo({261, 150}));
    EXPECT_TRUE(frame.DragTo({260, 150}));
    EXPECT_EQ(frame.Area(), (TPrintArea{130, 100, 20, 50}));

    frame.BeginDrag({.Bottom = true}, {280, 199});
    EXPECT_FALSE(frame.DragTo({280, 138}));
    EXPECT_TRUE(frame.DragTo({280, 140}));
    EXPECT_EQ(frame.Area(), (TPrintArea{130, 129, 20, 21})) << "the top edge stays in row 150";
}

TEST(AreaFrame, MovesHoweverSmallItIs)
{
    AreaFrame frame({10, 10, 5, 5}, 100, 1);
    frame.BeginDrag(AllEdges, {12, 87});
    EXPECT_TRUE(frame.DragTo({32, 57}));
    EXPECT_EQ(frame.Area(), (TPrintArea{30, 40, 5, 5}));
}

TEST(AreaFrame, ConvertsOnlyWhatTheMouseMovedBackToCells)
{
    // At zoom level 1 the left edge, at cell 130, is drawn at pixel 183, which lies in cell 129.
    const TPrintArea area{130, 310, 760, 390};
    const auto dragged = [&](FrameEdges edges, ScreenPoint by) {
        AreaFrame frame(area, 800, std::sqrt(2.0F));
        const Rect topRight = frame.AreaHandles()[2];
        frame.BeginDrag(edges, {topRight.Left, topRight.Top});
        frame.DragTo({topRight.Left + by.x, topRight.Top + by.y});
        return frame.Area();
    };
    EXPECT_EQ(dragged({.Top = true, .Right = true}, {0, 0}), area);
    EXPECT_EQ(dragged({.Top = true, .Right = true}, {-100, 60}), (TPrintArea{130, 310, 688, 347}));
    EXPECT_EQ(dragged(AllEdges, {15, -10}), (TPrintArea{140, 317, 760, 390}));
}

} // namespace
} // namespace kv::test
