#include "korvane/core/xml/xml_attributes.h"
#include "korvane/core/xml/xml_stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace kv::test {
namespace {

/// Notes a node as "name(attributes)> ", a leaf as "name(attributes)=value " and damage as "!what ".
struct Trace : XmlNotify {
    void OnNode(std::string_view name, std::string_view attributes) override
    {
        Text += std::string(name) + '(' + std::string(attributes) + ")> ";
    }

    void OnElement(std::string_view name, std::string_view value, std::string_view attributes) override
    {
        Text += std::string(name) + '(' + std::string(attributes) + ")=" + std::string(value) + ' ';
    }

    void OnDamage(std::string_view what) override { Text += '!' + std::string(what) + ' '; }

    std::string Text;
};

std::string TraceOf(std::string_view xml)
{
    Trace trace;
    EXPECT_EQ(XmlStream(trace).parse(xml), !xml.empty());
    return trace.Text;
}

using Case = std::pair<std::string_view, std::string_view>;

TEST(XmlStream, ReportsElementsInDocumentOrder)
{
    for (const auto& [xml, trace] : std::initializer_list<Case>{
             {"", ""},
             {"<a><b>1</b></a><c>2</c>", "a()> b()=1 c()=2 "},
             {"text <a>\r\n  <b>1</b> lost\r\n</a>\r\n<c>2</c>\r\n", "a()> b()=1 c()=2 "},
             {R"(<a x="1"  y="2 3" >v</a>)", R"(a(x="1"  y="2 3" )=v )"},
             {R"(<a x="1"/><b/><c /><d ></d>)", R"(a(x="1")= b()= c()= d()= )"},
             {"<a>&amp; x > y</a>", "a()=&amp; x > y "},
             {"<ab><a>1</a></ab>", "ab()> a()=1 "},
             {"<a\tx=\"1\"\r\n y=\"2\">1</a\r\n>", "a(x=\"1\"\r\n y=\"2\")=1 "},
         })
        EXPECT_EQ(TraceOf(xml), trace) << xml;
}

TEST(XmlStream, PassesOverCommentsInstructionsAndDeclarationsWhereverTheyStand)
{
    for (const auto& [xml, trace] : std::initializer_list<Case>{
             {"<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n"
              "<!DOCTYPE a [ <!ENTITY e \"]>\"> <!-- ]> --> ]>\r\n"
              "<!-- <b>not</b>\r\n  -->\r\n"
              "<a><b>1</b><!-- c > < --><d>2</d></a><?pi <e>no</e> ?><e>3</e>",
              "a()> b()=1 d()=2 e()=3 "},
             {"<a><!-- </a> --><b>1</b></a>", "a()> b()=1 "},
             {"<a>1<!-- one -->2<?pi ?></a>", "a()=12 "},
             {"<a><!----></a>", "a()= "},
             {"<a x=\"<!--\">1</a>", "a(x=\"<!--\")=1 "},
         })
        EXPECT_EQ(TraceOf(xml), trace) << xml;
}

TEST(XmlStream, ReportsDamageWithItsLineAndReadsOnWhereItCan)
{
    for (const auto& [xml, trace] : std::initializer_list<Case>{
             {"<p>\n <s>\n  <x>1</x>\n <s>\n  <x>2</x>\n </s>\n</p>",
              "p()> s()> x()=1 !in line 4: the element <s> has no closing tag s()> x()=2 "},
             {"<a>1</A><b>2</b>", "!in line 1: the element <a> has no closing tag a()> !in line 1: the closing tag "
                                  "</A> closes no element "},
             {"<m>\r\n<l/>\r\n<l>", "!in line 1: the element <m> has no closing tag m()> l()= "
                                    "!in line 3: the element <l> has no closing tag l()= "},
             {"<a>1</a>\n<b>2</b", "a()=1 !in line 2: a tag does not end b()> !in line 2: a tag does not end "},
             {"<a>1</a><", "a()=1 !in line 1: a tag does not end "},
             {"<a>1</a>\n\n<!-- cut", "a()=1 !in line 3: a comment does not end "},
             {"<?xml", "!in line 1: a processing instruction does not end "},
             {"<!DOCTYPE a [ <!-- ]> ", "!in line 1: a document type declaration does not end "},
             {"<a><![CDATA[x]]></a><b/>", "a()> !in line 1: the markup <![CDATA[x]]> cannot be read b()= "},
             {"</b><a>1</a>", "!in line 1: the closing tag </b> closes no element "},
             {"<><a>1</a></>", "!in line 1: a tag has no name a()=1 "},
         })
        EXPECT_EQ(TraceOf(xml), trace) << xml;
}

TEST(XmlStream, StopsDescendingAtItsDepthLimitAndGoesOn)
{
    constexpr int Depth = 100'000;
    std::string xml;
    for (int level = 0; level < Depth; ++level)
        xml += "<n" + std::to_string(level) + '>';
    for (int level = Depth - 1; level >= 0; --level)
        xml += "</n" + std::to_string(level) + '>';

    const std::string trace = TraceOf(xml + "<last/>");
    EXPECT_EQ(std::ranges::count(trace, '>'), MaxXmlDepth);
    EXPECT_TRUE(trace.ends_with("!in line 1: elements are nested more than 32 levels deep last()= "));
}

TEST(XmlAttributes, FindsTheFirstOfANameInAnyCase)
{
    const XmlAttributes attributes("name = \" a = b \"Empty=\"\"\r\n\tType=\"3\" NAME=\"2\" Cut=\"x;y\" Open=");
    EXPECT_EQ(attributes.Find("Name"), " a = b ");
    EXPECT_EQ(attributes.Find("Empty"), "");
    EXPECT_EQ(attributes.Find("type"), "3");
    EXPECT_EQ(attributes.Find("Cut"), "x");
    EXPECT_EQ(attributes.Find("Open"), "");
    EXPECT_EQ(attributes.Find("Nam"), std::nullopt);
}

TEST(ParseColorValue, ReadsDecimalAndPrefixedHexadecimal)
{
    const std::pair<std::string_view, int> cases[] = {{"255", 255},  {"0xFF", 255}, {"0Xff", 255}, {" -12", -12},
                                                      {"12abc", 12}, {"10x5", 0},   {"0x", 0},     {"", 0}};
    for (const auto& [text, value] : cases)
        EXPECT_EQ(ParseColorValue(text), value) << text;
}

} // namespace
} // namespace kv::test
