#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

namespace kv {

/// How a value is entered.
enum class EditStyle {
    Text,
    UnsignedDecimal,
    SignedDecimal,
    UnsignedInteger,
    PickList,
    Position, ///< A latitude or longitude, of which only the digits can be changed.
    Colour,   ///< "#" and six hexadecimal digits, with an ellipsis button.
    File,     ///< A text with an ellipsis button.
};

/// What the property editor shows in one row.
struct PropertyRow {
    QString Key;
    QString Value;
    EditStyle Style = EditStyle::Text;
    QStringList Choices; ///< Of a pick list.
    QColor Swatch;       ///< Of a colour.
};

} // namespace kv
