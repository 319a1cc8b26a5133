/*
 * Changes adapter settings: the name, LED behaviour, QoS priorities, factory reset and a
 * wireless-configured marker. Stored settings follow one path. LoadOlder or LoadContainer reads
 * the device's block into the write buffer and checks it, the caller patches a few bytes there,
 * and WriteAndCommit (older layout) or WriteContainer, mostly followed by RestartDevice (class
 * 32), sends it back. Immediate actions are single vendor requests answered by a status wait. Two
 * extender models are handled instead through the callbacks in g_extender, set by
 * InstallExtenderCommands. Chip class and model come from the caller's device list, and a device
 * missing from it is renamed and marked as the older layout.
 */
#include "backend/engine/settings.h"

#include <cstring>

#include <openssl/crypto.h>

#include "backend/engine/channel.h"
#include "backend/engine/engine_state.h"
#include "backend/engine/frame_cursor.h"
#include "backend/engine/identification.h"
#include "backend/engine/messages.h"
#include "backend/engine/param_write.h"
#include "common/mac_text.h"
#include "common/pipe_records.h"

namespace engine {

namespace {

// Extender callbacks. Each may be empty and is checked before every call.
ExtenderCommands g_extender;

constexpr int kTries = 3;
constexpr int kRetryPauseMs = 1000;
constexpr int kRenameSettleMs = 5000;      // an older-layout device restarts after the commit
constexpr int kQosDevicePauseMs = 1000;
constexpr int kQosNoticePauseMs = 5000;

// GPIO-control request (0xA094).
constexpr size_t kGpioCount = 20;
constexpr size_t kGpioEntries = 21;

// Key-transfer request (0xA148): the local device's DAK before a class-32 rename.
constexpr size_t kKeyTransferCount = 24;
constexpr size_t kKeyTransferKind = 27;
constexpr size_t kKeyTransferLength = 30;
constexpr size_t kKeyTransferKey = 32;
constexpr size_t kKeyTransferFrame = 60;

constexpr char kFactoryResetMarker[] = "factory reset";
constexpr char kWirelessMarker[] = "Wireless Configured";

// The comparison is bounded by the field size, so it is an exact match, also when the stored model
// fills the field without a terminator.
bool ModelIs(const DeviceRecord* r, const char* model)
{
    return r && std::strncmp(r->model, model, sizeof r->model) == 0;
}

// Prefix match, so "KLBW4100" also matches "KLBW4100v2".
bool ModelStarts(const DeviceRecord* r, const char* prefix)
{
    return r && std::strncmp(r->model, prefix, std::strlen(prefix)) == 0;
}

// The two extender models that take LED and reset commands over UDP.
bool IsUdpExtender(const DeviceRecord* r) { return ModelIs(r, "KLBW4100v2") || ModelIs(r, "KWX6100"); }

// These prefixes cover both UDP extender models, so every UDP extender is also wireless-class; a
// null record is neither.
bool IsWirelessClass(const DeviceRecord* r)
{
    return ModelStarts(r, "KLBW4100") || ModelStarts(r, "KLU") || ModelStarts(r, "KWX");
}

// Reads an older-layout block into the write buffer. Refused when the read
// gave no block, when a piece went missing (its stored checksum no longer
// agrees: writing it back would store the zeros), or when the block does not
// reach the fields to change.
bool LoadOlder(const uint8_t mac[6], uint8_t chipClass, size_t reach)
{
    // The read goes through the local device. The whole block is then copied into the write
    // buffer, so every byte not patched goes back unchanged.
    if (ReadParamBlock(LocalDeviceMac(), mac, chipClass) != PARAM_READ_DONE)
        return false;
    const size_t length = LoadWriteBuffer();
    return length >= reach && OlderBlockConsistent(WriteBuffer(), length);
}

// The same for a class-32 container; reach counts from the start of the container.
bool LoadContainer(const uint8_t mac[6], size_t reach, ContainerLayout* layout)
{
    if (ReadParamBlock(LocalDeviceMac(), mac, CHIP_CLASS_7420) != PARAM_READ_DONE)
        return false;
    const size_t length = LoadWriteBuffer();
    // Consistency is checked before the layout is trusted. A reach of 0 leaves every field bound
    // to the caller.
    return ContainerConsistent(WriteBuffer(), length) && ReadContainerLayout(WriteBuffer(), length, layout) &&
           layout->total >= reach;
}

// The commit is attempted even after a piece went unanswered, as adapters
// expect; but an adapter stages the pieces over the block it holds, so it may
// accept a block that lacks the unanswered piece. Only a write whose every
// piece was confirmed counts as done.
int WriteAndCommit(const uint8_t mac[6])
{
    if (WriteParamBlock(LocalDeviceMac(), mac) != PARAM_WRITE_DONE)
        return 0;
    // Taken before the commit, as the count belongs to the last WriteParamBlock.
    const bool whole = LastWriteMissedPieces() == 0;
    const int committed = CommitParamBlock(LocalDeviceMac(), mac);
    return committed && whole ? 1 : 0;
}

// Sends a request frame up to three times, each followed by one status wait.
bool SendWithStatus(const uint8_t* frame, size_t length, uint16_t mmtype, int pauseMs)
{
    for (int attempt = 0; attempt < kTries; ++attempt) {
        // A pause of 0 retries at once, as SetLedNow asks.
        if (attempt > 0 && pauseMs > 0)
            PauseMs(pauseMs);
        if (SendRequestFrame(frame, length) && WaitVendorStatus(mmtype))
            return true;
    }
    return false;
}

// Hands the local device its own DAK before a class-32 rename of the two
// extender models; the outcome does not decide the rename.
void TransferLocalKey(const uint8_t mac[6], const uint8_t dak[16])
{
    // wire::kRequestFrame bytes are prepared but only the first 60 are sent: count 1, kind 1,
    // length 16, then the 16 key bytes at 32-47.
    uint8_t frame[wire::kRequestFrame];
    if (StartVendorRequest0(frame, sizeof frame, mac, MMTYPE_KEY_TRANSFER) == 0)
        return;
    frame[kKeyTransferCount] = 1;
    frame[kKeyTransferKind] = 1;
    frame[kKeyTransferLength] = 16;
    std::memcpy(frame + kKeyTransferKey, dak, 16);
    SendWithStatus(frame, kKeyTransferFrame, MMTYPE_KEY_TRANSFER, kRetryPauseMs);
    // The DAK was copied into the frame, so the whole buffer is wiped whatever the send gave.
    OPENSSL_cleanse(frame, sizeof frame);
}

// Writes a marker text into the network name field, in either layout.
int WriteMarker(const uint8_t mac[6], uint8_t chipClass, const char* text)
{
    // The marker is zero-padded to the field size, so a longer name stored there before is fully
    // overwritten.
    uint8_t field[block::kNetworkNameSize] = {};
    std::memcpy(field, text, std::strlen(text));
    if (chipClass == CHIP_CLASS_7420) {
        ContainerLayout c;
        if (!LoadContainer(mac, 0, &c))
            return 0;
        // In the container the field lies at H + 192 + its older-layout offset; H 64, for example,
        // gives 256 + kNetworkName. LoadContainer was given reach 0, so the next line is the only
        // bound check.
        const size_t at = c.header + kContainerPayloadStart + block::kNetworkName;
        if (at + sizeof field > c.total)
            return 0;
        std::memcpy(WriteBuffer() + at, field, sizeof field);
        const int committed = WriteContainer(mac);
        if (committed)
            RestartDevice(mac);
        return committed;
    }
    // In the older layout the field sits at its plain offset, and the block must reach the field's
    // end.
    if (!LoadOlder(mac, chipClass, block::kNetworkName + sizeof field))
        return 0;
    std::memcpy(WriteBuffer() + block::kNetworkName, field, sizeof field);
    return WriteAndCommit(mac);
}

// Packs four two-bit priorities, the first in the low bits. {1,2,3,0} gives 1 | 2<<2 | 3<<4 =
// 0x39, and bits above the lowest two of each input are dropped.
uint8_t Pack(const uint8_t* priorities)
{
    uint8_t v = 0;
    for (int i = 0; i < 4; ++i)
        v = uint8_t(v | ((priorities[i] & 3) << (2 * i)));
    return v;
}

// Inverse of Pack: 0x39 gives {1,2,3,0}.
void Unpack(uint8_t packed, uint8_t* out)
{
    for (int i = 0; i < 4; ++i)
        out[i] = uint8_t((packed >> (2 * i)) & 3);
}

}  // namespace

void InstallExtenderCommands(const ExtenderCommands& commands) { g_extender = commands; }

// Linear search on the exact six bytes. The first match wins, and the result is null when there is
// no match or either input is null.
const DeviceRecord* FindDevice(const DeviceList& devices, const uint8_t mac[6])
{
    if (!devices.records || !mac)
        return nullptr;
    for (size_t i = 0; i < devices.count; ++i)
        if (std::memcmp(devices.records[i].mac, mac, 6) == 0)
            return &devices.records[i];
    return nullptr;
}

int SetDeviceName(const DeviceList& devices, const uint8_t mac[6], const uint8_t name[12])
{
    if (!mac || !name)
        return 0;
    const DeviceRecord* r = FindDevice(devices, mac);
    // A device not in the list is written as the older layout.
    const uint8_t chipClass = r ? r->chip_class : uint8_t(CHIP_CLASS_6400_OLD);
    if (chipClass != CHIP_CLASS_7420) {
        if (!LoadOlder(mac, chipClass, block::kName + block::kNameSize))
            return 0;
        std::memcpy(WriteBuffer() + block::kName, name, block::kNameSize);
        const int committed = WriteAndCommit(mac);
        // The settle pause follows every older-layout attempt that got past the load, committed or
        // not.
        PauseMs(kRenameSettleMs);
        return committed;
    }
    ContainerLayout c;
    // The name sits at a fixed offset from H and is checked against T, since LoadContainer got
    // reach 0.
    if (!LoadContainer(mac, 0, &c) || c.header + block::kContainerName + block::kNameSize > c.total)
        return 0;
    std::memcpy(WriteBuffer() + c.header + block::kContainerName, name, block::kNameSize);
    // Only a UDP extender that is the local device (location 0) first gets its own DAK. The
    // outcome of that transfer is ignored.
    if (r && r->location == 0 && IsUdpExtender(r))
        TransferLocalKey(mac, r->dak);
    const int committed = WriteContainer(mac);
    // UDP extenders get no restart after the commit; every other device does, including one not in
    // the list.
    if (committed && !IsUdpExtender(r))
        RestartDevice(mac);
    return committed;
}

// Fills the GPIO entries for a mode and returns how many to send. The short form knows modes 0-5
// and the long form modes 6 and 7. Entry 2 (GPIO 2) takes the mode's m, t1 and t2, and every other
// entry takes v with zero timing, so short mode 1 gives {2,1,40,60} for entry 2 and {gpio,0,0,0}
// elsewhere. For any other mode every entry stays zero, GPIO numbers included, and the count is
// still returned.
uint8_t LedEntries(int mode, bool longForm, LedEntry out[kLedLongEntries])
{
    static constexpr uint8_t kGpios[kLedLongEntries] = {0, 1, 2, 4, 6, 10, 11, 17, 26};
    constexpr size_t kBlinkingEntry = 2;   // GPIO 2 carries the mode's own value and timing
    struct Values {
        uint8_t v, m, t1, t2;
    };
    static constexpr Values kShort[6] = {
        {0xFF, 0, 40, 60}, {0, 1, 40, 60}, {0xFF, 0, 50, 80}, {0, 5, 50, 80}, {0xFF, 0, 40, 60}, {0, 1, 40, 60},
    };
    static constexpr Values kLong6 = {0xFF, 0, 50, 80};
    static constexpr Values kLong7 = {0, 5, 50, 80};

    std::memset(out, 0, sizeof(LedEntry) * kLedLongEntries);
    const size_t count = longForm ? kLedLongEntries : kLedShortEntries;
    const Values* values = nullptr;
    if (longForm)
        values = mode == 6 ? &kLong6 : mode == 7 ? &kLong7 : nullptr;
    else if (mode >= 0 && mode < 6)
        values = &kShort[mode];
    if (values)
        for (size_t i = 0; i < count; ++i)
            out[i] = i == kBlinkingEntry ? LedEntry{kGpios[i], values->m, values->t1, values->t2}
                                         : LedEntry{kGpios[i], values->v, 0, 0};
    return uint8_t(count);
}

int SetLedNow(const DeviceList& devices, const uint8_t mac[6], int mode)
{
    if (!mac)
        return 0;
    const DeviceRecord* r = FindDevice(devices, mac);
    // The two UDP extenders go through the installed callback, and without one the result is 0.
    if (IsUdpExtender(r))
        return g_extender.ledCommand && g_extender.ledCommand(mac) ? 1 : 0;
    const bool longForm =
        r && r->chip_class == CHIP_CLASS_7420 && (ModelIs(r, "KLB4162v2") || ModelIs(r, "KLB6162"));
    LedEntry entries[kLedLongEntries];
    // The long form shifts the mode by 4, so modes 2 and 3 select its 6 and 7.
    const uint8_t count = LedEntries(longForm ? mode + 4 : mode, longForm, entries);

    uint8_t frame[wire::kRequestFrame];
    if (StartVendorRequest0(frame, sizeof frame, mac, MMTYPE_GPIO) == 0)
        return 0;
    frame[kGpioCount] = count;
    // Each entry takes four bytes from offset 21 (GPIO, value, t1, t2), so entry i lies at 21 +
    // 4i; entry 2, for example, lies at 29-32.
    for (size_t i = 0; i < count; ++i) {
        uint8_t* e = frame + kGpioEntries + 4 * i;
        e[0] = entries[i].gpio;
        e[1] = entries[i].value;
        e[2] = entries[i].t1;
        e[3] = entries[i].t2;
    }
    // No pause between tries.
    return SendWithStatus(frame, sizeof frame, MMTYPE_GPIO, 0) ? 1 : 0;
}

int StoreLedSetting(const DeviceList& devices, const uint8_t mac[6], bool on, int kind)
{
    if (!mac)
        return 0;
    // kind is compared with chip classes. The class-32 value selects the container, and 0-2 select
    // older-layout offsets.
    if (kind == CHIP_CLASS_7420) {
        // Reported as done without any write.
        if (IsUdpExtender(FindDevice(devices, mac)))
            return 1;   // their LED option lives on the IP side
        ContainerLayout c;
        // Reach is one past the LED byte, which is addressed from the container start, not from H.
        if (!LoadContainer(mac, block::kContainerLed + 1, &c))
            return 0;
        WriteBuffer()[block::kContainerLed] = on ? 0x75 : 0x65;
        const int committed = WriteContainer(mac);
        if (committed)
            RestartDevice(mac);
        return committed;
    }
    struct Option {
        size_t offset;
        uint8_t on, off;
    };
    Option options[2];
    size_t n = 0;
    switch (kind) {
    case 0: options[n++] = {block::kLedKind0, 27, 11}; break;
    case 1:
        options[n++] = {block::kLedKind1a, 64, 0};
        options[n++] = {block::kLedKind1b, 64, 0};
        break;
    case 2:
        options[n++] = {block::kLedKind2a, 100, 0};
        options[n++] = {block::kLedKind2b, 1, 0};
        break;
    default: return 0;   // no stored LED option is known for this class
    }
    // The block must reach one past the last option's offset. All options of a kind are set in one
    // write.
    if (!LoadOlder(mac, uint8_t(kind), options[n - 1].offset + 1))
        return 0;
    for (size_t i = 0; i < n; ++i)
        WriteBuffer()[options[i].offset] = on ? options[i].on : options[i].off;
    return WriteAndCommit(mac);
}

// Writes the QoS settings into an older-layout block image: the two switches, the priority maps
// packed four per byte (entries 0-3, then 4-7), the rule count and the rules. The rule area is
// zeroed first so that old rules beyond the new ones vanish. Port rules fill the first slots and
// MAC rules follow. Port 8080 (0x1F90) is stored as 0x1F then 0x90.
void EncodePriorities(const QosBlock& q, uint8_t* b)
{
    b[block::kVlanSwitch] = q.vlan_classification;
    b[block::kTosSwitch] = q.tos_classification;
    b[block::kVlanPriorities] = Pack(q.vlan_priorities);
    b[block::kVlanPriorities + 1] = Pack(q.vlan_priorities + 4);
    b[block::kTosPriorities] = Pack(q.tos_priorities);
    b[block::kTosPriorities + 1] = Pack(q.tos_priorities + 4);
    // The byte takes the raw counts; SetPriorities has already refused counts over 8.
    b[block::kRuleCount] = uint8_t(q.mac_rule_count + q.port_rule_count);
    std::memset(b + block::kRules, 0, block::kRulesEnd - block::kRules);
    uint8_t* rule = b + block::kRules;
    for (size_t i = 0; i < q.port_rule_count && i < 8; ++i, rule += block::kRuleSize) {
        const uint32_t port = q.port_rules[i].port;
        rule[block::kRulePriority] = q.port_rules[i].priority;
        rule[block::kRuleKind] = block::kRulePort;
        rule[block::kRuleValue] = uint8_t(port >> 8);   // big-endian
        rule[block::kRuleValue + 1] = uint8_t(port);
    }
    for (size_t i = 0; i < q.mac_rule_count && i < 8; ++i, rule += block::kRuleSize) {
        rule[block::kRulePriority] = q.mac_rules[i].priority;
        rule[block::kRuleKind] = block::kRuleMac;
        std::memcpy(rule + block::kRuleValue, q.mac_rules[i].mac, 6);
    }
}

int SetPriorities(const DeviceList& devices, const QosBlock& rules)
{
    // At most eight rules of each kind are allowed, and every port must lie in 1-65535.
    if (rules.mac_rule_count > 8 || rules.port_rule_count > 8)
        return 0;
    for (size_t i = 0; i < rules.port_rule_count; ++i)
        if (rules.port_rules[i].port == 0 || rules.port_rules[i].port > 0xFFFF)
            return 0;   // the block holds 16 bits; a cut port would steer other traffic
    // The caller's maps are replaced by those of the first record at location 0. With no such
    // record they stay as given.
    QosBlock q = rules;
    // The priority maps are the local device's as the last scan read them.
    for (size_t i = 0; devices.records && i < devices.count; ++i)
        if (devices.records[i].location == 0) {
            std::memcpy(q.vlan_priorities, devices.records[i].qos.vlan_priorities, sizeof q.vlan_priorities);
            std::memcpy(q.tos_priorities, devices.records[i].qos.tos_priorities, sizeof q.tos_priorities);
            break;
        }
    // Records are visited from last to first. A failed load or write returns 0 at once, and
    // devices already written stay changed.
    for (size_t i = devices.records ? devices.count : 0; i-- > 0;) {
        const DeviceRecord& r = devices.records[i];
        // Devices flagged third_token_01, and classes 6400_45 and 7420, are skipped but still get
        // the pause.
        const bool eligible =
            !r.third_token_01 && r.chip_class != CHIP_CLASS_6400_45 && r.chip_class != CHIP_CLASS_7420;
        if (eligible) {
            if (!LoadOlder(r.mac, r.chip_class, block::kRulesEnd))
                return 0;
            EncodePriorities(q, WriteBuffer());
            if (!WriteAndCommit(r.mac))
                return 0;
        }
        PauseMs(kQosDevicePauseMs);
        // Eligible models starting with KLU also get the notice callback, when one is installed,
        // and a longer pause.
        if (eligible && ModelStarts(&r, "KLU")) {
            if (g_extender.qosNotice)
                g_extender.qosNotice(r.mac);
            PauseMs(kQosNoticePauseMs);
        }
    }
    return 1;
}

// Decodes what EncodePriorities writes. out is zeroed first, so a false return leaves it empty.
// The stored rule count is not read. Instead the slots are walked in order until one is neither a
// port rule nor a MAC rule with a non-zero address, or until a kind already has eight. Bytes 0x1F,
// 0x90 give port 8080, with high 0x1F and low 0x90.
bool ReadPriorities(const uint8_t* b, size_t length, QosBlock* out)
{
    if (!out)
        return false;
    std::memset(out, 0, sizeof *out);
    if (!b || length < block::kRulesEnd)
        return false;
    out->vlan_classification = b[block::kVlanSwitch];
    out->tos_classification = b[block::kTosSwitch];
    Unpack(b[block::kVlanPriorities], out->vlan_priorities);
    Unpack(b[block::kVlanPriorities + 1], out->vlan_priorities + 4);
    Unpack(b[block::kTosPriorities], out->tos_priorities);
    Unpack(b[block::kTosPriorities + 1], out->tos_priorities + 4);
    for (size_t k = 0; k < block::kRuleSlots; ++k) {
        const uint8_t* rule = b + block::kRules + k * block::kRuleSize;
        const uint8_t* value = rule + block::kRuleValue;
        if (rule[block::kRuleKind] == block::kRulePort) {
            if (out->port_rule_count == 8)
                break;   // the record holds eight
            QosPortRule& p = out->port_rules[out->port_rule_count++];
            p.port_low = value[1];
            p.port_high = value[0];
            p.port = uint32_t(value[0] << 8 | value[1]);
            p.priority = rule[block::kRulePriority];
        } else if (rule[block::kRuleKind] == block::kRuleMac && !MacIsZero(value)) {
            if (out->mac_rule_count == 8)
                break;
            QosMacRule& m = out->mac_rules[out->mac_rule_count++];
            std::memcpy(m.mac, value, 6);
            m.priority = rule[block::kRulePriority];
        } else {
            break;
        }
    }
    return true;
}

// Decodes the engine's block as ParamBlock and ParamBlockLength give it.
bool ReadPriorities(QosBlock* out) { return ReadPriorities(ParamBlock(), ParamBlockLength(), out); }

int FactoryReset(const DeviceList& devices, const uint8_t mac[6])
{
    if (!mac)
        return 0;
    const DeviceRecord* r = FindDevice(devices, mac);
    // A device not in the list is not wireless-class and gets the plain request: one send and one
    // status wait, with no retry.
    if (!IsWirelessClass(r)) {
        uint8_t frame[wire::kRequestFrame];
        if (StartVendorRequest0(frame, sizeof frame, mac, MMTYPE_FACTORY_DEFAULTS) == 0 ||
            !SendRequestFrame(frame, sizeof frame))
            return 0;
        return WaitVendorStatus(MMTYPE_FACTORY_DEFAULTS) ? 1 : 0;
    }
    // Among wireless models, the UDP extenders use the callback and the others take the marker in
    // their network name field. r is non-null here because IsWirelessClass needs a record.
    if (IsUdpExtender(r))
        return g_extender.factoryReset && g_extender.factoryReset(mac) ? 1 : 0;
    return WriteMarker(mac, r->chip_class, kFactoryResetMarker);
}

int MarkWirelessConfigured(const DeviceList& devices, const char* macText)
{
    uint8_t mac[6];
    // The MAC comes as text, and any result other than MAC_TEXT_OK refuses.
    if (!macText || ParseMacText(macText, nullptr, mac) != MAC_TEXT_OK)
        return 0;
    const DeviceRecord* r = FindDevice(devices, mac);
    // A device not in the list is marked in the older layout.
    return WriteMarker(mac, r ? r->chip_class : uint8_t(CHIP_CLASS_6400_OLD), kWirelessMarker);
}

}  // namespace engine
