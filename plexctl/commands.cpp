/*
 * Implements the plexctl subcommands that read from and write to powerline devices through the
 * backend, and the table that maps each command name to its synopsis, help text, options and
 * handler. Each Run function in this file first checks its positional arguments and options and
 * reads any secrets from files or standard input, and only then calls EnsureBackend, so a usage
 * error never starts the backend. It then makes its pipe exchanges and prints plain text, or one
 * JSON object where --json is offered. Usage turns argument errors into EXIT_USAGE, and
 * ExchangeFailed turns failed exchanges into the matching exit code. Reply blocks are printed
 * field by field from offset tables, request blocks are filled through PutField, and FindCommand
 * searches this file's table and then the monitor and doctor tables.
 */
#include "commands.h"

#include "add_commands.h"

#include "backend_link.h"
#include "doctor_commands.h"
#include "monitor_commands.h"
#include "common/mac_text.h"
#include "common/text_rules.h"
#include "link_status_view.h"
#include "pipe_client.h"
#include "scan_table.h"
#include "secrets.h"
#include "text_out.h"

#include <cstdio>
#include <cstring>

namespace {

// ---------------------------------------------------------------------------
// Output helpers
// ---------------------------------------------------------------------------

void Out(const std::string& text) { std::fputs(text.c_str(), stdout); }

// One text field of a fixed block that a reply carries.
struct BlockField {
    // Key under which the field appears in --json output; a hidden secret keeps this key with the
    // value null.
    const char* key;       // JSON key
    // Label printed before ": " in the plain-text listing.
    const char* label;     // for people
    // Byte position of the field from the start of the block.
    size_t offset;
    // Size of the field in bytes: the text is read no further than this, even when it has no
    // terminator. For example, wep_key is 64 bytes in the router record but 128 in the wireless
    // read block.
    size_t width;
    // When set and --show-secrets is absent, the value is replaced by HIDDEN_TEXT in text output
    // and by null in JSON.
    bool secret;           // shown only with --show-secrets
};

// Router record (488 bytes): texts in this order.
const BlockField ROUTER_FIELDS[] = {
    {"ssid", "SSID", 0, 64, false},
    {"security", "Security", 64, 20, false},
    {"wpa_passphrase", "WPA passphrase", 84, 64, true},
    {"wep_passphrase", "WEP passphrase", 148, 64, true},
    {"wep_key", "WEP key", 212, 64, true},
    {"wlan_mac", "WLAN MAC", 276, 20, false},
    {"wep_auth_type", "WEP authentication", 296, 64, false},
    {"wep_key_length", "WEP key length", 360, 64, false},
    {"model", "Model", 424, 64, false},
};
// The last field, model at 424, ends exactly at the record size (424 + 64 = 488), so the table
// reaches the end of the record and no field reads past it.
static_assert(424 + 64 == ROUTER_RECORD_SIZE);

// Wireless read block (552 bytes): texts in this order.
const BlockField WIRELESS_FIELDS[] = {
    {"ssid", "SSID", 0, 64, false},
    {"security", "Security", 64, 20, false},
    {"wpa_passphrase", "WPA passphrase", 84, 64, true},
    {"wep_passphrase", "WEP passphrase", 148, 64, true},
    {"wep_key", "WEP key", 212, 128, true},
    {"wlan_mac", "WLAN MAC", 340, 20, false},
    {"region", "Region", 360, 64, false},
    {"wep_auth_type", "WEP authentication", 424, 64, false},
    {"wep_key_length", "WEP key length", 488, 64, false},
};
// Same check for the wireless block: wep_key_length at 488 plus 64 bytes ends at 552, the block
// size.
static_assert(488 + 64 == WIRELESS_READ_BLOCK_SIZE);

// Taking the field table as an array reference lets the loop learn its length N without a separate
// count, so ROUTER_FIELDS and WIRELESS_FIELDS can each be passed as they stand.
template <size_t N>
void PrintBlock(const uint8_t* block, const BlockField (&fields)[N], const ParsedArgs& args,
                std::string jsonHead = "")
{
    // Read once for the whole block, so every secret field of the block is either shown or hidden
    // together.
    const bool showSecrets = args.has("show-secrets");
    // The block is raw bytes; the field texts are read as chars at their offsets.
    const char* base = reinterpret_cast<const char*>(block);
    // JSON output is one object on a single line; the text output is one "Label: value" line per
    // field.
    if (args.has("json")) {
        // jsonHead holds ready-made members placed before the fields, such as "\"count\":2" from
        // find-router, which gives {"count":2,"ssid":...}.
        std::string out = "{" + jsonHead;
        // With a non-empty head, the first field already needs a leading comma, so first starts
        // out false.
        bool first = jsonHead.empty();
        // A hidden secret keeps its key, as null: the keys are the same every time.
        for (const BlockField& f : fields) {
            // JsonText returns a complete JSON value, and the literal null is used in its place,
            // so the key set stays the same with and without --show-secrets.
            const std::string value = f.secret && !showSecrets ? "null" : JsonText(base + f.offset, f.width);
            // Every field after the first is written with a comma before its key.
            out += (first ? "\"" : ",\"") + std::string(f.key) + "\":" + value;
            first = false;
        }
        // One newline ends the object so that each reply is one line of output.
        Out(out + "}\n");
        return;
    }
    for (const BlockField& f : fields) {
        // DisplayText reads at most f.width bytes from the field, so a field that fills its whole
        // width without a terminator still prints correctly.
        const std::string value = f.secret && !showSecrets ? HIDDEN_TEXT : DisplayText(base + f.offset, f.width);
        Out(std::string(f.label) + ": " + value + "\n");
    }
}

// ---------------------------------------------------------------------------
// Argument helpers
// ---------------------------------------------------------------------------

// A network name holds at most 32 bytes on the air, whatever the characters.
bool CheckSsid(const std::string& ssid, std::string* error)
{
    *error = textrules::DeviceTextProblem(ssid, "SSID", 32, 32, false);
    // DeviceTextProblem returns an empty string when the SSID passes and a message otherwise; the
    // range hint is added only to a failure message.
    if (error->empty())
        return true;
    *error += " (an SSID has 1 to 32 characters, at most 32 bytes in UTF-8)";
    // error keeps the combined message for the caller to pass to Usage.
    return false;
}

// A text into its fixed field with its terminator; mayFill lets it take the
// whole field without one (the backend reads such fields to their width).
// Never ignored: a text that did not fit would travel empty.
bool PutField(char* field, size_t width, const std::string& text, bool mayFill = false)
{
    // A text of exactly width bytes is refused unless mayFill is set, because no terminator would
    // fit. With width 64, a 63-character text always fits and 64 characters fit only with mayFill.
    // An embedded NUL is refused because it would end the text early inside the field.
    if (text.size() > width || (text.size() == width && !mayFill) || text.find('\0') != std::string::npos)
        return false;
    // The field is zeroed before the copy, so every byte after the text is a terminator and
    // nothing left from earlier contents stays behind.
    std::memset(field, 0, width);
    std::memcpy(field, text.data(), text.size());
    // Callers that ignore this result do so only for texts whose length has already been checked
    // to fit.
    return true;
}

// The extender address, SSID and region common to the three wireless commands.
bool FillWirelessBase(const ParsedArgs& args, WirelessSettingsBlock* block, std::string* error)
{
    // value() returns an empty string for an option that is absent, so presence is tested with
    // has() below and not by looking for an empty value.
    const std::string address = args.value("address");
    const std::string ssid = args.value("ssid");
    // The region defaults to "US" when --region is not given; any given region must still pass the
    // plain-text check.
    const std::string region = args.value("region", "US");
    // Missing required options are reported before any value is checked, so the user is told what
    // is missing rather than that an empty value is invalid.
    if (!args.has("address")) {
        *error = "--address (the extender's IPv4 address) is required";
        return false;
    }
    if (!args.has("ssid")) {
        *error = "--ssid is required";
        return false;
    }
    // The region limit is the field size minus one, so the region always leaves room for the
    // terminator that PutField needs when mayFill is not set.
    if (!CheckHost(address, error) || !CheckSsid(ssid, error) ||
        !CheckPlainText("region", region, sizeof block->region - 1, false, error))
        return false;
    // The whole block is zeroed first, so every field a command does not set (such as the WEP
    // fields of an open or WPA network) goes out empty.
    std::memset(block, 0, sizeof *block);
    // The checks above already bound these lengths; PutField still refuses rather than truncating,
    // and a refusal here becomes a usage error.
    if (!PutField(block->address, sizeof block->address, address) ||
        !PutField(block->ssid, sizeof block->ssid, ssid) || !PutField(block->region, sizeof block->region, region)) {
        *error = "a wireless setting does not fit its field";
        return false;
    }
    return true;
}

// Splits "LEFT=RIGHT" at the last '='.
bool SplitRule(const std::string& rule, std::string* left, std::string* right)
{
    // rfind splits at the last '=': "a=b=c" gives "a=b" and "c". The left part must then pass
    // CheckMac or CheckPort, and the right part CheckPriority, which judge an empty side.
    const auto eq = rule.rfind('=');
    // A rule with no '=' at all is reported by the caller as not being in LEFT=RIGHT form.
    if (eq == std::string::npos)
        return false;
    *left = rule.substr(0, eq);
    *right = rule.substr(eq + 1);
    // Both parts are set only when true is returned.
    return true;
}

// MAC text in the form the device records use, for commands that carry text.
std::string CanonicalMac(const uint8_t mac[6]) { return FormatMac(mac); }

// These commands reach the devices through the local device that the last
// scan found, and look the target up in that scan: a fresh backend has none.
#define NEEDS_SCAN(text) text " (has a scan found the device since the backend started?)"

// The local device confirms a key for a remote one whatever the device
// password: only a scan tells whether the remote device took it.
std::string RemoteKeySent(const uint8_t mac[6])
{
    // Used both by set-key --remote and by set-device-key, since both only know that the local
    // device passed the key on.
    return "Network key passed to remote device " + CanonicalMac(mac) +
           " through the local device.\n"
           "A wrong device password is not reported: scan to check that the device is still in the network.\n";
}

// The HOST argument checked, then the backend reached: 0, or the exit code to return.
int PrepareHost(const ParsedArgs& args, std::string* host)
{
    // positional[0] is the HOST word of the synopsis.
    std::string error;
    *host = args.positional[0];
    // The host is checked before the backend is reached, so a bad address never starts the
    // backend.
    if (!CheckHost(*host, &error))
        return Usage(error);
    // A nonzero return from EnsureBackend has already been reported on stderr, so callers return
    // it unchanged.
    return EnsureBackend();
}

// The MAC argument checked, then the backend reached: 0, or the exit code to return.
int PrepareMac(const ParsedArgs& args, uint8_t mac[6])
{
    // The MAC text is parsed into its six bytes here, and the callers then use those bytes.
    std::string error;
    // A malformed MAC is a usage error and is reported before the backend is reached.
    if (!CheckMac(args.positional[0], mac, &error))
        return Usage(error);
    return EnsureBackend();
}

// A device or network password: the first line of FILE (standard input when
// no file is given), 8 to 64 characters.
bool ReadPassword(const std::string& file, const char* what, Secret* password, std::string* error)
{
    // An empty file name means standard input, as the help of the commands that use this states.
    SecretSource source(file);
    // The length check runs only after a line was actually read; a read failure already carries
    // its own message.
    return source.readLine(what, password, error) && CheckPasswordLength(what, password->text(), error);
}

// A network password by the one rule the backend's password check applies.
bool ReadNetworkPassword(const std::string& file, Secret* password, std::string* error)
{
    // The shared 8-to-64 length rule is checked first, so an over-long password gets the length
    // message and not the character message.
    if (!ReadPassword(file, "network password", password, error))
        return false;
    // Any problem other than None gets the same message about printable ASCII, whatever the
    // specific problem was.
    if (textrules::NetworkPasswordProblem(password->text()) != textrules::PasswordProblem::None) {
        *error = "the network password may hold printable ASCII characters only (no tabs or other control "
                 "characters, nothing beyond ASCII)";
        // The password is refused here so that a password the backend would refuse never travels.
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Reading commands
// ---------------------------------------------------------------------------

int RunScan(const ParsedArgs& args)
{
    // A nonzero code means the backend is unreachable and has already been reported.
    if (int rc = EnsureBackend())
        return rc;
    // A backend that cannot open raw sockets finds nothing, and an empty table
    // would tell the user that adapters plugged in are not there.
    const std::string problem = PipeBackendNetworkAccessProblem();
    // With --json an object with an error member still goes to stdout, so a script always gets
    // valid JSON; the message also goes to stderr and the exit code is 1.
    if (!problem.empty()) {
        if (args.has("json"))
            Out("{\"count\":0,\"devices\":[],\"error\":" + JsonText(problem) + "}\n");
        std::fprintf(stderr, "plexctl: scan: %s\n", problem.c_str());
        // Returned without scanning, because an empty table would be misleading.
        return EXIT_COMMAND_FAILED;
    }
    uint32_t count = 0;
    // The table is sized for the largest reply, and count tells how many entries were filled in.
    DeviceRecord table[PIPE_MAX_DEVICES];
    // ExchangeFailed with no failed text prints the pipe's own text for the outcome.
    if (!bPipeScan(&count, table))
        return ExchangeFailed("scan");
    // JSON output includes an empty device list when count is 0, so scripts need no special case.
    if (args.has("json")) {
        Out(ScanTableJson(table, count));
    } else if (count == 0) {
        // With no devices, plain output says so on stderr and leaves stdout empty, and the exit
        // code is still success.
        std::fputs("plexctl: no powerline device answered\n", stderr);
    } else {
        Out(FormatScanTable(table, count));
    }
    return EXIT_SUCCESS_CODE;
}

// Searches the LAN for a router and prints the one record the reply carries, together with how
// many routers were found.
int RunFindRouter(const ParsedArgs& args)
{
    // No arguments to check, so the backend is reached at once.
    if (int rc = EnsureBackend())
        return rc;
    uint32_t count = 0;
    uint8_t router[ROUTER_RECORD_SIZE];
    // A failed exchange is reported as no router found when the backend answered with failure.
    if (!bPipeFindRouter(&count, router))
        return ExchangeFailed("find-router", "no router was found");
    // In text mode the count is printed as its own line; in JSON mode it becomes the first member
    // through jsonHead.
    if (!args.has("json"))
        Out("Routers found: " + std::to_string(count) + "\n");
    PrintBlock(router, ROUTER_FIELDS, args, "\"count\":" + std::to_string(count));
    return EXIT_SUCCESS_CODE;
}

// Lists the shared folders of the device at HOST, each as eight texts taken from fixed offsets in
// the entry.
int RunSharedFolders(const ParsedArgs& args)
{
    // Filled by PrepareHost with the checked HOST argument.
    std::string host;
    if (int rc = PrepareHost(args, &host))
        return rc;
    // Static keeps the large table off the stack; it is overwritten by each exchange.
    static SharedFolderTable table;   // 41 KB
    // The host goes as text; the backend fills the table.
    if (!bPipeGetSharedFolders(host.c_str(), &table))
        return ExchangeFailed("shared-folders", "the shared folders could not be read");
    // The parts of a folder entry in their original order: offset and width.
    static const size_t parts[8][2] = {{0, 64}, {192, 64}, {64, 64}, {128, 64},
                                       {256, 64}, {320, 64}, {384, 16}, {400, 16}};
    // The count from the reply is clamped to the number of entries the table can hold, so the loop
    // never reads past the entries array even if the reply claims more.
    const uint32_t count = table.count > PIPE_MAX_SHARED_FOLDERS ? PIPE_MAX_SHARED_FOLDERS : table.count;
    // Decided once; both the header and each entry are shaped by it.
    const bool json = args.has("json");
    // JSON output is {"count":N,"folders":[[...8 texts...],...]}, and text output has a header
    // line and then one line per folder.
    std::string out = json ? "{\"count\":" + std::to_string(count) + ",\"folders\":["
                           : "Shared folders: " + std::to_string(count) + "\n";
    // Each entry is read as raw chars at the offsets listed in parts.
    for (uint32_t i = 0; i < count; ++i) {
        const char* entry = reinterpret_cast<const char*>(table.entries[i]);
        // In JSON each folder after the first is preceded by a comma; in text each line is
        // indented by two spaces.
        out += json ? (i ? ",[" : "[") : "  ";
        // The eight parts are printed in the order of the parts table, which is not the order of
        // their offsets (0, 192, 64, 128, ...).
        for (size_t p = 0; p < 8; ++p) {
            // In JSON the parts are separated by commas, and in text by " | ".
            if (json)
                out += (p ? "," : "") + JsonText(entry + parts[p][0], parts[p][1]);
            else
                out += (p ? " | " : "") + DisplayText(entry + parts[p][0], parts[p][1]);
        }
        // Closes the folder's array, or ends its line.
        out += json ? "]" : "\n";
    }
    // Only JSON needs the closing brackets of the list and object.
    Out(json ? out + "]}\n" : out);
    return EXIT_SUCCESS_CODE;
}

// Reads the wireless block of the device at HOST and prints it through the WIRELESS_FIELDS table,
// secrets hidden unless asked for.
int RunWireless(const ParsedArgs& args)
{
    // Set only when PrepareHost returns 0.
    std::string host;
    if (int rc = PrepareHost(args, &host))
        return rc;
    // Sized to WIRELESS_READ_BLOCK_SIZE, which the static_assert ties to the end of the field
    // table.
    uint8_t block[WIRELESS_READ_BLOCK_SIZE];
    // The failed text is used only when the backend answered with failure.
    if (!bPipeGetWireless(host.c_str(), block))
        return ExchangeFailed("wireless", "the wireless settings could not be read");
    // No jsonHead here, so the object starts directly with the ssid member.
    PrintBlock(block, WIRELESS_FIELDS, args);
    return EXIT_SUCCESS_CODE;
}

// Reads the USB type list of the device at HOST as one fixed-size text.
int RunUsbTypes(const ParsedArgs& args)
{
    // The HOST argument is checked before the backend is reached.
    std::string host;
    if (int rc = PrepareHost(args, &host))
        return rc;
    // Fixed buffer the backend fills; its size bounds how far the text is read.
    char text[USB_TYPES_TEXT_SIZE];
    // Nothing is printed on failure except the message on stderr.
    if (!bPipeGetUsbTypes(host.c_str(), text))
        return ExchangeFailed("usb-types", "the USB type list could not be read");
    // The whole buffer width is passed, so a list that fills it without a terminator is still read
    // safely.
    Out(args.has("json") ? "{\"usb_types\":" + JsonText(text, sizeof text) + "}\n"
                         : DisplayText(text, sizeof text) + "\n");
    // Both output forms end with one newline.
    return EXIT_SUCCESS_CODE;
}

// ---------------------------------------------------------------------------
// Device settings
// ---------------------------------------------------------------------------

int RunRename(const ParsedArgs& args)
{
    // Shared by both checks; whichever check fails first leaves its message.
    std::string error;
    // Filled by CheckMac from positional[0].
    uint8_t mac[6];
    // A name in the terminal's UTF-8, or in Latin-1 bytes from a Latin-1 one.
    const std::string name = textrules::DeviceTextUtf8(args.positional[1]);
    // The name is checked after conversion to UTF-8, so the length and character rules apply to
    // characters and not to the terminal's bytes.
    if (!CheckMac(args.positional[0], mac, &error) || !CheckDeviceName(name, &error))
        return Usage(error);
    // Reached only after both arguments have passed.
    if (int rc = EnsureBackend())
        return rc;
    // The adapter's field holds Latin-1, one byte per character.
    if (!bPipeSetDeviceName(mac, textrules::DeviceNameBytes(name).c_str()))
        return ExchangeFailed("rename", NEEDS_SCAN("the device did not take the name"));
    // The confirmation prints the UTF-8 form of the name, as the terminal expects, and not the
    // Latin-1 bytes that were sent.
    Out("Device " + CanonicalMac(mac) + " renamed to \"" + name + "\".\n");
    return EXIT_SUCCESS_CODE;
}

// Installs the network key derived from a password, on the local device or, with --remote, on a
// remote device through the local one.
int RunSetKey(const ParsedArgs& args)
{
    // Holds the message of whichever check or read fails first.
    std::string error;
    uint8_t mac[6];
    // The MAC is checked before any password is read, so a bad MAC never prompts.
    if (!CheckMac(args.positional[0], mac, &error))
        return Usage(error);
    // --remote decides both the exchange and the confirmation text printed at the end.
    const bool remote = args.has("remote");
    // A device password file without --remote is refused rather than ignored.
    if (!remote && args.has("device-password-file"))
        return Usage("--device-password-file is used only with --remote");
    // Without --remote, device stays empty and its empty text is what is sent.
    Secret network, device;
    // The network password is read before the device password; when both come from standard input
    // they are its first and second lines, in this order.
    if (!ReadNetworkPassword(args.value("network-password-file"), &network, &error))
        return Usage(error);
    // Read only with --remote, after the network password.
    if (remote && !ReadPassword(args.value("device-password-file"), "device password", &device, &error))
        return Usage(error);
    // Both secrets are held before the backend is reached, so a prompt never waits while the
    // backend runs.
    if (int rc = EnsureBackend())
        return rc;
    // remote selects between the local and remote forms of the exchange.
    if (!bPipeSetNetworkKey(remote, mac, network.text().c_str(), device.text().c_str()))
        return ExchangeFailed("set-key", "the network key was not installed");
    // The backend sends a local key only to the local adapter of the last scan,
    // and refuses any other MAC: the key went where this says.
    Out(remote ? RemoteKeySent(mac) : "Network key installed on local device " + CanonicalMac(mac) + ".\n");
    // The success path of set-key ends here.
    return EXIT_SUCCESS_CODE;
}

// Builds one QoS block from repeatable --mac and --port rules and the VLAN and TOS switches, and
// sends it in a single exchange.
int RunQos(const ParsedArgs& args)
{
    // Holds the message of the first rule that fails.
    std::string error;
    // Zeroed so that unused rule slots and counts start at zero.
    QosBlock block;
    std::memset(&block, 0, sizeof block);
    // values() returns an empty list for an absent option, so no rules is a valid block.
    const auto& macRules = args.values("mac");
    const auto& portRules = args.values("port");
    // Both limits are checked before any rule is stored, so the counts used as indexes below stay
    // under 8.
    if (macRules.size() > 8)
        return Usage("at most 8 MAC rules are allowed (" + std::to_string(macRules.size()) + " given)");
    if (portRules.size() > 8)
        return Usage("at most 8 port rules are allowed (" + std::to_string(portRules.size()) + " given)");
    // Each rule is parsed straight into the next free slot, and the slot is counted only once the
    // rule passes every check.
    for (const std::string& rule : macRules) {
        std::string left, right;
        // r refers to the slot at the current count; a rule that fails returns before the count
        // moves.
        QosMacRule& r = block.mac_rules[block.mac_rule_count];
        // A rule without '=' is reported in full, with the expected form.
        if (!SplitRule(rule, &left, &right))
            return Usage("MAC rule '" + rule + "' is not MAC=PRIORITY");
        // CheckMac fills r.mac and CheckPriority fills r.priority, directly in the slot.
        if (!CheckMac(left, r.mac, &error) || !CheckPriority(right, &r.priority, &error))
            return Usage("MAC rule '" + rule + "': " + error);
        // The new MAC is compared with every rule already counted; two rules for one MAC are a
        // usage error.
        for (uint8_t i = 0; i < block.mac_rule_count; ++i)
            if (std::memcmp(block.mac_rules[i].mac, r.mac, 6) == 0)
                return Usage("MAC " + CanonicalMac(r.mac) + " has more than one rule");
        // The slot becomes part of the block only here.
        ++block.mac_rule_count;
    }
    // Port rules are handled like MAC rules, with the port parsed into a local first.
    for (const std::string& rule : portRules) {
        std::string left, right;
        // Kept local, so the duplicate check can compare it before it is stored.
        uint32_t port = 0;
        // Slot at the current port rule count, below 8 by the check above.
        QosPortRule& r = block.port_rules[block.port_rule_count];
        // A rule without '=' is reported in full.
        if (!SplitRule(rule, &left, &right))
            return Usage("port rule '" + rule + "' is not PORT=PRIORITY");
        // CheckPort limits the port to the range the help gives (1-65535), so it fits the two
        // bytes stored below.
        if (!CheckPort(left, &port, &error) || !CheckPriority(right, &r.priority, &error))
            return Usage("port rule '" + rule + "': " + error);
        // Duplicates are found by comparing the full port field of each earlier rule.
        for (uint8_t i = 0; i < block.port_rule_count; ++i)
            if (block.port_rules[i].port == port)
                return Usage("port " + std::to_string(port) + " has more than one rule");
        // The port is stored both as low and high bytes and as a whole; 8080 (0x1F90) gives low
        // 0x90 and high 0x1F.
        r.port_low = static_cast<uint8_t>(port & 0xFF);
        // High byte of the 16-bit port.
        r.port_high = static_cast<uint8_t>(port >> 8);
        // Whole value, used by the duplicate check of later rules.
        r.port = port;
        // Counted only after every check has passed.
        ++block.port_rule_count;
    }
    // Reused for both switches; each CheckOnOff sets it before it is read.
    bool on = false;
    // Both classifications default to "off" when their option is absent.
    if (!CheckOnOff(args.value("vlan", "off"), &on, &error))
        return Usage("--vlan: " + error);
    // Stored as 1 or 0.
    block.vlan_classification = on ? 1 : 0;
    // Same rule for TOS.
    if (!CheckOnOff(args.value("tos", "off"), &on, &error))
        return Usage("--tos: " + error);
    // Stored as 1 or 0.
    block.tos_classification = on ? 1 : 0;
    // The backend is reached only after the whole block has been built.
    if (int rc = EnsureBackend())
        return rc;
    // The block goes in one exchange, so either all rules are written or the failure is reported.
    if (!bPipeSetQos(block))
        return ExchangeFailed("qos", NEEDS_SCAN("the QoS rules were not written"));
    // Reports how many rules of each kind were sent.
    Out("QoS rules written: " + std::to_string(block.mac_rule_count) + " MAC, " +
        std::to_string(block.port_rule_count) + " port.\n");
    // Success code for the QoS path.
    return EXIT_SUCCESS_CODE;
}

// Switches a device's LED; the mode sent depends on the chip class, taken from --class or looked
// up in a fresh scan.
int RunLed(const ParsedArgs& args)
{
    // Shared by the MAC, on/off and class checks.
    std::string error;
    // Filled by CheckMac.
    uint8_t mac[6];
    // Set by CheckOnOff from positional[1].
    bool on = false;
    // Stays 0 until --class or the scan sets it.
    uint8_t chipClass = 0;
    // The MAC and on/off arguments are checked before anything else.
    if (!CheckMac(args.positional[0], mac, &error) || !CheckOnOff(args.positional[1], &on, &error))
        return Usage(error);
    // With --class the scan is skipped entirely.
    const bool classGiven = args.has("class");
    // A bad class is a usage error, reported before the backend is reached.
    if (classGiven && !CheckChipClass(args.value("class"), &chipClass, &error))
        return Usage(error);
    // Needed before the scan as well as before the LED exchange.
    if (int rc = EnsureBackend())
        return rc;
    // Without --class, a full scan runs first; it takes seconds, which --class avoids.
    if (!classGiven) {
        // The mode depends on the device's chip class, which a scan reports.
        uint32_t count = 0;
        // Stack table for the scan reply, as in RunScan.
        DeviceRecord table[PIPE_MAX_DEVICES];
        // A failed scan is reported as "led: scan" with the pipe's own reason.
        if (!bPipeScan(&count, table))
            return ExchangeFailed("led: scan");
        // The loop stops at the first record whose MAC matches.
        bool found = false;
        // Only the count entries the scan filled are searched.
        for (uint32_t i = 0; i < count && !found; ++i) {
            // Compares all six MAC bytes.
            if (std::memcmp(table[i].mac, mac, 6) == 0) {
                // The chip class of the matching record is used for the mode.
                chipClass = table[i].chip_class;
                // Stops the search.
                found = true;
            }
        }
        // A device the scan did not see gets exit code 1 and a hint to pass --class.
        if (!found) {
            // The message names the MAC in canonical form.
            std::fprintf(stderr, "plexctl: led: device %s is not in the scan (give --class to skip the scan)\n",
                         CanonicalMac(mac).c_str());
            // Command failure rather than usage error, since the arguments were valid.
            return EXIT_COMMAND_FAILED;
        }
    }
    // LedModeFor turns the on/off wish and the chip class into the mode byte that is sent.
    if (!bPipeSetLed(mac, LedModeFor(on, chipClass)))
        return ExchangeFailed("led", "the LED was not switched");
    // Confirms the MAC and the new state.
    Out("LED of " + CanonicalMac(mac) + " switched " + (on ? "on" : "off") + ".\n");
    // Success code for the LED path.
    return EXIT_SUCCESS_CODE;
}

// Switches a device's LED by rewriting its parameter block; here the chip class must be given,
// since there is no scan fallback.
int RunLedParams(const ParsedArgs& args)
{
    // Shared by all the checks.
    std::string error;
    // Filled by CheckMac.
    uint8_t mac[6];
    // Set by CheckOnOff.
    bool on = false;
    // Set by CheckChipClass.
    uint8_t chipClass = 0;
    // The MAC and on/off arguments are checked before the class.
    if (!CheckMac(args.positional[0], mac, &error) || !CheckOnOff(args.positional[1], &on, &error))
        return Usage(error);
    // --class is mandatory for this command, unlike for led.
    if (!args.has("class"))
        return Usage("--class is required (the device's chip class: 0, 1, 2, 3 or 32)");
    // The class text must be one of the listed values.
    if (!CheckChipClass(args.value("class"), &chipClass, &error))
        return Usage(error);
    // Class 3 is refused before the backend is reached and pointed to the led command.
    if (chipClass == CHIP_CLASS_6400_45)
        return Usage("chip class 3 keeps no LED setting in its parameter block; switch its LED with "
                     "'plexctl led'");
    // All the checks have passed at this point.
    if (int rc = EnsureBackend())
        return rc;
    // The on state goes as 1 or 0, together with the chip class.
    if (!bPipeSetLedByParameters(mac, on ? 1 : 0, chipClass))
        return ExchangeFailed("led-params", NEEDS_SCAN("the LED setting was not written"));
    // Confirms the MAC and the state written.
    Out("LED setting of " + CanonicalMac(mac) + " written: " + (on ? "on" : "off") + ".\n");
    // Success code for led-params.
    return EXIT_SUCCESS_CODE;
}

// Asks the backend to restore a device's factory defaults; the device is looked up in the last
// scan.
int RunFactoryReset(const ParsedArgs& args)
{
    // Filled by PrepareMac.
    uint8_t mac[6];
    // Checks the MAC, then reaches the backend.
    if (int rc = PrepareMac(args, mac))
        return rc;
    // The failure hint asks whether a scan has found the device.
    if (!bPipeFactoryReset(mac))
        return ExchangeFailed("factory-reset", NEEDS_SCAN("the device was not reset"));
    // Printed only after the backend confirmed the reset.
    Out("Device " + CanonicalMac(mac) + " reset to factory defaults.\n");
    // Success code for the reset path.
    return EXIT_SUCCESS_CODE;
}

// Sends the reload command to a wireless device, named by its MAC.
int RunReload(const ParsedArgs& args)
{
    // Filled by PrepareMac.
    uint8_t mac[6];
    // Checks the MAC, then reaches the backend.
    if (int rc = PrepareMac(args, mac))
        return rc;
    // This exchange takes the MAC as canonical text and not as six bytes.
    if (!bPipeReloadExtender(CanonicalMac(mac).c_str()))
        return ExchangeFailed("reload", "the device is not a known wireless device");
    // Printed after the backend took the command.
    Out("Reload sent to " + CanonicalMac(mac) + ".\n");
    // Success code for reload.
    return EXIT_SUCCESS_CODE;
}

// ---------------------------------------------------------------------------
// Wireless settings
// ---------------------------------------------------------------------------

int SendWireless(const char* what, bool (*send)(const char*, const WirelessSettingsBlock&),
                 const uint8_t mac[6], WirelessSettingsBlock* block)
{
    // EnsureBackend failing skips the send but still reaches the wipe below.
    int rc = EnsureBackend();
    // Only a reachable backend gets the block.
    if (rc == 0) {
        // send is the exchange of the calling command (open, WPA or WEP); the MAC goes as
        // canonical text.
        if (send(CanonicalMac(mac).c_str(), *block))
            Out(std::string("Wireless settings written to ") + CanonicalMac(mac) + ".\n");
        else
            rc = ExchangeFailed(what, "the wireless settings were not written");
    }
    ::explicit_bzero(block, sizeof *block);
    // rc is 0, the code from EnsureBackend or the code from ExchangeFailed; the block has been
    // wiped in each of these cases.
    return rc;
}

// Configures an extender's wireless side with no security, using only the shared address, SSID and
// region fields.
int RunWirelessOpen(const ParsedArgs& args)
{
    // Shared by the MAC and base-field checks.
    std::string error;
    // Filled by CheckMac.
    uint8_t mac[6];
    // Zeroed and filled by FillWirelessBase.
    WirelessSettingsBlock block;
    // The MAC is checked first, then the shared wireless options.
    if (!CheckMac(args.positional[0], mac, &error) || !FillWirelessBase(args, &block, &error))
        return Usage(error);
    // SendWireless reaches the backend, sends the block and wipes it.
    return SendWireless("wireless-open", bPipeSetWirelessOpen, mac, &block);
}

// Configures an extender's wireless side with WPA, WPA2 or both, using a passphrase read like
// every other secret.
int RunWirelessWpa(const ParsedArgs& args)
{
    // Holds the message of the first failing check.
    std::string error;
    // Filled by CheckMac.
    uint8_t mac[6];
    // Filled by FillWirelessBase and then by the WPA fields.
    WirelessSettingsBlock block;
    // The base fields are checked before the mode, so a missing --address is reported first.
    if (!CheckMac(args.positional[0], mac, &error) || !FillWirelessBase(args, &block, &error))
        return Usage(error);
    // Defaults to wpa2 when --mode is absent.
    const std::string mode = args.value("mode", "wpa2");
    // Maps the option to the security text the block carries: wpa gives "WPA-PSK", wpa2
    // "WPA2-PSK", wpa-wpa2 "WPA-PSK/WPA2-PSK"; anything else gives nullptr.
    const char* modeText = mode == "wpa" ? "WPA-PSK" : mode == "wpa2" ? "WPA2-PSK"
                         : mode == "wpa-wpa2" ? "WPA-PSK/WPA2-PSK" : nullptr;
    // An unknown mode is refused with the value that was given.
    if (modeText == nullptr)
        return Usage("--mode must be wpa, wpa2 or wpa-wpa2, not '" + mode + "'");
    // The security texts are short literals that fit the field.
    PutField(block.security_mode, sizeof block.security_mode, modeText);
    // Holds the passphrase line.
    Secret passphrase;
    // An empty file name means standard input.
    SecretSource source(args.value("passphrase-file"));
    // Read only after every option has passed, so a bad option never prompts.
    if (!source.readLine("WPA passphrase", &passphrase, &error))
        return Usage(error);
    // WpaPassphraseOk accepts 8-63 printable ASCII characters or exactly 64 hex digits.
    if (!textrules::WpaPassphraseOk(passphrase.text()))
        return Usage("the WPA passphrase must have 8 to 63 printable ASCII characters or be 64 hexadecimal digits");
    // 64 hexadecimal digits fill the field exactly, without a terminator.
    if (!PutField(block.wpa_passphrase, sizeof block.wpa_passphrase, passphrase.text(), true))
        return Usage("the WPA passphrase does not fit its field");
    // SendWireless sends the block and wipes it.
    return SendWireless("wireless-wpa", bPipeSetWirelessWpa, mac, &block);
}

// Configures an extender's wireless side with WEP: a passphrase line and up to four key lines are
// read from one source.
int RunWirelessWep(const ParsedArgs& args)
{
    // Holds the message of the first failing check.
    std::string error;
    // Filled by CheckMac.
    uint8_t mac[6];
    // Filled by FillWirelessBase and then by the WEP fields.
    WirelessSettingsBlock block;
    // The base fields are checked first.
    if (!CheckMac(args.positional[0], mac, &error) || !FillWirelessBase(args, &block, &error))
        return Usage(error);
    // Defaults to auto.
    const std::string auth = args.value("auth", "auto");
    // Only the two listed words are accepted.
    if (auth != "auto" && auth != "shared")
        return Usage("--auth must be auto or shared, not '" + auth + "'");
    // Defaults to 128-bit.
    const std::string length = args.value("key-length", "128");
    // Only 64 and 128 are accepted, as text.
    if (length != "64" && length != "128")
        return Usage("--key-length must be 64 or 128, not '" + length + "'");
    // 64-bit WEP keys have 10 hex digits and 128-bit keys have 26.
    const size_t digits = length == "64" ? 10 : 26;
    // The option word is stored capitalised: auto becomes "Auto" and shared becomes "Shared".
    PutField(block.wep_auth_type, sizeof block.wep_auth_type, auth == "auto" ? "Auto" : "Shared");
    // The key length goes as its text, "64" or "128".
    PutField(block.wep_key_length, sizeof block.wep_key_length, length);

    // One source serves the passphrase and all four keys, so they are read from it line by line in
    // that order.
    SecretSource source(args.value("keys-file"));
    // Holds the first line.
    Secret passphrase;
    // The first line is the passphrase and may be empty.
    if (!source.readLine("WEP passphrase (may be empty)", &passphrase, &error))
        return Usage(error);
    // More than 32 characters is refused before PutField.
    if (passphrase.text().size() > 32)
        return Usage("the WEP passphrase has more than 32 characters");
    // The field takes the passphrase with its terminator.
    if (!PutField(block.wep_passphrase, sizeof block.wep_passphrase, passphrase.text()))
        return Usage("the WEP passphrase does not fit its field");
    // The four key fields in order, so the loop can index them and copy key 1 into the others.
    char* keyFields[4] = {block.wep_key1, block.wep_key2, block.wep_key3, block.wep_key4};
    // Key 1 is required and keys 2 to 4 are optional.
    for (int i = 0; i < 4; ++i) {
        // A new Secret for each line.
        Secret key;
        // The prompt for keys 2 to 4 says that empty means the same as key 1.
        const std::string what = "WEP key " + std::to_string(i + 1) + (i ? " (empty: as key 1)" : "");
        // The last argument is true for keys 2 to 4 only.
        if (!source.readLine(what, &key, &error, i > 0))
            return Usage(error);
        // An empty line for key 2, 3 or 4 copies key 1's whole field, which has already been
        // checked and stored.
        if (i > 0 && key.text().empty()) {
            // Copies the full field, terminator included.
            std::memcpy(keyFields[i], keyFields[0], sizeof block.wep_key1);
            // The copied key needs no hex check.
            continue;
        }
        // Each given key must have exactly the digit count for the chosen length, so an empty key
        // 1 is refused here.
        if (!CheckHex("WEP key " + std::to_string(i + 1), key.text(), digits, nullptr, &error))
            return Usage(error + " for " + length + "-bit WEP");
        // Only the number of digits is checked; no bytes are needed here.
        PutField(keyFields[i], sizeof block.wep_key1, key.text());   // checked: 10 or 26 digits
    }
    // SendWireless sends the block and wipes it.
    return SendWireless("wireless-wep", bPipeSetWirelessWep, mac, &block);
}

// ---------------------------------------------------------------------------
// Keys and passwords
// ---------------------------------------------------------------------------

int RunCheckPassword(const ParsedArgs& args)
{
    // Holds the read error, if any.
    std::string error;
    // Holds the password line.
    Secret password;
    // An empty file name means standard input.
    SecretSource source(args.value("password-file"));
    // Any read failure is a usage error.
    if (!source.readLine("network password", &password, &error))
        return Usage(error);
    // The backend is the judge of the rules; only what cannot travel is refused here.
    if (password.text().size() > 64)
        return Usage("the password has more than 64 characters and cannot be sent");
    // Reached with any password of at most 64 characters.
    if (int rc = EnsureBackend())
        return rc;
    // A refusal by the backend gives exit code 1 and "the password is not acceptable", matching
    // the help.
    if (!bPipeCheckPassword(password.text().c_str()))
        return ExchangeFailed("check-password", "the password is not acceptable");
    // Printed only when the backend accepted the password.
    Out("The password is acceptable.\n");
    // Exit 0 means acceptable, as the help says.
    return EXIT_SUCCESS_CODE;
}

// Installs a given 16-byte network membership key on a remote device, using that device's
// password.
int RunSetDeviceKey(const ParsedArgs& args)
{
    // Holds the message of the first failing step.
    std::string error;
    // Filled by CheckMac.
    uint8_t mac[6];
    // The MAC is checked before any secret is read.
    if (!CheckMac(args.positional[0], mac, &error))
        return Usage(error);
    // The device password is read first and the key second, so on standard input they are the
    // first and second lines.
    Secret password, nmkText;
    // 32 hex digits give 16 bytes.
    uint8_t nmk[16];
    // ReadPassword applies the 8-to-64 length rule.
    if (!ReadPassword(args.value("device-password-file"), "device password", &password, &error))
        return Usage(error);
    {
        // This inner scope ends the key source's life before the backend is reached.
        SecretSource source(args.value("nmk-file"));
        // The prompt names the expected form.
        if (!source.readLine("network membership key (32 hex digits)", &nmkText, &error))
            return Usage(error);
        // CheckHex both checks the 32 digits and fills nmk with their bytes.
        if (!CheckHex("network membership key", nmkText.text(), 32, nmk, &error))
            return Usage(error);
    }
    // Not returned directly, so that the wipe below still runs.
    int rc = EnsureBackend();
    // Only a reachable backend gets the key.
    if (rc == 0) {
        // The MAC, the password text and the raw key bytes go in one exchange.
        if (bPipeSetDeviceKey(mac, password.text().c_str(), nmk))
            Out(RemoteKeySent(mac));
        else
            rc = ExchangeFailed("set-device-key", "the network key was not installed");
    }
    ::explicit_bzero(nmk, sizeof nmk);
    // rc is 0 or the code from EnsureBackend or ExchangeFailed.
    return rc;
}

// The passphrase of the WEP generators, read like every other secret: the
// first line of --passphrase-file, else of standard input (a prompt with echo
// off on a terminal). Never an argument, which every user sees in ps.
bool WepPassphrase(const ParsedArgs& args, Secret* passphrase, std::string* error)
{
    // An empty --passphrase-file value means standard input.
    SecretSource source(args.value("passphrase-file"));
    // A read failure keeps the reader's own message.
    if (!source.readLine("WEP passphrase", passphrase, error))
        return false;
    // Unlike the WEP passphrase of wireless-wep, an empty one is refused here, since the
    // generators need at least one character.
    if (passphrase->text().empty()) {
        *error = "the WEP passphrase is empty";
        return false;
    }
    // The length is counted in bytes of the line as read.
    if (passphrase->text().size() > 32) {
        *error = "the WEP passphrase has " + std::to_string(passphrase->text().size()) +
                 " characters; at most 32 are allowed";
        // The message gives the actual length.
        return false;
    }
    // The passphrase has 1 to 32 bytes here.
    return true;
}

// Asks the backend for four 64-bit WEP keys derived from a passphrase.
int RunWep64(const ParsedArgs& args)
{
    // Holds the passphrase error.
    std::string error;
    // Holds the passphrase line.
    Secret passphrase;
    // Read before the backend is reached.
    if (!WepPassphrase(args, &passphrase, &error))
        return Usage(error);
    // Needed because the keys are computed by the backend.
    if (int rc = EnsureBackend())
        return rc;
    // Four fixed 30-byte buffers the backend fills, one per key.
    char keys[4][30];
    // Each buffer is passed separately, in key order.
    if (!bPipeMakeWep64Keys(passphrase.text().c_str(), keys[0], keys[1], keys[2], keys[3]))
        return ExchangeFailed("wep64");
    // JSON output is {"keys":[...]} with four texts, each read within its 30 bytes.
    if (args.has("json")) {
        Out("{\"keys\":[" + JsonText(keys[0], 30) + "," + JsonText(keys[1], 30) + "," +
            JsonText(keys[2], 30) + "," + JsonText(keys[3], 30) + "]}\n");
    } else {
        // Text output has one "Key N:" line per key, numbered from 1.
        for (int i = 0; i < 4; ++i)
            Out("Key " + std::to_string(i + 1) + ": " + DisplayText(keys[i], 30) + "\n");
    }
    // Success code for wep64.
    return EXIT_SUCCESS_CODE;
}

// Asks the backend for one 128-bit WEP key derived from a passphrase.
int RunWep128(const ParsedArgs& args)
{
    // Holds the passphrase error.
    std::string error;
    // Holds the passphrase line.
    Secret passphrase;
    // Same passphrase rules as wep64.
    if (!WepPassphrase(args, &passphrase, &error))
        return Usage(error);
    // Needed because the key is computed by the backend.
    if (int rc = EnsureBackend())
        return rc;
    // Fixed buffer for the key text; its size bounds how far it is read.
    char key[120];
    // A failure prints the pipe's own reason.
    if (!bPipeMakeWep128Key(passphrase.text().c_str(), key))
        return ExchangeFailed("wep128");
    // JSON output is {"key":...}; text output is a single "Key:" line.
    Out(args.has("json") ? "{\"key\":" + JsonText(key, sizeof key) + "}\n"
                         : "Key: " + DisplayText(key, sizeof key) + "\n");
    // Success code for wep128.
    return EXIT_SUCCESS_CODE;
}

// ---------------------------------------------------------------------------

const OptionSpec JSON{"json", false, false};
// Flag without a value, allowed once.
const OptionSpec SHOW_SECRETS{"show-secrets", false, false};
// Takes a value, allowed once; used by the three wireless commands.
const OptionSpec WIRELESS_ADDRESS{"address", true, false};
// Takes a value, allowed once.
const OptionSpec WIRELESS_SSID{"ssid", true, false};
// Takes a value, allowed once; FillWirelessBase defaults it to "US".
const OptionSpec WIRELESS_REGION{"region", true, false};

// Shared help text of wep64 and wep128.
#define WEP_PASSPHRASE_HELP \
    "The passphrase is read from standard input (a prompt with echo off on a\n" \
    "terminal) or from the first line of --passphrase-file, never from the\n" \
    "command line, where other users could read it.\n"

// A macro, so that the WEP and WPA help can continue it as one literal.
#define WIRELESS_BASE_HELP \
    "  --address IPV4   the extender's IPv4 address (required)\n" \
    "  --ssid SSID      network name, 1-32 characters, UTF-8 (required)\n" \
    "  --region TEXT    region text (default \"US\")\n"

}  // namespace

// Prints "plexctl: <message>" on stderr and returns EXIT_USAGE, so a Run function can write return
// Usage(...).
int Usage(const std::string& message)
{
    // The message goes to stderr, so stdout stays free for command output.
    std::fprintf(stderr, "plexctl: %s\n", message.c_str());
    // Usage errors all share this single exit code.
    return EXIT_USAGE;
}

// Builds a command's help: the usage line, a blank line, the summary and, when details are given,
// a blank line and the details.
std::string CommandHelp(const Command& c)
{
    // An empty synopsis leaves no trailing space, so scan gives "usage: plexctl scan [--json]" and
    // a command with none gives "usage: plexctl name"; an empty details string adds nothing after
    // the summary.
    return std::string("usage: plexctl ") + c.name + (c.synopsis[0] ? " " : "") + c.synopsis + "\n\n" +
           c.summary + "\n" + (c.details[0] ? std::string("\n") + c.details : std::string());
}

// The command table of this file, built once on the first call; the number after each synopsis
// matches its positional words, such as 2 for "MAC NAME".
const std::vector<Command>& Commands()
{
    // Static, so the table and the pointers FindCommand returns into it last for the whole
    // program.
    static const std::vector<Command> commands = {
        {"scan", "[--json]", 0, "Scan the powerline network and list the devices.",
         "Prints model, name, MAC, firmware, LED, TX/RX PHY rates, key state (local\n"
         "device: default or private network key), extender address and SSID.\n"
         "Exits 1, saying why and how to fix it, when the backend cannot open raw\n"
         "sockets (with --json the reason is in \"error\").\n",
         {JSON}, RunScan},
        {"status", "[--json] [--watch SECONDS [--count N]]", 0,
         "Show the local adapter's stations and their PHY rates now (fast).",
         "One station-list exchange with the local adapter that the last scan found:\n"
         "each station's name (from that scan), MAC, TEI and TX/RX PHY rates in Mbit/s,\n"
         "with the time of the reading (UTC). No pauses, no block reads: it takes a few\n"
         "milliseconds, where a scan takes seconds. A scan must have found a local\n"
         "adapter first; exits 1 saying why when there is none, when it does not answer,\n"
         "or when the backend cannot open raw sockets (with --json the reason is in\n"
         "\"error\" and \"reason\").\n\n"
         "  --watch SECONDS   repeat every SECONDS (0.5 to 86400) until interrupted;\n"
         "                    with --json one object per line\n"
         "  --count N         with --watch: stop after N readings; exits 1 when the\n"
         "                    last one failed\n",
         {JSON, {"watch", true, false}, {"count", true, false}}, RunStatus},
        {"find-router", "[--json] [--show-secrets]", 0, "Search the LAN for a router and show its wireless settings.",
         "Passphrases and keys are hidden unless --show-secrets is given.\n"
         "Exits 1 when no router was found.\n",
         {JSON, SHOW_SECRETS}, RunFindRouter},
        {"shared-folders", "HOST [--json]", 1, "List the shared folders of the device at HOST (IPv4).", "",
         {JSON}, RunSharedFolders},
        {"wireless", "HOST [--json] [--show-secrets]", 1, "Read the wireless settings of the device at HOST (IPv4).",
         "Passphrases and keys are hidden unless --show-secrets is given.\n",
         {JSON, SHOW_SECRETS}, RunWireless},
        {"usb-types", "HOST [--json]", 1, "Read the USB type list of the device at HOST (IPv4).", "",
         {JSON}, RunUsbTypes},
        {"rename", "MAC NAME", 2, "Give the device a name of 1-12 Latin-1 characters (such as \xC3\xA4, \xC3\xA9, \xC3\x9F).",
         "A scan should have run first: the backend looks the device up in it.\n", {}, RunRename},
        {"set-key", "[--remote] MAC", 1, "Set the powerline network key from a network password.",
         "The network password (8-64 printable ASCII characters) is read from\n"
         "standard input (a prompt with echo off on a terminal) or from\n"
         "--network-password-file. Without --remote, MAC must be the local device of\n"
         "the last scan. With --remote the key is installed on the remote device MAC\n"
         "(a device of the last scan) through the local\n"
         "device, which needs that device's password (printed on it), read next from\n"
         "standard input or from --device-password-file. Passwords are never taken\n"
         "from the command line, where other users could read them.\n\n"
         "  --remote                       install on a remote device\n"
         "  --network-password-file FILE   first line is the network password\n"
         "  --device-password-file FILE    first line is the device password\n",
         {{"remote", false, false}, {"network-password-file", true, false}, {"device-password-file", true, false}},
         RunSetKey},
        {"qos", "[--mac MAC=PRIO]... [--port PORT=PRIO]... [--vlan on|off] [--tos on|off]", 0,
         "Write QoS rules to the devices.",
         "PRIO is 0-3 or low, normal, high, highest. At most 8 MAC rules and 8 port\n"
         "rules; ports 1-65535. VLAN and TOS classification default to off.\n",
         {{"mac", true, true}, {"port", true, true}, {"vlan", true, false}, {"tos", true, false}}, RunQos},
        {"led", "MAC on|off [--class N]", 2, "Switch a device's LED.",
         "The LED mode depends on the device's chip class; it is taken from a scan\n"
         "unless --class N (0, 1, 2, 3 or 32) is given.\n",
         {{"class", true, false}}, RunLed},
        {"wireless-open", "MAC --address IPV4 --ssid SSID [--region TEXT]", 1,
         "Configure an extender's wireless side without security.", WIRELESS_BASE_HELP,
         {WIRELESS_ADDRESS, WIRELESS_SSID, WIRELESS_REGION}, RunWirelessOpen},
        {"wireless-wep", "MAC --address IPV4 --ssid SSID [--region TEXT] [--auth auto|shared] [--key-length 64|128] [--keys-file FILE]", 1,
         "Configure an extender's wireless side with WEP.",
         "Read from standard input or --keys-file, one per line: the WEP passphrase\n"
         "(up to 32 characters, may be empty), key 1, and optionally keys 2-4 (an\n"
         "empty or missing line repeats key 1). Keys are 10 hexadecimal digits for\n"
         "64-bit WEP, 26 for 128-bit (the default).\n\n" 
         WIRELESS_BASE_HELP
         "  --auth MODE      auto (default) or shared\n"
         "  --key-length N   64 or 128 (default)\n",
         {WIRELESS_ADDRESS, WIRELESS_SSID, WIRELESS_REGION, {"auth", true, false}, {"key-length", true, false},
          {"keys-file", true, false}},
         RunWirelessWep},
        {"wireless-wpa", "MAC --address IPV4 --ssid SSID [--region TEXT] [--mode wpa|wpa2|wpa-wpa2] [--passphrase-file FILE]", 1,
         "Configure an extender's wireless side with WPA/WPA2.",
         "The passphrase (8-63 printable ASCII characters or 64 hexadecimal digits)\n"
         "is read from standard input or from --passphrase-file.\n\n"
         WIRELESS_BASE_HELP
         "  --mode MODE      wpa, wpa2 (default) or wpa-wpa2\n",
         {WIRELESS_ADDRESS, WIRELESS_SSID, WIRELESS_REGION, {"mode", true, false}, {"passphrase-file", true, false}},
         RunWirelessWpa},
        {"factory-reset", "MAC", 1, "Restore a device's factory defaults.",
         "A scan should have run first: the backend looks the device up in it.\n", {}, RunFactoryReset},
        {"reload", "MAC", 1, "Send the reload command to a wireless device.", "", {}, RunReload},
        {"led-params", "MAC on|off --class N", 2, "Switch a device's LED by rewriting its parameter block.",
         "N is the device's chip class: 0, 1, 2 or 32 (class 3 keeps no LED setting\n"
         "there; use 'plexctl led').\n", {{"class", true, false}}, RunLedParams},
        {"check-password", "[--password-file FILE]", 0, "Ask the backend whether a network password is acceptable.",
         "The password is read from standard input or --password-file. Exits 0 when\n"
         "it is acceptable, 1 when it is not.\n",
         {{"password-file", true, false}}, RunCheckPassword},
        {"set-device-key", "MAC [--device-password-file FILE] [--nmk-file FILE]", 1,
         "Install a given network membership key on a remote device.",
         "The device password (8-64 characters) and then the key (32 hexadecimal\n"
         "digits) are read from standard input, or from the files given.\n",
         {{"device-password-file", true, false}, {"nmk-file", true, false}}, RunSetDeviceKey},
        {"wep64", "[--passphrase-file FILE] [--json]", 0,
         "Generate four 64-bit WEP keys from a passphrase (1-32 characters).", WEP_PASSPHRASE_HELP,
         {JSON, {"passphrase-file", true, false}}, RunWep64},
        {"wep128", "[--passphrase-file FILE] [--json]", 0,
         "Generate a 128-bit WEP key from a passphrase (1-32 characters).", WEP_PASSPHRASE_HELP,
         {JSON, {"passphrase-file", true, false}}, RunWep128},
        MoveKeyCommand(),
        JoinCommand(),
        PairCommand(),
    };
    // The move-key, join and pair entries come from their own builders and are appended at the end
    // of the table.
    return commands;
}

// Finds a command by exact name: first in this file's table, then the monitor commands, then the
// doctor commands; the first match wins.
const Command* FindCommand(const std::string& name)
{
    // Searching in this order means a name repeated in a later list is never returned.
    for (const std::vector<Command>* list : {&Commands(), &MonitorCommands(), &DoctorCommands()})
        for (const Command& c : *list)
            if (name == c.name)
                return &c;
    // No match in any list gives nullptr.
    return nullptr;
}
