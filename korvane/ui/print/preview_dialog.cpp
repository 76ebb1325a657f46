#include "korvane/ui/print/preview_dialog.h"

#include "korvane/ui/print/print_page.h"
#include "widgets/components.h"
#include "widgets/handlers.h"
#include "widgets/paint_box.h"

#include <QGridLayout>
#include <QPushButton>
#include <QToolButton>

namespace kv {
namespace {

constexpr int PaperGap = 16;
constexpr QSize PageButtonSize(30, 30);
constexpr QSize RestoredSize(800, 600);

} // namespace

TPreviewDlg::TPreviewDlg(PrintSheet sheet, QWidget* parent)
    : QDialog(parent, Qt::Window), sheet_(std::move(sheet)),
      pbPreview_(Make<PaintBox>("pbPreview", [this](QPainter& painter, QSize room) { DrawPage(painter, room); }))
{
    setObjectName("PreviewDlg");
    setWindowTitle("Print preview");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(MakeCancelButton(this, "bClose", "Close"));
    buttons->addWidget(MakeOkButton(this, "bPrint", "Print"));
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(pbPreview_);

    MakePageButtons()->setHidden(sheet_.Settings.PageFit);
    UpdatePageButtons();
    resize(RestoredSize);
    setWindowState(Qt::WindowMaximized);
}

QWidget* TPreviewDlg::MakePageButtons()
{
    auto* panel = Make<QWidget>("pPages", pbPreview_);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(1, 1, 1, 1);
    grid->setSpacing(0);
    const auto add = [&](const char* name, Qt::ArrowType arrow, QPoint step) {
        auto* button = Make<QToolButton>(name);
        button->setArrowType(arrow);
        button->setAutoRaise(true);
        button->setFixedSize(PageButtonSize);
        grid->addWidget(button, 1 + step.y(), 1 + step.x());
        pageButtons_.push_back({button, step});
        Connect(button, &QToolButton::clicked, this, [this, step] {
            page_ += step;
            UpdatePageButtons();
            pbPreview_->update();
        });
    };
    add("sbPageUp", Qt::UpArrow, {0, -1});
    add("sbPageLeft", Qt::LeftArrow, {-1, 0});
    add("sbPageRight", Qt::RightArrow, {1, 0});
    add("sbPageDown", Qt::DownArrow, {0, 1});
    panel->setAutoFillBackground(true);
    panel->setGeometry({QPoint(PaperGap, PaperGap), panel->sizeHint()});
    return panel;
}

void TPreviewDlg::UpdatePageButtons()
{
    for (const auto& [button, step] : pageButtons_)
        button->setEnabled(QRect({0, 0}, sheet_.Pages).contains(page_ + step));
}

void TPreviewDlg::DrawPage(QPainter& painter, QSize room) const
{
    painter.fillRect(QRect({0, 0}, room), palette().dark());
    const QSize paper(sheet_.Params.PhysWidth, sheet_.Params.PhysHeight);
    const QSize shown = paper.scaled(room - QSize(2 * PaperGap, 2 * PaperGap), Qt::KeepAspectRatio);
    if (shown.isEmpty())
        return;
    painter.translate(QPoint(room.width() - shown.width(), room.height() - shown.height()) / 2);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawRect(QRect({-1, -1}, shown + QSize(1, 1)));
    const double zoom = static_cast<double>(shown.height()) / paper.height();
    painter.scale(zoom, zoom);
    PrintPage(painter, sheet_, page_);
}

} // namespace kv
