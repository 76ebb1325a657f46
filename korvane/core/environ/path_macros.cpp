#include "korvane/core/environ/environment.h"
#include "platform/error.h"
#include "platform/text.h"

#include <optional>

namespace kv {
namespace {

constexpr std::size_t NotFound = std::string_view::npos;
constexpr std::string_view InstallMacro = "$(KORVANE)";
constexpr std::string_view MapsMacro = "$(MAPS)";
constexpr std::string_view DollarMacro = "$($)";

std::string MacroValue(const Environment& env, std::string_view name)
{
    name = name.substr(0, name.find('%'));
    if (name == "KORVANE")
        return env.InstallDir.string();
    if (name == "MAPS")
        return env.MapDir.string();
    return name == "$" ? "$" : "";
}

/// Whether `path`, which begins with `folder` in some case of letters, leads into a namesake of that folder. The host
/// lets "maps" stand beside "Maps".
bool LeadsToNamesake(std::string_view path, const std::string& folder)
{
    const std::string_view spelt = path.substr(0, path.find('/', folder.size()));
    const fs::path respelt = folder + std::string(spelt.substr(folder.size()));
    std::error_code error;
    return !path.starts_with(folder) && fs::exists(spelt, error) && !fs::equivalent(spelt, ResolvePath(respelt), error);
}

std::optional<std::string> ReplaceFolder(std::string_view path, const std::string& folder, std::string_view macro)
{
    const std::size_t start = FindNoCase(path, folder);
    if (folder.empty() || start == NotFound || LeadsToNamesake(path.substr(start), folder))
        return std::nullopt;
    return EscapeDollarSigns(path.substr(0, start)) + std::string(macro) +
           EscapeDollarSigns(path.substr(start + folder.size()));
}

} // namespace

std::string ExpandPathMacros(const Environment& env, std::string_view text)
{
    std::string expanded;
    for (std::size_t dollar = text.find('$'); dollar != NotFound; dollar = text.find('$')) {
        const std::size_t nameStart = dollar + 2;
        const std::size_t nameEnd = text.find(')', nameStart);
        if (nameEnd == NotFound || nameEnd == nameStart)
            throw Error("Brak nazwy zmiennej w szablonie");
        expanded += text.substr(0, dollar);
        expanded += MacroValue(env, text.substr(nameStart, nameEnd - nameStart));
        text.remove_prefix(nameEnd + 1);
    }
    expanded += text;
    return expanded;
}

fs::path ExpandPath(const Environment& env, std::string_view text)
{
    return PathFromText(ExpandPathMacros(env, text));
}

fs::path ExpandFilePath(const Environment& env, std::string_view fileText)
{
    return ExpandPath(env, HostPathText(fileText));
}

std::string CollapseFilePath(const Environment& env, const fs::path& path)
{
    return FilePathText(CollapsePathMacros(env, path.native()));
}

std::string CollapsePathMacros(const Environment& env, std::string_view path)
{
    if (std::optional<std::string> collapsed = ReplaceFolder(path, env.MapDir.string(), MapsMacro))
        return std::move(*collapsed);
    return ReplaceFolder(path, env.InstallDir.string(), InstallMacro).value_or(EscapeDollarSigns(path));
}

std::string EscapeDollarSigns(std::string_view path)
{
    std::string escaped;
    for (; !path.empty(); path.remove_prefix(1)) {
        if (path.front() == '$' && !path.starts_with(InstallMacro) && !path.starts_with(MapsMacro))
            escaped += DollarMacro;
        else
            escaped += path.front();
    }
    return escaped;
}

} // namespace kv
