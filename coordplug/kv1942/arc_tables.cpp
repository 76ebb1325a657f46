#include "coordplug/kv1942/arc_tables.h"

#include "platform/binary.h"
#include "platform/files.h"
#include "platform/numeric.h"

#include <algorithm>

namespace kv {

std::optional<ArcTable> ArcTable::Read(const fs::path& path)
{
    const std::optional<InputFile> file = InputFile::Open(path);
    ArcTable table;
    std::uint32_t count = 0;
    const std::uint64_t size = file ? file->Size() : 0;
    if (size < sizeof table.Step + sizeof count)
        return std::nullopt;

    file->ReadAt(0, WritableBytesOf(table.Step));
    file->ReadAt(size - sizeof count, WritableBytesOf(count));
    const std::uint64_t room = (size - sizeof table.Step - sizeof count) / sizeof(double);
    if (count < 2 || count > room || !std::isfinite(table.Step) || table.Step <= 0)
        return std::nullopt;

    table.Values.resize(count);
    const auto bytes = std::as_writable_bytes(std::span(table.Values));
    if (file->ReadAt(sizeof table.Step, bytes) != bytes.size())
        return std::nullopt;
    return table;
}

void ArcTable::Write(const fs::path& path) const
{
    std::string bytes;
    AppendRecord(bytes, Step);
    for (const double value : Values)
        AppendRecord(bytes, value);
    AppendRecord(bytes, static_cast<std::uint32_t>(Values.size()));
    WriteFile(path, bytes);
}

double ArcTable::At(double argument) const
{
    const double steps = argument / Step;
    const std::size_t k = std::min<std::size_t>(std::max(TruncToInt(steps), 0), Values.size() - 2);
    return Values[k] + (steps - static_cast<double>(k)) * (Values[k + 1] - Values[k]);
}

std::optional<TBS> TBS::Read(fs::path pluginPath)
{
    std::optional<ArcTable> arcs = ArcTable::Read(pluginPath.replace_extension(".b2s"));
    std::optional<ArcTable> latitudes = ArcTable::Read(pluginPath.replace_extension(".s2b"));
    if (!arcs || !latitudes)
        return std::nullopt;
    return TBS{std::move(*arcs), std::move(*latitudes)};
}

} // namespace kv
