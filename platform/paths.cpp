#include "platform/paths.h"

#include "platform/text.h"

#include <algorithm>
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

fs::path SpellingIn(const fs::path& folder, const fs::path& name)
{
    if (Exists(folder / name))
        return name;
    for (const fs::path& candidate : NamesIn(folder)) {
        if (EqualsNoCase(candidate.native(), name.native()))
            return candidate;
    }
    return name;
}

} // namespace

fs::path PathFromText(std::string_view text)
{
    std::string path(text);
    std::ranges::replace(path, '\\', '/');
    return path;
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
