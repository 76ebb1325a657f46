#include "calculator/progress_window.h"

#include "widgets/components.h"
#include "widgets/message_boxes.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace kv {
namespace {

constexpr const char* Caption = "Propagation Analysis";

/// A radial takes a fraction of a millisecond; serving the window after each would cost more than the radial.
constexpr int PollIntervalMs = 30;

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), std::ssize(text));
}

} // namespace

ProgressWindow::ProgressWindow()
    : QDialog(nullptr, Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      status_(MakePlainLabel("Status")), percentage_(MakePlainLabel("Percentage", "100%")),
      bar_(Make<QProgressBar>("Bar"))
{
    setWindowTitle(Caption);
    bar_->setTextVisible(false);
    bar_->setMinimumWidth(fontMetrics().averageCharWidth() * 42);
    // The bar decides the width, and a long station name is cut rather than widening the window.
    status_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setSpacing(12);
    layout->addWidget(status_);
    layout->addWidget(percentage_, 0, Qt::AlignHCenter);
    layout->addWidget(bar_);
    layout->addWidget(MakeCancelButton(this, "Cancel"), 0, Qt::AlignHCenter);
    sincePoll_.start();
}

void ProgressWindow::SetStatusText(std::string_view text)
{
    show();
    status_->setText(status_->fontMetrics().elidedText(FromUtf8(text), Qt::ElideRight, status_->width()));
    QApplication::processEvents();
}

void ProgressWindow::SetProgressPercent(int percent)
{
    percent_ = percent;
}

bool ProgressWindow::CheckCancel()
{
    // A stop confirmed in this poll lets the current radial count, and ends the run at the next one.
    const bool stop = stopConfirmed_;
    if (sincePoll_.hasExpired(PollIntervalMs)) {
        percentage_->setText(QString("%1 %").arg(percent_));
        bar_->setValue(percent_);
        QApplication::processEvents();
        sincePoll_.restart();
    }
    // Asked here rather than in the click's handler, so that the sweep waits for the answer within one poll.
    if (std::exchange(askToStop_, false))
        stopConfirmed_ = stopConfirmed_ || Confirm(this, "Do you wish to stop?");
    return stop;
}

void ProgressWindow::ShowErrorBox(std::string_view text)
{
    ShowError(isVisible() ? this : nullptr, FromUtf8(text), Caption);
}

void ProgressWindow::DoneBeep()
{
    QApplication::beep();
}

void ProgressWindow::reject()
{
    askToStop_ = true;
}

} // namespace kv
