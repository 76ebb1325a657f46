#include "widgets/geo_mask.h"

#include <QLineEdit>

namespace kv {

void ShowGeoText(QLineEdit* edit, const QString& text)
{
    QString mask;
    for (const QChar character : text)
        mask += character.isDigit() ? QString("0") : QString('\\') + character;
    edit->setInputMask(mask + ";_");
    edit->setText(text);
    edit->setCursorPosition(0);
}

QString GeoTextOf(const QLineEdit* edit)
{
    return edit->displayText().replace('_', '0');
}

} // namespace kv
