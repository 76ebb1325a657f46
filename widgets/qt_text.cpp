#include "widgets/qt_text.h"

#include "platform/code_page.h"
#include "platform/error.h"

#include <QFile>

namespace kv {

QString ToQString(std::string_view text)
{
    return QString::fromStdString(Cp1250ToUtf8(text));
}

std::string FromQString(const QString& text)
{
    std::optional<std::string> converted = Utf8ToCp1250(text.toStdString());
    if (!converted)
        throw Error("The text contains a character that cannot be stored: only Central European letters "
                    "(code page 1250) are possible");
    return std::move(*converted);
}

QString PathToQString(const fs::path& path)
{
    return QString::fromStdString(ReadablePath(path));
}

fs::path PathFromQString(const QString& text)
{
    return PathFromText(QFile::encodeName(text).toStdString());
}

QString ToCaption(std::string_view name)
{
    return ToQString(name).replace('&', "&&");
}

} // namespace kv
