// Wireless-class powerline devices on the LAN: finding them by UDP broadcast,
// moving one into the PC's subnet when its address is out of reach, and the
// few commands they take over the same protocol.
//
// Module-level procedures over module-level lists, called from the backend's
// main thread only, one at a time; nothing here is locked. The host facts come
// from SetHostInput (extender_link.h), which the scan calls first.
#pragma once

#include "backend/wireless/extender_wire.h"
#include "common/pipe_records.h"

#include <cstddef>
#include <cstdint>

namespace extender {

constexpr size_t MAX_WIRELESS_CLASS = 32;
constexpr size_t MAX_EXTENDERS = 32;
// Discovery attempts of a scan, and the pause between them.
constexpr int SCAN_ATTEMPTS = 3;
// Candidates drawn for a free address before giving up (each one that answers
// ARP is taken; a free one costs three unanswered tries).
constexpr int MAX_ADDRESS_DRAWS = 64;

struct WirelessClassEntry {
    uint8_t mac[6];
    char mac_text[MAC_TEXT_FIELD];
};

struct ExtenderEntry {
    uint8_t address[4];                   // first octet first
    char address_text[IP_TEXT_FIELD];     // "%d.%d.%d.%d"
    uint8_t mac[6];                       // the reply's sender MAC
    char mac_text[MAC_TEXT_FIELD];        // the reply's MAC text, upper-cased
    char status[STATUS_FIELD];            // "Not Configured" or what else the device says
    char mask_text[IP_TEXT_FIELD];        // mask of the host interface discovery ran on
    char ssid[SSID_FIELD];                // empty when the reply carried none
    char security[SECURITY_FIELD];
};

// Rebuilds the wireless-class list from the first min(count, 16) records: every
// device whose model starts with "KLBW4100", "KLU" or "KWX". Returns its size.
size_t BuildWirelessClassList(const DeviceTable& table);
size_t WirelessClassCount();

// Sends the discovery request on the current interface and collects replies of
// wireless-class devices into the emptied extender list. Returns the count.
int DiscoverExtenders();

// The scan's step: wireless-class list, up to three discoveries, then the
// records of the devices found receive address, SSID, security and state.
// 1 when extenders were found, else 0 (with an empty extender list).
int ScanExtenders(DeviceTable* table);

// The scan's next step: every extender out of the PC's reach is moved, and the
// records with its MAC text receive the new address.
void ReaddressExtenders(DeviceTable* table);

// 1 when the device (by MAC text) was given a new address, 0 otherwise: not
// listed even after one more discovery, already reachable, no free address
// (every candidate answered within MAX_ADDRESS_DRAWS draws), or nothing sent.
int EnsureReachable(const char* macText);

// 1 when the reload was sent; 0 for a MAC text not listed or a failed send.
int SendReload(const char* macText);
// Send the command and wait for the device's matching reply, taken only from
// the address the last discovery listed for it (or a readdressing gave it since).
// A device not listed gets nothing sent: no reply could be trusted.
bool SendFactoryReset(const uint8_t mac[6]);
bool SendLedCommand(const uint8_t mac[6]);
// On success *state is the reply's state byte; on failure it is 1.
bool QueryLedState(const uint8_t mac[6], int* state);
// No reply is awaited; false only when the notice could not be sent.
bool SendQosNotice(const uint8_t mac[6]);

// The extender list of the last discovery; its count gates the router writes.
int ExtenderCount();
const ExtenderEntry* ExtenderAt(int index);
const ExtenderEntry* FindExtender(const char* macText);

}  // namespace extender
