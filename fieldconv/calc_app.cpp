#include "fieldconv/calc_app.h"

#include "fieldconv/calculus.h"
#include "platform/number_text.h"
#include "widgets/components.h"
#include "widgets/handlers.h"

#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

namespace kv {
namespace {

constexpr int AboutIconSize = 48;

double StartFrequencyMhz(const QStringList& arguments)
{
    const QString option = "-f";
    double frequencyMhz = 0;
    for (const QString& argument : arguments) {
        if (argument.contains(option))
            frequencyMhz = LeadingDouble(argument.mid(option.size()).toStdString());
    }
    return frequencyMhz;
}

} // namespace

TCalcApp::TCalcApp(const QStringList& arguments)
{
    InitMainWindow(StartFrequencyMhz(arguments));
}

void TCalcApp::InitMainWindow(double startFrequencyMhz)
{
    setWindowTitle(ConverterTitle);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setCentralWidget(new TCalculus(startFrequencyMhz, this));
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    QAction* about = MakeAction(this, {.Name = "About", .Caption = "&About"});
    Connect(about, &QAction::triggered, this, &TCalcApp::CmAbout);
    menuBar()->addAction(about);
}

void TCalcApp::CmAbout()
{
    QDialog dialog(this);
    dialog.setWindowTitle("About");

    auto* icon = new QLabel;
    icon->setPixmap(LoadIcon(ConverterIcon).pixmap(AboutIconSize));
    QLabel* title = MakePlainLabel("Title", ConverterTitle);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);

    auto* grid = new QGridLayout(&dialog);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setHorizontalSpacing(fontMetrics().height());
    grid->addWidget(icon, 0, 0, 2, 1);
    grid->addWidget(title, 0, 1);
    grid->addWidget(new QLabel("Levels at a half-wave dipole on 50 ohms.\nWritten by the developers of Korvane."), 1,
                    1);
    grid->addWidget(MakeOkButton(&dialog, "OkButton"), 2, 1, Qt::AlignRight);
    dialog.exec();
}

} // namespace kv
