#pragma once

#include "korvane/core/project/workspace.h"
#include "korvane/ui/map_view/area_frame.h"

#include <QAbstractScrollArea>
#include <QCursor>
#include <QImage>

#include <optional>

namespace kv {

class MapHint;
class NewObjectEdit;

/// The scrolling map with its overlays and mouse tools. Map pixels count from the top-left corner of the whole map at
/// the current zoom.
class TMapView : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit TMapView(const Context& context, QWidget* parent = nullptr);

    /// To be called after every change of the raster, the class limits or the palette.
    void RebuildMapBitmap();

    /// To be called after a change of ZoomLevel, of the map or of the print area. What is in the middle of the view
    /// stays there.
    void ApplyZoom();

    /// To be called after a change of anything that the overlays show.
    void RepaintMap();

    /// Ends every tool without effect and drops the picture. To be called before the map or the project goes away.
    void Clear();

    /// To be called before a station leaves the project: a profile line from it ends, and the popup's station is none.
    void ForgetStation(const TBaseStation& station);

    void CenterOnArea();
    void ScrollToPoint(ScreenPoint pixel);

    /// The whole map as the view shows it, without the print area's frame. Throws Error when it is too large.
    QImage MapPicture() const;

    /// Forgets that Ctrl is held: a shortcut that opens a dialog takes the release with it.
    void ReleaseCtrl();

    /// The map position of the last place of the mouse, at which the commands of the popup act.
    MapPoint PopupPosition() const;

    /// The station that was there when the popup was requested, or -1.
    int PopupBase() const;

    void ShowTerrainHeight();

    /// Begins a line from the station PopupBase, which the next click ends.
    void StartProfileLine();

    /// Lets the user type the name of a new object at PopupPosition. Throws Error without coordinates.
    void StartNewObject();

signals:
    void PositionTextChanged(const QString& text);

    /// Both are empty when the profile line has ended.
    void ProfileTextsChanged(const QString& distance, const QString& azimuth);

    void ProfileLineEnded(int baseIndex, kv::MapPoint from, kv::MapPoint to);

    /// The user has typed a name and pressed Enter.
    void NewObjectNamed(const QString& name, kv::GeoPoint position);

    /// Only while a project is open.
    void PopupRequested(QPoint globalPosition);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

    /// Sees the Ctrl key, whichever control of the window has the focus.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct ProfileLine {
        const TBaseStation* Station = nullptr; ///< To be used only while ProfileStart finds it in the project.
        ScreenPoint End;
    };

    QPoint ScrollPosition() const;
    ScreenPoint ToMapPixel(QPoint viewportPixel) const;
    QPoint ToViewport(ScreenPoint pixel) const;
    bool IsOnMap(ScreenPoint pixel) const;
    void UpdateScrollRanges();
    void ScrollNearEdge(ScreenPoint pixel);

    void UpdateAreaHandles();
    void StorePrintArea();
    void PressCtrl();
    void UpdateCursor();

    std::optional<ScreenPoint> ProfileStart() const;
    void FollowProfileLine();
    void EndProfileLine();
    void DropProfileLine();

    Context context_;
    QImage bitmap_;
    QSize mapSize_{0, 0}; ///< Empty while there is no map to work on.
    float zoom_ = 1;      ///< The one that mapSize_ and all other map pixels here are for.
    AreaFrame frame_;
    std::optional<ProfileLine> profile_;

    ScreenPoint mousePoint_; ///< Unlike popupPoint_, also beside the map.
    ScreenPoint popupPoint_;
    int popupBase_ = -1;
    bool mouseIsDown_ = false;
    bool ctrlDown_ = false;
    bool pressEndedProfile_ = false;

    QCursor mapCursor_;
    MapHint* heightHint_;
    NewObjectEdit* edNewObject_;
};

} // namespace kv
