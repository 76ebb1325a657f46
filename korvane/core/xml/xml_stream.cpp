#include "korvane/core/xml/xml_stream.h"

#include "korvane/core/xml/xml_parser.h"
#include "platform/code_page.h"

#include <algorithm>
#include <string>

namespace kv {

std::string XmlTextOfFile(std::string_view content)
{
    // Names and paths stand between quotes, and content between tags.
    return Cp1250TextOfFile(content, "\"<>\r\n");
}

bool XmlStream::parse(std::string_view text)
{
    origin_ = counted_ = text.data();
    line_ = 1;
    parseNodes(text, 1);
    return !text.empty();
}

void XmlStream::parseNodes(std::string_view text, int depth)
{
    // Each level scans its text again, so the limit bounds the time as well as the stack.
    if (depth > MaxXmlDepth) {
        foundDamage({text.data() + std::min(text.find('<'), text.size()),
                     "elements are nested more than " + std::to_string(MaxXmlDepth) + " levels deep"});
        return;
    }
    XmlParser parser(text);
    while (parser.nextTag()) {
        if (parser.damage())
            foundDamage(*parser.damage());
        if (parser.valueHasChildren()) {
            foundNode(parser.getName(), parser.getAttributes());
            parseNodes(parser.getContent(), depth + 1);
        } else {
            foundElement(parser.getName(), parser.getValue(), parser.getAttributes());
        }
    }
    if (parser.damage())
        foundDamage(*parser.damage());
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

void XmlStream::foundDamage(const XmlDamage& damage)
{
    if (damage.At < counted_) {
        counted_ = origin_;
        line_ = 1;
    }
    line_ += static_cast<int>(std::count(counted_, damage.At, '\n'));
    counted_ = damage.At;
    Subscriber.OnDamage("in line " + std::to_string(line_) + ": " + damage.What);
}

} // namespace kv
