#include "korvane/ui/antenna/antenna_diagram.h"

#include "platform/numeric.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

// Everything here is drawn around the origin.
namespace kv {
namespace {

constexpr QRgb Grey = 0x808080;
constexpr QRgb PatternColour = 0xC0C0F0;

QPointF Polar(int degree, double distance)
{
    return {distance * std::cos(degree * RadiansPerDegree), -distance * std::sin(degree * RadiansPerDegree)};
}

double RingRadius(double radius, int decibels)
{
    // The two outer rings stand for half the power and half the field, which -3 and -6 dB only approximate.
    if (decibels == -3)
        return radius / std::numbers::sqrt2;
    return decibels == -6 ? radius / 2 : radius * std::pow(10, decibels / 20.0);
}

void DrawSpokes(QPainter& painter, double radius)
{
    for (int degree = 0; degree < 360; degree += 10) {
        const bool main = degree % 30 == 0;
        painter.setPen(main ? QColor(Qt::black) : QColor(Grey));
        painter.drawLine(Polar(degree, RingRadius(radius, main ? -30 : -10)), Polar(degree, radius));
    }

    painter.setPen(Qt::black);
    for (int degree = 0; degree < 360; degree += 90) {
        const QString text = QString::number(degree);
        QRectF box({}, painter.fontMetrics().size(0, text));
        const double clearance = 3 + (degree % 180 == 0 ? box.width() : box.height()) / 2;
        box.moveCenter(Polar(degree, std::max(1.1 * radius, radius + clearance)));
        painter.drawText(box, Qt::AlignCenter | Qt::TextDontClip, text);
    }
}

void DrawRings(QPainter& painter, double radius)
{
    const auto ring = [&](int decibels, const QPen& pen) {
        painter.setPen(pen);
        painter.drawEllipse(QPointF(), RingRadius(radius, decibels), RingRadius(radius, decibels));
    };
    ring(0, QPen(Qt::black, 2));
    ring(-3, QColor(Qt::red));
    ring(-6, QColor(Grey));
    for (const int decibels : {-10, -20, -30})
        ring(decibels, QColor(Qt::black));
    for (const int decibels : {-3, -10, -20})
        painter.drawText(QPointF(2, -RingRadius(radius, decibels) - 4), QString::number(decibels));
}

void DrawLobes(QPainter& painter, double radius, const TAntenna& antenna, PatternView view)
{
    QPolygonF outline;
    for (int degree = 0; degree < 360; ++degree) {
        const float value = view == PatternView::Vertical
                                ? antenna.VerticalValue(degree)
                                : antenna.PatternValue(degree, view == PatternView::MastArray);
        // A file may hold anything; ten radii are well outside the picture.
        outline << Polar(degree, radius * (value > 0 ? std::min(value, 10.0F) : 0));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(PatternColour));
    painter.drawPolygon(outline);
    painter.setBrush(Qt::NoBrush);
}

} // namespace

void DrawPattern(QPainter& painter, QSize size, const TAntenna* antenna, PatternView view)
{
    painter.fillRect(QRect({}, size), Qt::white);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // On the centre of a pixel, so that the axes are sharp.
    painter.translate(QRect({}, size).center() + QPointF(0.5, 0.5));

    const double radius = std::trunc(0.4 * size.height());
    if (antenna)
        DrawLobes(painter, radius, *antenna, view);
    DrawSpokes(painter, radius);
    DrawRings(painter, radius);
    painter.restore();
}

} // namespace kv
