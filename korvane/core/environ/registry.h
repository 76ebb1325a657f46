#pragma once

#include "platform/paths.h"

#include <string>
#include <string_view>
#include <vector>

// The registries maps.inf, model.inf and tools.inf. In memory all path macros are expanded. Names need not be unique:
// a look-up ignores case and takes the first match.
namespace kv {

struct Environment;

struct TMap {
    std::string Name;
    fs::path Path; ///< Of the map-layer file.
};

struct TPropagationModel {
    std::string Name;
    fs::path ExeName;
    fs::path LibName;
    int Index = 0; ///< The method number that result files carry.
};

struct TExtTool {
    std::string Name;
    std::string Path; ///< The command line, in the host's bytes.
};

/// A missing file gives an empty registry. One saved as UTF-16 gives an empty registry too, and throws Error naming it.
void LoadMapRegistry(Environment& env);
void LoadModelRegistry(Environment& env);
void LoadToolRegistry(Environment& env);

/// Throw Error when an entry cannot be stored or the file cannot be written; the old file then stands.
void SaveMapRegistry(const Environment& env);
void SaveModelRegistry(const Environment& env);
void SaveToolRegistry(const Environment& env);

/// Throw Error, and change nothing, when the entry could not be stored in its registry.
void RequireStorable(const Environment& env, const TMap& map);
void RequireStorable(const Environment& env, const TPropagationModel& model);
void RequireStorable(const Environment& env, const TExtTool& tool);
void AddMap(Environment& env, TMap map);
void AddModel(Environment& env, TPropagationModel model);
void UpdateModel(Environment& env, std::size_t position, TPropagationModel model);

/// By position in the list, which tells namesakes apart.
void DeleteMap(Environment& env, std::size_t position);
void DeleteModel(Environment& env, std::size_t position);

/// Empty when there is no such entry.
fs::path GetMapPath(const Environment& env, std::string_view name);
std::string FindMapNameByPath(const Environment& env, const fs::path& path);
fs::path GetModelExe(const Environment& env, std::string_view name);
fs::path GetModelLib(const Environment& env, std::string_view name);

/// -1 when there is no such model.
int GetModelIndex(const Environment& env, std::string_view name);

} // namespace kv
