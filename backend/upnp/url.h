// URLs as the gateway client meets them: split into host, port and path, join a
// relative URL to its base, and the gateway's address taken from a description URL.
#pragma once

#include <string>
#include <string_view>

namespace upnp {

struct UrlParts {
    std::string host;
    int port = 80;
    std::string path;
};

// "scheme://host[:port]/path". Refused: a blank or control character, no "://", an empty host, a port that
// is not a number from 1 to 65535, no "/" after the host. Only a ":" before
// the first "/" starts a port; without one the port is 80, the HTTP default.
bool SplitUrl(std::string_view url, UrlParts* parts);

// A control or description URL as the gateway wrote it, made absolute: kept
// when it has "http://" or "HTTP://" in it, else appended to base with exactly
// one "/" between them.
std::string MakeAbsoluteUrl(std::string_view base, std::string_view url);

// The gateway's address from its description URL: the text after the first
// "http://" up to the first ":" or, when the URL carries no port, up to the
// first "/". Empty when what is left is not a dotted IPv4 address.
std::string GatewayAddressFromDescriptionUrl(std::string_view url);

}  // namespace upnp
