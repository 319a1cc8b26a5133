#include "extender.h"

#include "backend/wireless/extender_address.h"
#include "backend/wireless/extender_link.h"
#include "common/mac_text.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace extender {

namespace {

// ---------------------------------------------------------------------------
// Module state: lives for the whole run of the backend, rebuilt by each scan.
// ---------------------------------------------------------------------------

// Devices of the last scan whose model has an IP side.
WirelessClassEntry g_wireless[MAX_WIRELESS_CLASS];
size_t g_wirelessCount = 0;
// Answers of the last discovery (emptied at its start), possibly readdressed since.
ExtenderEntry g_extenders[MAX_EXTENDERS];
int g_extenderCount = 0;
// Draws the last octet of candidate addresses.
std::mt19937 g_random{std::random_device{}()};

// Waits of the protocol, before the clock shortens them for a test.
constexpr int PAUSE_BEFORE_DISCOVERY_MS = 500;
constexpr int PAUSE_BETWEEN_REQUESTS_MS = 300;
constexpr int PAUSE_AFTER_SEND_MS = 1000;
constexpr int PAUSE_BETWEEN_SCAN_ATTEMPTS_MS = 500;
constexpr int DISCOVERY_RECEIVE_MS = 2000;
constexpr int LED_QUERY_WAIT_MS = 2000;
constexpr int COMMAND_WAIT_MS = 5000;
constexpr int ARP_TRIES = 3;
constexpr int ARP_TRY_MS = 1000;
// A discovery takes at most this many datagrams, so that a peer that keeps
// sending cannot hold the scan forever.
constexpr int MAX_DISCOVERY_DATAGRAMS = 256;
// Once every device has answered, the round still listens this long for more
// replies (a forged one beside a device's own) before it ends.
constexpr int SETTLE_MS = 500;
// A round never listens longer than this many quiet waits in all.
constexpr int DISCOVERY_ROUND_QUIETS = 3;

const char* const WIRELESS_PREFIXES[] = {"KLBW4100", "KLU", "KWX"};
const char NOT_CONFIGURED[] = "Not Configured";

bool SameText(const char* a, const char* b, size_t field) { return std::strncmp(a, b, field) == 0; }

ExtenderEntry* Find(const char* macText)
{
    if (macText == nullptr)
        return nullptr;
    for (int i = 0; i < g_extenderCount; ++i)
        if (SameText(g_extenders[i].mac_text, macText, MAC_TEXT_FIELD))
            return &g_extenders[i];
    return nullptr;
}

bool Listed(const DiscoveryReply& reply)
{
    for (int i = 0; i < g_extenderCount; ++i)
        if (std::memcmp(g_extenders[i].mac, reply.sender, 6) == 0 ||
            SameText(g_extenders[i].mac_text, reply.mac_text, MAC_TEXT_FIELD))
            return true;
    return false;
}

bool IsWirelessClass(const char* macText)
{
    for (size_t i = 0; i < g_wirelessCount; ++i)
        if (SameText(g_wireless[i].mac_text, macText, MAC_TEXT_FIELD))
            return true;
    return false;
}

uint32_t AddressValue(const uint8_t a[4])
{
    return uint32_t(a[0]) << 24 | uint32_t(a[1]) << 16 | uint32_t(a[2]) << 8 | a[3];
}

void StoreAddress(ExtenderEntry* entry, uint32_t address)
{
    for (int i = 0; i < 4; ++i)
        entry->address[i] = static_cast<uint8_t>(address >> (24 - 8 * i));
    FormatDottedQuad(address, entry->address_text);
}

size_t RecordCount(const DeviceTable& table)
{
    return table.count < PIPE_MAX_DEVICES ? table.count : PIPE_MAX_DEVICES;
}

// Copies a text into a fixed field, cut to fit and zero-filled behind it.
void CopyField(char* out, size_t outSize, const char* in)
{
    std::memset(out, 0, outSize);
    std::memcpy(out, in, strnlen(in, outSize - 1));
}

// One broadcast exchange: open, send every message, close.
bool BroadcastAll(const uint8_t* message, size_t size, int times, int pauseBetweenMs)
{
    Link& link = CurrentLink();
    if (!link.OpenBroadcast())
        return false;
    bool sent = true;
    for (int i = 0; i < times && sent; ++i) {
        if (i > 0 && pauseBetweenMs > 0)
            CurrentClock().Pause(pauseBetweenMs);
        sent = link.Broadcast(message, size);
    }
    link.CloseBroadcast();
    return sent;
}

// A sender that can be a device on the link: not loopback, not unknown, and
// not one of this host's own addresses (another local user's socket).
bool FromTheLink(uint32_t from, const std::vector<platform::Ipv4Interface>& own)
{
    if (from == 0 || (from >> 24) == 127)
        return false;
    for (const platform::Ipv4Interface& i : own)
        for (const platform::Ipv4Address& a : i.addresses) {
            uint32_t address = 0;
            if (ParseDottedQuad(a.address.c_str(), &address) && address == from)
                return false;
        }
    return true;
}

std::vector<platform::Ipv4Interface> OwnAddresses()
{
    std::vector<platform::Ipv4Interface> own;
    if (!CurrentLink().HostInterfaces(&own))
        own.clear();
    return own;
}

// Two discovery replies about one device tell the same story.
bool SameStory(const ExtenderEntry& e, const DiscoveryReply& r)
{
    return std::memcmp(e.address, r.address, 4) == 0 && std::memcmp(e.mac, r.sender, 6) == 0 &&
           SameText(e.status, r.status, sizeof e.status) && SameText(e.ssid, r.ssid, sizeof e.ssid) &&
           SameText(e.security, r.security, sizeof e.security);
}

// Waits up to timeoutMs in all for the reply with `code` from `mac`, sent from
// the device's known address. Datagrams that are not replies, or that come from
// anywhere else (another host on the LAN can name any MAC), are passed over.
bool AwaitReply(uint8_t code, const uint8_t mac[6], uint32_t knownFrom, int timeoutMs, uint8_t* stateOut)
{
    using SteadyClock = std::chrono::steady_clock;
    const auto deadline = SteadyClock::now() + std::chrono::milliseconds(timeoutMs);
    Link& link = CurrentLink();
    const std::vector<platform::Ipv4Interface> own = OwnAddresses();
    uint8_t buf[MAX_REPLY_LEN];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - SteadyClock::now()).count();
        if (left <= 0)
            return false;
        size_t got = 0;
        uint32_t from = 0;
        if (link.Receive(buf, sizeof buf, &got, static_cast<int>(left), &from) != platform::UdpRecv::Datagram)
            return false;
        if (!IsReplyHeader(buf, got) || !FromTheLink(from, own) || from != knownFrom)
            continue;
        if (got < OFF_TARGET || buf[OFF_CODE] != code || std::memcmp(buf + OFF_SENDER, mac, 6) != 0)
            continue;
        if (stateOut != nullptr) {
            if (got <= OFF_LED_STATE)
                continue;   // a state reply without its state byte says nothing
            *stateOut = buf[OFF_LED_STATE];
        }
        return true;
    }
}

// Sends one request to a device and, when `awaited` is non-zero, waits for its
// reply from knownFrom.
bool Exchange(const uint8_t* message, size_t size, int times, uint8_t awaited, const uint8_t mac[6],
              uint32_t knownFrom, int waitMs, uint8_t* stateOut)
{
    Link& link = CurrentLink();
    // Listen before sending: a device that answers at once must not find the port closed.
    if (awaited != 0 && !link.OpenReplies())
        return false;
    bool ok = BroadcastAll(message, size, times, 0);
    if (ok)
        CurrentClock().Pause(PAUSE_AFTER_SEND_MS);
    if (ok && awaited != 0)
        ok = AwaitReply(awaited, mac, knownFrom, CurrentClock().Bound(waitMs), stateOut);
    if (awaited != 0)
        link.CloseReplies();
    return ok;
}

// The address the last discovery (or a readdressing since) gave the device with
// this MAC; 0 when it is not listed. A command that awaits a reply needs it:
// without it no reply can be told from a forged one, so nothing is sent.
uint32_t KnownAddress(const uint8_t mac[6])
{
    for (int i = 0; i < g_extenderCount; ++i)
        if (std::memcmp(g_extenders[i].mac, mac, 6) == 0)
            return AddressValue(g_extenders[i].address);
    return 0;
}

}  // namespace

size_t BuildWirelessClassList(const DeviceTable& table)
{
    std::memset(g_wireless, 0, sizeof g_wireless);
    g_wirelessCount = 0;
    for (size_t i = 0; i < RecordCount(table) && g_wirelessCount < MAX_WIRELESS_CLASS; ++i) {
        const DeviceRecord& record = table.devices[i];
        bool wireless = false;
        for (const char* prefix : WIRELESS_PREFIXES)
            wireless = wireless || std::strncmp(record.model, prefix, std::strlen(prefix)) == 0;
        if (!wireless)
            continue;
        WirelessClassEntry entry{};
        std::memcpy(entry.mac, record.mac, 6);
        FormatMac(record.mac, entry.mac_text);
        if (IsWirelessClass(entry.mac_text))
            continue;   // the same adapter listed twice counts once
        g_wireless[g_wirelessCount++] = entry;
    }
    return g_wirelessCount;
}

size_t WirelessClassCount() { return g_wirelessCount; }

int DiscoverExtenders()
{
    std::memset(g_extenders, 0, sizeof g_extenders);
    g_extenderCount = 0;
    const HostInput& host = CurrentHostInput();
    Link& link = CurrentLink();

    uint8_t request[SHORT_REQUEST_LEN];
    BuildDiscoverRequest(host.sender_mac, request);
    // Replies may come within microseconds of the request: listen first.
    if (!link.OpenReplies())
        return 0;
    if (!link.OpenBroadcast()) {
        link.CloseReplies();
        return 0;
    }
    CurrentClock().Pause(PAUSE_BEFORE_DISCOVERY_MS);
    bool sent = link.Broadcast(request, sizeof request);
    CurrentClock().Pause(PAUSE_BETWEEN_REQUESTS_MS);
    sent = link.Broadcast(request, sizeof request) || sent;
    link.CloseBroadcast();
    if (!sent) {
        link.CloseReplies();
        return 0;
    }

    const std::vector<platform::Ipv4Interface> own = OwnAddresses();
    // Every reply of the round is heard out, not just the first per device, so
    // that a forged one beside the device's own is seen; a peer that keeps
    // sending ends the round at the datagram cap or the overall limit.
    using SteadyClock = std::chrono::steady_clock;
    const int quietMs = CurrentClock().Bound(DISCOVERY_RECEIVE_MS);
    const auto end = SteadyClock::now() + std::chrono::milliseconds(int64_t(quietMs) * DISCOVERY_ROUND_QUIETS);
    bool disputed[MAX_EXTENDERS] = {};
    uint8_t buf[MAX_REPLY_LEN];
    int count = 0;
    for (int datagrams = 0; datagrams < MAX_DISCOVERY_DATAGRAMS; ++datagrams) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - SteadyClock::now()).count();
        if (left <= 0)
            break;
        size_t got = 0;
        uint32_t from = 0;
        const int wait = count == static_cast<int>(g_wirelessCount) ? CurrentClock().Bound(SETTLE_MS) : quietMs;
        if (link.Receive(buf, sizeof buf, &got, static_cast<int>(std::min<int64_t>(wait, left)), &from) !=
            platform::UdpRecv::Datagram)
            break;
        DiscoveryReply reply;
        if (!IsReplyHeader(buf, got) || buf[OFF_CODE] != CODE_DISCOVER_REPLY || !ParseDiscoveryReply(buf, got, &reply))
            continue;
        // A device answers from the address it names; anything else speaks for someone else.
        if (!FromTheLink(from, own) || from != AddressValue(reply.address))
            continue;
        if (const ExtenderEntry* known = Find(reply.mac_text)) {
            if (!SameStory(*known, reply))
                disputed[known - g_extenders] = true;   // two stories about one device: believe neither
            continue;
        }
        if (!Listed(reply) && IsWirelessClass(reply.mac_text) && count < static_cast<int>(MAX_EXTENDERS)) {
            ExtenderEntry& entry = g_extenders[count];
            std::memcpy(entry.address, reply.address, 4);
            FormatDottedQuad(AddressValue(reply.address), entry.address_text);
            std::memcpy(entry.mac, reply.sender, 6);
            CopyField(entry.mac_text, sizeof entry.mac_text, reply.mac_text);
            CopyField(entry.status, sizeof entry.status, reply.status);
            CopyField(entry.mask_text, sizeof entry.mask_text, host.mask_text);
            CopyField(entry.ssid, sizeof entry.ssid, reply.ssid);
            CopyField(entry.security, sizeof entry.security, reply.security);
            g_extenderCount = ++count;
        }
    }
    link.CloseReplies();
    // A disputed device gets no address shown and is never moved.
    int kept = 0;
    for (int i = 0; i < count; ++i)
        if (!disputed[i])
            g_extenders[kept++] = g_extenders[i];
    for (int i = kept; i < count; ++i)
        std::memset(&g_extenders[i], 0, sizeof g_extenders[i]);
    g_extenderCount = kept;
    return kept;
}

int ScanExtenders(DeviceTable* table)
{
    if (BuildWirelessClassList(*table) == 0) {
        // No device to ask; the answers of an earlier scan are stale.
        std::memset(g_extenders, 0, sizeof g_extenders);
        g_extenderCount = 0;
        return 0;
    }
    for (int attempt = 0; attempt < SCAN_ATTEMPTS; ++attempt) {
        if (attempt > 0)
            CurrentClock().Pause(PAUSE_BETWEEN_SCAN_ATTEMPTS_MS);
        if (DiscoverExtenders() == static_cast<int>(g_wirelessCount))
            break;
    }
    if (g_extenderCount == 0)
        return 0;
    for (int e = 0; e < g_extenderCount; ++e) {
        const ExtenderEntry& entry = g_extenders[e];
        for (size_t i = 0; i < RecordCount(*table); ++i) {
            DeviceRecord& record = table->devices[i];
            if (!SameText(record.mac_text, entry.mac_text, sizeof record.mac_text))
                continue;
            std::memcpy(record.ip, entry.address, 4);
            CopyField(record.ip_text, sizeof record.ip_text, entry.address_text);
            CopyField(record.ssid, sizeof record.ssid, entry.ssid);
            CopyField(record.security, sizeof record.security, entry.security);
            record.not_configured = std::strcmp(entry.status, NOT_CONFIGURED) == 0 ? 1 : 0;
        }
    }
    return 1;
}

void ReaddressExtenders(DeviceTable* table)
{
    if (g_wirelessCount == 0)
        return;
    // EnsureReachable may rediscover and so rebuild the list: walk a copy of the names.
    std::vector<std::string> names;
    for (int e = 0; e < g_extenderCount; ++e)
        names.emplace_back(g_extenders[e].mac_text);
    for (const std::string& name : names) {
        if (EnsureReachable(name.c_str()) != 1)
            continue;
        const ExtenderEntry* entry = Find(name.c_str());
        if (entry == nullptr)
            continue;
        for (size_t i = 0; i < RecordCount(*table); ++i) {
            DeviceRecord& record = table->devices[i];
            if (!SameText(record.mac_text, entry->mac_text, sizeof record.mac_text))
                continue;
            std::memcpy(record.ip, entry->address, 4);
            CopyField(record.ip_text, sizeof record.ip_text, entry->address_text);
        }
    }
}

int EnsureReachable(const char* macText)
{
    ExtenderEntry* entry = Find(macText);
    if (entry == nullptr) {
        DiscoverExtenders();
        entry = Find(macText);
        if (entry == nullptr)
            return 0;
    }
    Link& link = CurrentLink();
    std::vector<platform::Ipv4Interface> interfaces;
    // Without the host's addresses the device cannot be judged unreachable: leave it.
    if (!link.HostInterfaces(&interfaces))
        return 0;
    if (AddressReachable(interfaces, AddressValue(entry->address)))
        return 0;

    uint32_t own = 0;
    uint32_t mask = 0;
    if (!ParseDottedQuad(CurrentHostInput().ip_text, &own) || own == 0 ||
        !ParseDottedQuad(entry->mask_text, &mask))
        return 0;
    const int arpWait = CurrentClock().Bound(ARP_TRY_MS);
    uint32_t chosen = 0;
    const Choice choice = ChooseFreeAddress(
        own, MAX_ADDRESS_DRAWS, [] { return static_cast<uint32_t>(g_random()); },
        [&](uint32_t candidate) { return link.ArpProbe(candidate, ARP_TRIES, arpWait); }, &chosen);
    if (choice != Choice::Chosen)
        return 0;

    uint8_t message[PADDED_REQUEST_LEN];
    BuildSetAddress(CurrentHostInput().sender_mac, entry->mac, chosen, mask, message);
    if (!Exchange(message, sizeof message, 1, 0, entry->mac, 0, 0, nullptr))
        return 0;
    StoreAddress(entry, chosen);
    return 1;
}

int SendReload(const char* macText)
{
    const ExtenderEntry* entry = Find(macText);
    if (entry == nullptr)
        return 0;
    uint8_t message[PADDED_REQUEST_LEN];
    BuildReload(CurrentHostInput().sender_mac, entry->mac, message);
    return Exchange(message, sizeof message, 1, 0, entry->mac, 0, 0, nullptr) ? 1 : 0;
}

bool SendFactoryReset(const uint8_t mac[6])
{
    const uint32_t known = KnownAddress(mac);
    if (known == 0)
        return false;
    uint8_t message[PADDED_REQUEST_LEN];
    BuildFactoryReset(CurrentHostInput().sender_mac, mac, message);
    return Exchange(message, sizeof message, 1, CODE_FACTORY_RESET, mac, known, COMMAND_WAIT_MS, nullptr);
}

bool SendLedCommand(const uint8_t mac[6])
{
    const uint32_t known = KnownAddress(mac);
    if (known == 0)
        return false;
    uint8_t message[SHORT_REQUEST_LEN];
    BuildShortRequest(CODE_LED_COMMAND, CurrentHostInput().sender_mac, mac, message);
    return Exchange(message, sizeof message, 1, CODE_LED_COMMAND, mac, known, COMMAND_WAIT_MS, nullptr);
}

bool QueryLedState(const uint8_t mac[6], int* state)
{
    const uint32_t known = KnownAddress(mac);
    uint8_t message[SHORT_REQUEST_LEN];
    BuildShortRequest(CODE_LED_QUERY, CurrentHostInput().sender_mac, mac, message);
    uint8_t value = 0;
    const bool ok = known != 0 &&
                    Exchange(message, sizeof message, 2, CODE_LED_QUERY, mac, known, LED_QUERY_WAIT_MS, &value);
    if (state != nullptr)
        *state = ok ? value : 1;
    return ok;
}

bool SendQosNotice(const uint8_t mac[6])
{
    uint8_t message[SHORT_REQUEST_LEN];
    BuildShortRequest(CODE_QOS_NOTICE, CurrentHostInput().sender_mac, mac, message);
    return Exchange(message, sizeof message, 1, 0, mac, 0, 0, nullptr);
}

int ExtenderCount() { return g_extenderCount; }

const ExtenderEntry* ExtenderAt(int index)
{
    return index >= 0 && index < g_extenderCount ? &g_extenders[index] : nullptr;
}

const ExtenderEntry* FindExtender(const char* macText) { return Find(macText); }

}  // namespace extender
