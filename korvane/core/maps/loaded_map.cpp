#include "korvane/core/maps/loaded_map.h"

#include "korvane/core/maps/grids.h"
#include "korvane/core/maps/layer_objects.h"
#include "korvane/core/xml/xml_attributes.h"
#include "korvane/core/xml/xml_stream.h"
#include "platform/code_page.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/number_text.h"
#include "platform/numeric.h"

namespace kv {
namespace {

void ApplyStyle(const XmlAttributes& style, TMapLayer& layer)
{
    const auto read = [&style](std::string_view name, auto& field) {
        if (const auto value = style.Find(name))
            field = ParseColorValue(*value);
    };
    read("Color", layer.Color);
    read("OutColor", layer.OutColor);
    read("Fill", layer.Fill);
    read("LineStyle", layer.LineStyle);
    read("Shape", layer.Shape);
    read("Size", layer.Size);
    read("FontStyle", layer.FontStyle);
    if (const auto points = style.Find("LineWidth"))
        layer.LineWidth = TruncToInt(LeadingDouble(*points) * 10);
    if (const auto fontName = style.Find("FontName"))
        layer.FontName = *fontName;
}

/// Changes nothing when it throws.
void BindElevationLayer(LoadedMap& map, const Environment& env, const TMapLayer& layer)
{
    const MapHeader header = ReadElevationHeader(layer.FilePath);
    const fs::path plugin = PluginPath(env, ReadPathSetting(env, {"System", FieldText(header.name)}));
    map.ElevationLayer = &layer;
    map.LoadedMapHeader = header;
    map.CoordPluginModule.reset();
    map.CoordPluginModule = CoordinatePlugin::Load(plugin);
}

/// Builds a map from the elements of its map-layer file.
class TNotify final : public XmlNotify {
public:
    TNotify(LoadedMap& map, const Environment& env) : map_(map), env_(env) {}

    void OnNode(std::string_view name, std::string_view attributes) override
    {
        if (XmlNameIs(name, "Map"))
            map_.LayerTree.Roots.push_back({std::string(XmlAttributes(attributes).Find("Name").value_or(""))});
        else if (XmlNameIs(name, "Layer"))
            CreateLayer(XmlAttributes(attributes));
    }

    void OnElement(std::string_view name, std::string_view /*value*/, std::string_view attributes) override
    {
        if (XmlNameIs(name, "Layer"))
            CreateLayer(XmlAttributes(attributes));
        else if (XmlNameIs(name, "Style") && lastLayer_ != nullptr)
            ApplyStyle(XmlAttributes(attributes), *lastLayer_);
    }

    /// The layers read so far, and those that the reading finds further on, are kept.
    void OnDamage(std::string_view what) override
    {
        if (!damage_)
            damage_ = what;
    }

    /// The first damage that the file showed.
    const std::optional<std::string>& Damage() const { return damage_; }

    /// A line for each layer whose object file was not read, each beginning with a line break.
    const std::string& UnreadLayers() const { return unread_; }

private:
    void CreateLayer(const XmlAttributes& attributes)
    {
        const auto name = attributes.Find("Name");
        const auto type = attributes.Find("Type");
        const auto filePath = attributes.Find("FilePath");
        if (!name || !type || !filePath)
            return;

        auto layer = std::make_unique<TMapLayer>();
        layer->Type = static_cast<LayerType>(LeadingInt(*type));
        layer->FilePath = map_.LayerFileDir / PathFromFileText(*filePath).relative_path();
        layer->Geographic = LeadingInt(attributes.Find("Xform").value_or("")) != 0;
        LoadLayerObjects(*layer);
        if (layer->ObjectsUnread)
            unread_ += UnreadFileLine(*name, *layer);
        if (layer->Type == LayerType::Elevation)
            BindElevationLayer(map_, env_, *layer);
        lastLayer_ = layer.get();
        Keep(*name, std::move(layer));
    }

    void Keep(std::string_view name, std::unique_ptr<TMapLayer> layer)
    {
        if (layer->Type == LayerType::Clutter) {
            map_.ClutterLayer = std::move(layer);
            return;
        }
        std::vector<LayerNode>& roots = map_.LayerTree.Roots;
        std::vector<LayerNode>& siblings = roots.empty() ? roots : roots.front().Children;
        siblings.push_back({std::string(name), std::move(layer)});
    }

    LoadedMap& map_;
    const Environment& env_;
    TMapLayer* lastLayer_ = nullptr;
    std::optional<std::string> damage_;
    std::string unread_;
};

void SaveLayersOfType(const std::vector<LayerNode>& nodes, LayerType type, std::optional<std::string>& firstFailure)
{
    for (const LayerNode& node : nodes) {
        try {
            const TMapLayer* layer = node.Layer.get();
            if (layer && layer->Type == type &&
                !(layer->ObjectsUnread && layer->Polylines.empty() && layer->Objects.empty()))
                SaveLayerObjects(*layer);
        } catch (const Error& error) {
            firstFailure = firstFailure.value_or(error.what());
        }
        SaveLayersOfType(node.Children, type, firstFailure);
    }
}

} // namespace

bool LoadLayerFile(LoadedMap& map, const Environment& env, const fs::path& path)
{
    const std::optional<std::string> text = ReadTextFile(path);
    // The layers' files are opened later too, when loading a model may have changed the current directory.
    std::error_code error;
    fs::path folder = fs::absolute(path, error).parent_path();
    FreeAllLayers(map);
    if (!text)
        return false;
    map.LayerFileDir = std::move(folder);
    TNotify notify(map, env);
    const std::string content = XmlTextOfFile(*text);
    XmlStream(notify).parse(content);
    if (notify.Damage())
        map.Damage = "The map-layer file " + ReadablePath(path) + " is damaged " + *notify.Damage() +
                     ". Some of its layers may be missing.";
    if (!notify.UnreadLayers().empty())
        map.UnreadLayers = std::string(UnreadLayersHeading) + notify.UnreadLayers();
    return true;
}

void FreeAllLayers(LoadedMap& map)
{
    map = LoadedMap();
}

void SaveAllLayersOfType(const LoadedMap& map, LayerType type)
{
    std::optional<std::string> firstFailure;
    SaveLayersOfType(map.LayerTree.Roots, type, firstFailure);
    if (firstFailure)
        throw Error(*firstFailure);
}

} // namespace kv
