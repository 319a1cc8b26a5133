// The XML reader on arbitrary text: parse, search for "root", walk every look-up.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "backend/upnp/xml_reader.h"

// Only crashes and the traps below count as findings; the parse results themselves are otherwise
// discarded.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    upnp::XmlParseResult result;
    const upnp::XmlHandle top = upnp::XmlParse(text, {}, &result);
    // A tree may come back only with success or the unmatched-end warning; any other code must
    // leave top empty.
    if (result.code != upnp::kXmlOk && result.code != upnp::kXmlWarnUnmatchedEnd && top) __builtin_trap();
    // Line and column count from 1, even on empty input.
    if (result.line < 1 || result.column < 1) __builtin_trap();
    upnp::XmlErrorMessage(result.code);
    upnp::XmlParse(text, "root", nullptr);
    if (!top) return 0;
    for (const upnp::XmlHandle& child : top->children) {
        upnp::XmlChildCount(top, child->name);
        // Index 1 asks for a second child of that name, which may not exist.
        upnp::XmlChild(top, child->name, 1);
        upnp::XmlText(child, 0);
    }
    return 0;
}
