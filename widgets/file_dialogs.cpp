#include "widgets/file_dialogs.h"

#include "widgets/qt_text.h"

#include <QFileDialog>

namespace kv {
namespace {

/// Qt wants each filter as "Caption (pattern)".
QStringList NameFilters(const QString& filter)
{
    const QStringList pieces = filter.split('|');
    QStringList filters;
    for (int i = 0; i + 1 < pieces.size(); i += 2) {
        const QString pattern = '(' + pieces[i + 1] + ')';
        filters << (pieces[i].endsWith(pattern) ? pieces[i] : pieces[i] + ' ' + pattern);
    }
    return filters;
}

/// The extension of a filter with a single one, else nothing.
QString ExtensionOf(const QString& nameFilter)
{
    const qsizetype start = nameFilter.lastIndexOf("(*.");
    return start < 0 ? QString() : nameFilter.mid(start + 3).chopped(1);
}

std::optional<fs::path> Ask(QWidget* parent, const FileQuestion& question, QFileDialog::AcceptMode mode,
                            QFileDialog::Options options = {})
{
    QFileDialog dialog(parent, question.Title, PathToQString(ResolvePath(question.Folder)));
    dialog.setObjectName(question.Name);
    dialog.setOptions(options);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilters(NameFilters(question.Filter));
    dialog.setDefaultSuffix(question.DefaultExt);
    if (!question.FileName.empty())
        dialog.selectFile(PathToQString(question.FileName));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& filter) { dialog.setDefaultSuffix(ExtensionOf(filter)); });

    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return PathFromQString(dialog.selectedFiles().constFirst());
}

} // namespace

std::optional<fs::path> AskOpenFile(QWidget* parent, const FileQuestion& question)
{
    return Ask(parent, question, QFileDialog::AcceptOpen);
}

std::optional<fs::path> AskSaveFile(QWidget* parent, const FileQuestion& question)
{
    return Ask(parent, question, QFileDialog::AcceptSave);
}

std::optional<fs::path> AskAppendFile(QWidget* parent, const FileQuestion& question)
{
    return Ask(parent, question, QFileDialog::AcceptSave, QFileDialog::DontConfirmOverwrite);
}

} // namespace kv
