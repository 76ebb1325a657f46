#include "korvane/core/xml/xml_parser.h"

#include <string>

namespace kv {

constexpr std::size_t NotFound = std::string_view::npos;

bool XmlParser::nextTag()
{
    const std::size_t tagBegin = rest_.find('<');
    const std::size_t tagEnd = rest_.find('>', tagBegin);
    if (tagEnd == NotFound)
        return false;
    std::string_view tag = rest_.substr(tagBegin + 1, tagEnd - tagBegin - 1);
    rest_.remove_prefix(tagEnd + 1);

    const bool isEmptyTag = tag.ends_with('/');
    if (isEmptyTag)
        tag.remove_suffix(1);
    const std::size_t blank = tag.find(' ');
    name_ = tag.substr(0, blank);
    attributes_ = blank == NotFound ? std::string_view() : tag.substr(blank + 1);
    value_ = {};
    return isEmptyTag || takeContent();
}

bool XmlParser::takeContent()
{
    // A closing tag holds one ">", at its end. Comparing only between two of them keeps the search linear for any name.
    const std::string closingTag = "</" + std::string(name_) + '>';
    std::size_t begin = 0;
    for (std::size_t end = rest_.find('>'); end != NotFound; end = rest_.find('>', begin)) {
        if (rest_.substr(begin, end + 1 - begin).ends_with(closingTag)) {
            value_ = rest_.substr(0, end + 1 - closingTag.size());
            rest_.remove_prefix(end + 1);
            return true;
        }
        begin = end + 1;
    }
    return false;
}

} // namespace kv
