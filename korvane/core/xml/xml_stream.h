#pragma once

#include <string>
#include <string_view>

// The reader of project and map-layer files. It knows nested elements, attributes and plain content, passes over
// comments, processing instructions and document type declarations, and decodes nothing. What it cannot read it
// reports as damage, and goes on where it can.
namespace kv {

struct XmlDamage;

/// Receives the elements of a text in document order. The views point into that text.
class XmlNotify {
public:
    virtual ~XmlNotify() = default;

    /// An element with child elements, before its children.
    virtual void OnNode(std::string_view name, std::string_view attributes) = 0;

    /// An element without child elements.
    virtual void OnElement(std::string_view name, std::string_view value, std::string_view attributes) = 0;

    /// The text is damaged, as in "in line 3: the element <Map> has no closing tag". The rest of the level where the
    /// damage stands is not read, or, for an element without its closing tag, is read as the element's content.
    virtual void OnDamage(std::string_view what) = 0;
};

/// Elements below this many levels are not read.
constexpr int MaxXmlDepth = 32;

class XmlStream {
public:
    explicit XmlStream(XmlNotify& subscriber) : Subscriber(subscriber) {}

    /// False only for an empty text. What the subscriber throws passes through.
    bool parse(std::string_view text);

private:
    void parseNodes(std::string_view text, int depth);
    void foundNode(std::string_view name, std::string_view attributes) const;
    void foundElement(std::string_view name, std::string_view value, std::string_view attributes) const;
    void foundDamage(const XmlDamage& damage);

    XmlNotify& Subscriber;

    // Damage comes in document order, so its line numbers are counted on from the last.
    const char* origin_ = nullptr;
    const char* counted_ = nullptr;
    int line_ = 1;
};

/// The text of a project or map-layer file as Korvane holds it: in code page 1250, also when an editor saved the file
/// as UTF-8.
std::string XmlTextOfFile(std::string_view content);

/// Element names match exactly, unlike attribute names.
inline bool XmlNameIs(std::string_view name, std::string_view literal)
{
    return name == literal;
}

} // namespace kv
