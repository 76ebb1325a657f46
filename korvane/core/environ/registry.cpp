#include "korvane/core/environ/registry.h"

#include "korvane/core/common/storable_text.h"
#include "korvane/core/environ/environment.h"
#include "platform/code_page.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/number_text.h"
#include "platform/text.h"

#include <algorithm>

namespace kv {
namespace {

constexpr std::string_view MapRegistryFile = "maps.inf";
constexpr std::string_view ModelRegistryFile = "model.inf";
constexpr std::string_view ToolRegistryFile = "tools.inf";

/// A malformed macro is taken as written, so that one line cannot keep the user from the others or from mending it.
std::string ExpandField(const Environment& env, std::string_view field)
{
    try {
        return ExpandPathMacros(env, HostPathText(field));
    } catch (const Error&) {
        return std::string(field);
    }
}

bool ReadValue(const Environment& env, std::string_view value, TMap& map)
{
    map.Path = PathFromText(ExpandField(env, value));
    return !map.Path.empty();
}

bool ReadValue(const Environment& env, std::string_view value, TExtTool& tool)
{
    tool.Path = ExpandField(env, value);
    return !tool.Path.empty();
}

bool ReadValue(const Environment& env, std::string_view value, TPropagationModel& model)
{
    constexpr std::size_t FieldCount = 3;
    std::vector<std::string_view> fields = Tokenize(value, ",");
    if (fields.size() < FieldCount && value.starts_with(','))
        fields.emplace(fields.begin()); // A model without an executable.
    if (fields.size() < FieldCount)
        return false;
    model.ExeName = PathFromText(ExpandField(env, fields[0]));
    model.LibName = PathFromText(ExpandField(env, fields[1]));
    model.Index = LeadingInt(fields[2]);
    return !model.LibName.empty();
}

template <class Entry>
std::vector<Entry> ReadRegistry(const Environment& env, std::string_view fileName)
{
    const std::string text = Cp1250TextOfFile(ReadTextFile(env.InstallDir / fileName).value_or(""), "=,\r\n");
    std::vector<Entry> entries;
    for (const std::string_view line : SplitLines(text)) {
        const std::vector<std::string_view> parts = Tokenize(line, "=");
        if (parts.size() < 2)
            continue;
        Entry entry{std::string(parts[0])};
        if (ReadValue(env, parts[1], entry))
            entries.push_back(std::move(entry));
    }
    return entries;
}

std::string StoredPath(const Environment& env, std::string_view path, TextPlace place)
{
    std::string field = FilePathText(CollapsePathMacros(env, path));
    RequireStorable(field, place);
    return field;
}

std::string ValueText(const Environment& env, const TMap& map)
{
    return StoredPath(env, map.Path.native(), TextPlace::RegistryValue);
}

std::string ValueText(const Environment& env, const TExtTool& tool)
{
    return StoredPath(env, tool.Path, TextPlace::RegistryValue);
}

std::string ValueText(const Environment& env, const TPropagationModel& model)
{
    return StoredPath(env, model.ExeName.native(), TextPlace::ModelExe) + ',' +
           StoredPath(env, model.LibName.native(), TextPlace::ModelLibrary) + ',' + std::to_string(model.Index);
}

/// Throws Error when the entry cannot be stored.
template <class Entry>
std::string LineOf(const Environment& env, const Entry& entry)
{
    RequireStorable(entry.Name, TextPlace::RegistryName);
    return entry.Name + '=' + ValueText(env, entry) + "\r\n";
}

template <class Entry>
void WriteRegistry(const Environment& env, std::string_view fileName, const std::vector<Entry>& entries)
{
    std::string text;
    for (const Entry& entry : entries)
        text += LineOf(env, entry);
    WriteFile(env.InstallDir / fileName, text);
}

template <class List>
auto FindEntry(List& list, std::string_view name)
{
    return std::find_if(list.begin(), list.end(), [name](const auto& entry) { return EqualsNoCase(entry.Name, name); });
}

template <class Entry, class Field>
Field FieldOf(const std::vector<Entry>& list, std::string_view name, Field Entry::*field, Field fallback = {})
{
    const auto entry = FindEntry(list, name);
    return entry == list.end() ? std::move(fallback) : *entry.*field;
}

template <class Entry>
void DeleteEntry(std::vector<Entry>& list, std::size_t position)
{
    if (position < list.size())
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(position));
}

} // namespace

void LoadMapRegistry(Environment& env)
{
    env.MapList.clear();
    env.MapList = ReadRegistry<TMap>(env, MapRegistryFile);
}

void LoadModelRegistry(Environment& env)
{
    env.ModelList.clear();
    env.ModelList = ReadRegistry<TPropagationModel>(env, ModelRegistryFile);
}

void LoadToolRegistry(Environment& env)
{
    env.ToolList.clear();
    env.ToolList = ReadRegistry<TExtTool>(env, ToolRegistryFile);
}

void SaveMapRegistry(const Environment& env)
{
    WriteRegistry(env, MapRegistryFile, env.MapList);
}

void SaveModelRegistry(const Environment& env)
{
    WriteRegistry(env, ModelRegistryFile, env.ModelList);
}

void SaveToolRegistry(const Environment& env)
{
    WriteRegistry(env, ToolRegistryFile, env.ToolList);
}

void RequireStorable(const Environment& env, const TMap& map)
{
    LineOf(env, map);
}

void RequireStorable(const Environment& env, const TPropagationModel& model)
{
    LineOf(env, model);
}

void RequireStorable(const Environment& env, const TExtTool& tool)
{
    LineOf(env, tool);
}

void AddMap(Environment& env, TMap map)
{
    RequireStorable(env, map);
    env.MapList.push_back(std::move(map));
}

void AddModel(Environment& env, TPropagationModel model)
{
    RequireStorable(env, model);
    env.ModelList.push_back(std::move(model));
}

void UpdateModel(Environment& env, std::size_t position, TPropagationModel model)
{
    RequireStorable(env, model);
    env.ModelList.at(position) = std::move(model);
}

void DeleteMap(Environment& env, std::size_t position)
{
    DeleteEntry(env.MapList, position);
}

void DeleteModel(Environment& env, std::size_t position)
{
    DeleteEntry(env.ModelList, position);
}

fs::path GetMapPath(const Environment& env, std::string_view name)
{
    return FieldOf(env.MapList, name, &TMap::Path);
}

std::string FindMapNameByPath(const Environment& env, const fs::path& path)
{
    for (const TMap& map : env.MapList) {
        if (EqualsNoCase(map.Path.native(), path.native()))
            return map.Name;
    }
    return {};
}

fs::path GetModelExe(const Environment& env, std::string_view name)
{
    return FieldOf(env.ModelList, name, &TPropagationModel::ExeName);
}

fs::path GetModelLib(const Environment& env, std::string_view name)
{
    return FieldOf(env.ModelList, name, &TPropagationModel::LibName);
}

int GetModelIndex(const Environment& env, std::string_view name)
{
    return FieldOf(env.ModelList, name, &TPropagationModel::Index, -1);
}

} // namespace kv
