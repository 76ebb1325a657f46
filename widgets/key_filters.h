#pragma once

#include <QString>

#include <functional>

class QLineEdit;

// Filters for what is typed into an edit. They look at the character only, and pasted text passes them by.
namespace kv {

/// Whether the key belongs in a whole number.
bool FilterIntKey(QChar key, bool minusAllowed);

/// Whether the key belongs in a decimal number.
bool FilterFloatKey(QChar key, bool hasPoint, bool minusAllowed);

/// Decides on a printable character, given the part of the edit's text that it would not replace.
using KeyFilter = std::function<bool(QChar key, const QString& text)>;

KeyFilter IntKeys(bool minusAllowed);
KeyFilter FloatKeys(bool minusAllowed);

/// From now on the edit drops the printable characters that the filter refuses.
void InstallKeyFilter(QLineEdit* edit, KeyFilter filter);

} // namespace kv
