#pragma once

#include "platform/paths.h"

#include <QString>

#include <optional>

class QWidget;

namespace kv {

struct FileQuestion {
    const char* Name; ///< The dialog's objectName.
    QString Title;
    QString Filter;     ///< Captions and patterns in turn: "Map files|*.map|All files|*". Patterns ignore case.
    QString DefaultExt; ///< For a name typed without one: "map".
    fs::path Folder;
    fs::path FileName; ///< Proposed.
};

/// A file that exists; nothing when the user cancels.
std::optional<fs::path> AskOpenFile(QWidget* parent, const FileQuestion& question);

/// A file to write. The user has agreed to replacing one that exists.
std::optional<fs::path> AskSaveFile(QWidget* parent, const FileQuestion& question);

/// A file to add to. Nothing is asked about one that exists.
std::optional<fs::path> AskAppendFile(QWidget* parent, const FileQuestion& question);

} // namespace kv
