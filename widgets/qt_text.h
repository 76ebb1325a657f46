#pragma once

#include "platform/paths.h"

#include <QString>

#include <string>
#include <string_view>

// The border between Korvane's texts and paths and Qt's strings.
namespace kv {

/// From code page 1250.
QString ToQString(std::string_view text);

/// To code page 1250. Throws Error when the text holds a character that the code page lacks.
std::string FromQString(const QString& text);

/// Readable also where the path comes from a file written on Windows.
QString PathToQString(const fs::path& path);

/// A typed "\" separates like "/".
fs::path PathFromQString(const QString& text);

/// A name as the caption of a menu item, in which "&" would otherwise mark the access key.
QString ToCaption(std::string_view name);

} // namespace kv
