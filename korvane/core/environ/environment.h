#pragma once

#include "korvane/core/environ/registry.h"
#include "platform/ini_file.h"
#include "platform/paths.h"

#include <string>
#include <string_view>
#include <vector>

namespace kv {

enum class ElevationColours { Grey, Colour };

/// A key of korvane.ini.
struct SettingKey {
    std::string_view Section;
    std::string_view Key;
};

namespace setting {
constexpr SettingKey ProjectDir{"Files", "ProjectDir"};
constexpr SettingKey AntennaDir{"Files", "AntennaDir"};
constexpr SettingKey MapDir{"Files", "MapDir"};
constexpr SettingKey PropPrg{"Files", "PropPrg"};
constexpr SettingKey LastProjectDir{"Files", "LastProjectDir"};
constexpr SettingKey DefModel{"System", "DefModel"};
constexpr SettingKey DefIfModel{"System", "DefIfModel"};
constexpr SettingKey Palette{"View", "Palette"};
constexpr SettingKey Zoom{"View", "Zoom"};
constexpr SettingKey ProjectH{"Appearance", "ProjectH"};
} // namespace setting

/// The installation that the program runs in: its settings, folders and registries.
struct Environment {
    fs::path InstallDir; ///< Without a trailing separator; the macro $(KORVANE).
    fs::path ProjectDir;
    fs::path AntennaDir;
    fs::path MapDir; ///< The macro $(MAPS).

    std::string DefModel = "kvhata";      ///< Of a new receiver class.
    std::string DefIfModel = "ITU-R 370"; ///< Of the class "Interference" of a new project.
    ElevationColours Elevation = ElevationColours::Grey;

    IniFile ProgramIni;

    std::vector<TMap> MapList;
    std::vector<TPropagationModel> ModelList;
    std::vector<TExtTool> ToolList;
};

/// Reads korvane.ini in that folder; the registries stay empty. Throws Error when a folder has a malformed macro.
Environment LoadEnvironment(const fs::path& installDir);

/// Replaces $(KORVANE) and $(MAPS), $($) by a dollar sign, and any other macro by nothing. Backslashes stay. Throws
/// Error for a "$" that begins no macro.
std::string ExpandPathMacros(const Environment& env, std::string_view text);

/// ExpandPathMacros, then PathFromText.
fs::path ExpandPath(const Environment& env, std::string_view text);

/// ExpandPath of a path as one of Korvane's files holds it (HostPathText).
fs::path ExpandFilePath(const Environment& env, std::string_view fileText);

/// Replaces the map folder, or else the installation folder, by its macro. The result always expands again.
std::string CollapsePathMacros(const Environment& env, std::string_view path);

/// CollapsePathMacros of a path as Korvane writes it into its files (FilePathText).
std::string CollapseFilePath(const Environment& env, const fs::path& path);

/// Writes $($) for every "$" but those of $(KORVANE) and $(MAPS), which a user may have typed.
std::string EscapeDollarSigns(std::string_view path);

/// The file that a plug-in's path names: a relative path starts at the installation, not at the current directory.
fs::path PluginPath(const Environment& env, const fs::path& path);

/// A path-valued setting as it is in the file now, expanded; empty when it is not set.
fs::path ReadPathSetting(const Environment& env, SettingKey key);
int ReadIntSetting(const Environment& env, SettingKey key, int fallback);

/// These write korvane.ini at once and throw Error when that fails.
void WriteIntSetting(const Environment& env, SettingKey key, int value);
void WriteLastProjectDir(const Environment& env, const fs::path& folder);
void SetElevationColours(Environment& env, ElevationColours colours);
void SetDefaultModels(Environment& env, std::string defModel, std::string defIfModel);

/// Where the open-project dialog starts: the last project's folder, or else ProjectDir.
fs::path LastProjectDir(const Environment& env);

} // namespace kv
