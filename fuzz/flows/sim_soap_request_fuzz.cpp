// plcsim's SOAP peers on whatever a client may send: the HTTP request reader, then the XML
// reader and the service behind it, with a session open so the set actions run too.
#include <cstddef>
#include <cstdint>
#include <string>

#include "sim/http_server.h"
#include "sim/soap_service.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    plcsim::HttpRequest request;
    std::string why;
    plcsim::SoapPeer peer;
    peer.sessionOpen = true;
    peer.session = "483920175";
    if (plcsim::ParseHttpRequest(bytes, &request, &why) == 1) {
        const plcsim::SoapResult r = plcsim::HandleSoapRequest(peer, request.Header("SOAPAction"), request.body);
        (void)plcsim::SoapRecordLines(1, peer, r);
    } else {
        // The same bytes as a body alone reach the XML reader without a valid head.
        const plcsim::SoapResult r = plcsim::HandleSoapRequest(
            peer, "\"urn:ORBANEX-ROUTER:service:WLANConfiguration:1#SetWLANNoSecurity\"", bytes);
        (void)plcsim::SoapRecordLines(1, peer, r);
    }
    return 0;
}
