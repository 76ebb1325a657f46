#include "korvane/ui/map_view/map_widgets.h"

#include "korvane/core/common/storable_text.h"
#include "widgets/handlers.h"
#include "widgets/qt_text.h"

#include <QKeyEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace kv {
namespace {

/// Shows the widget there, or as near as it fits into its parent.
void ShowInsideParent(QWidget& widget, QPoint topLeft)
{
    const QSize room = widget.parentWidget()->size() - widget.size();
    widget.move(std::max(0, std::min(topLeft.x(), room.width())), std::max(0, std::min(topLeft.y(), room.height())));
    widget.show();
}

} // namespace

QCursor MakeMapCursor(double devicePixelRatio)
{
    constexpr int Centre = 12;
    constexpr int Gap = 3;
    constexpr int Arm = 9;
    constexpr std::array<QRect, 4> Arms{
        QRect(Centre - Gap - Arm + 1, Centre, Arm, 1), QRect(Centre + Gap, Centre, Arm, 1),
        QRect(Centre, Centre - Gap - Arm + 1, 1, Arm), QRect(Centre, Centre + Gap, 1, Arm)};

    QPixmap picture(QSize(2 * Centre + 1, 2 * Centre + 1) * devicePixelRatio);
    picture.setDevicePixelRatio(devicePixelRatio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    for (const QRect& arm : Arms) {
        painter.fillRect(arm.adjusted(-1, -1, 1, 1), Qt::white);
        painter.fillRect(arm, Qt::black);
    }
    painter.end();
    // Qt takes the centre of the picture as the hot spot.
    return QCursor(picture);
}

Qt::CursorShape CursorForEdges(FrameEdges edges)
{
    if (edges == AllEdges)
        return Qt::SizeAllCursor;
    if (!edges.Top && !edges.Bottom)
        return Qt::SizeHorCursor;
    if (!edges.Left && !edges.Right)
        return Qt::SizeVerCursor;
    return edges.Left == edges.Top ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
}

MapHint::MapHint(QWidget* parent) : QLabel(parent)
{
    setPalette(QToolTip::palette());
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);
    setAutoFillBackground(true);
    setFrameShape(QFrame::Box);
    setAlignment(Qt::AlignCenter);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void MapHint::ShowAt(QPoint topLeft, const QString& text)
{
    setText(text);
    resize(fontMetrics().size(Qt::TextSingleLine, text) + QSize(8, 4));
    ShowInsideParent(*this, topLeft);
}

NewObjectEdit::NewObjectEdit(QWidget* parent) : QLineEdit(parent)
{
    setFrame(false);
    hide();
}

void NewObjectEdit::Start(QPoint topLeft, Accept accept)
{
    accept_ = std::move(accept);
    setText("New object");
    selectAll();
    adjustSize();
    ShowInsideParent(*this, topLeft);
    setFocus();
}

void NewObjectEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        Guarded([this] { Commit(); });
    else if (event->key() == Qt::Key_Escape)
        Leave();
    else
        QLineEdit::keyPressEvent(event);
}

void NewObjectEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Its own menu, a message about the name and a look at another program all give the focus back.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        hide();
}

void NewObjectEdit::Commit()
{
    RequireStorable(FromQString(text()), TextPlace::ObjectName);
    Leave();
    accept_(text());
}

void NewObjectEdit::Leave()
{
    parentWidget()->setFocus();
    hide();
}

} // namespace kv
