#pragma once

#include "korvane/core/project/workspace.h"
#include "korvane/ui/project_window/property_row.h"

#include <functional>
#include <span>
#include <utility>

// The kinds of row that the nodes of the project tree are described with. A row refers to its field.
namespace kv {

/// What other windows must learn when a property has changed.
enum class Notice { None, BaseRenamed, ReceiverRenamed, ReceiverModelChanged, MapChosen, OverlayChanged };

/// A row of the property editor and what committing it does.
struct Property {
    /// Also runs `hook` after a new value has been stored.
    Property Then(std::function<void()> hook) &&;
    Property Sending(Notice notice) &&;

    PropertyRow Row;

    /// Stores the value that the text stands for; false when that is the value already there. Throws Error, and
    /// changes nothing, when a project cannot hold it.
    std::function<bool(const QString& text)> Commit;

    Notice Sends = Notice::None;
};

/// Whether that changed the field.
template <class Field>
bool Assign(Field& field, Field value)
{
    if (field == value)
        return false;
    field = std::move(value);
    return true;
}

/// The number at the start of the text, or 0. Throws Error unless it is finite.
float NumberOf(const QString& text);

/// With one decimal.
QString NumberText(float value);

Property TextProperty(const QString& key, std::string& field);
Property NumberProperty(const QString& key, float& field, EditStyle style);

/// Calls `invalidate` after a change, with false when the old height was 0: nothing was calculated for that.
Property AntennaHeightProperty(float& field, EditStyle style, const std::function<void(bool tell)>& invalidate);

/// The field holds a position in `names`. One that is out of range shows as the first.
Property CodeProperty(const QString& key, int& field, std::span<const std::string_view> names);

/// Its choices are the models of the registry as loaded.
Property ModelProperty(std::string& field, const Environment& env);

} // namespace kv
