/*
 * Splits and joins the HTTP URLs a gateway client meets, and takes the gateway's IPv4 address from
 * a description URL. Each function works on string views and builds its results from plain scans,
 * with no URL library.
 */
#include "backend/upnp/url.h"

#include <arpa/inet.h>

namespace upnp {

bool SplitUrl(std::string_view url, UrlParts* parts)
{
    // Control characters and blanks would end up inside our request line.
    for (const char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    const std::size_t scheme = url.find("://");
    if (scheme == std::string_view::npos) return false;
    const std::string_view rest = url.substr(scheme + 3);
    const std::size_t slash = rest.find('/');
    if (slash == std::string_view::npos) return false;
    const std::string_view authority = rest.substr(0, slash);
    const std::size_t colon = authority.find(':');
    const std::string_view host = authority.substr(0, colon);
    if (host.empty()) return false;
    int port = 80;
    if (colon != std::string_view::npos) {
        const std::string_view digits = authority.substr(colon + 1);
        // At most five digits keeps port * 10 from overflowing an int: 99999 still fits, and the
        // range check then refuses it.
        if (digits.empty() || digits.size() > 5) return false;
        port = 0;
        for (const char c : digits) {
            if (c < '0' || c > '9') return false;
            port = port * 10 + (c - '0');
        }
        if (port < 1 || port > 65535) return false;
    }
    parts->host = std::string(host);
    parts->port = port;
    parts->path = std::string(rest.substr(slash));
    return true;
}

std::string MakeAbsoluteUrl(std::string_view base, std::string_view url)
{
    if (url.find("http://") != std::string_view::npos || url.find("HTTP://") != std::string_view::npos)
        return std::string(url);
    std::string out(base);
    const bool baseSlash = !out.empty() && out.back() == '/';
    const bool urlSlash = !url.empty() && url.front() == '/';
    if (baseSlash && urlSlash)
        url.remove_prefix(1);
    else if (!baseSlash && !urlSlash && !url.empty())
        out.push_back('/');
    out.append(url);
    return out;
}

std::string GatewayAddressFromDescriptionUrl(std::string_view url)
{
    constexpr std::string_view kScheme = "http://";
    const std::size_t at = url.find(kScheme);
    if (at == std::string_view::npos) return {};
    std::string_view host = url.substr(at + kScheme.size());
    host = host.substr(0, host.find_first_of(":/"));
    const std::string address(host);
    in_addr probe{};
    if (inet_pton(AF_INET, address.c_str(), &probe) != 1) return {};
    return address;
}

}  // namespace upnp
