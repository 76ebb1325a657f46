#include "korvane/ui/project_window/property.h"

#include "korvane/core/common/storable_text.h"
#include "korvane/core/common/texts.h"
#include "platform/number_text.h"
#include "widgets/key_filters.h"
#include "widgets/qt_text.h"

namespace kv {

Property Property::Then(std::function<void()> hook) &&
{
    Commit = [store = std::move(Commit), hook = std::move(hook)](const QString& text) {
        const bool changed = store(text);
        if (changed)
            hook();
        return changed;
    };
    return std::move(*this);
}

Property Property::Sending(Notice notice) &&
{
    Sends = notice;
    return std::move(*this);
}

float NumberOf(const QString& text)
{
    return StorableFloat(TypedDouble(text));
}

QString NumberText(float value)
{
    return ToQString(FormatFloatText("%.1f", value));
}

Property TextProperty(const QString& key, std::string& field)
{
    const auto commit = [&field](const QString& text) {
        std::string value = FromQString(text);
        RequireStorable(value, TextPlace::ProjectText);
        return Assign(field, std::move(value));
    };
    return {{key, ToQString(field)}, commit};
}

Property NumberProperty(const QString& key, float& field, EditStyle style)
{
    return {{key, NumberText(field), style}, [&field](const QString& text) { return Assign(field, NumberOf(text)); }};
}

Property AntennaHeightProperty(float& field, EditStyle style, const std::function<void(bool tell)>& invalidate)
{
    return NumberProperty("Antenna height [m]", field, style).Then([invalidate, tell = field != 0] {
        invalidate(tell);
    });
}

Property CodeProperty(const QString& key, int& field, std::span<const std::string_view> names)
{
    QStringList choices;
    for (const std::string_view name : names)
        choices << ToQString(name);
    const auto commit = [&field, choices](const QString& text) {
        return Assign(field, static_cast<int>(choices.indexOf(text)));
    };
    return {{key, choices.value(field, choices.constFirst()), EditStyle::PickList, choices}, commit};
}

Property ModelProperty(std::string& field, const Environment& env)
{
    Property property = TextProperty("Propagation model", field);
    property.Row.Style = EditStyle::PickList;
    for (const TPropagationModel& model : env.ModelList)
        property.Row.Choices << ToQString(model.Name);
    return property;
}

} // namespace kv
