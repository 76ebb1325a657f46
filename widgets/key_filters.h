#pragma once

#include <QString>

#include <functional>

class QLineEdit;

// Filters for what is typed into an edit, and the reading of typed numbers. The filters look at the character only, and
// pasted text passes them by.
//
// A decimal number is typed with a point or, as in much of Europe, with a comma: one of them, once. What Korvane writes
// into its files keeps the point.
namespace kv {

/// Whether the key belongs in a whole number.
bool FilterIntKey(QChar key, bool minusAllowed);

/// Whether the key belongs in a decimal number. `hasSeparator`: the text holds a decimal point or comma already.
bool FilterFloatKey(QChar key, bool hasSeparator, bool minusAllowed);

bool HasDecimalSeparator(const QString& text);

/// The number at the start of what the user typed, a comma read as the point; 0 when there is none.
double TypedDouble(const QString& text);

/// Decides on a printable character, given the part of the edit's text that it would not replace.
using KeyFilter = std::function<bool(QChar key, const QString& text)>;

KeyFilter IntKeys(bool minusAllowed);
KeyFilter FloatKeys(bool minusAllowed);

/// From now on the edit drops the printable characters that the filter refuses.
void InstallKeyFilter(QLineEdit* edit, KeyFilter filter);

} // namespace kv
