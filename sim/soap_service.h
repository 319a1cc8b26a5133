// The SOAP control service of the simulated extenders and of routers on the simulated LAN:
// the configuration session, the WLAN set actions, the wireless and security-key reads, the
// device model, the shared folders and the USB type list. Pure logic: a request's action and
// body in, an HTTP status and body out, plus a record of every element received, so that a
// test can check names, namespaces, prefixes and values.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sim/description.h"

namespace plcsim {

// One element of a received document, in document order.
struct XmlElement {
    int depth = 0;                  // 0 for the root
    std::string prefix;             // as written ("" when none)
    std::string local;              // name without prefix
    std::string ns;                 // namespace the prefix is bound to ("" when none)
    std::vector<std::pair<std::string, std::string>> attributes;   // as written, values decoded
    std::string text;               // character data directly inside, entities decoded
};

// A small XML reader for request bodies: elements, attributes, character data, the five
// predefined entities and numeric references, comments, processing instructions and CDATA.
// Namespaces are resolved through xmlns declarations in scope. False (with a reason) for a
// document that is not well formed or nests deeper than 32 levels.
bool ParseXml(std::string_view text, std::vector<XmlElement>* out, std::string* error);

struct SoapPeer {
    enum Kind { Extender, Router } kind = Extender;
    std::string label;
    uint32_t ip = 0;                // host order
    uint16_t port = 80;
    std::optional<Mac> mac;         // an extender's own MAC: its address answers from it

    // What GetInfo and the key reads answer; the set actions change them.
    std::string ssid;
    std::string mode = "None";      // NewBasicEncryptionModes
    std::string region = "Europe";
    std::string channel = "Auto";
    std::string wirelessMode = "300Mbps";
    std::string wlanMac;
    std::string wpaPassphrase;
    std::string wepPassphrase;
    std::string wepAuthType = "Open System";
    std::string wepLength = "128";
    std::array<std::string, 4> wepKeys;
    std::string model;
    std::string usbTypes;
    std::vector<std::string> folders;   // "*"-separated folder values
    int folderResponseCode = 0;

    // Configuration session.
    bool sessionOpen = false;
    std::string session;
    int applied = 0;                // sessions finished with "ChangesApplied"
};

// The peers a description asks for: every device with "soap = yes" (it must have an ip; it
// serves port 80 with its MAC) and every [router] section. Errors name FILE:LINE via origin.
bool BuildSoapPeers(const NetworkSpec& spec, const std::string& origin, std::vector<SoapPeer>* out,
                    std::string* error);

struct SoapResult {
    int status = 200;
    std::string body;
    std::string action;             // the SOAPAction without quotes
    std::string outcome;            // one short phrase for the log
    std::vector<XmlElement> elements;   // what the request carried (empty when unreadable)
};

// Answers one POST to /soap/server_sa/ with the given SOAPAction header value.
SoapResult HandleSoapRequest(SoapPeer& peer, std::string_view soapAction, std::string_view body);

// The record lines of one request, for the request log (format in sim/README.md).
std::string SoapRecordLines(int seq, const SoapPeer& peer, const SoapResult& result);

std::string Ipv4Text(uint32_t hostOrder);

}  // namespace plcsim
