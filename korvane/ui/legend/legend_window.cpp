#include "korvane/ui/legend/legend_window.h"

#include "korvane/core/results/display.h"
#include "korvane/ui/map_view/layer_style.h"
#include "platform/numeric.h"
#include "widgets/components.h"

#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kv {
namespace {

constexpr QRect FirstBox(8, 8, 20, 10);
constexpr int RowHeight = 16;
constexpr int LabelLeft = 32;
constexpr int LabelPoints = 7;

// The centre line of the first label.
constexpr int BesideBox = 13;
constexpr int BetweenBoxes = 22;

struct Classes {
    std::span<const RgbColour> Colours;
    std::vector<int> Labels;
    int FirstLabelY = BetweenBoxes;
};

Classes HeightClasses(const Context& context)
{
    const MapHeader& header = context.Map.LoadedMapHeader;
    Classes classes{ElevationPalette(context.Env)};
    const double step = static_cast<double>(header.hmax - header.hmin) / classes.Colours.size();
    for (std::size_t i = 0; i + 1 < classes.Colours.size(); ++i)
        classes.Labels.push_back(TruncToInt(header.hmax - i * step));
    return classes;
}

Classes ServerClasses(const Context& context)
{
    const int count = LegendOf(context.Env, context.Work).LegendClassCount;
    Classes classes{std::span(DominationPalette).first(count), {}, BesideBox};
    for (int number = 1; number <= count; ++number)
        classes.Labels.push_back(number);
    return classes;
}

Classes ClassesOf(const Context& context, TViewMode mode)
{
    const TClassLimits& limits = context.Work.ClassLimits;
    switch (mode) {
    case TViewMode::Elevation:
        return HeightClasses(context);
    case TViewMode::Field:
        return {FieldPalette, {limits.begin(), limits.end()}};
    case TViewMode::Coverage:
        return {CoveragePalette, {limits.begin(), limits.end()}};
    case TViewMode::BestServer:
        return ServerClasses(context);
    case TViewMode::None:
        break;
    }
    return {};
}

QString UnitText(const Workspace& work, TViewMode mode)
{
    switch (mode) {
    case TViewMode::Elevation:
        return "H [m]";
    case TViewMode::Field:
        return "E [dBuV/m]";
    case TViewMode::Coverage:
        return work.CurrentReceiver() && work.CurrentReceiver()->LineOfSight ? "C [%]" : "P [dBm]";
    case TViewMode::BestServer:
        return "BS";
    case TViewMode::None:
        break;
    }
    return {};
}

} // namespace

class TLegendWnd::ClassBoxes : public QWidget {
public:
    void SetClasses(Classes classes)
    {
        classes_ = std::move(classes);
        setMinimumHeight(FirstBox.top() + RowHeight * static_cast<int>(classes_.Colours.size()));
        update();
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        QRect box = FirstBox;
        for (const RgbColour colour : classes_.Colours) {
            painter.fillRect(box, Qt::black);
            painter.fillRect(box.adjusted(1, 1, -1, -1), QColor::fromRgb(colour));
            box.translate(0, RowHeight);
        }

        painter.setFont(MapFont(LabelPoints, ScreenDpi));
        QRect line(LabelLeft, classes_.FirstLabelY - RowHeight / 2, width() - LabelLeft, RowHeight);
        for (const int label : classes_.Labels) {
            painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, QString::number(label));
            line.translate(0, RowHeight);
        }
    }

private:
    Classes classes_;
};

TLegendWnd::TLegendWnd(const Context& context, QWidget* parent)
    : QWidget(parent), context_(context), lDescr_(MakePlainLabel("lDescr")), pbLegend_(Make<ClassBoxes>("pbLegend"))
{
    setObjectName("LegendWnd");
    setWindowTitle("Legend");
    lDescr_->setAlignment(Qt::AlignCenter);

    auto* scroller = new QScrollArea;
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setWidgetResizable(true);
    scroller->setWidget(pbLegend_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(lDescr_);
    layout->addWidget(scroller, 1);
}

void TLegendWnd::SetMode(TViewMode mode)
{
    lDescr_->setText(UnitText(context_.Work, mode));
    pbLegend_->SetClasses(ClassesOf(context_, mode));
}

QSize TLegendWnd::sizeHint() const
{
    return {131, 304};
}

} // namespace kv
