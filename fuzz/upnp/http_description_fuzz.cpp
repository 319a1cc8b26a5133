// Device descriptions as a gateway's HTTP answer carries them: the announced
// length, then the walk to the WAN connection service and its URLs.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "backend/upnp/upnp_nat.h"
#include "backend/upnp/url.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view answer(reinterpret_cast<const char*>(data), size);
    upnp::HttpAnswerLength(answer);
    upnp::UPNPNAT nat;
    nat.init(1, 0);
    nat.set_description("http://10.0.0.1:5000/rootDesc.xml", answer);
    if (nat.parser_description()) {
        if (nat.status() != upnp::kUpnpControlUrlFound || nat.service_type().empty()) __builtin_trap();
        upnp::UrlParts parts;
        upnp::SplitUrl(nat.control_url(), &parts);
    } else if (nat.status() != upnp::kUpnpFailed || nat.get_last_error().empty()) {
        __builtin_trap();
    }
    return 0;
}
