// The well-formedness check that every reply passes before its values are taken.
#include <gtest/gtest.h>

#include <string>

#include "backend/wireless/soap_xml_check.h"

namespace {

TEST(SoapXmlCheck, AcceptsWellFormedReplies)
{
    const char* good[] = {
        "<a/>",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<s:Envelope xmlns:s=\"u\"><s:Body>"
        "<m:R><NewSSID>x&amp;quot;y</NewSSID></m:R></s:Body></s:Envelope>\n",
        "\xEF\xBB\xBF<a x='1' y=\"2\">t&lt;&#65;&#x42;<![CDATA[<raw>&]]><!-- c --><?pi x?></a>",
        "<!-- before --><a><b/><c></c ></a><!-- after -->",
        "<a>caf\xC3\xA9</a>",
    };
    for (const char* text : good)
        EXPECT_TRUE(SoapIsWellFormedXml(text)) << text;
}

TEST(SoapXmlCheck, RefusesMalformedReplies)
{
    const std::string refused[] = {
        "",
        "   ",
        "plain text",
        "<a>",
        "<a><b>x</a>",
        "<a></b>",
        "<a x='1>",
        "<a x=1/>",
        "<a x='1' x='2'/>",
        "<a x='1'y='2'/>",
        "<a>&unknown;</a>",
        "<a>& </a>",
        "<a>&#0;</a>",
        "<a>&#xD800;</a>",
        "<a>]]></a>",
        "<a/><b/>",
        "<a/>trailing",
        "<!DOCTYPE a [<!ENTITY e 'x'>]><a>&e;</a>",
        "<a><!-- x -- y --></a>",
        "<a><![CDATA[open</a>",
        std::string("<a>\0</a>", 8),
        "<a>\x01</a>",
        "<1a/>",
    };
    for (const auto& text : refused)
        EXPECT_FALSE(SoapIsWellFormedXml(text)) << text;
}

TEST(SoapXmlCheck, DeepNestingNeedsNoRecursion)
{
    std::string deep;
    for (int i = 0; i < 200000; ++i)
        deep += "<a>";
    for (int i = 0; i < 200000; ++i)
        deep += "</a>";
    EXPECT_TRUE(SoapIsWellFormedXml(deep));
    EXPECT_FALSE(SoapIsWellFormedXml(deep.substr(0, deep.size() - 1)));
}

} // namespace
