#include "platform/paths.h"

#include "platform/code_page.h"
#include "platform/text.h"

#include <algorithm>
#include <optional>
#include <string>

#include <dlfcn.h>
#include <link.h>

namespace kv {
namespace {

bool Exists(const fs::path& path)
{
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

/// Sorted, so that of two names that differ only in case the same one is always found.
std::vector<fs::path> NamesIn(const fs::path& folder)
{
    std::vector<fs::path> names;
    std::error_code error;
    for (fs::directory_iterator entry(folder.empty() ? "." : folder, error); !error && entry != end(entry);
         entry.increment(error))
        names.push_back(entry->path().filename());
    std::ranges::sort(names);
    return names;
}

/// The ways in which a name may be spelt on disk, the likelier first: a name in the code page's bytes as it stands,
/// then each reading of the name (Utf8Readings), each followed by its spelling in the code page, as a disk copied from
/// Windows may hold it.
std::vector<std::string> Spellings(const std::string& name)
{
    std::vector<std::string> spellings;
    const auto add = [&spellings](std::string spelling) {
        if (std::ranges::find(spellings, spelling) == spellings.end())
            spellings.push_back(std::move(spelling));
    };
    if (!IsUtf8(name))
        add(name);
    for (std::string& reading : Utf8Readings(name)) {
        std::optional<std::string> windows = Utf8ToCp1250(reading);
        add(std::move(reading));
        if (windows)
            add(std::move(*windows));
    }
    return spellings;
}

/// The name as it is spelt in the folder: each spelling in the exact case, then each without regard to case. When the
/// folder holds none, the likeliest spelling, under which a new file is found again.
fs::path SpellingIn(const fs::path& folder, const fs::path& name)
{
    if (Exists(folder / name))
        return name;
    const std::vector<std::string> spellings = Spellings(name.native());
    for (const std::string& spelling : spellings) {
        if (spelling != name.native() && Exists(folder / spelling))
            return spelling;
    }
    const std::vector<fs::path> names = NamesIn(folder);
    for (const std::string& spelling : spellings) {
        for (const fs::path& candidate : names) {
            if (EqualsNoCase(candidate.native(), spelling))
                return candidate;
        }
    }
    return spellings.front();
}

} // namespace

fs::path PathFromText(std::string_view text)
{
    std::string path(text);
    std::ranges::replace(path, '\\', '/');
    return path;
}

std::string HostPathText(std::string_view fileText)
{
    return Utf8Readings(fileText).front();
}

fs::path PathFromFileText(std::string_view fileText)
{
    return PathFromText(HostPathText(fileText));
}

std::string FilePathText(std::string_view hostPath)
{
    return Utf8ToCp1250(hostPath).value_or(std::string(hostPath));
}

std::string ReadablePath(const fs::path& path)
{
    // A folder of the host may hold a name from Windows, so each name is read on its own.
    fs::path readable;
    for (const fs::path& name : path)
        readable /= HostPathText(name.native());
    return readable.native();
}

fs::path ResolvePath(const fs::path& path)
{
    if (Exists(path))
        return path;
    fs::path resolved;
    for (const fs::path& name : path)
        resolved /= SpellingIn(resolved, name);
    return resolved;
}

fs::path ResolveLibraryPath(const fs::path& path)
{
    if (EqualsNoCase(path.extension().native(), ".dll"))
        return ResolvePath(fs::path(path).replace_extension(".so"));
    return ResolvePath(path);
}

fs::path ProgramPath()
{
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error);
}

fs::path ModulePathOf(const void* address)
{
    Dl_info info{};
    link_map* module = nullptr;
    if (dladdr1(address, &info, reinterpret_cast<void**>(&module), RTLD_DL_LINKMAP) == 0)
        return {};
    // The loader has no name for the program itself.
    if (module->l_name[0] == '\0')
        return ProgramPath();
    std::error_code error;
    return fs::absolute(module->l_name, error);
}

bool SetCurrentFolder(const fs::path& folder)
{
    std::error_code error;
    fs::current_path(ResolvePath(folder), error);
    return !error;
}

std::vector<fs::path> ListFiles(const fs::path& folder, std::string_view extension)
{
    const fs::path resolved = ResolvePath(folder);
    std::vector<fs::path> files;
    for (const fs::path& name : NamesIn(resolved)) {
        std::error_code error;
        if (EndsWithNoCase(name.native(), extension) && fs::is_regular_file(resolved / name, error))
            files.push_back(resolved / name);
    }
    return files;
}

} // namespace kv
