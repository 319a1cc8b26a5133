// SSDP answers as a gateway (or anyone on the LAN) may send them: the answer
// parser, then the URL splitting and gateway address of what it found.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "backend/upnp/upnp_nat.h"
#include "backend/upnp/url.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view answer(reinterpret_cast<const char*>(data), size);
    std::string url;
    if (!upnp::ParseSearchAnswer(answer, &url)) return 0;
    if (url.compare(0, 7, "http://") != 0 || url.find('\r') != std::string::npos) __builtin_trap();
    upnp::UrlParts parts;
    if (upnp::SplitUrl(url, &parts) && (parts.port < 1 || parts.port > 65535 || parts.path.empty()))
        __builtin_trap();
    upnp::GatewayAddressFromDescriptionUrl(url);
    return 0;
}
