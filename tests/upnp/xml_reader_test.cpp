// The tolerant XML reader: trees, error codes with their positions, entities,
// look-ups, and the limits that keep hostile input bounded.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "backend/upnp/xml_reader.h"

namespace upnp {
namespace {

// With "root" as the second argument, XmlParse skips the HTTP status line and headers and returns
// that element itself. Without a name it returns a top node whose children begin with the "<?xml"
// declaration.
TEST(XmlReader, FindsRootBehindHttpHeaders)
{
    const std::string answer =
        "HTTP/1.1 200 OK\r\nContent-Type: text/xml; charset=\"utf-8\"\r\nContent-Length: 90\r\n\r\n"
        "<?xml version=\"1.0\"?>\r\n<root xmlns=\"urn:schemas-upnp-org:device-1-0\">"
        "<URLBase>http://10.0.0.1:5000</URLBase></root>";
    XmlParseResult result;
    const XmlHandle root = XmlParse(answer, "root", &result);
    ASSERT_FALSE(XmlIsEmpty(root));
    EXPECT_EQ(result.code, kXmlOk);
    EXPECT_EQ(root->name, "root");
    ASSERT_EQ(root->attributes.size(), 1u);
    EXPECT_EQ(root->attributes[0].name, "xmlns");
    EXPECT_EQ(root->attributes[0].value, "urn:schemas-upnp-org:device-1-0");
    ASSERT_NE(XmlText(XmlChild(root, "URLBase")), nullptr);
    EXPECT_EQ(*XmlText(XmlChild(root, "URLBase")), "http://10.0.0.1:5000");
    // The declaration opened by "<?" keeps its attributes without the closing "?".
    const XmlHandle top = XmlParse(answer);
    ASSERT_FALSE(XmlIsEmpty(top));
    // at() throws when top has no children, so the test fails instead of reading past the end.
    const XmlHandle decl = top->children.at(0);
    EXPECT_TRUE(decl->declaration);
    EXPECT_EQ(decl->name, "xml");
    ASSERT_EQ(decl->attributes.size(), 1u);
    EXPECT_EQ(decl->attributes[0].value, "1.0");
}

// "</a>" arrives while "b" is still open. The parse succeeds with a warning code, "b" keeps its
// text and stays under "a", and parent.lock() on "b" yields "a".
TEST(XmlReader, EndTagOfEnclosingElementWarns)
{
    XmlParseResult result;
    const XmlHandle top = XmlParse("<a><b>x</a>", {}, &result);
    ASSERT_FALSE(XmlIsEmpty(top));
    EXPECT_EQ(result.code, kXmlWarnUnmatchedEnd);
    const XmlHandle a = XmlChild(top, "a");
    const XmlHandle b = XmlChild(a, "b");
    ASSERT_FALSE(XmlIsEmpty(b));
    ASSERT_NE(XmlText(b), nullptr);
    EXPECT_EQ(*XmlText(b), "x");
    EXPECT_EQ(b->parent.lock(), a);
}

struct ErrorCase {
    const char* text;
    int code;
    int line;
    int column;
};

TEST(XmlReader, ErrorCodesAndPositions)
{
    const ErrorCase cases[] = {
        {"<a x='1>", kXmlUnmatchedQuote, 1, 6},
        {"", kXmlNoData, 1, 1},
        {" \r\n\t", kXmlNoData, 1, 1},
        {"just words", kXmlFirstNotStart, 1, 1},
        {"<>", kXmlMissingStartName, 1, 2},
        {"<a></>", kXmlMissingEndName, 1, 6},
        {"<a></a", kXmlMissingEndName, 1, 7},
        {"<a>\n</b>", kXmlUnmatchedEnd, 2, 1},
        {"<a>x > y</a>", kXmlUnexpectedToken, 1, 6},
        {"<a =\"1\">", kXmlUnexpectedToken, 1, 4},
        {"<a x=>", kXmlUnexpectedToken, 1, 6},
        {"<a <b>", kXmlUnexpectedToken, 1, 4},
        {"<\"a\">", kXmlInvalidTag, 1, 2},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.text);
        XmlParseResult result;
        EXPECT_TRUE(XmlIsEmpty(XmlParse(c.text, {}, &result)));
        EXPECT_EQ(result.code, c.code);
        EXPECT_EQ(result.line, c.line);
        EXPECT_EQ(result.column, c.column);
    }
    // A default-constructed string_view gives kXmlNoElements, unlike the empty literal above,
    // which gives kXmlNoData. Asking for "root" when only "a" exists gives kXmlFirstTagNotFound.
    XmlParseResult result;
    EXPECT_TRUE(XmlIsEmpty(XmlParse(std::string_view(), {}, &result)));
    EXPECT_EQ(result.code, kXmlNoElements);
    EXPECT_TRUE(XmlIsEmpty(XmlParse("<a/>", "root", &result)));
    EXPECT_EQ(result.code, kXmlFirstTagNotFound);
}

TEST(XmlReader, ErrorMessages)
{
    // Messages are looked up by numeric code; 13 and -1, just past either end of the table, both
    // map to "Unknown".
    EXPECT_STREQ(XmlErrorMessage(0), "No error");
    EXPECT_STREQ(XmlErrorMessage(1), "Warning: Unmatched end tag");
    EXPECT_STREQ(XmlErrorMessage(6), "Error: Unmatched quote");
    EXPECT_STREQ(XmlErrorMessage(12), "Error: First Tag not found");
    EXPECT_STREQ(XmlErrorMessage(13), "Unknown");
    EXPECT_STREQ(XmlErrorMessage(-1), "Unknown");
}

// Entity names match in any letter case, as with &QUOT;, &AMP; and &Gt;. The attribute value is
// decoded, but text that ends at the start tag "<b/>" is kept raw, and only text ending at an end
// tag is decoded.
TEST(XmlReader, EntitiesDecodeInClosedTextAndValuesOnly)
{
    const XmlHandle top =
        XmlParse("<a v='x&QUOT;y'>A&AMP;B &lt;&Gt; &apos;<b/>raw&amp;</a>");
    const XmlHandle a = XmlChild(top, "a");
    ASSERT_FALSE(XmlIsEmpty(a));
    EXPECT_EQ(a->attributes.at(0).value, "x\"y");
    ASSERT_EQ(a->texts.size(), 2u);
    EXPECT_EQ(a->texts[0], "A&AMP;B &lt;&Gt; &apos;");  // ends at a start tag: kept
    EXPECT_EQ(a->texts[1], "raw&");                      // ends at an end tag: decoded
    EXPECT_EQ(XmlDecodeEntities("A&AMP;B &lt;&Gt; &apos;&quot;"), "A&B <> '\"");
    // Unknown references and lone ampersands stay as written.
    EXPECT_EQ(XmlDecodeEntities("AT&T &nbsp; &#38; &;"), "AT&T &nbsp; &#38; &;");
}

// A hostile description: ~300 KB of texts and values full of unknown references,
// terminal escape sequences among them. What Plexard prints about it stays a
// few escaped lines; the texts themselves are kept as written.
TEST(XmlReader, UnknownReferencesFromTheNetworkPrintFewEscapedLines)
{
    // The literal is split at "\x9b" "31m" because a hex escape would otherwise take in the digits
    // 3 and 1. Each repetition adds 39 bytes, so 10000 of them pass 300000.
    std::string body = "<root>";
    for (int i = 0; i < 10000; ++i)
        body += "<e v='&\x1b[2J;'>&\x1b]0;pwned\x07;&x;&\x9b" "31m;</e>";
    body += "</root>";
    ASSERT_GT(body.size(), 300000u);
    ::testing::internal::CaptureStdout();
    const XmlHandle top = XmlParse(body);
    const std::string printed = ::testing::internal::GetCapturedStdout();
    ASSERT_FALSE(XmlIsEmpty(top));
    const XmlHandle e = XmlChild(XmlChild(top, "root"), "e");
    ASSERT_FALSE(XmlIsEmpty(e));
    EXPECT_EQ(e->texts.at(0), "&\x1b]0;pwned\x07;&x;&\x9b" "31m;");
    // At most 40 lines are printed for 10000 elements full of unknown references.
    EXPECT_LE(std::count(printed.begin(), printed.end(), '\n'), 40);
    // Every printed byte other than a newline must be printable ASCII. The loop stops at the first
    // offender so one raw byte gives one failure, not thousands.
    for (const char c : printed) {
        const auto b = static_cast<unsigned char>(c);
        EXPECT_TRUE(c == '\n' || (b >= 0x20 && b < 0x7F)) << "byte " << int(b) << " printed raw";
        if (c != '\n' && (b < 0x20 || b >= 0x7F))
            break;
    }
}

// DOCTYPE, comment, CDATA (here in lower case) and pre sections are stored in clears of the
// enclosing node as written, from "<" up to their closing delimiter. Their insides are not parsed,
// so "<b>" and "<x>" create no children and "&amp;" stays encoded. "</PRE>" closes "<pre>" despite
// the different case.
TEST(XmlReader, ClearTagsKeepTheirContent)
{
    const XmlHandle top = XmlParse(
        "<!DOCTYPE root><root><!-- a <b> comment --><![cdata[<x>&amp;]]><pre>1 < 2</PRE></root>");
    ASSERT_FALSE(XmlIsEmpty(top));
    ASSERT_EQ(top->clears.size(), 1u);
    EXPECT_EQ(top->clears[0], "<!DOCTYPE root");
    const XmlHandle root = XmlChild(top, "root");
    ASSERT_EQ(root->clears.size(), 3u);
    EXPECT_EQ(root->clears[0], "<!-- a <b> comment ");
    EXPECT_EQ(root->clears[1], "<![cdata[<x>&amp;");
    EXPECT_EQ(root->clears[2], "<pre>1 < 2");
    EXPECT_TRUE(root->children.empty());
}

// XmlChild ignores case and drops the namespace prefix, so "envelope" finds "s:Envelope" and
// indexes 0 to 2 of "Item" reach u:Item, item and ITEM. XmlChildCount compares whole names in any
// case, so "item" counts only item and ITEM.
TEST(XmlReader, LookupsByName)
{
    const XmlHandle top = XmlParse(
        "<s:Envelope><s:Body><u:Item>1</u:Item><item>2</item><ITEM>3</ITEM></s:Body></s:Envelope>");
    const XmlHandle body = XmlChild(XmlChild(top, "envelope"), "Body");
    ASSERT_FALSE(XmlIsEmpty(body));
    EXPECT_EQ(XmlChildCount(body, "item"), 2u);  // whole names only
    EXPECT_EQ(XmlChildCount(body, "u:item"), 1u);
    EXPECT_EQ(*XmlText(XmlChild(body, "Item", 0)), "1");  // prefix dropped for the match
    EXPECT_EQ(*XmlText(XmlChild(body, "Item", 2)), "3");
    EXPECT_TRUE(XmlIsEmpty(XmlChild(body, "Item", 3)));
    // body holds only elements, so it has no text at index 0.
    EXPECT_EQ(XmlText(body, 0), nullptr);
    EXPECT_TRUE(XmlIsEmpty(XmlChild(nullptr, "x")));
    EXPECT_EQ(XmlChildCount(nullptr, "x"), 0u);
}

// An attribute without "=" has hasValue false, an unquoted value is accepted, and the text loses
// its leading and trailing blanks, CR and LF.
TEST(XmlReader, AttributesWithoutValuesAndTrimmedText)
{
    const XmlHandle top = XmlParse("<a flag k=v>  two words \r\n</a>");
    const XmlHandle a = XmlChild(top, "a");
    ASSERT_EQ(a->attributes.size(), 2u);
    EXPECT_EQ(a->attributes[0].name, "flag");
    EXPECT_FALSE(a->attributes[0].hasValue);
    EXPECT_EQ(a->attributes[1].value, "v");
    EXPECT_EQ(*XmlText(a), "two words");
}

// 100000 nested open tags are refused with kXmlInvalidTag. Exactly kXmlMaxDepth unclosed open tags
// still parse.
TEST(XmlReader, HostileNestingIsRefused)
{
    std::string deep;
    for (int i = 0; i < 100000; ++i) deep += "<a>";
    XmlParseResult result;
    EXPECT_TRUE(XmlIsEmpty(XmlParse(deep, {}, &result)));
    EXPECT_EQ(result.code, kXmlInvalidTag);

    std::string ok;
    for (int i = 0; i < kXmlMaxDepth; ++i) ok += "<a>";
    EXPECT_FALSE(XmlIsEmpty(XmlParse(ok, {}, &result)));

    std::string wide;
    // The loop runs kXmlMaxElements + 1 times, one sibling more than the limit, and that is
    // refused with kXmlInvalidTag.
    for (std::size_t i = 0; i <= kXmlMaxElements; ++i) wide += "<b/>";
    EXPECT_TRUE(XmlIsEmpty(XmlParse(wide, {}, &result)));
    EXPECT_EQ(result.code, kXmlInvalidTag);
}

}  // namespace
}  // namespace upnp
