#pragma once

#include <string_view>

// The reader of project and map-layer files. It knows nested elements, attributes and plain content, and decodes
// nothing. A declaration, a comment or an element without its closing tag silently ends the level it stands on.
namespace kv {

/// Receives the elements of a text in document order. The views point into that text.
class XmlNotify {
public:
    virtual ~XmlNotify() = default;

    /// An element with child elements, before its children.
    virtual void OnNode(std::string_view name, std::string_view attributes) = 0;

    /// An element without child elements.
    virtual void OnElement(std::string_view name, std::string_view value, std::string_view attributes) = 0;
};

/// Elements below this many levels are not read.
constexpr int MaxXmlDepth = 32;

class XmlStream {
public:
    explicit XmlStream(XmlNotify& subscriber) : Subscriber(subscriber) {}

    /// False only for an empty text. What the subscriber throws passes through.
    bool parse(std::string_view text) const;

private:
    void parseNodes(std::string_view text, int depth) const;
    void foundNode(std::string_view name, std::string_view attributes) const;
    void foundElement(std::string_view name, std::string_view value, std::string_view attributes) const;

    XmlNotify& Subscriber;
};

/// Element names match exactly, unlike attribute names.
inline bool XmlNameIs(std::string_view name, std::string_view literal)
{
    return name == literal;
}

} // namespace kv
