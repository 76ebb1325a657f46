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

constexpr int PassesBeforeIndex = 8;

bool Exists(const fs::path& path)
{
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

struct Resolution {
    fs::path Path;
    bool Found; ///< Whether the disk holds the path.
};

/// Sorted, so that of two names that differ only in case the same one is always found.
std::set<std::string> NamesIn(const fs::path& folder)
{
    std::set<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error); !error && entry != end(entry); entry.increment(error))
        names.insert(entry->path().filename().native());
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

/// The name as it is spelt in the folder, and whether the folder holds it: each spelling in the exact case, then each
/// without regard to case. When the folder holds none, the likeliest spelling, under which a new file is found again.
/// `asGiven` says whether the name as given has still to be looked for; with Spelling::AsOnDisk, the name's bytes are
/// its only spelling.
Resolution SpellingIn(const fs::path& folder, const fs::path& name, FolderNames& folders, bool asGiven,
                      Spelling spelling)
{
    if (asGiven && Exists(folder / name))
        return {name, true};
    const std::vector<std::string> spellings =
        spelling == Spelling::AnyReading ? Spellings(name.native()) : std::vector{name.native()};
    for (const std::string& other : spellings) {
        if (other != name.native() && Exists(folder / other))
            return {other, true};
    }
    for (const std::string& other : spellings) {
        if (std::optional<fs::path> entry = folders.FindNoCase(folder, other))
            return {*entry, true};
    }
    return {spellings.front(), false};
}

Resolution Resolve(const fs::path& path, FolderNames& folders, Spelling spelling = Spelling::AnyReading);

/// Many files of a batch lie in one folder, which is then looked for once.
Resolution ResolveFolder(const fs::path& folder, FolderNames& folders)
{
    if (const fs::path* found = folders.FoundFolder(folder))
        return {*found, true};
    Resolution resolution = Resolve(folder, folders);
    if (resolution.Found)
        folders.FolderFound(folder, resolution.Path);
    return resolution;
}

Resolution Resolve(const fs::path& path, FolderNames& folders, Spelling spelling)
{
    // The folders on the way to a path that exists exist as well, so the search goes back only to the last that does.
    const bool exists = Exists(path);
    if (exists || !path.has_relative_path())
        return {path, exists};
    const Resolution folder = ResolveFolder(path.parent_path(), folders);
    // In a folder spelt as given, the name as given is the path that was just found missing.
    const Resolution name =
        SpellingIn(folder.Path, path.filename(), folders, folder.Path != path.parent_path(), spelling);
    return {folder.Path / name.Path, folder.Found && name.Found};
}

/// The folder that holds a file, as FolderNames files it.
std::string FolderKey(const fs::path& folder)
{
    return folder.empty() ? std::string(".") : folder.native();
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

void FolderNames::Listing::Add(const std::string& name)
{
    Names.insert(name);
    if (ByKey)
        (*ByKey)[NoCaseKey(name)].insert(name);
}

void FolderNames::Listing::Remove(const std::string& name)
{
    Names.erase(name);
    if (!ByKey)
        return;
    const auto sameKey = ByKey->find(NoCaseKey(name));
    if (sameKey != ByKey->end())
        sameKey->second.erase(name);
}

const std::unordered_map<std::string, std::set<std::string>>& FolderNames::Listing::NamesByKey()
{
    if (!ByKey) {
        ByKey.emplace();
        for (const std::string& name : Names)
            (*ByKey)[NoCaseKey(name)].insert(name);
    }
    return *ByKey;
}

FolderNames::Listing& FolderNames::Of(const fs::path& folder)
{
    const auto [listing, added] = listings_.try_emplace(FolderKey(folder));
    if (added)
        listing->second.Names = NamesIn(FolderKey(folder));
    return listing->second;
}

FolderNames::Listing* FolderNames::Listed(const fs::path& folder)
{
    const auto listing = listings_.find(FolderKey(folder));
    return listing == listings_.end() ? nullptr : &listing->second;
}

std::optional<fs::path> FolderNames::FindNoCase(const fs::path& folder, std::string_view name)
{
    Listing& listing = Of(folder);
    // Indexing the names of a large folder costs some forty passes over them: a few look-ups, as when one station is
    // removed, are cheaper without. Both find the first of the names in sorted order.
    if (!listing.ByKey && ++listing.Passes <= PassesBeforeIndex) {
        const auto found =
            std::ranges::find_if(listing.Names, [&](const std::string& entry) { return EqualsNoCase(entry, name); });
        return found == listing.Names.end() ? std::nullopt : std::optional<fs::path>(*found);
    }
    const auto& byKey = listing.NamesByKey();
    const auto sameKey = byKey.find(NoCaseKey(name));
    if (sameKey == byKey.end())
        return std::nullopt;
    for (const std::string& entry : sameKey->second) {
        if (EqualsNoCase(entry, name))
            return entry;
    }
    return std::nullopt;
}

std::vector<fs::path> FolderNames::StartingWith(const fs::path& folder, std::string_view prefix)
{
    const Listing& listing = Of(folder);
    std::vector<fs::path> entries;
    for (auto name = listing.Names.lower_bound(std::string(prefix));
         name != listing.Names.end() && name->starts_with(prefix); ++name)
        entries.emplace_back(*name);
    return entries;
}

const fs::path* FolderNames::FoundFolder(const fs::path& folder) const
{
    const auto found = foundFolders_.find(folder.native());
    return found == foundFolders_.end() ? nullptr : &found->second;
}

void FolderNames::FolderFound(const fs::path& folder, const fs::path& spelling)
{
    foundFolders_.insert_or_assign(folder.native(), spelling);
}

void FolderNames::Created(const fs::path& file)
{
    if (Listing* listing = Listed(file.parent_path()))
        listing->Add(file.filename().native());
}

void FolderNames::Deleted(const fs::path& file)
{
    if (Listing* listing = Listed(file.parent_path()))
        listing->Remove(file.filename().native());
}

fs::path ResolvePath(const fs::path& path, FolderNames& folders, Spelling spelling)
{
    return Resolve(path, folders, spelling).Path;
}

std::optional<fs::path> FindPath(const fs::path& path, FolderNames& folders, Spelling spelling)
{
    Resolution resolution = Resolve(path, folders, spelling);
    return resolution.Found ? std::optional(std::move(resolution.Path)) : std::nullopt;
}

fs::path ResolvePath(const fs::path& path)
{
    FolderNames folders;
    return ResolvePath(path, folders);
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
    for (const std::string& name : NamesIn(FolderKey(resolved))) {
        std::error_code error;
        if (EndsWithNoCase(name, extension) && fs::is_regular_file(resolved / name, error))
            files.push_back(resolved / name);
    }
    return files;
}

} // namespace kv
