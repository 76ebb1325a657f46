#pragma once

#include <optional>
#include <string>
#include <string_view>

// None of Korvane's text formats can escape a character, so what a format cannot hold is refused: by the editors when
// it is entered, and by the writers before they write anything.
namespace kv {

/// Where a text or path is to be stored. No place takes a line break or a NUL.
enum class TextPlace {
    ProjectText,   ///< Any attribute of the project file.
    ObjectName,    ///< The name of an object in a text object file.
    RegistryName,  ///< The name of a map, model or tool.
    RegistryValue, ///< The path of a map or the command line of a tool.
    ModelExe,      ///< The executable of a model, which may be empty.
    ModelLibrary,  ///< The library of a model.
    TaskValue,     ///< A value of the task file.
};

/// Why the text cannot be stored there, as a sentence for the user; nothing when it can.
std::optional<std::string> WhyNotStorable(std::string_view text, TextPlace place);

/// Throws Error with that sentence.
void RequireStorable(std::string_view text, TextPlace place);

/// A number that the user entered, as a project holds it. Throws Error when that would not be finite.
float StorableFloat(double value);

} // namespace kv
