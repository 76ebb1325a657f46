#include "korvane/core/antenna/catalogue.h"

#include "korvane/core/antenna/antenna.h"
#include "platform/error.h"

#include <optional>

namespace kv {

namespace {

constexpr std::string_view CatalogueExtension = ".ant";

std::optional<std::string> DescriptionOf(const fs::path& path)
{
    try {
        return TAntenna(path).Description();
    } catch (const Error&) {
        return std::nullopt;
    }
}

} // namespace

std::vector<std::string> FillAntennaList(const fs::path& antennaDir)
{
    std::vector<std::string> descriptions;
    for (const fs::path& path : ListFiles(antennaDir, CatalogueExtension)) {
        if (std::optional<std::string> description = DescriptionOf(path))
            descriptions.push_back(std::move(*description));
    }
    return descriptions;
}

std::string GetAntennaDescription(const fs::path& path)
{
    return DescriptionOf(path).value_or("Unassigned");
}

fs::path FindAntennaFileByDescription(const fs::path& antennaDir, std::string_view description)
{
    for (const fs::path& path : ListFiles(antennaDir, CatalogueExtension)) {
        if (DescriptionOf(path) == description)
            return path.filename();
    }
    return {};
}

} // namespace kv
