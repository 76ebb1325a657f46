#pragma once

#include "korvane/ui/map_view/area_frame.h"

#include <QCursor>
#include <QLabel>
#include <QLineEdit>

#include <functional>

// The small things that lie on the map view.
namespace kv {

/// A cross with an open centre, which leaves the cell under it in sight.
QCursor MakeMapCursor(double devicePixelRatio);

/// The sizing cursor for at least one edge.
Qt::CursorShape CursorForEdges(FrameEdges edges);

/// A text in the look of a tool tip, which stays until it is hidden.
class MapHint : public QLabel {
public:
    explicit MapHint(QWidget* parent);

    void ShowAt(QPoint topLeft, const QString& text);
};

/// The edit for the name of a new object. Enter accepts the name; Escape or a move to another control drops it.
class NewObjectEdit : public QLineEdit {
public:
    using Accept = std::function<void(const QString& name)>;

    explicit NewObjectEdit(QWidget* parent);

    /// `accept` is only given a name that an object file can hold.
    void Start(QPoint topLeft, Accept accept);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Commit();
    void Leave();

    Accept accept_;
};

} // namespace kv
