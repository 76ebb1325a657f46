#include "korvane/ui/dialogs/progress_box.h"

#include "widgets/components.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>

#include <algorithm>

namespace kv {
namespace {

constexpr int BarWidth = 250;

void LetWindowsRepaint()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

TProgrBox::TProgrBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowDoesNotAcceptFocus),
      lInfo(MakePlainLabel("lInfo")), pbProgr(Make<QProgressBar>("pbProgr"))
{
    setObjectName("ProgrBox");
    setWindowTitle("Please wait");
    setAttribute(Qt::WA_ShowWithoutActivating);
    pbProgr->setTextVisible(false);
    pbProgr->setMinimumWidth(BarWidth);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(lInfo);
    layout->addWidget(pbProgr);
}

void TProgrBox::SetInfo(const QString& text, int steps)
{
    lInfo->setText(text);
    // Qt shows a bar without steps as a moving stripe.
    pbProgr->setMaximum(std::max(steps, 1));
    pbProgr->setValue(0);
    show();
    LetWindowsRepaint();
}

void TProgrBox::SetInfo(const QString& text)
{
    lInfo->setText(text);
}

void TProgrBox::SetProgress()
{
    pbProgr->setValue(pbProgr->value() + 1);
    LetWindowsRepaint();
}

} // namespace kv
