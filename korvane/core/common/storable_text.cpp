#include "korvane/core/common/storable_text.h"

#include "platform/error.h"

#include <cmath>
#include <limits>

namespace kv {
namespace {

struct Rule {
    std::string_view Subject;
    std::string_view Separators;
    bool MayBeEmpty;
};

Rule RuleOf(TextPlace place)
{
    switch (place) {
    case TextPlace::ProjectText:
        return {"A name or path in a project", "\";>", true};
    case TextPlace::ObjectName:
        return {"The name of an object", ",", false};
    case TextPlace::RegistryName:
        return {"The name of a map, model or tool", "=", false};
    case TextPlace::RegistryValue:
        return {"The path of a map or tool", "=", false};
    case TextPlace::ModelExe:
        return {"The path of a model's executable", "=,", true};
    case TextPlace::ModelLibrary:
        return {"The path of a model's library", "=,", false};
    case TextPlace::TaskValue:
        break;
    }
    return {"A name or path in a calculation task", "", true};
}

} // namespace

std::optional<std::string> WhyNotStorable(std::string_view text, TextPlace place)
{
    const Rule rule = RuleOf(place);
    const std::string subject(rule.Subject);
    if (text.empty() && !rule.MayBeEmpty)
        return subject + " cannot be empty.";
    for (const char c : text) {
        if (c == '\r' || c == '\n')
            return subject + " cannot contain a line break.";
        if (c == '\0')
            return subject + " cannot contain a NUL character.";
        if (rule.Separators.find(c) != std::string_view::npos)
            return subject + " cannot contain the character '" + c + "'.";
    }
    return std::nullopt;
}

void RequireStorable(std::string_view text, TextPlace place)
{
    if (const std::optional<std::string> reason = WhyNotStorable(text, place))
        throw Error(*reason);
}

float StorableFloat(double value)
{
    if (std::isnan(value) || std::abs(value) > std::numeric_limits<float>::max())
        throw Error("The value is not a finite number.");
    return static_cast<float>(value);
}

} // namespace kv
