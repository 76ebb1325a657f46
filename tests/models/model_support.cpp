#include "tests/models/model_support.h"

#include "platform/error.h"
#include "tests/support/test_files.h"

#include <array>
#include <cmath>

namespace kv::test {
namespace {

ModelPlugin Load(const fs::path& path)
{
    std::optional<ModelPlugin> model = ModelPlugin::Load(path);
    if (!model)
        throw Error("cannot load " + path.string());
    return std::move(*model);
}

} // namespace

ModelPlugin LoadModel(const std::string& name)
{
    return Load(StagedLib(name + ".so"));
}

ModelPlugin LoadPlainModel(const std::string& name)
{
    return Load(StageDir().parent_path() / "plain" / ("plain_" + name + ".so"));
}

bool Prepare(const ModelPlugin& model, const LinkSetup& link)
{
    model.SetGlobalData(link.Mhz, link.Step, 100);
    return model.SetTxRx(link.TxHeight, link.RxHeight, 1, link.TimePercent, link.Options) == 1;
}

void GiveProfile(const ModelPlugin& model, const Heights& heights, const std::vector<int>& codes)
{
    model.SetProfile(static_cast<int>(heights.size()), heights.data(), codes.empty() ? nullptr : codes.data());
}

Heights Mountains(int count, int path)
{
    Heights heights(count);
    for (int k = 0; k < count; ++k) {
        const auto col = static_cast<int>(53 * path + k * std::cos(path));
        const auto row = static_cast<int>(31 * path + k * std::sin(path));
        heights[k] = static_cast<float>(MountainHeight(col, row));
    }
    return heights;
}

Heights Lowland(int count, int path)
{
    Heights heights = Mountains(count, path);
    for (float& height : heights)
        height = std::round(height / 40) - 20;
    return heights;
}

std::vector<int> MixedClutter(int count)
{
    constexpr std::array Codes{0, 0x10, 0x04, 0x20, 0x70, 0x14, -0x80 | 0x44, 0x02};
    std::vector<int> codes(count);
    for (int k = 0; k < count; ++k)
        codes[k] = Codes[k / 3 % Codes.size()];
    return codes;
}

} // namespace kv::test
