#pragma once

#include "fieldconv/conversion.h"

#include <QDialog>

class QLineEdit;

namespace kv {

/// The converter's fields and buttons. Calc takes the field that the user has changed and fills in all the others.
class TCalculus : public QDialog {
public:
    /// A start frequency of 0 leaves its field empty.
    TCalculus(double startFrequencyMhz, QWidget* parent);

    /// Escape ends the program like the Exit button.
    void reject() override { CmExit(); }

private:
    void SetupWindow();
    QLayout* MakeButtons();
    void CmCalc();
    void CmExit();
    void ShowLevels(const SignalLevels& levels);

    QLineEdit* frequency_;
    QLineEdit* fieldUvm_;
    QLineEdit* fieldDbuVm_;
    QLineEdit* powerDbm_;
    QLineEdit* voltageUv_;
    QLineEdit* voltageDbuV_;
    QLineEdit* message_;
};

} // namespace kv
