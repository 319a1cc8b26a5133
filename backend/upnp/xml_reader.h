// A small, tolerant XML reader: turns a text (a device description, often with
// the HTTP headers still in front) into a tree of element nodes and looks
// children up by name. It neither validates nor writes XML.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace upnp {

struct XmlNode;
// Shared handle; copying shares the node. A null handle is the empty node.
using XmlHandle = std::shared_ptr<XmlNode>;

struct XmlAttribute {
    std::string name;
    std::string value;
    bool hasValue = false;  // false for a name written without "="
};

struct XmlNode {
    std::string name;
    bool declaration = false;  // opened by "<?"
    std::weak_ptr<XmlNode> parent;
    std::vector<XmlHandle> children;
    std::vector<XmlAttribute> attributes;
    std::vector<std::string> texts;
    std::vector<std::string> clears;  // clear tag content, opening mark kept
};

enum XmlError : int {
    kXmlOk = 0,
    kXmlWarnUnmatchedEnd = 1,
    kXmlNoData = 2,
    kXmlFirstNotStart = 3,
    kXmlMissingStartName = 4,
    kXmlMissingEndName = 5,
    kXmlUnmatchedQuote = 6,
    kXmlUnmatchedEnd = 7,
    kXmlUnexpectedToken = 8,
    kXmlInvalidTag = 9,
    kXmlNoElements = 10,
    kXmlFileNotFound = 11,
    kXmlFirstTagNotFound = 12,
};

struct XmlParseResult {
    int code = kXmlOk;
    int line = 1;    // from 1
    int column = 1;  // from 1
};

// Hostile input stays bounded: deeper nesting or more elements than this is
// refused with kXmlInvalidTag instead of growing the tree (and the recursive
// release of it) without end.
inline constexpr int kXmlMaxDepth = 256;
inline constexpr std::size_t kXmlMaxElements = 65536;

// Parses text. A text whose data() is null is "no text" (kXmlNoElements).
// With a wanted name: the first element of that name among the top-level
// children, descending into declaration elements; kXmlFirstTagNotFound when
// absent. Without one (empty wanted): the top node. Any error other than 0 and
// 1 gives the empty node; result (optional) gets code, line and column.
XmlHandle XmlParse(std::string_view text, std::string_view wanted = {},
                   XmlParseResult* result = nullptr);

inline bool XmlIsEmpty(const XmlHandle& node) { return node == nullptr; }

// Children whose whole name equals name, without regard to case.
std::size_t XmlChildCount(const XmlHandle& node, std::string_view name);

// The i-th (from 0) child whose name matches; a child name with a ":" is
// compared by the part after the first ":", so "s:Envelope" matches
// "Envelope". Case is ignored. The empty node when there is none.
XmlHandle XmlChild(const XmlHandle& node, std::string_view name, std::size_t i = 0);

// The name rule of XmlChild for one child, for walking a node's children in one pass.
bool XmlNameMatches(const XmlHandle& child, std::string_view name);

// The i-th text of node, or null.
const std::string* XmlText(const XmlHandle& node, std::size_t i = 0);

// The message of an error code.
const char* XmlErrorMessage(int code);

// Replaces the five predefined entities (names without regard to case). An
// unknown reference is reported on standard output and kept as written.
std::string XmlDecodeEntities(std::string_view text);

}  // namespace upnp
