#include "tests/fuzz/sandbox.h"

#include "korvane/core/antenna/antenna.h"

#include <unistd.h>

namespace kv::test {
namespace {

TempDir FastTempDir()
{
    constexpr const char* MemoryFolder = "/dev/shm";
    if (access(MemoryFolder, W_OK) != 0)
        return {};
    const EnvironmentVariable folder("TMPDIR", MemoryFolder);
    return {};
}

} // namespace

Sandbox::Sandbox() : Dir(FastTempDir())
{
    Dir.Write("korvane.ini", "[System]\n1965=" + EscapeDollarSigns(StagedLib("kv1965.so").native()));
    Env = LoadEnvironment(Dir.Path());

    const fs::path mapFile =
        Dir.Write("Maps/Small.map", R"(<Map Name="Small"><Layer Name="Heights" Type="0" FilePath="Small.elv"/></Map>)");
    WriteTestMap(Dir / "Maps/Small", TestMapHeader(20, 10), MountainHeight, [](int col, int) { return 4 * col; });
    LoadLayerFile(Map, Env, mapFile);

    TAntenna antenna;
    antenna.H.fill(1);
    fs::create_directories(Env.AntennaDir);
    antenna.SaveAntAs(Env.AntennaDir / "Omni.ant");
}

} // namespace kv::test
