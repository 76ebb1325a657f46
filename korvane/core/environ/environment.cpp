#include "korvane/core/environ/environment.h"

#include "platform/error.h"

namespace kv {
namespace {

constexpr std::string_view SettingsFileName = "korvane.ini";
constexpr std::string_view GreyPalette = "Gray";
constexpr std::string_view ColourPalette = "Phys";

std::string ReadText(const IniText& ini, SettingKey key, std::string_view fallback = {})
{
    return ini.ReadString(key.Section, key.Key, fallback);
}

void WriteSetting(const Environment& env, SettingKey key, std::string_view value)
{
    env.ProgramIni.WriteString(key.Section, key.Key, value);
}

} // namespace

Environment LoadEnvironment(const fs::path& installDir)
{
    Environment env;
    env.InstallDir = installDir.has_filename() ? installDir : installDir.parent_path();
    env.ProgramIni = IniFile(env.InstallDir / SettingsFileName);

    const IniText ini = env.ProgramIni.Read();
    // While these are expanded MapDir is still empty, so $(MAPS) stands for nothing in the first two.
    env.ProjectDir = ExpandFilePath(env, ReadText(ini, setting::ProjectDir, "$(KORVANE)/Projects"));
    env.AntennaDir = ExpandFilePath(env, ReadText(ini, setting::AntennaDir, "$(KORVANE)/Antennas"));
    env.MapDir = ExpandFilePath(env, ReadText(ini, setting::MapDir, "$(KORVANE)/Maps"));
    env.DefModel = ReadText(ini, setting::DefModel, env.DefModel);
    env.DefIfModel = ReadText(ini, setting::DefIfModel, env.DefIfModel);
    if (ReadText(ini, setting::Palette, GreyPalette) != GreyPalette)
        env.Elevation = ElevationColours::Colour;
    return env;
}

fs::path PluginPath(const Environment& env, const fs::path& path)
{
    return path.empty() ? path : env.InstallDir / path;
}

fs::path ReadPathSetting(const Environment& env, SettingKey key)
{
    return ExpandFilePath(env, ReadText(env.ProgramIni.Read(), key));
}

int ReadIntSetting(const Environment& env, SettingKey key, int fallback)
{
    return env.ProgramIni.Read().ReadInteger(key.Section, key.Key, fallback);
}

void WriteIntSetting(const Environment& env, SettingKey key, int value)
{
    env.ProgramIni.WriteInteger(key.Section, key.Key, value);
}

void WriteLastProjectDir(const Environment& env, const fs::path& folder)
{
    WriteSetting(env, setting::LastProjectDir, FilePathText(EscapeDollarSigns((folder / "").native())));
}

void SetElevationColours(Environment& env, ElevationColours colours)
{
    env.Elevation = colours;
    WriteSetting(env, setting::Palette, colours == ElevationColours::Grey ? GreyPalette : ColourPalette);
}

void SetDefaultModels(Environment& env, std::string defModel, std::string defIfModel)
{
    env.DefModel = std::move(defModel);
    env.DefIfModel = std::move(defIfModel);
    WriteSetting(env, setting::DefModel, env.DefModel);
    WriteSetting(env, setting::DefIfModel, env.DefIfModel);
}

fs::path LastProjectDir(const Environment& env)
{
    try {
        const fs::path folder = ReadPathSetting(env, setting::LastProjectDir);
        return folder.empty() ? env.ProjectDir : folder;
    } catch (const Error&) {
        // A folder that is merely remembered is no reason to stop the program from starting.
        return env.ProjectDir;
    }
}

} // namespace kv
