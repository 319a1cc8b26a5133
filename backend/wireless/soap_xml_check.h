// Well-formedness check of a SOAP reply body.
//
// A reply that is not well-formed XML fails its exchange before any value is
// taken from it. The check walks the text once with an explicit stack (no
// recursion, so deep nesting cannot exhaust the call stack) and builds nothing.
// A document type declaration is refused: SOAP forbids it, and without one
// only the five predefined entities exist.
#pragma once

#include <string_view>

bool SoapIsWellFormedXml(std::string_view text);
