#pragma once

#include "korvane/core/antenna/antenna.h"

#include <QWidget>

class QComboBox;
class QLineEdit;

namespace kv {

/// The fields for an antenna's descriptive data.
class AntennaDataPanel : public QWidget {
public:
    AntennaDataPanel();

    void Show(const AntennaFileHeader& header);

    /// The header with the user's edits. A field that was left alone keeps its value, also where it shows it rounded.
    /// Throws Error for a text that the header cannot hold.
    AntennaFileHeader Edited() const;

private:
    void LayOut();

    AntennaFileHeader shown_{};
    QComboBox* cbType;
    QLineEdit* edModel;
    QLineEdit* edManuf;
    QLineEdit* edFMin;
    QLineEdit* edFMax;
    QComboBox* cbPolar;
    QLineEdit* edGain;
    QLineEdit* edFB;
    QLineEdit* edThH;
    QLineEdit* edThV;
    QLineEdit* meRPSymH;
    QLineEdit* meRPSymV;
};

} // namespace kv
