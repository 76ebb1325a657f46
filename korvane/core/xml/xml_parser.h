#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kv {

/// What keeps a text from being read whole. `At` points into the text.
struct XmlDamage {
    const char* At;
    std::string What; ///< "the closing tag </Map> closes no element"
};

/// A cursor over the elements of one level of an XML text, which must outlive it.
///
/// Comments, processing instructions and a document type declaration are passed over wherever they stand. A "<" that
/// begins no element ends the level, and an element without its closing tag takes the rest of the level as content.
class XmlParser {
public:
    explicit XmlParser(std::string_view text) : rest_(text) {}
    XmlParser(const XmlParser&) = delete;
    XmlParser& operator=(const XmlParser&) = delete;

    /// Moves to the next element. False at the end of the level, and at what ends it early: damage() tells which.
    bool nextTag();

    std::string_view getName() const { return name_; }

    /// All between the white space behind the name and the end of the start tag.
    std::string_view getAttributes() const { return attributes_; }

    /// All between the start tag and the first closing tag of that name: the text that holds the children.
    std::string_view getContent() const { return content_; }

    /// The content of an element without children, less its comments and processing instructions.
    std::string_view getValue() const { return ownsValue_ ? std::string_view(value_) : content_; }

    bool valueHasChildren() const { return hasChildren_; }

    /// After nextTag: why the element lacks its closing tag or has no name. After the end of the level: why the level
    /// ended early. Nothing when all was well.
    const std::optional<XmlDamage>& damage() const { return damage_; }

private:
    void takeContent(const char* tagBegin);
    void takeValue();
    bool fail(const char* at, std::string what);

    std::string_view rest_;
    std::string_view name_;
    std::string_view attributes_;
    std::string_view content_;
    std::string value_;
    bool ownsValue_ = false;
    bool hasChildren_ = false;
    std::optional<XmlDamage> damage_;
};

} // namespace kv
