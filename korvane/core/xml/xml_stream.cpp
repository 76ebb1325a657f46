#include "korvane/core/xml/xml_stream.h"

#include "korvane/core/xml/xml_parser.h"

namespace kv {

bool XmlStream::parse(std::string_view text) const
{
    parseNodes(text, 1);
    return !text.empty();
}

void XmlStream::parseNodes(std::string_view text, int depth) const
{
    // Each level scans its text again, so the limit bounds the time as well as the stack.
    if (depth > MaxXmlDepth)
        return;
    XmlParser parser(text);
    while (parser.nextTag()) {
        if (parser.valueHasChildren()) {
            foundNode(parser.getName(), parser.getAttributes());
            parseNodes(parser.getValue(), depth + 1);
        } else {
            foundElement(parser.getName(), parser.getValue(), parser.getAttributes());
        }
    }
}

void XmlStream::foundNode(std::string_view name, std::string_view attributes) const
{
    if (!name.empty())
        Subscriber.OnNode(name, attributes);
}

void XmlStream::foundElement(std::string_view name, std::string_view value, std::string_view attributes) const
{
    if (!name.empty())
        Subscriber.OnElement(name, value, attributes);
}

} // namespace kv
