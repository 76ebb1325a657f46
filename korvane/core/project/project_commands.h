#pragma once

#include "korvane/core/common/user_interface.h"
#include "korvane/core/project/workspace.h"

#include <string>
#include <string_view>

namespace kv {

/// What the user entered in the new-project dialog. The paths are absolute.
struct NewProjectChoice {
    fs::path FileName;
    std::string Name;
    std::string MapName;
    float FrequencyMhz = 0;
    std::string Method;
    fs::path UserObjectsFile; ///< May be empty.
    bool Mobile = true;
    bool Portable = true;
    bool Interference = true;
    bool LineOfSight = true;
};

/// Appends those of the four standard receiver classes that were chosen.
void AddStandardClasses(TProject& project, const NewProjectChoice& choice, const Environment& env);

/// Leaves no project, no map and nothing shown. Nothing is saved.
void CloseProject(const Context& context);

/// These two replace the open project and load the new one's map. When they throw, no project is open.
void OpenProject(const Context& context, const fs::path& path, UserInterface& ui); ///< Imports a .kvn file.
void CreateProject(const Context& context, const NewProjectChoice& choice, UserInterface& ui);

/// Loads the map that the open project names and shows nothing. Tells the user when the map is not found, or a grid of
/// it cannot be read, naming the file, and returns false with no map loaded; the project stays, so that another map can
/// be chosen. Tells the user too when the map has no coordinate plug-in.
bool LoadProjectMap(const Context& context, UserInterface& ui);

/// How the project's own objects are named to the user.
inline constexpr std::string_view UserObjectsName = "User objects";

/// Adds a named point to a layer of the map or, without one, to the project's own objects, and writes the layer's file.
/// Throws Error: for a name that cannot be stored, or a layer whose file is there but cannot be read, before anything
/// changes, and when the write fails.
void PlaceUserObject(const Context& context, TMapLayer* mapLayer, std::string name, GeoPoint position);

} // namespace kv
