// Device descriptions for the gateway client's tests, shaped like the ones
// gateways serve: an Internet gateway device, a WAN device, a WAN connection
// device and its services.
#pragma once

#include <string>

namespace upnp::test {

struct DescriptionShape {
    std::string urlBase;  // empty: no URLBase element
    std::string gatewayType = "urn:schemas-upnp-org:device:InternetGatewayDevice:1";
    std::string wanType = "urn:schemas-upnp-org:device:WANDevice:1";
    std::string connectionType = "urn:schemas-upnp-org:device:WANConnectionDevice:1";
    // The <service> elements of the WAN connection device.
    std::string services =
        "<service><serviceType>urn:schemas-upnp-org:service:WANIPConnection:1</serviceType>"
        "<serviceId>urn:upnp-org:serviceId:WANIPConn1</serviceId><SCPDURL>/WANIPCn.xml</SCPDURL>"
        "<controlURL>/ctl/IPConn</controlURL><eventSubURL>/evt/IPConn</eventSubURL></service>";
    bool gatewayList = true;
    bool wanList = true;
    bool serviceList = true;
};

inline std::string Description(const DescriptionShape& s)
{
    std::string d = "<?xml version=\"1.0\"?>\r\n<root xmlns=\"urn:schemas-upnp-org:device-1-0\">"
                    "<specVersion><major>1</major><minor>0</minor></specVersion>";
    if (!s.urlBase.empty()) d += "<URLBase>" + s.urlBase + "</URLBase>";
    d += "<device><deviceType>" + s.gatewayType + "</deviceType><friendlyName>Gateway</friendlyName>"
         "<serviceList><service><serviceType>urn:schemas-upnp-org:service:Layer3Forwarding:1"
         "</serviceType><controlURL>/ctl/L3F</controlURL></service></serviceList>";
    if (s.gatewayList) {
        d += "<deviceList><device><deviceType>" + s.wanType + "</deviceType>";
        if (s.wanList) {
            d += "<deviceList><device><deviceType>" + s.connectionType + "</deviceType>";
            if (s.serviceList) d += "<serviceList>" + s.services + "</serviceList>";
            d += "</device></deviceList>";
        }
        d += "</device></deviceList>";
    }
    d += "</device></root>";
    return d;
}

inline std::string HttpOk(const std::string& body)
{
    return "HTTP/1.1 200 OK\r\nContent-Type: text/xml; charset=\"utf-8\"\r\nConnection: close\r\n"
           "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// An SSDP answer pointing at location; with lineEnd "\n" it has no "\r" after
// the URL, and the search passes it over.
inline std::string SearchAnswer(const std::string& location, const char* lineEnd = "\r\n")
{
    return std::string("HTTP/1.1 200 OK") + lineEnd + "CACHE-CONTROL: max-age=120" + lineEnd +
           "ST: urn:schemas-upnp-org:device:WANConnectionDevice:1" + lineEnd + "LOCATION: " + location +
           lineEnd + lineEnd;
}

}  // namespace upnp::test
