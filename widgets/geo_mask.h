#pragma once

#include <QString>

class QLineEdit;

namespace kv {

/// Shows a longitude ("019E15.00") or latitude ("52N30.00") in an edit in which only its digits can be changed, so
/// that a position keeps its hemisphere.
void ShowGeoText(QLineEdit* edit, const QString& text);

/// The text of such an edit, with zeros for the digits that were left blank.
QString GeoTextOf(const QLineEdit* edit);

} // namespace kv
