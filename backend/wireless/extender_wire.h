// Messages of the extender UDP protocol: requests to port 60000, replies to
// port 50000, a 15-byte header then type/length/value elements.
#pragma once

#include <cstddef>
#include <cstdint>

namespace extender {

constexpr uint16_t REQUEST_PORT = 60000;
constexpr uint16_t REPLY_PORT = 50000;

// Header
constexpr size_t OFF_VERSION = 0;      // always 2
constexpr size_t OFF_DIRECTION = 1;    // 1 request from the PC, 0 reply from a device
constexpr size_t OFF_CODE = 2;
constexpr size_t OFF_SENDER = 3;       // 6-byte MAC
constexpr size_t OFF_TARGET = 9;       // 6-byte MAC; all ones in the discovery request
constexpr size_t OFF_ELEMENTS = 15;    // type u8, length u8, value
constexpr size_t OFF_LED_STATE = 15;   // LED-state reply: the state byte sits where elements would

constexpr uint8_t VERSION = 2;
constexpr uint8_t DIR_REQUEST = 1;
constexpr uint8_t DIR_REPLY = 0;

enum Code : uint8_t {
    CODE_DISCOVER = 0x00,
    CODE_DISCOVER_REPLY = 0x01,
    CODE_SET_ADDRESS = 0x10,
    CODE_RELOAD = 0x40,
    CODE_FACTORY_RESET = 0x50,
    CODE_LED_QUERY = 0x60,
    CODE_LED_COMMAND = 0x70,
    CODE_QOS_NOTICE = 0x80,
};

constexpr uint8_t ELEM_END = 0xFF;         // length 1, value 0
constexpr uint8_t ELEM_ADDRESS = 1;        // set address: new IPv4 address, last octet first
constexpr uint8_t ELEM_ACTION = 2;         // 1 set address, 0 reload
constexpr uint8_t ELEM_MASK = 3;           // set address: subnet mask, last octet first
constexpr uint8_t ELEM_SSID_TYPE = 15;     // a discovery reply carries SSID and security only after this type

constexpr size_t SHORT_REQUEST_LEN = 18;   // header and end element
constexpr size_t PADDED_REQUEST_LEN = 48;  // set address, reload, factory reset: zero-padded
constexpr size_t MAX_REPLY_LEN = 512;

// Field widths of an extender-list entry (texts terminated, so one less usable).
constexpr size_t MAC_TEXT_FIELD = 20;
constexpr size_t STATUS_FIELD = 20;
constexpr size_t SSID_FIELD = 64;
constexpr size_t SECURITY_FIELD = 20;
constexpr size_t IP_TEXT_FIELD = 16;

// Requests. Each writes into out (at least the returned length) and returns the
// number of bytes to send.
size_t BuildShortRequest(uint8_t code, const uint8_t sender[6], const uint8_t target[6],
                         uint8_t out[SHORT_REQUEST_LEN]);
size_t BuildDiscoverRequest(const uint8_t sender[6], uint8_t out[SHORT_REQUEST_LEN]);
// address and mask as 32-bit numbers, first octet most significant.
size_t BuildSetAddress(const uint8_t sender[6], const uint8_t target[6], uint32_t address,
                       uint32_t mask, uint8_t out[PADDED_REQUEST_LEN]);
size_t BuildReload(const uint8_t sender[6], const uint8_t target[6], uint8_t out[PADDED_REQUEST_LEN]);
size_t BuildFactoryReset(const uint8_t sender[6], const uint8_t target[6],
                         uint8_t out[PADDED_REQUEST_LEN]);

// What a discovery reply says; texts are terminated, cut to their fields.
struct DiscoveryReply {
    uint8_t sender[6];
    uint8_t address[4];                // first octet first
    char mac_text[MAC_TEXT_FIELD];     // upper-cased
    char status[STATUS_FIELD];
    char ssid[SSID_FIELD];             // empty when the reply carries none
    char security[SECURITY_FIELD];
};

// Parses a discovery reply (version 2, direction 0, code 1). False, with out
// left zeroed, when the datagram is not one or its element chain claims more
// bytes than the datagram holds.
bool ParseDiscoveryReply(const uint8_t* data, size_t size, DiscoveryReply* out);

// The header test every wait applies: true when data starts like a reply.
bool IsReplyHeader(const uint8_t* data, size_t size);

}  // namespace extender
