#include "korvane/core/project/project_commands.h"

#include "korvane/core/common/storable_text.h"
#include "korvane/core/maps/layer_objects.h"
#include "korvane/core/maps/transforms.h"
#include "platform/error.h"
#include "platform/text.h"

namespace kv {
namespace {

/// A missing file of user objects is only one that has not been needed yet, but one that cannot be read is named with
/// the layers.
void WarnOfDamage(const LoadedMap& map, const TProject& project, UserInterface& ui)
{
    if (!map.Damage.empty())
        ui.ShowMessage(MessageKind::Warning, map.Damage);
    std::string unread = map.UnreadLayers;
    if (project.UserObjects && !project.UserObjects->ReadFault.empty()) {
        if (unread.empty())
            unread = UnreadLayersHeading;
        unread += UnreadFileLine(UserObjectsName, *project.UserObjects);
    }
    if (!unread.empty())
        ui.ShowMessage(MessageKind::Warning, unread);
}

void WarnWithoutCoordinates(const LoadedMap& map, UserInterface& ui)
{
    if (map.ElevationLayer && !map.CoordPluginModule)
        ui.ShowMessage(MessageKind::Warning, NoCoordinatesMessage(map));
}

template <class Build>
void ReplaceProject(const Context& context, Build build)
{
    CloseProject(context);
    try {
        build();
    } catch (...) {
        CloseProject(context);
        throw;
    }
}

void CloseMap(const Context& context)
{
    context.Work.ClearDisplay();
    FreeAllLayers(context.Map);
}

} // namespace

void AddStandardClasses(TProject& project, const NewProjectChoice& choice, const Environment& env)
{
    if (choice.Mobile)
        project.NewReceiverClass("Mobile", 2.5F, 3).P = 10;
    if (choice.Portable)
        project.NewReceiverClass("Portable", 1.5F, -3).P = 3;
    if (choice.Interference) {
        TReceiver& receiver = project.NewReceiverClass("Interference", 10, 0);
        receiver.Prob = 10;
        receiver.P_min = receiver.PowerFromField(project, BandMinFieldStrength(project));
        receiver.Method = env.DefIfModel;
    }
    if (choice.LineOfSight)
        project.NewReceiverClass(std::string(LineOfSightMethod), 2.5F, 0).Method = LineOfSightMethod;

    for (const auto& receiver : project.Receivers)
        receiver->UpdateLineOfSightFlag();
}

void CloseProject(const Context& context)
{
    CloseMap(context);
    context.Work.ActiveProject.reset();
}

void OpenProject(const Context& context, const fs::path& path, UserInterface& ui)
{
    Workspace& work = context.Work;
    ReplaceProject(context, [&] {
        if (EndsWithNoCase(path.native(), ".kvn")) {
            work.ActiveProject = std::make_unique<TProject>(context.Env, work);
            work.ActiveProject->ImportOldProject(path, context.Map);
            ClampPrintArea(work.PrintArea, context.Map.LoadedMapHeader);
            WarnOfDamage(context.Map, *work.ActiveProject, ui);
            WarnWithoutCoordinates(context.Map, ui);
        } else {
            work.ActiveProject = std::make_unique<TProject>(context.Env, work, path);
            LoadProjectMap(context, ui);
        }
    });
}

void CreateProject(const Context& context, const NewProjectChoice& choice, UserInterface& ui)
{
    Workspace& work = context.Work;
    ReplaceProject(context, [&] {
        work.ActiveProject = std::make_unique<TProject>(context.Env, work);
        TProject& project = *work.ActiveProject;
        project.FileName = choice.FileName;
        project.Name = choice.Name;
        project.Map = GetMapPath(context.Env, choice.MapName);
        project.SetFrequency(choice.FrequencyMhz);
        project.Method = choice.Method;
        project.UserObjectsFile = choice.UserObjectsFile;
        if (!project.UserObjectsFile.empty())
            project.ReloadUserObjects();
        AddStandardClasses(project, choice, context.Env);
        work.ViewSettings.CurrentReceiverIndex = 0;
        project.Save();
        LoadProjectMap(context, ui);
    });
}

bool LoadProjectMap(const Context& context, UserInterface& ui)
{
    CloseMap(context);
    const fs::path& layerFile = context.Work.ActiveProject->Map;
    try {
        if (!LoadLayerFile(context.Map, context.Env, layerFile)) {
            ui.ShowMessage(MessageKind::Warning, "Map not found\n" + ReadablePath(layerFile));
            return false;
        }
    } catch (const Error& error) {
        // A grid that is missing or damaged keeps no one from the project, in which another map can be chosen.
        CloseMap(context);
        ui.ShowMessage(MessageKind::Warning, error.what());
        return false;
    }
    ClampPrintArea(context.Work.PrintArea, context.Map.LoadedMapHeader);
    WarnOfDamage(context.Map, *context.Work.ActiveProject, ui);
    WarnWithoutCoordinates(context.Map, ui);
    return true;
}

void PlaceUserObject(const Context& context, TMapLayer* mapLayer, std::string name, GeoPoint position)
{
    RequireStorable(name, TextPlace::ObjectName);
    TProject& project = *context.Work.ActiveProject;
    if (!mapLayer && !project.UserObjects)
        project.ReloadUserObjects();

    TMapLayer& layer = mapLayer ? *mapLayer : *project.UserObjects;
    RequireObjectsEditable(layer);
    layer.Objects.push_back({.Name = std::move(name),
                             .X = static_cast<float>(position.Longitude),
                             .Y = static_cast<float>(position.Latitude),
                             .Size = layer.Size});
    if (mapLayer)
        SaveLayerObjects(layer);
    else
        project.SetDefaultUserObjects();
}

} // namespace kv
