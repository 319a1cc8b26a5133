// Records that cross the local socket between Lineview and Plexard.
//
// Every record is a plain value of fixed size, copied as it lies in memory.
// All multi-byte integers are little-endian; texts are 8-bit, zero-terminated
// and zero-padded in fixed-width fields. Every size and offset is asserted
// below so that a change to a field can never silently move the wire format.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

static_assert(std::endian::native == std::endian::little,
              "records are copied as they lie in memory and are little-endian on the wire");

// ---------------------------------------------------------------------------
// Command codes and statuses
// ---------------------------------------------------------------------------

enum : uint32_t {
    PIPE_CMD_SCAN = 1,
    PIPE_CMD_FIND_ROUTER = 2,
    PIPE_CMD_GET_SHARED_FOLDERS = 3,
    PIPE_CMD_GET_WIRELESS = 4,
    PIPE_CMD_GET_USB_TYPES = 5,
    PIPE_CMD_SET_DEVICE_NAME = 6,
    PIPE_CMD_SET_NETWORK_KEY = 7,
    PIPE_CMD_SET_QOS = 8,
    PIPE_CMD_SET_LED = 9,
    PIPE_CMD_SET_WIRELESS_OPEN = 16,
    PIPE_CMD_SET_WIRELESS_WEP = 17,
    PIPE_CMD_SET_WIRELESS_WPA = 18,
    PIPE_CMD_FACTORY_RESET = 19,
    PIPE_CMD_RELOAD_EXTENDER = 20,
    PIPE_CMD_SET_LED_BY_PARAMETERS = 21,
    PIPE_CMD_CHECK_PASSWORD = 22,
    PIPE_CMD_SET_DEVICE_KEY = 23,
    PIPE_CMD_MAKE_WEP64_KEYS = 24,
    PIPE_CMD_MAKE_WEP128_KEY = 25,
    // Codes from 40 on are this system's own additions; the ones above keep their meaning.
    PIPE_CMD_LINK_STATUS = 40,       // the local adapter's station list now (fast status)
    PIPE_CMD_MOVE_KEY = 41,          // one remote's key, sealed with its device key, watched until it moves
    PIPE_CMD_JOIN_ADAPTER = 42,      // an adapter outside the network gets the local adapter's key
    PIPE_CMD_PUSH_BUTTON = 43,       // the local adapter's pairing button: join, leave or status
    PIPE_CMD_ADD_WATCH = 44,         // how a join or a pairing goes (one station-list reading)
    PIPE_CMD_ADD_CANCEL = 45,        // ends the watch of a join or a pairing
    PIPE_CMD_LOCAL_ADAPTERS = 50,    // per interface the last scan searched: did a local adapter answer
};

enum : uint32_t {
    PIPE_STATUS_OK = 1,
    PIPE_STATUS_FAILED = 2,
};

// Family code of a device's powerline chip; 32 selects the later message set.
enum ChipClass : uint8_t {
    CHIP_CLASS_6400_OLD = 0,   // 6000/6400 families, firmware number <= 41 (and anything unknown)
    CHIP_CLASS_7400 = 1,       // 7400 family
    CHIP_CLASS_6400_42 = 2,    // 6000/6400 families, firmware number 42-44
    CHIP_CLASS_6400_45 = 3,    // 6000/6400 families, firmware number >= 45
    CHIP_CLASS_7420 = 32,      // 7420 family
};

constexpr size_t PIPE_COMMAND_SIZE = 1432;
constexpr size_t PIPE_MAX_DEVICES = 16;
constexpr size_t PIPE_MAX_BRIDGED = 100;
constexpr size_t PIPE_MAX_SHARED_FOLDERS = 100;
constexpr size_t ROUTER_RECORD_SIZE = 488;
constexpr size_t WIRELESS_READ_BLOCK_SIZE = 552;
constexpr size_t SHARED_FOLDER_ENTRY_SIZE = 416;
constexpr size_t USB_TYPES_TEXT_SIZE = 128;

// ---------------------------------------------------------------------------
// QosBlock (176 bytes)
// ---------------------------------------------------------------------------

struct QosMacRule {
    uint8_t mac[6];
    uint8_t priority;   // 0 Low, 1 Normal, 2 High, 3 Highest
};
static_assert(sizeof(QosMacRule) == 7);

struct QosPortRule {
    uint8_t port_low;
    uint8_t port_high;
    uint8_t zero1[2];
    uint32_t port;      // 1-65535; the backend takes the port from here
    uint8_t priority;
    uint8_t zero2[3];
};
static_assert(sizeof(QosPortRule) == 12);
static_assert(offsetof(QosPortRule, port) == 4);
static_assert(offsetof(QosPortRule, priority) == 8);

struct QosBlock {
    uint8_t mac_rule_count;          // 0-8
    QosMacRule mac_rules[8];
    uint8_t port_rule_count;         // 0-8
    uint8_t zero1[2];
    QosPortRule port_rules[8];
    uint8_t vlan_classification;     // 1 on, 0 off
    uint8_t tos_classification;      // 1 on, 0 off
    uint8_t vlan_priorities[8];      // channel access priority for VLAN user priorities 0-7
    uint8_t tos_priorities[8];       // channel access priority for TOS precedence 0-7
    uint8_t zero2[2];
};
static_assert(sizeof(QosBlock) == 176);
static_assert(offsetof(QosBlock, mac_rules) == 1);
static_assert(offsetof(QosBlock, port_rule_count) == 57);
static_assert(offsetof(QosBlock, port_rules) == 60);
static_assert(offsetof(QosBlock, vlan_classification) == 156);
static_assert(offsetof(QosBlock, tos_classification) == 157);
static_assert(offsetof(QosBlock, vlan_priorities) == 158);
static_assert(offsetof(QosBlock, tos_priorities) == 166);
static_assert(offsetof(QosBlock, zero2) == 174);

// ---------------------------------------------------------------------------
// WirelessSettingsBlock (918 bytes, all texts)
// ---------------------------------------------------------------------------

struct WirelessSettingsBlock {
    char address[16];
    char ssid[64];
    char region[50];
    char security_mode[20];   // "WPA-PSK", "WPA2-PSK" or "WPA-PSK/WPA2-PSK"
    char wpa_passphrase[64];
    char wep_passphrase[64];
    char wep_auth_type[64];
    char wep_key_length[64];  // "64" or "128"
    char wep_key1[128];
    char wep_key2[128];
    char wep_key3[128];
    char wep_key4[128];
};
static_assert(sizeof(WirelessSettingsBlock) == 918);
static_assert(offsetof(WirelessSettingsBlock, ssid) == 16);
static_assert(offsetof(WirelessSettingsBlock, region) == 80);
static_assert(offsetof(WirelessSettingsBlock, security_mode) == 130);
static_assert(offsetof(WirelessSettingsBlock, wpa_passphrase) == 150);
static_assert(offsetof(WirelessSettingsBlock, wep_passphrase) == 214);
static_assert(offsetof(WirelessSettingsBlock, wep_auth_type) == 278);
static_assert(offsetof(WirelessSettingsBlock, wep_key_length) == 342);
static_assert(offsetof(WirelessSettingsBlock, wep_key1) == 406);
static_assert(offsetof(WirelessSettingsBlock, wep_key2) == 534);
static_assert(offsetof(WirelessSettingsBlock, wep_key3) == 662);
static_assert(offsetof(WirelessSettingsBlock, wep_key4) == 790);

// ---------------------------------------------------------------------------
// pipe_command: the request record (1432 bytes)
// ---------------------------------------------------------------------------

struct pipe_command {
    uint32_t code;
    uint8_t remote;                  // 7: 1 = install on the remote device at 314
    char host[16];                   // 3, 4, 5: IPv4 address, dotted decimal
    char mac_text[52];               // 16, 17, 18, 20
    char device_name[12];            // 6: exactly 12 bytes, no terminator when full
    char device_password[65];        // 7, 23, 41, 42
    char network_password[65];       // 7, 22, 41
    char wep_passphrase[97];         // 24, 25
    uint8_t led;                     // 9: mode 0-5; 21: plain on/off; 43: button action
    uint8_t chip_class;              // 21
    uint8_t mac[6];                  // 6, 7, 9, 19, 21, 23, 41, 42
    uint8_t nmk[16];                 // 23, 41
    QosBlock qos;                    // 8
    WirelessSettingsBlock wireless;  // 16, 17, 18
    uint8_t zero[2];
};
static_assert(sizeof(pipe_command) == PIPE_COMMAND_SIZE);
static_assert(offsetof(pipe_command, remote) == 4);
static_assert(offsetof(pipe_command, host) == 5);
static_assert(offsetof(pipe_command, mac_text) == 21);
static_assert(offsetof(pipe_command, device_name) == 73);
static_assert(offsetof(pipe_command, device_password) == 85);
static_assert(offsetof(pipe_command, network_password) == 150);
static_assert(offsetof(pipe_command, wep_passphrase) == 215);
static_assert(offsetof(pipe_command, led) == 312);
static_assert(offsetof(pipe_command, chip_class) == 313);
static_assert(offsetof(pipe_command, mac) == 314);
static_assert(offsetof(pipe_command, nmk) == 320);
static_assert(offsetof(pipe_command, qos) == 336);
static_assert(offsetof(pipe_command, wireless) == 512);
static_assert(offsetof(pipe_command, zero) == 1430);

// ---------------------------------------------------------------------------
// DeviceRecord (1292 bytes) and DeviceTable
// ---------------------------------------------------------------------------

struct DeviceRecord {
    uint8_t zero0;
    uint8_t mac[6];
    char mac_text[20];               // "%02X:%02X:%02X:%02X:%02X:%02X"
    uint8_t location;                // 0 local, 1 remote
    char name[13];                   // user identification bytes 40-51, terminated
    char firmware[65];               // version text as the device reports it
    uint8_t led;                     // 1 on, 0 off
    uint8_t user_id[64];             // user identification block
    char maker[16];                  // "ORBANEX" or "--"
    char display_version[64];        // "v" form, "--" when unknown
    char model[16];                  // e.g. "KLB6100", "--" when unknown
    uint8_t third_token_01;          // 1 when the model string's third token is "01"
    uint8_t default_key;             // local only: the NMK is the default one
    uint8_t zero1[3];
    uint32_t tx_rate;                // Mbit/s
    uint32_t rx_rate;                // Mbit/s
    uint32_t raw_rx;
    uint32_t raw_tx;
    uint8_t ip[4];                   // network byte order
    char ip_text[16];
    char ssid[64];
    char security[20];
    uint8_t not_configured;          // 1 = "Not Configured"
    uint8_t zero2[3];
    QosBlock qos;                    // local only
    uint8_t dak[16];                 // local only
    uint8_t nmk[16];                 // local only
    uint8_t chip_class;
    uint8_t bridged_count;           // 0-100
    uint8_t bridged[PIPE_MAX_BRIDGED][6];
    char storage_path[64];           // zero on the wire; GUI-side only
    char password[20];               // zero on the wire; GUI-side only
    uint8_t zero3[2];
};
static_assert(sizeof(DeviceRecord) == 1292);
static_assert(offsetof(DeviceRecord, mac) == 1);
static_assert(offsetof(DeviceRecord, mac_text) == 7);
static_assert(offsetof(DeviceRecord, location) == 27);
static_assert(offsetof(DeviceRecord, name) == 28);
static_assert(offsetof(DeviceRecord, firmware) == 41);
static_assert(offsetof(DeviceRecord, led) == 106);
static_assert(offsetof(DeviceRecord, user_id) == 107);
static_assert(offsetof(DeviceRecord, maker) == 171);
static_assert(offsetof(DeviceRecord, display_version) == 187);
static_assert(offsetof(DeviceRecord, model) == 251);
static_assert(offsetof(DeviceRecord, third_token_01) == 267);
static_assert(offsetof(DeviceRecord, default_key) == 268);
static_assert(offsetof(DeviceRecord, tx_rate) == 272);
static_assert(offsetof(DeviceRecord, rx_rate) == 276);
static_assert(offsetof(DeviceRecord, raw_rx) == 280);
static_assert(offsetof(DeviceRecord, raw_tx) == 284);
static_assert(offsetof(DeviceRecord, ip) == 288);
static_assert(offsetof(DeviceRecord, ip_text) == 292);
static_assert(offsetof(DeviceRecord, ssid) == 308);
static_assert(offsetof(DeviceRecord, security) == 372);
static_assert(offsetof(DeviceRecord, not_configured) == 392);
static_assert(offsetof(DeviceRecord, qos) == 396);
static_assert(offsetof(DeviceRecord, dak) == 572);
static_assert(offsetof(DeviceRecord, nmk) == 588);
static_assert(offsetof(DeviceRecord, chip_class) == 604);
static_assert(offsetof(DeviceRecord, bridged_count) == 605);
static_assert(offsetof(DeviceRecord, bridged) == 606);
static_assert(offsetof(DeviceRecord, storage_path) == 1206);
static_assert(offsetof(DeviceRecord, password) == 1270);
static_assert(offsetof(DeviceRecord, zero3) == 1290);

// Payload of PIPE_CMD_SCAN, at reply offset 8.
struct DeviceTable {
    uint32_t count;                  // 0-16; slots at and beyond it are zero
    DeviceRecord devices[PIPE_MAX_DEVICES];
};
static_assert(sizeof(DeviceTable) == 20676);
static_assert(offsetof(DeviceTable, devices) == 4);

// Payload of PIPE_CMD_GET_SHARED_FOLDERS, at reply offset 8.
struct SharedFolderTable {
    char host_prefix[4];             // first four characters of the requested host
    uint8_t zero[28];
    uint32_t count;                  // 0-100
    uint8_t entries[PIPE_MAX_SHARED_FOLDERS][SHARED_FOLDER_ENTRY_SIZE];
};
static_assert(sizeof(SharedFolderTable) == 41636);
static_assert(offsetof(SharedFolderTable, count) == 32);
static_assert(offsetof(SharedFolderTable, entries) == 36);

// ---------------------------------------------------------------------------
// Replies: an 8-byte header, then the payload of the command
// ---------------------------------------------------------------------------

struct PipeReplyHeader {
    uint32_t zero;
    uint32_t status;                 // PIPE_STATUS_OK or PIPE_STATUS_FAILED
};
static_assert(sizeof(PipeReplyHeader) == 8);

struct PipeReplyScan {
    PipeReplyHeader header;
    DeviceTable table;
};
static_assert(sizeof(PipeReplyScan) == 20684);
static_assert(offsetof(PipeReplyScan, table) == 8);

struct PipeReplyRouter {
    PipeReplyHeader header;
    uint32_t count;
    uint8_t router[ROUTER_RECORD_SIZE];
};
static_assert(sizeof(PipeReplyRouter) == 500);
static_assert(offsetof(PipeReplyRouter, router) == 12);

struct PipeReplySharedFolders {
    PipeReplyHeader header;
    SharedFolderTable table;
};
static_assert(sizeof(PipeReplySharedFolders) == 41644);

struct PipeReplyWireless {
    PipeReplyHeader header;
    uint8_t block[WIRELESS_READ_BLOCK_SIZE];
};
static_assert(sizeof(PipeReplyWireless) == 560);

struct PipeReplyUsbTypes {
    PipeReplyHeader header;
    char text[USB_TYPES_TEXT_SIZE];
};
static_assert(sizeof(PipeReplyUsbTypes) == 136);

struct PipeReplyWep64 {
    PipeReplyHeader header;
    char keys[4][30];                // at reply offsets 8, 38, 68, 98
};
static_assert(sizeof(PipeReplyWep64) == 128);
static_assert(offsetof(PipeReplyWep64, keys) + 30 == 38);

struct PipeReplyWep128 {
    PipeReplyHeader header;
    char key[120];
};
static_assert(sizeof(PipeReplyWep128) == 128);

// ---------------------------------------------------------------------------
// LinkStatusTable: payload of PIPE_CMD_LINK_STATUS (one station-list exchange)
// ---------------------------------------------------------------------------

constexpr size_t PIPE_MAX_LINK_STATIONS = 64;

// Why a fast status failed (LinkStatusTable::reason); 0 with PIPE_STATUS_OK.
enum : uint32_t {
    LINK_STATUS_OK = 0,
    LINK_STATUS_NO_SCAN = 1,         // no scan has found a local adapter yet
    LINK_STATUS_NO_ANSWER = 2,       // the local adapter did not answer the station list
    LINK_STATUS_NO_RAW_ACCESS = 3,   // raw sockets could not be opened
};

struct LinkStation {
    uint8_t mac[6];
    uint8_t tei;
    uint8_t zero0;
    uint16_t tx_rate;                // Mbit/s, as the station list gives it
    uint16_t rx_rate;                // Mbit/s
    char name[13];                   // the name the last scan read, "" when it did not list the station
    uint8_t zero1[3];
};
static_assert(sizeof(LinkStation) == 28);
static_assert(offsetof(LinkStation, tei) == 6);
static_assert(offsetof(LinkStation, tx_rate) == 8);
static_assert(offsetof(LinkStation, rx_rate) == 10);
static_assert(offsetof(LinkStation, name) == 12);

struct LinkStatusTable {
    int64_t time_ms;                 // when the answer arrived, ms since the Unix epoch (UTC)
    uint32_t reason;                 // LINK_STATUS_*
    uint32_t count;                  // 0-64; slots at and beyond it are zero
    uint8_t local_mac[6];            // the local adapter asked (the last scan's)
    uint8_t default_key;             // 1 when the last scan found the network on the default key
    uint8_t zero0;
    LinkStation stations[PIPE_MAX_LINK_STATIONS];
};
static_assert(sizeof(LinkStatusTable) == 1816);
static_assert(offsetof(LinkStatusTable, reason) == 8);
static_assert(offsetof(LinkStatusTable, count) == 12);
static_assert(offsetof(LinkStatusTable, local_mac) == 16);
static_assert(offsetof(LinkStatusTable, default_key) == 22);
static_assert(offsetof(LinkStatusTable, stations) == 24);

struct PipeReplyLinkStatus {
    PipeReplyHeader header;
    LinkStatusTable table;
};
static_assert(sizeof(PipeReplyLinkStatus) == 1824);
static_assert(offsetof(PipeReplyLinkStatus, table) == 8);

// ---------------------------------------------------------------------------
// Moving a remote to another key (PIPE_CMD_MOVE_KEY)
//
// Request: mac = the remote (a device of the last scan), device_password = its
// printed password; the key is derived from network_password or, when that is
// empty, taken from nmk (the key the local adapter still holds, to bring a
// moved remote back).
// ---------------------------------------------------------------------------

enum : uint32_t {
    KEY_MOVE_MOVED = 1,              // it left the local adapter's network (or came back onto its key)
    KEY_MOVE_NOT_TAKEN = 2,          // still where it was after its settle time: device password?
    KEY_MOVE_GONE = 3,               // not on the local adapter's network to begin with: nothing was sent
    KEY_MOVE_ALREADY = 4,            // already on the local adapter's key, which was asked for: nothing sent
    KEY_MOVE_REFUSED = 5,            // not sent: no scan, not a remote of it, or a password the rule refuses
    KEY_MOVE_NO_CONFIRM = 6,         // the local adapter did not confirm the key
    KEY_MOVE_NO_ANSWER = 7,          // the local adapter did not answer the station list
};

struct PipeReplyMoveKey {
    PipeReplyHeader header;          // PIPE_STATUS_OK only for KEY_MOVE_MOVED and KEY_MOVE_ALREADY
    uint32_t outcome;                // KEY_MOVE_*
    uint32_t settle_ms;              // how long it was given to move (its model's settle time)
};
static_assert(sizeof(PipeReplyMoveKey) == 16);
static_assert(offsetof(PipeReplyMoveKey, outcome) == 8);
static_assert(offsetof(PipeReplyMoveKey, settle_ms) == 12);

// ---------------------------------------------------------------------------
// Adding an adapter: by its password (PIPE_CMD_JOIN_ADAPTER: mac, device_password)
// or by the pairing button (PIPE_CMD_PUSH_BUTTON: led = the button action);
// both start a watch that PIPE_CMD_ADD_WATCH reads and PIPE_CMD_ADD_CANCEL ends.
// ---------------------------------------------------------------------------

enum : uint8_t {
    PUSH_BUTTON_JOIN = 1,            // join mode: an adapter whose button is pressed joins
    PUSH_BUTTON_LEAVE = 2,           // the local adapter leaves its network
    PUSH_BUTTON_STATUS = 3,          // only its membership status
};

// Why an add did not start, or how its watch stands (AddWatchRecord::state).
enum : uint32_t {
    ADD_NONE = 0,                    // no watch
    ADD_WAITING = 1,                 // started; nothing new in the station list yet
    ADD_JOINED = 2,                  // new station(s) in the list: joined[0..count)
    ADD_TIMED_OUT = 3,               // the window passed with nobody new
    ADD_CANCELLED = 4,               // ended by PIPE_CMD_ADD_CANCEL (or by a leave)
    ADD_REFUSED = 5,                 // not started: no scan, a MAC or password the rules refuse
    ADD_BUSY = 6,                    // not started: another add runs, or the last join is too recent
    ADD_ALREADY_MEMBER = 7,          // not started: the MAC is in the local adapter's network already
    ADD_NO_ANSWER = 8,               // the local adapter did not answer (station list or button)
    ADD_NO_CONFIRM = 9,              // the local adapter did not confirm the key or the button
    ADD_BUTTON_FAILED = 10,          // the button's confirm carried a failure status
};

enum : uint32_t {
    ADD_KIND_JOIN = 1,               // by device password
    ADD_KIND_PAIR = 2,               // by the pairing button
};

constexpr size_t PIPE_MAX_JOINED = 8;

struct AddWatchRecord {
    uint32_t state;                  // ADD_*
    uint32_t kind;                   // ADD_KIND_*, 0 without a watch
    uint32_t elapsed_ms;             // since the watch started
    uint32_t window_ms;              // how long it watches at most
    uint8_t target[6];               // a join's adapter; zero for a pairing
    uint8_t count;                   // 0-8 new stations in joined
    uint8_t mstatus;                 // PIPE_CMD_PUSH_BUTTON: the confirm's MSTATUS (0 = done)
    uint8_t avln_status;             // PIPE_CMD_PUSH_BUTTON: the confirm's AVLNSTAT
    uint8_t zero0[3];
    uint8_t joined[PIPE_MAX_JOINED][6];
};
static_assert(sizeof(AddWatchRecord) == 76);
static_assert(offsetof(AddWatchRecord, kind) == 4);
static_assert(offsetof(AddWatchRecord, elapsed_ms) == 8);
static_assert(offsetof(AddWatchRecord, window_ms) == 12);
static_assert(offsetof(AddWatchRecord, target) == 16);
static_assert(offsetof(AddWatchRecord, count) == 22);
static_assert(offsetof(AddWatchRecord, mstatus) == 23);
static_assert(offsetof(AddWatchRecord, avln_status) == 24);
static_assert(offsetof(AddWatchRecord, joined) == 28);

// The reply of PIPE_CMD_JOIN_ADAPTER, PIPE_CMD_PUSH_BUTTON, PIPE_CMD_ADD_WATCH
// and PIPE_CMD_ADD_CANCEL; the record is filled on failure too.
struct PipeReplyAdd {
    PipeReplyHeader header;
    AddWatchRecord watch;
};
static_assert(sizeof(PipeReplyAdd) == 84);
static_assert(offsetof(PipeReplyAdd, watch) == 8);

// ---------------------------------------------------------------------------
// The local adapters per interface (PIPE_CMD_LOCAL_ADAPTERS): what the last
// scan's local-management search found on each interface it searched, in the
// order it searched them. Nothing is sent for it.
// ---------------------------------------------------------------------------

constexpr size_t PIPE_MAX_LOCAL_INTERFACES = 8;

enum : uint32_t {
    LOCAL_ADAPTERS_OK = 0,
    LOCAL_ADAPTERS_NO_SCAN = 1,      // no scan has searched yet
};

struct LocalInterfaceEntry {
    char ifname[16];                 // the host interface, "" when its name could not be read
    uint8_t if_mac[6];               // its own MAC
    uint8_t answered;                // 1 when a local adapter answered the search here
    uint8_t answering;               // distinct MACs that answered here (several on a shared segment)
    uint8_t adapter_mac[6];          // the one taken as the local adapter; zero when none answered
    uint8_t zero0[2];
    char model[16];                  // from the last scan's table, "" when it has no record of the adapter
    char firmware[65];               // likewise
    uint8_t zero1[15];
};
static_assert(sizeof(LocalInterfaceEntry) == 128);
static_assert(offsetof(LocalInterfaceEntry, if_mac) == 16);
static_assert(offsetof(LocalInterfaceEntry, answered) == 22);
static_assert(offsetof(LocalInterfaceEntry, answering) == 23);
static_assert(offsetof(LocalInterfaceEntry, adapter_mac) == 24);
static_assert(offsetof(LocalInterfaceEntry, model) == 32);
static_assert(offsetof(LocalInterfaceEntry, firmware) == 48);
static_assert(offsetof(LocalInterfaceEntry, zero1) == 113);

struct LocalAdapterTable {
    uint32_t reason;                 // LOCAL_ADAPTERS_*
    uint32_t count;                  // 0-8 interfaces; slots at and beyond it are zero
    LocalInterfaceEntry interfaces[PIPE_MAX_LOCAL_INTERFACES];
};
static_assert(sizeof(LocalAdapterTable) == 1032);
static_assert(offsetof(LocalAdapterTable, count) == 4);
static_assert(offsetof(LocalAdapterTable, interfaces) == 8);

struct PipeReplyLocalAdapters {
    PipeReplyHeader header;          // PIPE_STATUS_FAILED before any scan
    LocalAdapterTable table;
};
static_assert(sizeof(PipeReplyLocalAdapters) == 1040);
static_assert(offsetof(PipeReplyLocalAdapters, table) == 8);

constexpr size_t PIPE_MAX_REPLY_SIZE = sizeof(PipeReplySharedFolders);

// The reply size of a command code; 0 for a code that is not defined (no reply is sent).
constexpr size_t PipeReplySize(uint32_t code)
{
    switch (code) {
    case PIPE_CMD_SCAN: return sizeof(PipeReplyScan);
    case PIPE_CMD_FIND_ROUTER: return sizeof(PipeReplyRouter);
    case PIPE_CMD_GET_SHARED_FOLDERS: return sizeof(PipeReplySharedFolders);
    case PIPE_CMD_GET_WIRELESS: return sizeof(PipeReplyWireless);
    case PIPE_CMD_GET_USB_TYPES: return sizeof(PipeReplyUsbTypes);
    case PIPE_CMD_SET_DEVICE_NAME:
    case PIPE_CMD_SET_NETWORK_KEY:
    case PIPE_CMD_SET_QOS:
    case PIPE_CMD_SET_LED:
    case PIPE_CMD_SET_WIRELESS_OPEN:
    case PIPE_CMD_SET_WIRELESS_WEP:
    case PIPE_CMD_SET_WIRELESS_WPA:
    case PIPE_CMD_FACTORY_RESET:
    case PIPE_CMD_RELOAD_EXTENDER:
    case PIPE_CMD_SET_LED_BY_PARAMETERS:
    case PIPE_CMD_CHECK_PASSWORD:
    case PIPE_CMD_SET_DEVICE_KEY: return sizeof(PipeReplyHeader);
    case PIPE_CMD_MAKE_WEP64_KEYS: return sizeof(PipeReplyWep64);
    case PIPE_CMD_MAKE_WEP128_KEY: return sizeof(PipeReplyWep128);
    case PIPE_CMD_LINK_STATUS: return sizeof(PipeReplyLinkStatus);
    case PIPE_CMD_MOVE_KEY: return sizeof(PipeReplyMoveKey);
    case PIPE_CMD_JOIN_ADAPTER:
    case PIPE_CMD_PUSH_BUTTON:
    case PIPE_CMD_ADD_WATCH:
    case PIPE_CMD_ADD_CANCEL: return sizeof(PipeReplyAdd);
    case PIPE_CMD_LOCAL_ADAPTERS: return sizeof(PipeReplyLocalAdapters);
    default: return 0;
    }
}

constexpr bool PipeCommandDefined(uint32_t code) { return PipeReplySize(code) != 0; }

// Copies a text into a fixed field with its terminating zero, only when it fits
// (width - 1 characters). Returns false and leaves the field untouched otherwise.
bool PipeCopyText(char* field, size_t width, const char* text);
