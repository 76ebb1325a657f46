#pragma once

#include <QDialog>

class QLineEdit;

namespace kv {

/// Works out the effective radiated power while the user types.
class TERPCalculator : public QDialog {
public:
    explicit TERPCalculator(QWidget* parent);

    void Preset(double powerW, double gainDbd, double lossDb);

private:
    void edPowerChange();

    QLineEdit* edPower;
    QLineEdit* edGain;
    QLineEdit* edLoss;
    QLineEdit* edErp;
};

} // namespace kv
