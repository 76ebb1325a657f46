#include "korvane/core/maps/grids.h"
#include "korvane/ui/map_view/map_bitmap.h"
#include "korvane/ui/map_view/map_painting.h"
#include "tests/korvane/ui/small_map.h"

#include <QPainter>
#include <QPicture>

namespace kv::test {
namespace {

constexpr RgbColour Red = 0xFF0000;
constexpr RgbColour Green = 0x00FF00;
constexpr RgbColour Blue = 0x0000FF;

struct MapPainting : SmallMap {
    /// That part of the map, painted in squares of side `tile` as scrolling exposes them.
    QImage Paint(QRect part = {0, 0, Cols, Rows}, int tile = Cols, int pixelRatio = 1)
    {
        const QImage bitmap = RasterToDib(Env, Work, {0, 0, Map.LoadedMapHeader.cols, Map.LoadedMapHeader.rows});
        QImage picture(part.size() * pixelRatio, QImage::Format_RGB32);
        picture.setDevicePixelRatio(pixelRatio);
        QPainter painter(&picture);
        painter.translate(-part.topLeft());
        for (int top = part.top(); top <= part.bottom(); top += tile) {
            for (int left = part.left(); left <= part.right(); left += tile) {
                const QRect exposed = QRect(left, top, tile, tile) & part;
                DrawMapBitmap(painter, bitmap, Work.ZoomScale(), exposed);
                PaintMap(painter, State(), exposed);
            }
        }
        return picture;
    }

    /// What encloses all that is drawn over the ground.
    QRect Ink()
    {
        const QImage picture = Paint();
        QRect ink;
        for (int y = 0; y < Rows; ++y) {
            for (int x = 0; x < Cols; ++x)
                ink |= ColourAt(picture, x, y) == Ground ? QRect() : QRect(x, y, 1, 1);
        }
        return ink;
    }

    TMapLayer& AddColouredLayer(LayerType type)
    {
        return AddLayer({.Type = type, .Color = SwapRedBlue(Blue), .OutColor = SwapRedBlue(Green), .Fill = 0});
    }

    MapPolyline Square(int left, int top) const
    {
        return {{At(left, top), At(left + 40, top), At(left + 40, top + 40), At(left, top + 40)}};
    }
};

std::vector<RgbColour> Column(const QImage& picture, int x, int top, int count)
{
    std::vector<RgbColour> colours(count);
    for (int i = 0; i < count; ++i)
        colours[i] = ColourAt(picture, x, top + i);
    return colours;
}

/// The pixels that differ by more than the rounding of anti-aliasing.
int CountDifferences(const QImage& a, const QImage& b)
{
    int count = 0;
    for (qsizetype i = 0; i < a.sizeInBytes(); ++i)
        count += std::abs(a.constBits()[i] - b.constBits()[i]) > 48 ? 1 : 0;
    return count;
}

TEST_F(MapPainting, TheBitmapHasNorthUpAndNoDataWhereTheRasterHasNone)
{
    Work.DisplayRaster->Row(0)[Cols - 1] = 41;
    Work.DisplayRaster->Row(1)[Cols - 1] = 40;
    const TPrintArea corner{Cols - 2, -1, 3, 4};
    const QImage bitmap = RasterToDib(Env, Work, corner);
    ASSERT_EQ(bitmap.size(), QSize(3, 4));
    EXPECT_EQ(Column(bitmap, 1, 0, 4), (std::vector{Ground, FieldPalette[1], FieldPalette[0], NoDataColour}));
    EXPECT_EQ(ColourAt(bitmap, 2, 1), NoDataColour);

    Work.DisplayRaster.reset();
    for (const TViewMode mode : {TViewMode::Elevation, TViewMode::Coverage, TViewMode::BestServer}) {
        Work.ViewMode = mode;
        EXPECT_EQ(ColourAt(RasterToDib(Env, Work, corner), 0, 0), NoDataColour);
    }
}

TEST_F(MapPainting, ACellIsACrispSquareOnADenseScreen)
{
    Work.DisplayRaster->Row(Rows - 1 - 51)[101] = 41;
    Work.ZoomLevel = 2;
    const QImage picture = Paint({200, 100, 10, 10}, 10, 2);
    const RgbColour cell = FieldPalette[0];
    EXPECT_EQ(Column(picture, 4, 3, 6), (std::vector{Ground, cell, cell, cell, cell, Ground}));
    EXPECT_EQ(Column(picture, 7, 3, 6), Column(picture, 4, 3, 6));
    EXPECT_EQ(ColourAt(picture, 3, 5), Ground);
    EXPECT_EQ(ColourAt(picture, 8, 5), Ground);
}

TEST_F(MapPainting, LinesHaveABorderAndTheSelectedOneOtherColours)
{
    TMapLayer& layer = AddColouredLayer(LayerType::Polylines);
    layer.Polylines = {{{At(10, 20), At(90, 20)}}, {}, {{At(10, 30), At(90, 30)}}};
    Work.SelectedPolyObject = 0;
    const std::vector plain{Ground, Green, Blue, Green, Ground};
    EXPECT_EQ(Column(Paint(), 50, 18, 5), plain);

    Work.EditedLayer = &layer;
    EXPECT_EQ(Column(Paint(), 50, 18, 5), (std::vector<RgbColour>{Ground, 0xFF00FF, 0xFFFFFF, 0xFF00FF, Ground}));
    EXPECT_EQ(Column(Paint(), 50, 28, 5), plain);

    layer.Visible = false;
    EXPECT_TRUE(Ink().isEmpty());
}

TEST_F(MapPainting, LinesOfADenseLayerKeepTheirBorder)
{
    TMapLayer& layer = AddColouredLayer(LayerType::Polylines);
    layer.Polylines = {{{At(20, 40), At(180, 40)}}, {std::vector(50'000, At(300, 300))}};
    Work.ZoomLevel = -2;
    EXPECT_EQ(Column(Paint(), 50, 18, 5), (std::vector{Ground, Green, Blue, Green, Ground}));
}

TEST_F(MapPainting, AreasAreFilledAndOutlinedAndOnlyTheSelectedOneIsRed)
{
    TMapLayer& layer = AddColouredLayer(LayerType::Polygons);
    layer.Polylines = {Square(10, 10), Square(100, 10)};
    Work.EditedLayer = &layer;
    Work.SelectedPolyObject = 0;
    EXPECT_EQ(Column(Paint(), 30, 9, 3), (std::vector{Ground, Red, Red}));
    EXPECT_EQ(Column(Paint(), 120, 9, 3), (std::vector{Ground, Green, Blue}));
    EXPECT_EQ(ColourAt(Paint(), 100, 30), Green);

    for (const auto& [fill, dots] : {std::pair{1, 0}, {2, 8}, {6, 15}, {7, 16}, {-1, 8}, {99, 64}}) {
        layer.Fill = fill;
        const QImage picture = Paint();
        int count = 0;
        for (int x = 110; x < 118; ++x)
            count += static_cast<int>(std::ranges::count(Column(picture, x, 20, 8), Blue));
        EXPECT_EQ(count, dots) << fill;
    }
}

TEST_F(MapPainting, NamesFollowTheirAlignmentRotationAndSize)
{
    UserObject& object = AddColouredLayer(LayerType::Points).Objects.emplace_back();
    const auto inkOf = [&](int size, int alignment, int rotation) {
        object = {"HHHHHH", At(300, 200).x, At(300, 200).y, size, alignment, rotation};
        return Ink();
    };
    EXPECT_NEAR(inkOf(12, 0, 0).left(), 300, 2);
    EXPECT_NEAR(inkOf(12, 0, 0).bottom(), 199, 1);
    EXPECT_NEAR(inkOf(12, 1, 0).center().x(), 300, 2);
    EXPECT_NEAR(inkOf(12, 2, 0).right(), 299, 2);

    const QRect upright = inkOf(12, 0, 900);
    EXPECT_NEAR(upright.right(), 305, 1);
    EXPECT_NEAR(upright.bottom(), 199, 2);
    EXPECT_NEAR(upright.height(), inkOf(12, 0, 0).width(), 4);

    EXPECT_FALSE(inkOf(5, 0, 0).isEmpty());
    EXPECT_TRUE(inkOf(4, 0, 0).isEmpty());
    EXPECT_TRUE(inkOf(12, 7, 0).isEmpty());
}

TEST_F(MapPainting, TheGridLiesOnWholeMultiplesOfItsSpacing)
{
    Work.ViewSettings.Grid = true;
    const QImage picture = Paint();
    for (int x = 0; x < Cols; ++x)
        ASSERT_EQ(ColourAt(picture, x, 5), x % 50 == 27 ? 0 : Ground) << x;
    EXPECT_EQ(Column(picture, 5, 349, 3), (std::vector<RgbColour>{Ground, 0, Ground}));

    for (const float spacing : {0.0F, -5.0F, 1e-3F, NAN, INFINITY}) {
        Work.ViewSettings.Spacing = spacing;
        EXPECT_TRUE(Ink().isEmpty()) << spacing;
    }
}

TEST_F(MapPainting, StationsAndUserObjectsObeyTheViewSettings)
{
    AddStation(100, 100);
    Work.ActiveProject->UserObjects->Geographic = false;
    Work.ActiveProject->UserObjects->Objects = {{"Hut", At(400, 300).x, At(400, 300).y, 10}};
    EXPECT_EQ(ColourAt(Paint(), 100, 100), Red);
    EXPECT_EQ(ColourAt(Paint(), 400, 300), SwapRedBlue(Work.ActiveProject->UserObjects->Color));

    Work.ViewSettings.UserObjects = false;
    EXPECT_EQ(Ink().left(), 95);
    EXPECT_LT(Ink().right(), 140);
    Work.ViewSettings.Bases = false;
    EXPECT_TRUE(Ink().isEmpty());
}

TEST_F(MapPainting, PaintingInPiecesGivesThePictureOfOnePainting)
{
    OpenDemo();
    Work.ViewMode = TViewMode::Elevation;
    Work.DisplayRaster = LoadElevationPreview(Map);
    for (const int level : {-3, 0, 1, 5}) {
        Work.ZoomLevel = level;
        const QRect map({}, MapSizeInPixels(State()));
        const QRect part = QRect(map.center(), QSize(500, 400)) & map;
        EXPECT_EQ(CountDifferences(Paint(part), Paint(part, 37)), 0) << level;
    }
}

TEST_F(MapPainting, StationsThatReachAPieceFromOutsideItAreDrawnInIt)
{
    // The names reach some 150 pixels to the east, across many of the pieces.
    for (int y = 8; y < Rows; y += 31) {
        for (int x = 3; x < Cols; x += 47) {
            AddStation(x, y);
            Work.ActiveProject->Bases.back()->Name = "Station with a long name";
        }
    }
    for (const int level : {-5, 0, 3}) {
        Work.ZoomLevel = level;
        const QRect map({}, MapSizeInPixels(State()));
        const QRect part = map & QRect(map.center() - QPoint(300, 200), QSize(600, 400));
        EXPECT_EQ(CountDifferences(Paint(part), Paint(part, 11)), 0) << level;
    }
}

TEST_F(MapPainting, APieceDrawsNothingOfTheStationsThatDoNotReachIt)
{
    // What a painting records, with the commands that the clip would throw away.
    const auto recordedBytes = [this](const QRect& exposed) {
        QPicture picture;
        QPainter painter(&picture);
        PaintMap(painter, State(), exposed);
        painter.end();
        return picture.size();
    };
    const QRect west(0, 0, 200, Rows);
    const auto withoutStations = recordedBytes(west);
    for (int y = 10; y < Rows; y += 20)
        AddStation(250, y);
    EXPECT_EQ(recordedBytes(west), withoutStations);
    EXPECT_GT(recordedBytes(west.translated(100, 0)), withoutStations);
}

TEST_F(MapPainting, SurvivesTheValuesOfADamagedLayer)
{
    for (const LayerType type : {LayerType::Polygons, LayerType::Polylines, LayerType::Points}) {
        for (const int style : {0, 2}) {
            TMapLayer& layer = AddLayer({.Type = type, .LineStyle = style, .Shape = 2, .Size = INT_MAX});
            layer.Polylines = {{{At(50, 50), {1e30F, -1e30F}, {NAN, 0}, At(60, 90)}}, {{At(5, 5)}}};
            layer.Objects = {{"Far", 1e30F, NAN, 10}, {"Large", At(9, 9).x, At(9, 9).y, INT_MAX, 0, INT_MIN}};
        }
    }
    AddLayer({.Type = LayerType::Polylines, .LineWidth = INT_MAX}).Polylines = {Square(10, 10)};
    EXPECT_FALSE(Ink().isEmpty());
}

} // namespace
} // namespace kv::test
