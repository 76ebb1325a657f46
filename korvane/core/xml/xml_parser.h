#pragma once

#include <string_view>

namespace kv {

/// A cursor over the elements of one level of an XML text, which must outlive it.
class XmlParser {
public:
    explicit XmlParser(std::string_view text) : rest_(text) {}

    /// Moves to the next element. False at the end of the level, and at a "<" that begins no whole element.
    bool nextTag();

    std::string_view getName() const { return name_; }

    /// All between the blank behind the name and the end of the start tag.
    std::string_view getAttributes() const { return attributes_; }

    /// All between the start tag and the first closing tag of that name.
    std::string_view getValue() const { return value_; }

    bool valueHasChildren() const { return value_.find('<') != std::string_view::npos; }

private:
    bool takeContent();

    std::string_view rest_;
    std::string_view name_;
    std::string_view attributes_;
    std::string_view value_;
};

} // namespace kv
