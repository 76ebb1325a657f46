#include "korvane/ui/map_view/map_view.h"

#include "korvane/core/maps/grids.h"
#include "korvane/core/maps/transforms.h"
#include "korvane/ui/map_view/map_bitmap.h"
#include "korvane/ui/map_view/map_painting.h"
#include "korvane/ui/map_view/map_widgets.h"
#include "platform/error.h"
#include "platform/number_text.h"
#include "platform/numeric.h"
#include "widgets/components.h"
#include "widgets/handlers.h"
#include "widgets/qt_text.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace kv {
namespace {

constexpr int ScrollStep = 20;
constexpr int CreepMargin = 30;
constexpr int StationReachCells = 5;
constexpr QPoint EditorOffset(4, -8);

// Qt draws on no image with a longer side, and few programs could take a larger one from the clipboard.
constexpr int LongestPictureSide = 32767;
constexpr qint64 MostPicturePixels = qint64{1} << 27;

QString PositionText(const LoadedMap& map, MapPoint point)
{
    const PositionTexts texts =
        MakePositionTexts(map, point).value_or(PositionTexts{Format("%.0f", point.x), Format("%.0f", point.y)});
    const float height = GetHeightAt(map, point);
    if (height == map.LoadedMapHeader.nodata)
        return ToQString(Format("(%s, %s)", texts.X.c_str(), texts.Y.c_str()));
    return ToQString(Format("(%s, %s, %.1f)", texts.X.c_str(), texts.Y.c_str(), height));
}

int FindStationAt(const LoadedMap& map, const TProject& project, ScreenPoint pixel, float zoom)
{
    const float reach = StationReachCells * zoom;
    for (int i = 0; i < std::ssize(project.Bases); ++i) {
        const std::optional<ScreenPoint> station = GeoToScreen(map, project.Bases[i]->Position(), zoom);
        if (station && std::abs(station->x - pixel.x) <= reach && std::abs(station->y - pixel.y) <= reach)
            return i;
    }
    return -1;
}

void CreepNearEdge(QScrollBar& bar, int pixel, int viewLength)
{
    if (pixel - bar.value() < CreepMargin)
        bar.setValue(bar.value() - 1);
    if (viewLength + bar.value() - pixel < CreepMargin)
        bar.setValue(bar.value() + 1);
}

ScreenPoint Scaled(ScreenPoint pixel, double factor)
{
    return {TruncToInt(pixel.x * factor + 0.5), TruncToInt(pixel.y * factor + 0.5)};
}

} // namespace

TMapView::TMapView(const Context& context, QWidget* parent)
    : QAbstractScrollArea(parent), context_(context), mapCursor_(MakeMapCursor(devicePixelRatioF())),
      heightHint_(Make<MapHint>("HeightHint", viewport())), edNewObject_(Make<NewObjectEdit>("edNewObject", viewport()))
{
    setObjectName("sbMap");
    viewport()->setObjectName("pbMap");
    viewport()->setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    horizontalScrollBar()->setSingleStep(ScrollStep);
    verticalScrollBar()->setSingleStep(ScrollStep);
    UpdateScrollRanges();
    QCoreApplication::instance()->installEventFilter(this);
}

void TMapView::RebuildMapBitmap()
{
    const MapHeader& header = context_.Map.LoadedMapHeader;
    bitmap_ = {};
    if (context_.Work.ViewMode != TViewMode::None)
        bitmap_ = RasterToDib(context_.Env, context_.Work, {0, 0, header.cols, header.rows});
    ApplyZoom();
}

void TMapView::ApplyZoom()
{
    const QSize shown = viewport()->size().boundedTo(mapSize_);
    const ScreenPoint middle = ToMapPixel({shown.width() / 2, shown.height() / 2});
    const float previousZoom = std::exchange(zoom_, context_.Work.ZoomScale());
    mapSize_ = context_.Work.ActiveProject ? MapSizeInPixels(context_) : QSize(0, 0);
    UpdateScrollRanges();
    UpdateAreaHandles();
    if (zoom_ == previousZoom)
        return;

    const double factor = zoom_ / previousZoom;
    ScrollToPoint(Scaled(middle, factor));
    popupPoint_ = Scaled(popupPoint_, factor);
    if (profile_)
        profile_->End = Scaled(profile_->End, factor);
    heightHint_->hide();
}

void TMapView::RepaintMap()
{
    viewport()->update();
}

void TMapView::Clear()
{
    DropProfileLine();
    heightHint_->hide();
    edNewObject_->hide();
    bitmap_ = {};
    mapSize_ = {0, 0};
    frame_ = {};
    popupPoint_ = {};
    popupBase_ = -1;
    mouseIsDown_ = false;
    UpdateScrollRanges();
    UpdateCursor();
    RepaintMap();
    emit PositionTextChanged({});
}

void TMapView::ForgetStation(const TBaseStation& station)
{
    if (profile_ && profile_->Station == &station)
        DropProfileLine();
    popupBase_ = -1;
}

void TMapView::CenterOnArea()
{
    UpdateAreaHandles();
    ScrollToPoint(frame_.Centre());
}

void TMapView::ScrollToPoint(ScreenPoint pixel)
{
    horizontalScrollBar()->setValue(pixel.x - viewport()->width() / 2);
    verticalScrollBar()->setValue(pixel.y - viewport()->height() / 2);
}

QImage TMapView::MapPicture() const
{
    if (mapSize_.isEmpty())
        throw Error("There is no map to copy");
    const bool fits = std::max(mapSize_.width(), mapSize_.height()) <= LongestPictureSide &&
                      qint64{mapSize_.width()} * mapSize_.height() <= MostPicturePixels;
    QImage picture = fits ? QImage(mapSize_, QImage::Format_RGB32) : QImage();
    if (picture.isNull())
        throw Error("The map is too large to copy at this zoom. Zoom out and copy it again.");

    picture.fill(Qt::white);
    QPainter painter(&picture);
    DrawMapBitmap(painter, bitmap_, zoom_, picture.rect());
    PaintMap(painter, context_, picture.rect());
    painter.end();
    return picture;
}

MapPoint TMapView::PopupPosition() const
{
    return ScreenToMap(context_.Map, popupPoint_, zoom_);
}

int TMapView::PopupBase() const
{
    return popupBase_;
}

void TMapView::ShowTerrainHeight()
{
    const int height = TruncToInt(GetHeightAt(context_.Map, PopupPosition()));
    const bool known = height != context_.Map.LoadedMapHeader.nodata;
    heightHint_->ShowAt(ToViewport(popupPoint_),
                        known ? "Terrain height = " + QString::number(height) : "Unknown terrain height");
}

void TMapView::StartNewObject()
{
    const GeoPoint position = MapPointToGeo(context_.Map, PopupPosition());
    edNewObject_->Start(ToViewport(popupPoint_) + EditorOffset,
                        [this, position](const QString& name) { emit NewObjectNamed(name, position); });
}

void TMapView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    const QRect exposed = event->rect().translated(ScrollPosition());
    const QRect exposedMap = exposed & QRect(QPoint(), mapSize_);
    painter.translate(-ScrollPosition());
    if (bitmap_.isNull() || exposedMap != exposed)
        painter.fillRect(exposed, palette().mid());
    if (exposedMap.isEmpty())
        return;

    painter.setClipRect(exposedMap);
    DrawMapBitmap(painter, bitmap_, zoom_, exposedMap);
    PaintMap(painter, context_, exposedMap);
    if (context_.Work.ViewMode != TViewMode::None)
        DrawAreaFrame(painter, frame_);
    if (const std::optional<ScreenPoint> start = ProfileStart())
        DrawProfileLine(painter, *start, profile_->End);
}

void TMapView::resizeEvent(QResizeEvent* /*event*/)
{
    UpdateScrollRanges();
}

void TMapView::scrollContentsBy(int dx, int dy)
{
    viewport()->scroll(dx, dy);
}

void TMapView::mouseMoveEvent(QMouseEvent* event)
{
    mousePoint_ = ToMapPixel(event->position().toPoint());
    ctrlDown_ = event->modifiers().testFlag(Qt::ControlModifier);
    UpdateCursor();
    if (!IsOnMap(mousePoint_) && !frame_.Dragging())
        return;

    popupPoint_ = mousePoint_;
    emit PositionTextChanged(PositionText(context_.Map, PopupPosition()));
    if (profile_) {
        FollowProfileLine();
    } else if (frame_.Dragging() && frame_.DragTo(mousePoint_)) {
        ScrollNearEdge(mousePoint_);
        RepaintMap();
    }
}

void TMapView::mousePressEvent(QMouseEvent* event)
{
    heightHint_->hide();
    mousePoint_ = ToMapPixel(event->position().toPoint());
    if (IsOnMap(mousePoint_))
        popupPoint_ = mousePoint_;
    pressEndedProfile_ = profile_.has_value();
    if (profile_) {
        EndProfileLine();
        return;
    }

    // The release of the right button goes to the popup, so a drag that it began would never end.
    if (event->button() != Qt::LeftButton || !IsOnMap(mousePoint_))
        return;
    mouseIsDown_ = true;
    ctrlDown_ = event->modifiers().testFlag(Qt::ControlModifier);
    const FrameEdges handle = frame_.HandleEdgesAt(mousePoint_);
    const bool moves = handle == FrameEdges{} && ctrlDown_ && frame_.Bounds().Contains(mousePoint_);
    frame_.BeginDrag(moves ? AllEdges : handle, mousePoint_);
}

void TMapView::mouseReleaseEvent(QMouseEvent* /*event*/)
{
    mouseIsDown_ = false;
    if (frame_.Dragging())
        StorePrintArea();
}

void TMapView::contextMenuEvent(QContextMenuEvent* event)
{
    const bool byMouse = event->reason() == QContextMenuEvent::Mouse;
    const ScreenPoint pixel = byMouse ? ToMapPixel(event->pos()) : popupPoint_;
    const bool pressIsSpent = std::exchange(pressEndedProfile_, false) && byMouse;
    if (!context_.Work.ActiveProject || !IsOnMap(pixel) || pressIsSpent || frame_.Dragging())
        return;
    mouseIsDown_ = false;
    popupPoint_ = pixel;
    popupBase_ = FindStationAt(context_.Map, *context_.Work.ActiveProject, pixel, zoom_);
    emit PopupRequested(viewport()->mapToGlobal(ToViewport(pixel)));
}

bool TMapView::eventFilter(QObject* watched, QEvent* event)
{
    const bool pressed = event->type() == QEvent::KeyPress;
    if ((pressed || event->type() == QEvent::KeyRelease) && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Control) {
        if (pressed)
            PressCtrl();
        else
            ReleaseCtrl();
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

QPoint TMapView::ScrollPosition() const
{
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

ScreenPoint TMapView::ToMapPixel(QPoint viewportPixel) const
{
    const QPoint pixel = viewportPixel + ScrollPosition();
    return {pixel.x(), pixel.y()};
}

QPoint TMapView::ToViewport(ScreenPoint pixel) const
{
    return QPoint(pixel.x, pixel.y) - ScrollPosition();
}

bool TMapView::IsOnMap(ScreenPoint pixel) const
{
    return Rect{0, 0, mapSize_.width(), mapSize_.height()}.Contains(pixel);
}

void TMapView::UpdateScrollRanges()
{
    const QSize view = viewport()->size();
    horizontalScrollBar()->setPageStep(view.width());
    horizontalScrollBar()->setRange(0, std::max(0, mapSize_.width() - view.width()));
    verticalScrollBar()->setPageStep(view.height());
    verticalScrollBar()->setRange(0, std::max(0, mapSize_.height() - view.height()));
}

void TMapView::ScrollNearEdge(ScreenPoint pixel)
{
    CreepNearEdge(*horizontalScrollBar(), pixel.x, viewport()->width());
    CreepNearEdge(*verticalScrollBar(), pixel.y, viewport()->height());
}

void TMapView::UpdateAreaHandles()
{
    frame_ =
        mapSize_.isEmpty() ? AreaFrame() : AreaFrame(context_.Work.PrintArea, context_.Map.LoadedMapHeader.rows, zoom_);
    RepaintMap();
}

void TMapView::StorePrintArea()
{
    context_.Work.PrintArea = frame_.Area();
    ClampPrintArea(context_.Work.PrintArea, context_.Map.LoadedMapHeader);
    UpdateAreaHandles();
    Guarded([this] { context_.Work.ActiveProject->Save(); });
}

void TMapView::PressCtrl()
{
    ctrlDown_ = true;
    if (mouseIsDown_ && frame_.Bounds().Contains(mousePoint_))
        frame_.BeginDrag(AllEdges, mousePoint_);
    UpdateCursor();
}

void TMapView::ReleaseCtrl()
{
    ctrlDown_ = false;
    if (frame_.Dragging())
        UpdateAreaHandles();
    UpdateCursor();
}

void TMapView::UpdateCursor()
{
    FrameEdges edges = frame_.DragEdges();
    if (!frame_.Dragging() && !profile_) {
        if (!ctrlDown_)
            edges = frame_.HandleEdgesAt(mousePoint_);
        else if (frame_.Bounds().Contains(mousePoint_))
            edges = AllEdges;
    }
    if (!IsOnMap(mousePoint_) && !frame_.Dragging())
        viewport()->unsetCursor();
    else
        viewport()->setCursor(edges == FrameEdges{} ? mapCursor_ : QCursor(CursorForEdges(edges)));
}

void TMapView::StartProfileLine()
{
    const TProject* project = context_.Work.ActiveProject.get();
    if (!project || popupBase_ < 0 || popupBase_ >= std::ssize(project->Bases))
        return;
    profile_ = ProfileLine{project->Bases[popupBase_].get(), popupPoint_};
    RepaintMap();
}

// The line waits for a click while the project can still be edited, so its station may have moved or gone.
std::optional<ScreenPoint> TMapView::ProfileStart() const
{
    const TProject* project = context_.Work.ActiveProject.get();
    if (!profile_ || !project)
        return std::nullopt;
    for (const auto& station : project->Bases) {
        if (station.get() == profile_->Station)
            return GeoToScreen(context_.Map, station->Position(), zoom_);
    }
    return std::nullopt;
}

void TMapView::FollowProfileLine()
{
    if (!ProfileStart()) {
        DropProfileLine();
        return;
    }
    profile_->End = popupPoint_;
    ScrollNearEdge(popupPoint_);
    RepaintMap();

    const GeoPoint from = profile_->Station->Position();
    const GeoPoint to = MapPointToGeo(context_.Map, PopupPosition());
    emit ProfileTextsChanged(QString::number(GreatCircleDistance(from, to) / 1000, 'f', 1) + " km",
                             QString::number(GreatCircleAzimuth(from, to) * DegreesPerRadian, 'f', 1) + "°");
}

void TMapView::EndProfileLine()
{
    const std::optional<ScreenPoint> start = ProfileStart();
    const TBaseStation* station = profile_->Station;
    DropProfileLine();
    if (start) {
        emit ProfileLineEnded(context_.Work.ActiveProject->IndexOf(*station), ScreenToMap(context_.Map, *start, zoom_),
                              PopupPosition());
    }
}

void TMapView::DropProfileLine()
{
    profile_.reset();
    RepaintMap();
    emit ProfileTextsChanged({}, {});
}

} // namespace kv
