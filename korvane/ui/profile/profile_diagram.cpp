#include "korvane/ui/profile/profile_diagram.h"

#include "platform/numeric.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kv {
namespace {

/// Turns samples and heights into pixels.
class Plot {
public:
    Plot(QSizeF size, const PathProfile& profile) : size_(size), profile_(profile) {}

    double Width() const { return size_.width(); }
    double Height() const { return size_.height(); }
    int Last() const { return profile_.SampleCount() - 1; }

    double X(int sample) const { return Width() * sample / std::max(Last(), 1); }
    double Y(double metres) const { return Y(metres, profile_.HeightAxis); }

    /// What lies far outside the picture is kept near it, where lines are cheap to draw.
    double Y(double value, const Axis& axis) const
    {
        const double part = (value - axis.Min) / (axis.Max - axis.Min);
        return Height() * (1 - (std::isnan(part) ? 0 : std::clamp(part, -50.0, 50.0)));
    }

private:
    QSizeF size_;
    const PathProfile& profile_;
};

void DrawGrid(QPainter& painter, const Plot& plot, const PathProfile& profile)
{
    const QColor grey(0x80, 0x80, 0x80);
    painter.setPen(grey);
    painter.drawRect(QRectF(0.5, 0.5, plot.Width() - 1, plot.Height() - 1));

    painter.setPen(QPen(grey, 1, Qt::DotLine));
    for (int quarter = 1; quarter < 4; ++quarter) {
        const double x = std::floor(plot.Width() * quarter / 4) + 0.5;
        painter.drawLine(QLineF(x, 0, x, plot.Height()));

        // A line of equal height follows the earth's surface.
        const float level = profile.HeightAxis.Mark(quarter);
        QPolygonF line;
        for (int i = 0; i < plot.Last(); i += 4)
            line << QPointF(plot.X(i), plot.Y(level + profile.Bulge[i]));
        painter.drawPolyline(line << QPointF(plot.Width(), plot.Y(level)));
    }
}

void DrawTerrain(QPainter& painter, const Plot& plot, const PathProfile& profile)
{
    const auto point = [&](int i) { return QPointF(plot.X(i), plot.Y(profile.Ground.Heights[i] + profile.Bulge[i])); };
    painter.setPen(QPen(Qt::blue, 2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 1; i <= plot.Last(); ++i) {
        if (profile.HasHeight(i - 1) && profile.HasHeight(i))
            painter.drawLine(point(i - 1), point(i));
    }
}

void DrawValues(QPainter& painter, const Plot& plot, const PathProfile& profile)
{
    QPolygonF line;
    for (int i = 1; i < std::ssize(profile.Values); ++i)
        line << QPointF(plot.X(i), plot.Y(profile.Values[i], profile.ValueAxis));
    painter.setPen(QPen(Qt::red, 1));
    painter.drawPolyline(line);
}

void DrawMasts(QPainter& painter, const Plot& plot, const PathProfile& profile)
{
    const auto draw = [&](int sample, double x, float antennaHeight) {
        const float ground = profile.Ground.Heights[sample];
        if (profile.HasHeight(sample))
            painter.drawLine(QLineF(x, plot.Y(ground), x, plot.Y(ground + antennaHeight)));
    };
    painter.setPen(QPen(Qt::red, 2, Qt::SolidLine, Qt::FlatCap));
    draw(0, 2, profile.Near.AntennaHeight);
    draw(plot.Last(), plot.Width() - 2, profile.Far.AntennaHeight);
}

void DrawFresnelZone(QPainter& painter, const Plot& plot, const PathProfile& profile)
{
    const double a = profile.SampleCount() * static_cast<double>(profile.Ground.Step) / 2;
    if (a <= 0 || !profile.HasHeight(0) || !profile.HasHeight(plot.Last()))
        return;
    const double r = std::sqrt(0.5 * a * 300 / profile.FrequencyMhz);
    const double y1 = profile.Ground.Heights.front() + profile.Near.AntennaHeight;
    const double y2 = profile.Ground.Heights.back() + profile.Far.AntennaHeight;
    const double slope = std::atan2(y2 - y1, 2 * a);

    QPolygonF zone;
    for (int degree = 0; degree < 360; ++degree) {
        const double along = a * std::cos(degree * RadiansPerDegree);
        const double across = r * std::sin(degree * RadiansPerDegree);
        const double x = along * std::cos(slope) - across * std::sin(slope) + a;
        const double y = along * std::sin(slope) + across * std::cos(slope) + (y1 + y2) / 2;
        zone << QPointF(0.5 * x * plot.Width() / a, plot.Y(y));
    }

    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(QLineF(0, plot.Y(y1), plot.Width(), plot.Y(y2)));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::yellow);
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.drawPolygon(zone);
}

} // namespace

void DrawProfile(QPainter& painter, QSizeF size, const PathProfile& profile, ProfileExtras extras)
{
    painter.fillRect(QRectF({}, size), Qt::white);
    if (profile.SampleCount() == 0)
        return;

    const Plot plot(size, profile);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    DrawGrid(painter, plot, profile);
    DrawTerrain(painter, plot, profile);
    if (extras.Values)
        DrawValues(painter, plot, profile);
    DrawMasts(painter, plot, profile);
    if (extras.Fresnel)
        DrawFresnelZone(painter, plot, profile);
    painter.restore();
}

} // namespace kv
