#include "fieldconv/calculus.h"

#include "platform/number_text.h"
#include "widgets/components.h"
#include "widgets/handlers.h"
#include "widgets/key_filters.h"
#include "widgets/qt_text.h"

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <cmath>

namespace kv {
namespace {

constexpr double MinFrequencyMhz = 100;
constexpr double MaxFrequencyMhz = 1000;
constexpr const char* FrequencyMessage = "Frequency must be in the range <100, 1000> MHz";

/// A text that does not begin like a number reads as 0, with a beep.
double ReadValue(const QLineEdit& edit)
{
    if (edit.text().toStdString().find_first_of("-0123456789") == 0)
        return TypedDouble(edit.text());
    QApplication::beep();
    return 0;
}

} // namespace

TCalculus::TCalculus(double startFrequencyMhz, QWidget* parent)
    : QDialog(parent), frequency_(Make<QLineEdit>("Frequency")), fieldUvm_(Make<QLineEdit>("FieldUvm")),
      fieldDbuVm_(Make<QLineEdit>("FieldDbuVm")), powerDbm_(Make<QLineEdit>("PowerDbm")),
      voltageUv_(Make<QLineEdit>("VoltageUv")), voltageDbuV_(Make<QLineEdit>("VoltageDbuV")),
      message_(Make<QLineEdit>("Message"))
{
    setObjectName("Calc");
    setWindowFlags(Qt::Widget);
    SetupWindow();
    if (startFrequencyMhz != 0)
        frequency_->setText(ToQString(Format("%.1f", startFrequencyMhz)));
    frequency_->setFocus();
}

void TCalculus::SetupWindow()
{
    fieldUvm_->setReadOnly(true);
    QPalette outputOnly = fieldUvm_->palette();
    outputOnly.setBrush(QPalette::Base, outputOnly.window());
    fieldUvm_->setPalette(outputOnly);

    message_->setEnabled(false);
    message_->setFrame(false);
    message_->setMinimumWidth(fontMetrics().horizontalAdvance(FrequencyMessage) + 2 * fontMetrics().averageCharWidth());
    // A disabled edit would show its text in a grey that is hard to read.
    outputOnly.setBrush(QPalette::Text, outputOnly.brush(QPalette::Active, QPalette::Text));
    message_->setPalette(outputOnly);

    auto* form = new QFormLayout(this);
    form->addRow("&Frequency (MHz)", frequency_);
    form->addRow("Field strength (uV/m)", fieldUvm_);
    form->addRow("Field strength (dBuV/m)", fieldDbuVm_);
    form->addRow("Power (dBm)", powerDbm_);
    form->addRow("Voltage (uV)", voltageUv_);
    form->addRow("Voltage (dBuV)", voltageDbuV_);
    form->addRow(new QLabel("Error messages"));
    form->addRow(message_);
    form->addRow(MakeButtons());
}

QLayout* TCalculus::MakeButtons()
{
    QPushButton* calc = MakeButton("CalcButton", "Calc");
    QPushButton* exit = MakeButton("ExitButton", "E&xit");
    Connect(calc, &QPushButton::clicked, this, &TCalculus::CmCalc);
    Connect(exit, &QPushButton::clicked, this, &TCalculus::CmExit);
    calc->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(calc);
    buttons->addWidget(exit);
    return buttons;
}

void TCalculus::CmCalc()
{
    const double frequencyMhz = ReadValue(*frequency_);
    if (std::isnan(frequencyMhz) || frequencyMhz < MinFrequencyMhz || frequencyMhz > MaxFrequencyMhz) {
        QApplication::beep();
        message_->setText(FrequencyMessage);
        return;
    }

    const std::array inputs{std::pair(Quantity::FieldDbuVm, fieldDbuVm_), std::pair(Quantity::PowerDbm, powerDbm_),
                            std::pair(Quantity::VoltageUv, voltageUv_), std::pair(Quantity::VoltageDbuV, voltageDbuV_)};
    const auto* changed = std::ranges::find_if(inputs, [](const auto& input) { return input.second->isModified(); });
    if (changed == inputs.end()) {
        message_->setText("Enter new data");
        return;
    }

    const auto [given, edit] = *changed;
    const double value = ReadValue(*edit);
    if (given == Quantity::VoltageUv && !(value > 0))
        message_->setText("Voltage must be positive ");
    else
        ShowLevels(ConvertLevel(given, value, frequencyMhz));
}

void TCalculus::CmExit()
{
    window()->close();
}

void TCalculus::ShowLevels(const SignalLevels& levels)
{
    // Setting a text also marks the edit as unchanged.
    const auto write = [](QLineEdit* edit, double value) { edit->setText(ToQString(Format("%g", value))); };
    write(fieldUvm_, levels.FieldUvm);
    write(fieldDbuVm_, levels.FieldDbuVm);
    write(powerDbm_, levels.PowerDbm);
    write(voltageUv_, levels.VoltageUv);
    write(voltageDbuV_, levels.VoltageDbuV);
    message_->clear();
}

} // namespace kv
