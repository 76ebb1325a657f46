#include "platform/files.h"

#include "platform/code_page.h"
#include "platform/error.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <limits>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kv {
namespace {

constexpr int NoFile = -1;
constexpr mode_t NewFileMode = 0666;
constexpr mode_t PermissionBits = 0777;
constexpr mode_t WriteBits = 0222;
constexpr int MaxLinkDepth = 40;

[[noreturn]] void ThrowWriteError(const fs::path& path, int reason = errno)
{
    throw Error("Cannot write " + ReadablePath(path) + ": " + std::generic_category().message(reason));
}

bool WriteAll(const FileDescriptor& file, std::span<const std::byte> bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = write(file.Get(), bytes.data(), bytes.size());
        if (written >= 0)
            bytes = bytes.subspan(written);
        else if (errno != EINTR)
            return false;
    }
    return true;
}

/// Unlike fs::canonical, this follows a link to a file that does not exist yet.
fs::path FollowLinks(fs::path path)
{
    for (int depth = 0; depth < MaxLinkDepth; ++depth) {
        std::error_code notALink;
        const fs::path target = fs::read_symlink(path, notALink);
        if (notALink)
            return path;
        path = path.parent_path() / target;
    }
    ThrowWriteError(path, ELOOP);
}

/// The permissions of the file that is about to be replaced, if there is one. A rename asks only for the right to
/// change the folder, so the file's own protection is checked here.
std::optional<mode_t> ModeOfReplaceable(const fs::path& path)
{
    struct stat status {};
    if (stat(path.c_str(), &status) != 0)
        return std::nullopt;
    if (!S_ISREG(status.st_mode))
        ThrowWriteError(path, S_ISDIR(status.st_mode) ? EISDIR : ENOTSUP);
    if ((status.st_mode & WriteBits) == 0)
        ThrowWriteError(path, EACCES);
    if (access(path.c_str(), W_OK) != 0)
        ThrowWriteError(path);
    return status.st_mode & PermissionBits;
}

/// Root may write into any folder, but one without a write bit is meant to be left alone, like such a file. A missing
/// folder is reported when the temporary cannot be created in it.
void RequireWritableFolder(const fs::path& target)
{
    struct stat status {};
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    if (stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && (status.st_mode & WriteBits) == 0)
        ThrowWriteError(target, EACCES);
}

struct Temporary {
    fs::path Path;
    FileDescriptor File;
};

/// Far below the longest name that a folder takes, with the rest of a temporary's name.
constexpr std::size_t MaxTargetPart = 120;
constexpr std::size_t MaxHostPart = 64;
constexpr std::string_view TemporaryEnd = ".tmp";

/// The host's name as letters, digits and hyphens only, so that a temporary's name parses back.
std::string HostPart()
{
    std::array<char, MaxHostPart + 1> name{};
    if (gethostname(name.data(), MaxHostPart) != 0)
        return "host";
    std::string part;
    for (const char c : std::string_view(name.data()))
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-')
            part += c;
    return part.empty() ? "host" : part;
}

/// A temporary of the target is named ".NAME.HOST.PID-N.tmp": after the target, so that the folder shows whose it is,
/// and after its writer, so that a later write can tell a leftover of a writer that no longer runs. Only the host on
/// which a process ran can tell whether it still does, which matters for a folder that several computers share.
std::string TemporaryPrefix(const fs::path& target)
{
    return "." + target.filename().native().substr(0, MaxTargetPart) + "." + HostPart() + ".";
}

/// The writer of a leftover of this target written on this host, when `name` is one: "PID-N.tmp" after the prefix.
std::optional<pid_t> WriterOf(std::string_view name, std::string_view prefix)
{
    if (!name.starts_with(prefix) || !name.ends_with(TemporaryEnd))
        return std::nullopt;
    name = name.substr(prefix.size(), name.size() - prefix.size() - TemporaryEnd.size());
    const auto digitsOnly = [](std::string_view text) {
        return !text.empty() && text.size() <= std::numeric_limits<pid_t>::digits10 &&
               std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; }) &&
               (text.size() == 1 || text.front() != '0');
    };
    const std::size_t dash = name.find('-');
    if (dash == std::string_view::npos || !digitsOnly(name.substr(0, dash)) || !digitsOnly(name.substr(dash + 1)))
        return std::nullopt;
    pid_t writer = 0;
    std::from_chars(name.data(), name.data() + dash, writer);
    return writer > 0 ? std::optional(writer) : std::nullopt;
}

bool HasEnded(pid_t process)
{
    return process != getpid() && kill(process, 0) != 0 && errno == ESRCH;
}

/// A write that was killed leaves its temporary behind; the next write of the same target takes it away. Nothing else
/// is touched: not a temporary of a writer that still runs, of another computer or of another target, nor what only
/// looks like one but is no plain file.
void RemoveLeftovers(const fs::path& target, FolderNames& folders)
{
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string prefix = TemporaryPrefix(target);
    for (const fs::path& name : folders.StartingWith(folder, prefix)) {
        const std::optional<pid_t> writer = WriterOf(name.native(), prefix);
        const fs::path entry = folder / name;
        struct stat status {};
        if (writer && HasEnded(*writer) && lstat(entry.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
            unlink(entry.c_str()) == 0)
            folders.Deleted(entry);
    }
}

Temporary CreateTemporaryBeside(const fs::path& target)
{
    const std::string prefix = TemporaryPrefix(target) + std::to_string(getpid()) + "-";
    for (int attempt = 0;; ++attempt) {
        fs::path path = target.parent_path() / (prefix + std::to_string(attempt) + std::string(TemporaryEnd));
        const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, NewFileMode);
        if (descriptor != NoFile)
            return {std::move(path), FileDescriptor(descriptor)};
        if (errno != EEXIST)
            ThrowWriteError(target);
    }
}

} // namespace

FileDescriptor::FileDescriptor(FileDescriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, NoFile))
{
}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept
{
    std::swap(descriptor_, other.descriptor_);
    return *this;
}

FileDescriptor::~FileDescriptor()
{
    Close();
}

bool FileDescriptor::Close()
{
    return descriptor_ == NoFile || close(std::exchange(descriptor_, NoFile)) == 0;
}

std::optional<InputFile> InputFile::Open(const fs::path& path)
{
    // Without O_NONBLOCK, opening a named pipe would wait for a writer.
    FileDescriptor file(open(ResolvePath(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (file.Get() == NoFile || fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return InputFile(std::move(file));
}

std::uint64_t InputFile::Size() const
{
    struct stat status {};
    return fstat(file_.Get(), &status) == 0 ? status.st_size : 0;
}

std::size_t InputFile::ReadAt(std::uint64_t offset, std::span<std::byte> buffer) const
{
    std::size_t total = 0;
    while (total < buffer.size()) {
        const ssize_t count =
            pread(file_.Get(), buffer.data() + total, buffer.size() - total, static_cast<off_t>(offset + total));
        if (count > 0)
            total += count;
        else if (count == 0 || errno != EINTR)
            break;
    }
    return total;
}

std::optional<std::string> ReadFile(const fs::path& path)
{
    const std::optional<InputFile> file = InputFile::Open(path);
    if (!file)
        return std::nullopt;
    std::string content(file->Size(), '\0');
    if (file->ReadAt(0, std::as_writable_bytes(std::span(content))) != content.size())
        return std::nullopt;
    return content;
}

std::optional<std::string> ReadTextFile(const fs::path& path)
{
    std::optional<std::string> content = ReadFile(path);
    if (content && IsUtf16(*content))
        throw Error("Cannot read " + ReadablePath(path) + ": " + std::string(Utf16Refusal));
    return content;
}

void WriteFile(const fs::path& path, std::string_view content)
{
    FileBatch().WriteFile(path, content);
}

void EmptyFile(const fs::path& path)
{
    FileBatch().EmptyFile(path);
}

bool FileExists(const fs::path& path)
{
    std::error_code error;
    return fs::is_regular_file(ResolvePath(path), error);
}

bool RemoveFile(const fs::path& path)
{
    return FileBatch().RemoveFile(path);
}

void FileBatch::WriteFile(const fs::path& path, std::string_view content, Spelling spelling)
{
    const fs::path target = FollowLinks(ResolvePath(path, folders_, spelling));
    const std::optional<mode_t> mode = ModeOfReplaceable(target);
    RequireWritableFolder(target);
    RemoveLeftovers(target, folders_);
    auto [temporary, file] = CreateTemporaryBeside(target);
    // Some file systems have no permissions to set, which is no reason to refuse the write.
    if (mode)
        fchmod(file.Get(), *mode);
    if (WriteAll(file, std::as_bytes(std::span(content))) && fsync(file.Get()) == 0 && file.Close() &&
        rename(temporary.c_str(), target.c_str()) == 0) {
        folders_.Created(target);
        return;
    }
    const int reason = errno;
    unlink(temporary.c_str());
    ThrowWriteError(path, reason);
}

void FileBatch::EmptyFile(const fs::path& path)
{
    const fs::path resolved = ResolvePath(path, folders_);
    FileDescriptor file(open(resolved.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, NewFileMode));
    if (file.Get() == NoFile || !file.Close())
        ThrowWriteError(resolved);
    folders_.Created(resolved);
}

bool FileBatch::RemoveFile(const fs::path& path)
{
    // What no spelling finds is not there to delete: the look-up has just asked the disk for each.
    const std::optional<fs::path> found = Find(path);
    if (!found || unlink(found->c_str()) != 0)
        return false;
    folders_.Deleted(*found);
    return true;
}

std::optional<fs::path> FileBatch::Find(const fs::path& path, Spelling spelling)
{
    return FindPath(path, folders_, spelling);
}

} // namespace kv
