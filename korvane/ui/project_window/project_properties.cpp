#include "korvane/core/common/list_text.h"
#include "korvane/core/common/storable_text.h"
#include "korvane/core/common/texts.h"
#include "korvane/ui/project_window/node_properties.h"
#include "platform/number_text.h"
#include "widgets/qt_text.h"

#include <algorithm>

namespace kv {
namespace {

Property MapProperty(TProject& project, Environment& env)
{
    QStringList names;
    for (const TMap& map : env.MapList)
        names << ToQString(map.Name);

    const auto commit = [&project, &env](const QString& name) {
        fs::path path = GetMapPath(env, FromQString(name));
        RequireStorable(CollapsePathMacros(env, path.string()), TextPlace::ProjectText);
        return Assign(project.Map, std::move(path));
    };
    const QString shown = ToQString(FindMapNameByPath(env, project.Map));
    return {{"Map name", shown, EditStyle::PickList, names}, commit, Notice::MapChosen};
}

Property FrequencyProperty(TProject& project)
{
    const auto commit = [&project](const QString& text) {
        const float before = project.F;
        project.SetFrequency(NumberOf(text));
        return project.F != before;
    };
    return {{"Frequency [MHz]", NumberText(project.F), EditStyle::UnsignedDecimal}, commit};
}

Property ThresholdsProperty(TProject& project)
{
    const auto commit = [&project](const QString& text) {
        auto thresholds = project.Thr;
        ParseDoubleList(text.toStdString(), thresholds);
        std::ranges::for_each(thresholds, StorableFloat);
        return Assign(project.Thr, thresholds);
    };
    return {{"Rel. power threshold [dB]", ToQString(FormatDoubleList("###0", project.Thr))}, commit};
}

Property YesNoProperty(const QString& key, bool& field)
{
    const auto name = [](bool value) { return ToQString(YesNoText(value)); };
    return {{key, name(field), EditStyle::PickList, {name(true), name(false)}},
            [&field, yes = name(true)](const QString& text) { return Assign(field, text == yes); }};
}

Property SpacingProperty(float& spacing)
{
    Property property = NumberProperty("Grid spacing", spacing, EditStyle::PickList);
    property.Row.Value = ToQString(ShortestText(spacing));
    property.Row.Choices = {"500", "1000", "2000", "5000", "10000", "20000", "50000"};
    return property;
}

Property ColourProperty(const QString& key, FileColour& field)
{
    const auto commit = [&field](const QString& text) {
        return Assign(field, TextToColor(text.toStdString()).value_or(field));
    };
    return {{key, ToQString(ColorToText(field)), EditStyle::Colour, {}, QColor(SwapRedBlue(field))}, commit};
}

Property UserObjectsProperty(TProject& project)
{
    const auto commit = [&project](const QString& text) {
        // Loading a model changes the current directory, so a relative path is tied to the project's folder.
        fs::path path = text.isEmpty() ? fs::path() : project.ActiveProjectDir() / PathFromQString(text);
        RequireStorable(path.string(), TextPlace::ProjectText);
        return Assign(project.UserObjectsFile, std::move(path));
    };
    return {{"User objects", PathToQString(project.UserObjectsFile), EditStyle::File}, commit};
}

} // namespace

std::vector<Property> ProjectProperties(const Context& context, UserInterface& ui)
{
    TProject& project = *context.Work.ActiveProject;
    return {
        TextProperty("Project name", project.Name),
        MapProperty(project, context.Env),
        FrequencyProperty(project),
        ModelProperty(project.Method, context.Env),
        CodeProperty("Terrain usage", project.Options, TerrainUsageNames),
        ThresholdsProperty(project).Then([context, &ui] { TProject::ThresholdsChanged(context.Work, ui); }),
    };
}

std::vector<Property> ViewProperties(const Context& context)
{
    TProject& project = *context.Work.ActiveProject;
    TViewSettings& view = context.Work.ViewSettings;
    const auto recolourObjects = [&project, &view] {
        if (project.UserObjects)
            project.UserObjects->Color = view.ObjColor;
    };
    std::vector<Property> properties{
        YesNoProperty("Autoload map", view.AutoLoad),
        SpacingProperty(view.Spacing),
        YesNoProperty("Grid visbible", view.Grid),
        YesNoProperty("Show base stations", view.Bases),
        YesNoProperty("Show all base stations", view.All),
        ColourProperty("Base station colour", view.Color),
        YesNoProperty("Show user objects", view.UserObjects),
        UserObjectsProperty(project).Then([&project] { project.ReloadUserObjects(); }),
        ColourProperty("Object colour", view.ObjColor).Then(recolourObjects),
    };
    for (Property& property : properties)
        property.Sends = Notice::OverlayChanged;
    return properties;
}

} // namespace kv
