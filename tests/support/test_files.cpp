#include "tests/support/test_files.h"

#include "platform/error.h"
#include "platform/files.h"
#include "platform/numeric.h"
#include "platform/process.h"

#include <algorithm>
#include <array>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <limits>

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kv::test {
namespace {

constexpr const char* PolishName = "pl_PL.UTF-8";

void SetVariable(const std::string& name, const std::optional<std::string>& value)
{
    if (value)
        setenv(name.c_str(), value->c_str(), 1);
    else
        unsetenv(name.c_str());
}

/// Both lie in the first word of the sets.
constexpr std::uint32_t FileOverrides = 1U << CAP_DAC_OVERRIDE | 1U << CAP_DAC_READ_SEARCH;

using CapabilitySets = std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3>;

/// Of the calling thread. The C library has no wrapper for these calls.
bool ReadCapabilities(CapabilitySets& sets)
{
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    return syscall(SYS_capget, &header, sets.data()) == 0;
}

bool WriteCapabilities(const CapabilitySets& sets)
{
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    return syscall(SYS_capset, &header, sets.data()) == 0;
}

/// Takes `effective` into or out of the effective set, and returns whether that could be done.
bool SwitchEffective(std::uint32_t effective, bool on)
{
    CapabilitySets sets{};
    if (!ReadCapabilities(sets))
        return false;
    sets[0].effective = on ? sets[0].effective | effective : sets[0].effective & ~effective;
    return WriteCapabilities(sets);
}

/// Returns the limit that held before.
std::uint64_t ExchangeFileSizeLimit(std::uint64_t bytes)
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const std::uint64_t previous = limit.rlim_cur;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
    return previous;
}

} // namespace

fs::path StagedLib(std::string_view fileName)
{
    return StageDir() / "Lib" / fileName;
}

TempDir::TempDir()
{
    std::string name = fs::temp_directory_path() / "korvane żółw-XXXXXX";
    if (mkdtemp(name.data()) == nullptr)
        throw Error("Cannot create " + name);
    path_ = fs::canonical(name);
}

TempDir::~TempDir()
{
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

fs::path TempDir::Write(const fs::path& name, std::string_view content) const
{
    fs::path path = path_ / name;
    fs::create_directories(path.parent_path());
    // The name is taken as it stands, so that a test can make two that differ only in case.
    if (!std::ofstream(path, std::ios::binary).write(content.data(), std::ssize(content)).flush())
        throw Error("Cannot write " + path.string());
    return path;
}

std::string Utf16Text(std::string_view utf8)
{
    std::string utf16 = "\xFF\xFE";
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : 3;
        unsigned character = length == 1 ? lead : lead & (length == 2 ? 0x1FU : 0x0FU);
        for (std::size_t k = 1; k < length; ++k)
            character = character << 6 | (static_cast<unsigned char>(utf8.at(i + k)) & 0x3FU);
        utf16 += static_cast<char>(character & 0xFFU);
        utf16 += static_cast<char>(character >> 8);
        i += length;
    }
    return utf16;
}

FileSizeLimit::FileSizeLimit(std::uint64_t bytes) : previous_(ExchangeFileSizeLimit(bytes))
{
    SurviveFileSizeLimit();
}

FileSizeLimit::~FileSizeLimit()
{
    ExchangeFileSizeLimit(previous_);
}

std::vector<fs::path> LeftoversOfAKilledWrite(const fs::path& target)
{
    const pid_t child = fork();
    if (child == 0) {
        // Beyond the limit the system kills the writer, as a user may do.
        const rlimit limit{100, 100};
        setrlimit(RLIMIT_FSIZE, &limit);
        signal(SIGXFSZ, SIG_DFL);
        WriteFile(target, std::string(1000, 'x'));
        _exit(EXIT_FAILURE);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGXFSZ)
        throw Error("The write of " + target.string() + " was not killed");
    std::vector<fs::path> leftovers;
    for (const fs::path& file : ListFiles(target.parent_path(), ".tmp"))
        if (file.filename().native().starts_with("." + target.filename().native()))
            leftovers.push_back(file);
    return leftovers;
}

PermissionBitsBind::PermissionBitsBind()
{
    CapabilitySets sets{};
    if (!ReadCapabilities(sets))
        return;
    heldOverrides_ = sets[0].effective & FileOverrides;
    inForce_ = heldOverrides_ == 0 || SwitchEffective(heldOverrides_, false);
    if (!inForce_)
        heldOverrides_ = 0;
}

PermissionBitsBind::~PermissionBitsBind()
{
    // They stayed permitted, so taking them back cannot fail.
    if (heldOverrides_ != 0)
        SwitchEffective(heldOverrides_, true);
}

EnvironmentVariable::EnvironmentVariable(std::string name, const std::optional<std::string>& value)
    : name_(std::move(name))
{
    if (const char* previous = std::getenv(name_.c_str()))
        previous_ = previous;
    SetVariable(name_, value);
}

EnvironmentVariable::~EnvironmentVariable()
{
    SetVariable(name_, previous_);
}

PolishLocale::PolishLocale()
    : searchPath_("LOCPATH", Folder().string()), choice_("LC_ALL", PolishName),
      previous_(std::setlocale(LC_ALL, nullptr))
{
    if (std::setlocale(LC_ALL, PolishName) == nullptr)
        throw Error("There is no Polish locale in " + Folder().string());
}

PolishLocale::~PolishLocale()
{
    std::setlocale(LC_ALL, previous_.c_str());
}

MapHeader TestMapHeader(int cols, int rows)
{
    return {.name = "1965",
            .X0 = 600000,
            .Y0 = 400000,
            .dX = 100,
            .dY = 100,
            .cols = cols,
            .rows = rows,
            .nodata = TestNoData,
            .resolution = 100};
}

void WriteTestMap(const fs::path& basePath, MapHeader header, const CellFunction& height, const CellFunction& clutter)
{
    header.hmin = std::numeric_limits<std::int16_t>::max();
    header.hmax = std::numeric_limits<std::int16_t>::min();
    std::string heights;
    std::string codes;
    for (int row = 0; row < header.rows; ++row) {
        for (int col = 0; col < header.cols; ++col) {
            const auto metres = static_cast<std::int16_t>(height(col, row));
            AppendRecord(heights, metres);
            if (metres != header.nodata) {
                header.hmin = std::min(header.hmin, metres);
                header.hmax = std::max(header.hmax, metres);
            }
            if (clutter)
                codes += static_cast<char>(clutter(col, row));
        }
    }
    AppendRecord(heights, header);
    WriteFile(fs::path(basePath) += ElevationFileExt, heights);
    if (clutter)
        WriteFile(fs::path(basePath) += ClutterFileExt, codes);
}

int MountainHeight(int col, int row)
{
    const double ranges = 400 * std::sin(col / 47.0 + 1) * std::cos(row / 61.0);
    const double ridges = 220 * std::sin((col + 2 * row) / 29.0) * std::cos((2 * col - row) / 37.0);
    const double knolls = 80 * std::sin(col / 3.7) * std::sin(row / 4.3 + 2);
    return TruncToInt(900 + ranges + ridges + knolls);
}

} // namespace kv::test
