#include "korvane/ui/antenna/antenna_data_panel.h"

#include "korvane/core/common/list_text.h"
#include "korvane/core/common/texts.h"
#include "platform/binary.h"
#include "platform/error.h"
#include "platform/number_text.h"
#include "widgets/components.h"
#include "widgets/key_filters.h"
#include "widgets/qt_text.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace kv {
namespace {

constexpr int NameLength = sizeof AntennaFileHeader::Model - 1;

QLineEdit* MakeNameEdit(const char* name)
{
    auto* edit = Make<QLineEdit>(name);
    edit->setMaxLength(NameLength);
    return edit;
}

QLineEdit* MakeNumberEdit(const char* name, KeyFilter filter)
{
    auto* edit = Make<QLineEdit>(name);
    edit->setMaxLength(12);
    InstallKeyFilter(edit, std::move(filter));
    return edit;
}

QLineEdit* MakeSymbolEdit(const char* name)
{
    auto* edit = Make<QLineEdit>(name);
    edit->setInputMask(">999AA99");
    edit->setText("000ND00");
    return edit;
}

void Take(const QLineEdit* edit, std::span<char> field)
{
    if (edit->isModified())
        SetFieldText(field, FromQString(edit->text()));
}

void Take(const QLineEdit* edit, float& field)
{
    if (!edit->isModified())
        return;
    field = static_cast<float>(TypedDouble(edit->text()));
    if (!std::isfinite(field))
        throw Error("'" + edit->text().toStdString() + "' is not a valid number");
}

void Take(const QLineEdit* edit, std::int32_t& field)
{
    const std::optional<int> value = ParseInt(edit->text().toStdString());
    if (!value)
        throw Error("'" + edit->text().toStdString() + "' is not a valid integer value");
    field = *value;
}

} // namespace

AntennaDataPanel::AntennaDataPanel()
    : cbType(Make<QComboBox>("cbType")), edModel(MakeNameEdit("edModel")), edManuf(MakeNameEdit("edManuf")),
      edFMin(MakeNumberEdit("edFMin", FloatKeys(false))), edFMax(MakeNumberEdit("edFMax", FloatKeys(false))),
      cbPolar(Make<QComboBox>("cbPolar")), edGain(MakeNumberEdit("edGain", FloatKeys(false))),
      edFB(MakeNumberEdit("edFB", FloatKeys(false))), edThH(MakeNumberEdit("edThH", IntKeys(false))),
      edThV(MakeNumberEdit("edThV", IntKeys(false))), meRPSymH(MakeSymbolEdit("meRPSymH")),
      meRPSymV(MakeSymbolEdit("meRPSymV"))
{
    setObjectName("pData");
    cbType->setEditable(true);
    cbType->lineEdit()->setMaxLength(NameLength);
    cbType->addItems({"Dipole+mast", "Log-periodic", "Omnidirectional", "Panel", "Parabolic", "Yagi"});
    cbPolar->addItems({"Vertical", "Horizontal", "Circular Left", "Circular Right", ""});
    LayOut();

    // The panel is disabled until editing is allowed, and is there to be read all the same.
    QPalette legible = palette();
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        legible.setColor(QPalette::Disabled, role, legible.color(QPalette::Active, role));
    setPalette(legible);
}

void AntennaDataPanel::LayOut()
{
    auto* grid = new QGridLayout(this);
    const auto place = [grid](int row, int column, const QString& caption, std::initializer_list<QWidget*> fields) {
        QLabel* label = MakeLabel(caption, *fields.begin());
        label->setIndent(column == 0 ? 0 : 12);
        grid->addWidget(label, row, 2 * column);
        auto* box = new QHBoxLayout;
        for (QWidget* field : fields)
            box->addWidget(field);
        grid->addLayout(box, row, 2 * column + 1);
        grid->setColumnStretch(2 * column + 1, std::array{9, 5, 3}.at(column));
    };
    place(0, 0, "Type", {cbType});
    place(1, 0, "Model", {edModel});
    place(2, 0, "Manufacturer", {edManuf});
    place(0, 1, "Frequancy range", {edFMin, new QLabel("-"), edFMax});
    place(1, 1, "Polarisation", {cbPolar});
    place(2, 1, "Gain", {edGain, new QLabel("dBi")});
    place(3, 1, "F/B ratio", {edFB});
    place(0, 2, "H. beamwidth", {edThH});
    place(1, 2, "V. beamwidth", {edThV});
    place(2, 2, "R.p. symbol (H)", {meRPSymH});
    place(3, 2, "R.p. symbol (V)", {meRPSymV});
}

void AntennaDataPanel::Show(const AntennaFileHeader& header)
{
    shown_ = header;
    cbType->setEditText(ToQString(FieldText(header.Type)));
    edModel->setText(ToQString(FieldText(header.Model)));
    edManuf->setText(ToQString(FieldText(header.Manufacturer)));
    edModel->setCursorPosition(0);
    edManuf->setCursorPosition(0);
    edFMin->setText(ToQString(FormatPicture("0", header.FreqMin)));
    edFMax->setText(ToQString(FormatPicture("0", header.FreqMax)));
    cbPolar->setCurrentIndex(header.Polarisation);
    edGain->setText(ToQString(FormatFloatText("%.1f", header.Gain)));
    edFB->setText(ToQString(FormatFloatText("%.1f", header.FrontToBack)));
    edThH->setText(QString::number(header.BeamwidthH));
    edThV->setText(QString::number(header.BeamwidthV));
    meRPSymH->setText(ToQString(FieldText(header.SymbolH)));
    meRPSymV->setText(ToQString(FieldText(header.SymbolV)));
}

AntennaFileHeader AntennaDataPanel::Edited() const
{
    AntennaFileHeader header = shown_;
    SetFieldText(header.Type, FromQString(cbType->currentText()));
    Take(edModel, header.Model);
    Take(edManuf, header.Manufacturer);
    Take(meRPSymH, header.SymbolH);
    Take(meRPSymV, header.SymbolV);
    Take(edFMin, header.FreqMin);
    Take(edFMax, header.FreqMax);
    header.Polarisation = cbPolar->currentIndex();
    Take(edGain, header.Gain);
    Take(edFB, header.FrontToBack);
    Take(edThH, header.BeamwidthH);
    Take(edThV, header.BeamwidthV);
    return header;
}

} // namespace kv
