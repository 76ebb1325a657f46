#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Paths are the host's bytes. Data sets come from Windows, so a path that is read may use "\" and the wrong case.
namespace kv {

namespace fs = std::filesystem;

/// A path as a file or the user gave it, with "\" read as "/".
fs::path PathFromText(std::string_view text);

/// The host's bytes of a path that one of Korvane's files holds: its likelier reading (Utf8Readings). Those files are
/// code page 1250 text, but a path that the code page cannot spell is held in the host's bytes.
std::string HostPathText(std::string_view fileText);

/// PathFromText of HostPathText.
fs::path PathFromFileText(std::string_view fileText);

/// A path as Korvane writes it into its files: in code page 1250 wherever it can be, else as the host's bytes.
std::string FilePathText(std::string_view hostPath);

/// The path as the user reads it, in UTF-8.
std::string ReadablePath(const fs::path& path);

/// The path as it is spelt on disk. A name read from a file may have been written on Windows, so each name that does
/// not exist is looked up again in its other readings (Utf8Readings) and in the code page's bytes, first in the exact
/// case and then without regard to case. A name that is not found that way takes its likeliest spelling, under which a
/// new file is found again: the bytes of "PÓŁNOC" in the code page become the UTF-8 "PÓŁNOC", not "PӣNOC". The
/// functions of files.h do this by themselves.
fs::path ResolvePath(const fs::path& path);

/// The entries of folders, each folder read once, for looking up many names in the same folders: as the calculator
/// writes its results, or a removal takes them away. It knows what a folder held when it was first read, and what its
/// holder tells it of the files that it has created or deleted since, but nothing that other programs did meanwhile.
/// So too it knows where each folder that it found was.
class FolderNames {
public:
    /// The spelling on disk of a folder found before under that path.
    const fs::path* FoundFolder(const fs::path& folder) const;
    void FolderFound(const fs::path& folder, const fs::path& spelling);

    /// Of the entries that equal `name` without regard to case, the first in sorted order, so that of two names that
    /// differ only in case the same one is always found.
    std::optional<fs::path> FindNoCase(const fs::path& folder, std::string_view name);

    /// The entries whose names begin with `prefix`, letter for letter.
    std::vector<fs::path> StartingWith(const fs::path& folder, std::string_view prefix);

    void Created(const fs::path& file);
    void Deleted(const fs::path& file);

private:
    struct Listing {
        std::set<std::string> Names;
        /// The names of each NoCaseKey, made once a few searches without regard to case have passed over Names.
        std::optional<std::unordered_map<std::string, std::set<std::string>>> ByKey;
        int Passes = 0; ///< Searches without regard to case made before ByKey.

        void Add(const std::string& name);
        void Remove(const std::string& name);
        const std::unordered_map<std::string, std::set<std::string>>& NamesByKey();
    };

    Listing& Of(const fs::path& folder);
    Listing* Listed(const fs::path& folder);

    /// By the folder's path as given.
    std::unordered_map<std::string, Listing> listings_;
    std::unordered_map<std::string, fs::path> foundFolders_;
};

/// How the name of a path is looked up when the disk does not hold it as given. Its folders are looked up in every
/// reading.
enum class Spelling {
    /// In every reading, as ResolvePath says: the name was read from a file, which may come from Windows.
    AnyReading,
    /// Only in other capitals, and a new file takes the bytes as they are given: the name is made from the name of a
    /// file as the disk spells it (x.kvp.bak from x.kvp), so that a folder does not come to hold two readings of it.
    AsOnDisk,
};

/// ResolvePath that looks names up in folders read before.
fs::path ResolvePath(const fs::path& path, FolderNames& folders, Spelling spelling = Spelling::AnyReading);

/// ResolvePath of a path that the disk holds in one of its spellings; nothing when it holds none.
std::optional<fs::path> FindPath(const fs::path& path, FolderNames& folders, Spelling spelling = Spelling::AnyReading);

/// ResolvePath for a shared library: a path ending in ".dll" names the ".so" beside it.
fs::path ResolveLibraryPath(const fs::path& path);

/// The full path of the running program.
fs::path ProgramPath();

/// The full path of the shared library or program that holds `address`.
fs::path ModulePathOf(const void* address);

/// Makes the folder the current directory of the process. False when that fails.
bool SetCurrentFolder(const fs::path& folder);

/// The files of a folder that end in `extension` (".ant", in any case), sorted by name. None if it cannot be read.
std::vector<fs::path> ListFiles(const fs::path& folder, std::string_view extension);

} // namespace kv
