#pragma once

#include "maplib/map_format.h"
#include "platform/paths.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kv::test {

/// The installation that the build has laid out. Tests only read it.
fs::path StageDir();

/// A file in the stage's Lib folder.
fs::path StagedLib(std::string_view fileName);

/// A fresh folder that is deleted with this object. Its name has a blank and non-ASCII letters, as users' folders do.
class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    const fs::path& Path() const { return path_; }
    fs::path operator/(const fs::path& name) const { return path_ / name; }

    /// Writes a file, and the folders that lead to it, and returns its path.
    fs::path Write(const fs::path& name, std::string_view content) const;

private:
    fs::path path_;
};

/// A UTF-8 text of the Basic Multilingual Plane as Windows editors save it as "Unicode": little-endian UTF-16 behind
/// its byte-order mark.
std::string Utf16Text(std::string_view utf8);

/// While this object lives no file can grow beyond `bytes`, as on a full disk. Child processes inherit the limit.
class FileSizeLimit {
public:
    explicit FileSizeLimit(std::uint64_t bytes);
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit();

private:
    std::uint64_t previous_;
};

/// The hidden files that a write of `target` leaves when it is killed half-way. Throws when the write was not killed.
std::vector<fs::path> LeftoversOfAKilledWrite(const fs::path& target);

/// While this object lives the permission bits of files bind the calling thread, even when it runs as root: the
/// capabilities that override them are out of its effective set, and are given back when it dies. Capabilities belong
/// to a thread, so no other thread is touched.
class PermissionBitsBind {
public:
    PermissionBitsBind();
    PermissionBitsBind(const PermissionBitsBind&) = delete;
    PermissionBitsBind& operator=(const PermissionBitsBind&) = delete;
    ~PermissionBitsBind();

    /// False when the thread holds an override that it cannot give up.
    bool InForce() const { return inForce_; }

private:
    std::uint32_t heldOverrides_ = 0; ///< The bits of the effective set that are given back.
    bool inForce_ = false;
};

/// While this object lives a variable of the environment has this value, or with nothing is unset.
class EnvironmentVariable {
public:
    EnvironmentVariable(std::string name, const std::optional<std::string>& value);
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;
    ~EnvironmentVariable();

private:
    std::string name_;
    std::optional<std::string> previous_;
};

/// While this object lives the C library's locale is Polish, with its decimal comma, and so is that of the programs
/// that are started. Throws when that cannot be had.
class PolishLocale {
public:
    PolishLocale();
    PolishLocale(const PolishLocale&) = delete;
    PolishLocale& operator=(const PolishLocale&) = delete;
    ~PolishLocale();

private:
    /// Where the build has compiled the locale, which few machines have installed.
    static fs::path Folder();

    EnvironmentVariable searchPath_;
    EnvironmentVariable choice_;
    std::string previous_;
};

constexpr std::int16_t TestNoData = -32768;

/// The header of a grid of 100 m cells in the "1965" system, with its south-western cell at (600000, 400000).
MapHeader TestMapHeader(int cols, int rows);

using CellFunction = std::function<int(int col, int row)>;

/// Writes `basePath` + ".elv", with hmin and hmax taken from the heights, and with `clutter` also `basePath` + ".ras".
void WriteTestMap(const fs::path& basePath, MapHeader header, const CellFunction& height,
                  const CellFunction& clutter = {});

/// The height in metres of a fixed mountain landscape, 200 to 1600 m high, for cells of about 100 m.
int MountainHeight(int col, int row);

} // namespace kv::test
