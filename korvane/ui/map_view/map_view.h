#pragma once

#include "korvane/core/project/workspace.h"

#include <QAbstractScrollArea>
#include <QImage>

namespace kv {

/// The scrolling map with its overlays and mouse tools. Map pixels count from the top-left corner of the whole map at
/// the current zoom.
class TMapView : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit TMapView(const Context& context, QWidget* parent = nullptr);

    /// To be called after every change of the raster, the class limits or the palette.
    void RebuildMapBitmap();

    /// To be called after a change of ZoomLevel, of the map or of the print area.
    void ApplyZoom();

    /// To be called after a change of anything that the overlays show.
    void RepaintMap();

    /// Ends every tool without effect and drops the picture. To be called before the map or the project goes away.
    void Clear();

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
};

} // namespace kv
