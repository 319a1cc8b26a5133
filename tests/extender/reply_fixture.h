// Builds extender replies element by element, the way a device lays them out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ReplySpec {
    uint8_t sender[6] = {0x00, 0x0B, 0x3B, 0x10, 0x20, 0x30};
    uint8_t address[4] = {192, 168, 1, 77};
    std::string macText = "00:0B:3B:10:20:30";
    std::string status = "Configured";
    bool withSsid = true;
    std::string ssid = "HomeNet";
    std::string security = "WPA2-PSK";
    uint8_t code = 0x01;
};

// One element is a type byte, one length byte, then the value. The length is the size cast to
// uint8_t, so a 256-byte value would be written with length 0.
inline void PutElement(std::vector<uint8_t>* out, uint8_t type, const std::string& value)
{
    out->push_back(type);
    out->push_back(static_cast<uint8_t>(value.size()));
    out->insert(out->end(), value.begin(), value.end());
}

inline std::vector<uint8_t> MakeReply(const ReplySpec& s)
{
    // Byte 1 is 0 where requests carry 1. With sender and target the header is 15 bytes, so
    // element 0's type is at 15 and its length at 16, and element 1's type at 21.
    std::vector<uint8_t> out = {0x02, 0x00, s.code};
    out.insert(out.end(), s.sender, s.sender + 6);
    out.insert(out.end(), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    PutElement(&out, 0, std::string(reinterpret_cast<const char*>(s.address), 4));  // address
    PutElement(&out, 1, "255.255.255.0");                                           // unused
    PutElement(&out, 2, "1");                                                       // unused
    PutElement(&out, 3, "KLBW4100v2");                                              // unused
    PutElement(&out, 4, "");                                                        // unused
    PutElement(&out, 5, s.macText);                                                 // MAC text
    PutElement(&out, 6, "1.0.3");                                                   // unused
    PutElement(&out, 7, s.status);                                                  // status
    // Without an SSID the chain ends right after element 7, with no end element appended.
    if (s.withSsid) {
        PutElement(&out, 15, s.ssid);
        PutElement(&out, 16, s.security);
    }
    return out;
}
