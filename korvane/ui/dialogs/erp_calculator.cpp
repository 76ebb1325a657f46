#include "korvane/ui/dialogs/erp_calculator.h"

#include "platform/number_text.h"
#include "widgets/components.h"
#include "widgets/handlers.h"
#include "widgets/key_filters.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace kv {
namespace {

double ValueOf(const QLineEdit* edit)
{
    return TypedDouble(edit->text());
}

void SetValue(QLineEdit* edit, double value)
{
    edit->setText(QString::fromStdString(Format("%.1f", value)));
}

} // namespace

TERPCalculator::TERPCalculator(QWidget* parent)
    : QDialog(parent), edPower(Make<QLineEdit>("edPower")), edGain(Make<QLineEdit>("edGain")),
      edLoss(Make<QLineEdit>("edLoss")), edErp(MakeOutputEdit("edErp"))
{
    setObjectName("ERPCalculator");
    setWindowTitle("ERP Calculator");
    setWindowIcon(LoadIcon("station"));

    auto* form = new QFormLayout(this);
    form->setSizeConstraint(QLayout::SetFixedSize);
    form->addRow("&Power [W]", edPower);
    form->addRow("&Antenna gain [dBd]", edGain);
    form->addRow("&Losses [dB]", edLoss);
    form->addRow("ERP [dBW]", edErp);
    form->addRow(ButtonRow({MakeCancelButton(this, "btnClose", "Close")}));

    for (QLineEdit* edit : {edPower, edGain, edLoss}) {
        InstallKeyFilter(edit, FloatKeys(false));
        Connect(edit, &QLineEdit::textChanged, this, &TERPCalculator::edPowerChange);
    }
}

void TERPCalculator::Preset(double powerW, double gainDbd, double lossDb)
{
    SetValue(edPower, powerW);
    SetValue(edGain, gainDbd);
    SetValue(edLoss, lossDb);
}

void TERPCalculator::edPowerChange()
{
    if (edPower->text().isEmpty() || edGain->text().isEmpty() || edLoss->text().isEmpty())
        edErp->clear();
    else if (ValueOf(edPower) > 0)
        SetValue(edErp, 10 * std::log10(ValueOf(edPower)) + ValueOf(edGain) - ValueOf(edLoss));
}

} // namespace kv
