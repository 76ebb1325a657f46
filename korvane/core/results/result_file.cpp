#include "korvane/core/results/result_file.h"

#include "korvane/core/maps/transforms.h"
#include "korvane/core/project/project.h"
#include "platform/binary.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_set>

namespace kv {
namespace {

/// About a second of arc: wider than the half second by which the project file rounds a position.
constexpr double SamePositionDegrees = 0.0003;

/// The calculator skips the blanks in front of a value, and the header has room for the start of a long name only.
std::string_view NameInHeader(std::string_view name)
{
    name.remove_prefix(std::min(name.find_first_not_of(' '), name.size()));
    return name.substr(0, sizeof FieldFileHeader::name - 1);
}

/// What is left of a name when its ASCII letters are folded to lower case and every other character is dropped. Finding
/// a name in another case of letters, or in the other encoding of the files, leaves that unchanged, so a name whose
/// skeleton no file of the folder has is not there.
std::string Skeleton(const std::string& name)
{
    std::string skeleton;
    for (const char c : name) {
        if (static_cast<unsigned char>(c) < 0x80)
            skeleton += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return skeleton;
}

/// The files of a folder, listed once, for telling without a search of the folder that a file is not there.
class FolderSkeletons {
public:
    explicit FolderSkeletons(const fs::path& folder) : folder_(folder)
    {
        std::error_code error;
        for (fs::directory_iterator entry(folder, error); !error && entry != end(entry); entry.increment(error))
            skeletons_.insert(Skeleton(entry->path().filename().native()));
        readable_ = !error;
    }

    /// False only when the folder certainly does not hold the file, however it is spelt.
    bool MayHold(const fs::path& file) const
    {
        return !readable_ || file.parent_path() != folder_ || skeletons_.contains(Skeleton(file.filename().native()));
    }

private:
    fs::path folder_;
    std::unordered_set<std::string> skeletons_;
    bool readable_ = false;
};

bool IsSamePosition(GeoPoint a, GeoPoint b)
{
    return std::abs(a.Longitude - b.Longitude) < SamePositionDegrees &&
           std::abs(a.Latitude - b.Latitude) < SamePositionDegrees;
}

} // namespace

ResultFile::ResultFile(InputFile file) : file_(std::move(file))
{
    FieldFileHeader header{};
    if (file_.ReadAt(0, WritableBytesOf(header)) == sizeof header)
        header_ = header;
}

std::optional<ResultFile> ResultFile::Open(const TBaseStation& station, const TReceiver& receiver)
{
    const ResultEntry* entry = station.FindResult(receiver);
    std::optional<InputFile> file = entry != nullptr ? InputFile::Open(entry->File) : std::nullopt;
    if (!file)
        return std::nullopt;
    return ResultFile(std::move(*file));
}

ResultFile::MapWindow ResultFile::WindowOnMap(const MapHeader& map) const
{
    if (!header_)
        return {};
    // A damaged header may place the window anywhere, and make it of any size.
    const auto clip = [](std::int64_t first, std::int64_t count, int mapCount) {
        const std::int64_t start = std::clamp<std::int64_t>(first, 0, mapCount);
        const std::int64_t end = std::clamp<std::int64_t>(first + count, start, mapCount);
        return std::pair{static_cast<int>(start), static_cast<int>(end - start)};
    };
    const auto [firstCol, cols] = clip(header_->x0, header_->cols, map.cols);
    const auto [firstRow, rows] = clip(header_->y0, header_->rows, map.rows);
    if (cols == 0 || rows == 0)
        return {};
    return {firstCol, firstRow, cols, rows};
}

std::span<std::int8_t> ResultFile::ReadCells(int row, int firstCol, std::span<std::int8_t> cells) const
{
    const std::int64_t windowRow = std::int64_t{row} - header_->y0;
    const std::uint64_t offset =
        sizeof(FieldFileHeader) + windowRow * header_->cols + (std::int64_t{firstCol} - header_->x0);
    return cells.first(file_.ReadAt(offset, std::as_writable_bytes(cells)));
}

bool TBaseStation::IsResultValid(const TProject& project, int receiverIndex, const Environment& env,
                                 const LoadedMap& map) const
{
    const TReceiver* receiver = project.ReceiverAt(receiverIndex);
    const std::optional<ResultFile> file = receiver != nullptr ? ResultFile::Open(*this, *receiver) : std::nullopt;
    if (!file || !file->Header())
        return false;

    const FieldFileHeader& header = *file->Header();
    const std::optional<GeoPoint> position = MapToGeo(map, {header.x, header.y});
    return FieldText(header.name) == NameInHeader(Name) && position && IsSamePosition(*position, Position()) &&
           header.hm == receiver->H && header.method == GetModelIndex(env, receiver->Method) &&
           static_cast<float>(header.prob) == receiver->Prob;
}

std::vector<bool> ValidResults(const TProject& project, int receiverIndex, const Environment& env, const LoadedMap& map)
{
    const TReceiver* receiver = project.ReceiverAt(receiverIndex);
    const FolderSkeletons folder(project.ActiveProjectDir());
    std::vector<bool> valid;
    valid.reserve(project.Bases.size());
    for (const auto& station : project.Bases) {
        const ResultEntry* entry = receiver != nullptr ? station->FindResult(*receiver) : nullptr;
        valid.push_back(entry != nullptr && folder.MayHold(entry->File) &&
                        station->IsResultValid(project, receiverIndex, env, map));
    }
    return valid;
}

} // namespace kv
