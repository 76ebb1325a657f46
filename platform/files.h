#pragma once

#include "platform/paths.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kv {

/// Owns an open file of the operating system.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
    FileDescriptor(FileDescriptor&& other) noexcept;
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    ~FileDescriptor();

    int Get() const { return descriptor_; }

    /// Closes the file now. False when the system reports a write that failed late.
    bool Close();

private:
    int descriptor_;
};

/// A regular file that is read at any offset.
class InputFile {
public:
    /// Nothing when the path does not open or is not a regular file.
    static std::optional<InputFile> Open(const fs::path& path);

    std::uint64_t Size() const;

    /// Fills as much of `buffer` as the file supplies and returns that number of bytes.
    std::size_t ReadAt(std::uint64_t offset, std::span<std::byte> buffer) const;

private:
    explicit InputFile(FileDescriptor file) : file_(std::move(file)) {}

    FileDescriptor file_;
};

/// The whole content of a regular file; nothing when it cannot be opened or read to its end.
std::optional<std::string> ReadFile(const fs::path& path);

/// Why Korvane does not read a text file that an editor saved as UTF-16 (IsUtf16).
inline constexpr std::string_view Utf16Refusal = "it is saved as UTF-16. Save it as ANSI or UTF-8.";

/// ReadFile of one of Korvane's text files. Throws Error naming the file when it is saved as UTF-16.
std::optional<std::string> ReadTextFile(const fs::path& path);

/// Creates or replaces a file: writes a temporary beside it, flushes that to the disk and renames it.
///
/// Throws Error with the path and the reason, and the old file then stands. A replaced file keeps its permissions, a
/// write-protected one is not replaced, and a symbolic link goes on pointing at the file. What earlier writes of the
/// same file left behind when they were killed is taken away.
void WriteFile(const fs::path& path, std::string_view content);

/// Creates a file or cuts it to nothing. Only result files are emptied so: while its task runs, a result must read as
/// invalid, until WriteFile replaces it. Throws Error with the path and the reason.
void EmptyFile(const fs::path& path);

bool FileExists(const fs::path& path);

/// Deletes a file, never a folder. False when it was not deleted.
bool RemoveFile(const fs::path& path);

/// WriteFile, EmptyFile and RemoveFile for many files of the same folders, which reads each folder once for all of them
/// rather than once for each file: to look up a name in other capitals, and to find what killed writes left. A batch
/// sees what other programs do in those folders only when it looks a name up on the disk itself, so it lasts for one
/// run of writes or removals.
class FileBatch {
public:
    void WriteFile(const fs::path& path, std::string_view content, Spelling spelling = Spelling::AnyReading);
    void EmptyFile(const fs::path& path);
    bool RemoveFile(const fs::path& path);

    /// The spelling on disk of a path that the disk holds in one of its spellings, as FindPath gives it.
    std::optional<fs::path> Find(const fs::path& path, Spelling spelling = Spelling::AnyReading);

private:
    FolderNames folders_;
};

} // namespace kv
