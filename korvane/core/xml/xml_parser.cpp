#include "korvane/core/xml/xml_parser.h"

#include "platform/code_page.h"

namespace kv {
namespace {

constexpr std::size_t NotFound = std::string_view::npos;
constexpr std::string_view WhiteSpace = " \t\r\n";
constexpr std::string_view DeclarationStart = "<!DOCTYPE";

/// The kinds of markup that begin with "<".
enum class PieceKind { Comment, Instruction, Declaration, Tag };

/// The markup at the start of a text, and the offset behind it; NotFound when the text ends within it.
struct Piece {
    PieceKind Kind;
    std::size_t End;
};

std::size_t EndBehind(std::string_view text, std::size_t from, std::string_view terminator)
{
    const std::size_t at = text.find(terminator, from);
    return at == NotFound ? NotFound : at + terminator.size();
}

/// A document type declaration may hold declarations of its own in brackets, and quoted texts with any character.
std::size_t DeclarationEnd(std::string_view text)
{
    char quote = 0;
    int brackets = 0;
    for (std::size_t i = DeclarationStart.size(); i < text.size(); ++i) {
        const char c = text[i];
        if (quote != 0) {
            quote = c == quote ? 0 : quote;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '[') {
            ++brackets;
        } else if (c == ']') {
            --brackets;
        } else if (text.substr(i).starts_with("<!--")) {
            i = EndBehind(text, i + 4, "-->");
            if (i == NotFound)
                return NotFound;
            --i;
        } else if (c == '>' && brackets <= 0) {
            return i + 1;
        }
    }
    return NotFound;
}

/// The text begins with "<".
Piece PieceAt(std::string_view text)
{
    if (text.starts_with("<!--"))
        return {PieceKind::Comment, EndBehind(text, 4, "-->")};
    if (text.starts_with("<?"))
        return {PieceKind::Instruction, EndBehind(text, 2, "?>")};
    if (text.starts_with(DeclarationStart))
        return {PieceKind::Declaration, DeclarationEnd(text)};
    return {PieceKind::Tag, EndBehind(text, 1, ">")};
}

std::string_view KindName(PieceKind kind)
{
    switch (kind) {
    case PieceKind::Comment:
        return "comment";
    case PieceKind::Instruction:
        return "processing instruction";
    case PieceKind::Declaration:
        return "document type declaration";
    case PieceKind::Tag:
        break;
    }
    return "tag";
}

/// A name from the file as a message shows it.
std::string Shown(std::string_view name)
{
    constexpr std::size_t Longest = 40;
    return Cp1250ToUtf8(name.substr(0, Longest)) + (name.size() > Longest ? "..." : "");
}

/// "</", the name, perhaps white space, and ">".
bool IsClosingTag(std::string_view tag, std::string_view name)
{
    if (!tag.starts_with("</") || !tag.ends_with('>'))
        return false;
    tag = tag.substr(2, tag.size() - 3);
    return tag.starts_with(name) && tag.find_first_not_of(WhiteSpace, name.size()) == NotFound;
}

} // namespace

bool XmlParser::nextTag()
{
    name_ = attributes_ = content_ = {};
    value_.clear();
    ownsValue_ = hasChildren_ = false;
    damage_.reset();

    Piece piece{};
    for (;;) {
        const std::size_t begin = rest_.find('<');
        if (begin == NotFound) {
            rest_ = {};
            return false;
        }
        rest_.remove_prefix(begin);
        piece = PieceAt(rest_);
        if (piece.End == NotFound)
            return fail(rest_.data(), "a " + std::string(KindName(piece.Kind)) + " does not end");
        if (piece.Kind == PieceKind::Tag)
            break;
        rest_.remove_prefix(piece.End);
    }

    const char* tagBegin = rest_.data();
    std::string_view tag = rest_.substr(1, piece.End - 2);
    if (tag.starts_with('/'))
        return fail(tagBegin, "the closing tag <" + Shown(tag) + "> closes no element");
    if (tag.starts_with('!'))
        return fail(tagBegin, "the markup <" + Shown(tag) + "> cannot be read");
    rest_.remove_prefix(piece.End);

    const bool isEmptyTag = tag.ends_with('/');
    if (isEmptyTag)
        tag.remove_suffix(1);
    const std::size_t blank = tag.find_first_of(WhiteSpace);
    name_ = tag.substr(0, blank);
    attributes_ = blank == NotFound ? std::string_view() : tag.substr(blank + 1);
    if (!isEmptyTag)
        takeContent(tagBegin);
    if (name_.empty())
        damage_ = {tagBegin, "a tag has no name"};
    return true;
}

void XmlParser::takeContent(const char* tagBegin)
{
    // Each piece is looked at once, and markup within a tag is part of the tag, so the search stays linear.
    std::size_t from = 0;
    for (std::size_t begin = rest_.find('<'); begin != NotFound; begin = rest_.find('<', from)) {
        const Piece piece = PieceAt(rest_.substr(begin));
        if (piece.End == NotFound) {
            // That is why the closing tag is missing.
            damage_ = {rest_.data() + begin, "a " + std::string(KindName(piece.Kind)) + " does not end"};
            break;
        }
        from = begin + piece.End;
        if (piece.Kind == PieceKind::Tag && IsClosingTag(rest_.substr(begin, piece.End), name_)) {
            content_ = rest_.substr(0, begin);
            rest_.remove_prefix(from);
            takeValue();
            return;
        }
    }
    content_ = rest_;
    rest_ = {};
    if (!damage_)
        damage_ = {tagBegin, "the element <" + Shown(name_) + "> has no closing tag"};
    takeValue();
}

void XmlParser::takeValue()
{
    std::size_t from = 0;
    for (std::size_t begin = content_.find('<'); begin != NotFound; begin = content_.find('<', from)) {
        const Piece piece = PieceAt(content_.substr(begin));
        if (piece.Kind == PieceKind::Tag || piece.End == NotFound) {
            hasChildren_ = true;
            ownsValue_ = false;
            value_.clear();
            return;
        }
        value_ += content_.substr(from, begin - from);
        from = begin + piece.End;
        ownsValue_ = true;
    }
    if (ownsValue_)
        value_ += content_.substr(from);
}

bool XmlParser::fail(const char* at, std::string what)
{
    damage_ = {at, std::move(what)};
    rest_ = {};
    return false;
}

} // namespace kv
