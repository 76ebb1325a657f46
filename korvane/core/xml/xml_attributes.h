#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

/// The attributes of one element. Values stand in double quotes, are taken as written and end at a semicolon.
class XmlAttributes {
public:
    /// Splits the attribute text that an XmlNotify receives.
    explicit XmlAttributes(std::string_view text);

    /// The value of the first attribute of that name, whatever its case. The view lives as long as this object.
    std::optional<std::string_view> Find(std::string_view name) const;

private:
    struct Attribute {
        std::string Name;
        std::string Value;
    };

    std::vector<Attribute> attributes_;
};

/// A decimal integer, or a hexadecimal one behind "0x"; 0 when the text is neither.
int ParseColorValue(std::string_view text);

} // namespace kv
