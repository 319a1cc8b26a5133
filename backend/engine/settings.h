// Device settings: name, LED, QoS priorities, factory reset and the wireless
// marker, each a read-modify-write of the device's parameter block or a
// direct message. The operations take the device table of the last scan,
// which tells each device's chip class and model.
//
// A block is written back only when it was read whole (its stored checksums
// agree) and reaches the fields to change; an older-layout write counts as
// done only when every piece and the commit were confirmed.
#pragma once

#include <cstddef>
#include <cstdint>

struct DeviceRecord;
struct QosBlock;

namespace engine {

// The device table of the last scan, as the operations read it.
struct DeviceList {
    const DeviceRecord* records = nullptr;
    size_t count = 0;
};

// The extender commands a few models take instead of powerline messages. The
// backend installs the UDP ones; a missing command makes its operation fail.
struct ExtenderCommands {
    bool (*factoryReset)(const uint8_t mac[6]) = nullptr;
    bool (*ledCommand)(const uint8_t mac[6]) = nullptr;
    bool (*qosNotice)(const uint8_t mac[6]) = nullptr;
};
void InstallExtenderCommands(const ExtenderCommands& commands);

// Block fields of the older layout (also the container's payload from H + 192).
namespace block {
constexpr size_t kName = 156;            // 12 bytes
constexpr size_t kNameSize = 12;
constexpr size_t kNetworkName = 180;     // 64 bytes, marker texts
constexpr size_t kNetworkNameSize = 64;
constexpr size_t kVlanSwitch = 544;
constexpr size_t kTosSwitch = 545;
constexpr size_t kVlanPriorities = 548;  // 2 bits per entry, entry 0 in bits 0-1
constexpr size_t kTosPriorities = 550;
constexpr size_t kRuleCount = 552;
constexpr size_t kRules = 560;           // 16 rules of 28 bytes
constexpr size_t kRuleSize = 28;
constexpr size_t kRuleSlots = 16;
constexpr size_t kRulesEnd = kRules + kRuleSlots * kRuleSize;   // 1008
constexpr size_t kRulePriority = 0;
constexpr size_t kRuleKind = 4;
constexpr size_t kRuleValue = 12;        // port (big-endian) or MAC
constexpr uint8_t kRulePort = 0xE1;
constexpr uint8_t kRuleMac = 0x00;
constexpr size_t kLedKind0 = 8026;
constexpr size_t kLedKind1a = 8580;
constexpr size_t kLedKind1b = 8610;
constexpr size_t kLedKind2a = 10898;
constexpr size_t kLedKind2b = 10899;
constexpr size_t kContainerName = 348;   // from H
constexpr size_t kContainerLed = 6994;   // absolute, in the container
}  // namespace block

// The record of a device: the first whose MAC equals mac; null when none.
const DeviceRecord* FindDevice(const DeviceList& devices, const uint8_t mac[6]);

// Writes the 12 name bytes unchanged. Older layout: block offset 156, then a
// 5000 ms wait whatever the outcome; class 32: H + 348 and a restart. 1 when
// the commit was confirmed.
int SetDeviceName(const DeviceList& devices, const uint8_t mac[6], const uint8_t name[12]);

// GPIO-control request for the LED mode (0-5): one entry per GPIO.
struct LedEntry {
    uint8_t gpio;
    uint8_t value;
    uint8_t t1;
    uint8_t t2;
};
constexpr size_t kLedShortEntries = 7;
constexpr size_t kLedLongEntries = 9;
// Fills the entry count and entries for a mode; returns the count byte
// (7 short, 9 long). Entries beyond the count, and all of them for a mode
// without values, are zero.
uint8_t LedEntries(int mode, bool longForm, LedEntry out[kLedLongEntries]);
// Switches the LED now; 1 when the device confirmed.
int SetLedNow(const DeviceList& devices, const uint8_t mac[6], int mode);

// Stores the LED option in the block. kind is the chip class the request
// carries: 32 the container byte, 0, 1 and 2 the older layout's options.
int StoreLedSetting(const DeviceList& devices, const uint8_t mac[6], bool on, int kind);

// Writes the QoS rules into every eligible device of the table, from the last
// record to the first. 1 when every one took it; 0 at once (nothing sent) for
// more than 8 rules of a kind or a port outside 1-65535.
int SetPriorities(const DeviceList& devices, const QosBlock& rules);

// Encodes rules into an older-layout block in place (the caller has checked
// the counts and that the block reaches the end of the rule area).
void EncodePriorities(const QosBlock& rules, uint8_t* block);

// Decodes the priorities of an older-layout block. False (out zero) when the
// block is too short to hold the rule area.
bool ReadPriorities(const uint8_t* block, size_t length, QosBlock* out);
// The same from the block the engine read last.
bool ReadPriorities(QosBlock* out);

// Restores factory settings: by message, over the extender protocol, or by
// the "factory reset" marker, as the device's model asks. 1 on success.
int FactoryReset(const DeviceList& devices, const uint8_t mac[6]);

// Writes the "Wireless Configured" marker into the device named by macText.
int MarkWirelessConfigured(const DeviceList& devices, const char* macText);

}  // namespace engine
