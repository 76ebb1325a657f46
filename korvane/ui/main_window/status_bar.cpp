#include "korvane/ui/main_window/status_bar.h"

#include "widgets/components.h"
#include "widgets/handlers.h"
#include "widgets/qt_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>

namespace kv {

MainStatusBar::MainStatusBar(QMenu* receiverPopup, QWidget* parent)
    : QStatusBar(parent), position_(AddPanel("sbPosition", "(180W00'00\", 90N00'00\", 8848.0)")),
      distance_(AddPanel("sbDistance", "1000.0 km")), azimuth_(AddPanel("sbAzimuth", "360.0°")),
      receiverPanel_(Make<QWidget>("sbReceiver")), receiverName_(MakePlainLabel("sbReceiverName"))
{
    setObjectName("sbMain");

    auto* icon = new QLabel;
    icon->setPixmap(LoadIcon("receiver").pixmap(QSize(16, 16), devicePixelRatio()));
    receiverName_->setMinimumWidth(fontMetrics().averageCharWidth() * 20);
    auto* row = new QHBoxLayout(receiverPanel_);
    row->setContentsMargins(4, 0, 4, 0);
    row->addWidget(icon);
    row->addWidget(receiverName_);
    addWidget(receiverPanel_);

    receiverPanel_->setContextMenuPolicy(Qt::CustomContextMenu);
    Connect(receiverPanel_, &QWidget::customContextMenuRequested, this,
            [this, receiverPopup](QPoint at) { receiverPopup->popup(receiverPanel_->mapToGlobal(at)); });
}

QLabel* MainStatusBar::AddPanel(const char* name, const QString& widestText)
{
    QLabel* label = MakePlainLabel(name);
    label->setIndent(4);
    label->setMinimumWidth(fontMetrics().horizontalAdvance(widestText) + 16);
    addWidget(label);
    return label;
}

void MainStatusBar::ShowPosition(const QString& text)
{
    position_->setText(text);
}

void MainStatusBar::ShowProfileLine(const QString& distance, const QString& azimuth)
{
    distance_->setText(distance);
    azimuth_->setText(azimuth);
}

void MainStatusBar::ShowReceiver(const Workspace& work)
{
    const TReceiver* receiver = work.CurrentReceiver();
    receiverName_->setText(receiver ? ToQString(receiver->Name) : QString());
    receiverPanel_->setVisible(work.ActiveProject != nullptr);
}

} // namespace kv
