#pragma once

#include <QString>

#include <exception>

class QWidget;

// Modal message boxes. Their texts are plain text. Without a parent they belong to the active window.
namespace kv {

void ShowError(QWidget* parent, const QString& text, const QString& caption = "Error");
void ShowWarning(QWidget* parent, const QString& text, const QString& caption);

/// What to tell the user about an exception.
QString MessageOf(const std::exception& error);

/// An error that says what failed, and below that why.
void ShowFailure(QWidget* parent, const QString& text, const std::exception& reason);

/// Asks under the caption "Confirm", with No as the default. True for Yes.
bool Confirm(QWidget* parent, const QString& question);

} // namespace kv
