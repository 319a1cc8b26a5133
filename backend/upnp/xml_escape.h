// Escaping text for the XML this backend writes (UPnP and router SOAP requests).
#pragma once

#include <string>
#include <string_view>

// Escapes &, <, >, " and ' so that a value placed in element text or an
// attribute can add no markup.
std::string XmlEscape(std::string_view text);
