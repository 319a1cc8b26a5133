/*
 * Parses a text description of a simulated network into a NetworkSpec and evaluates device
 * schedules from it later. ParseDescription reads [network], [device label] and [router label]
 * sections of key = value lines. SetNetworkKey and SetDeviceKey parse network and device keys at
 * once, while router entries and device keys starting with "soap" are kept raw with their line
 * numbers. Helpers report errors by throwing ParseError, which only ParseDescription catches and
 * turns into "origin:line: message". FinishDevice checks each device section as a whole when it
 * ends, and after the last line the devices are checked against each other for a single local
 * adapter and unique MACs.
 */
#include "sim/description.h"

#include <arpa/inet.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

namespace plcsim {

namespace {

std::string Trim(const std::string& s)
{
    // The carriage return is stripped too, so files with CRLF line ends parse the same.
    const char* ws = " \t\r";
    const size_t b = s.find_first_not_of(ws);
    if (b == std::string::npos) return {};
    const size_t e = s.find_last_not_of(ws);
    return s.substr(b, e - b + 1);
}

// "[name]" or "[name label]": a section of that kind; *label gets the label, if any.
bool IsSection(const std::string& inner, const std::string& name, std::string* label)
{
    // A prefix test followed by a required space or tab, so "device" and "device hall" match but
    // "devices" does not; the label is what follows, trimmed.
    if (inner.rfind(name, 0) != 0 ||
        (inner.size() != name.size() && inner[name.size()] != ' ' && inner[name.size()] != '\t'))
        return false;
    *label = Trim(inner.substr(name.size()));
    return true;
}

// Thrown inside the parser only, caught in ParseDescription; never crosses the API.
struct ParseError {
    std::string what;
};

// Every helper reports through here; the throw unwinds to the catch in ParseDescription, which
// adds the origin and line.
[[noreturn]] void Fail(const std::string& what) { throw ParseError{what}; }

bool ParseBool(const std::string& v)
{
    if (v == "yes" || v == "on" || v == "true" || v == "1") return true;
    if (v == "no" || v == "off" || v == "false" || v == "0") return false;
    // Fail never returns, so no value is needed after it.
    Fail("expected yes or no, got \"" + v + "\"");
}

long ParseInt(const std::string& v, long lo, long hi)
{
    // errno is cleared first, so an ERANGE seen below comes from this call alone.
    errno = 0;
    char* end = nullptr;
    // Base 0 accepts decimal, 0x hex and leading-zero octal: "0x10" and "020" both give 16.
    const long n = std::strtol(v.c_str(), &end, 0);
    // Rejects empty text, overflow and any trailing character, such as "12ms".
    if (v.empty() || errno != 0 || *end != '\0') Fail("expected a number, got \"" + v + "\"");
    if (n < lo || n > hi)
        Fail("number " + v + " out of range " + std::to_string(lo) + ".." + std::to_string(hi));
    return n;
}

Mac ParseMacValue(const std::string& v)
{
    Mac m{};
    if (!ParseMac(v, &m)) Fail("bad MAC address \"" + v + "\"");
    return m;
}

uint32_t ParseIpv4(const std::string& v)
{
    in_addr a{};
    if (inet_pton(AF_INET, v.c_str(), &a) != 1) Fail("bad IPv4 address \"" + v + "\"");
    return ntohl(a.s_addr);
}

std::string Limited(const std::string& v, size_t max, const char* what)
{
    // The limit counts bytes of the raw value, not characters.
    if (v.size() > max)
        Fail(std::string(what) + " longer than " + std::to_string(max) + " characters");
    return v;
}

// "TIME TX/RX" or "TIME away", after the steps before it.
void AddScheduleStep(DeviceSpec& d, const std::string& v)
{
    // Splits at the first blank: "90s 200/180" gives a time of 90000 ms with tx 200 and rx 180,
    // and "10m away" marks the device gone.
    const size_t space = v.find_first_of(" \t");
    if (space == std::string::npos) Fail("schedule takes TIME TX/RX or TIME away, got \"" + v + "\"");
    ScheduleStep step;
    const std::string when = v.substr(0, space);
    const std::string what = Trim(v.substr(space));
    if (!ParseDuration(when, &step.atMs))
        Fail("schedule time \"" + when + "\" is not a number with ms, s, m, h or d (e.g. 90s, 10m)");
    // Times must rise strictly, which StateAt relies on when it stops at the first later step.
    if (!d.schedule.empty() && step.atMs <= d.schedule.back().atMs)
        Fail("schedule times must rise: " + when + " is not after the step before");
    if (what == "away") {
        step.away = true;
    } else {
        const size_t slash = what.find('/');
        if (slash == std::string::npos) Fail("schedule takes TIME TX/RX or TIME away, got \"" + v + "\"");
        step.tx = int(ParseInt(Trim(what.substr(0, slash)), 0, 65535));
        step.rx = int(ParseInt(Trim(what.substr(slash + 1)), 0, 65535));
    }
    // Checked before appending, so the 1000th step is kept and the 1001st fails.
    if (d.schedule.size() == 1000) Fail("more than 1000 schedule steps");
    d.schedule.push_back(step);
}

void SetDeviceKey(DeviceSpec& d, const std::string& key, const std::string& v)
{
    Faults& f = d.faults;
    // The table is built on the first call; keys missing from it fall through to the chain below,
    // which ends in an unknown-key error.
    static const std::map<std::string, std::function<void(DeviceSpec&, const std::string&)>> setters = {
        {"mac", [](DeviceSpec& d, const std::string& v) { d.mac = ParseMacValue(v); }},
        {"role",
         [](DeviceSpec& d, const std::string& v) {
             if (v == "local") d.role = Role::Local;
             else if (v == "remote") d.role = Role::Remote;
             else Fail("role must be local or remote");
         }},
        {"version", [](DeviceSpec& d, const std::string& v) { d.version = Limited(v, 63, "version"); }},
        {"device-id", [](DeviceSpec& d, const std::string& v) { d.deviceId = int(ParseInt(v, 0, 255)); }},
        {"layout",
         [](DeviceSpec& d, const std::string& v) {
             if (v == "older") d.layout = Layout::Older;
             else if (v == "container") d.layout = Layout::Container;
             else Fail("layout must be older or container");
             // layoutGiven stops FinishDevice from choosing the layout from the version text.
             d.layoutGiven = true;
         }},
        {"led-probe", [](DeviceSpec& d, const std::string& v) { d.ledProbe = int(ParseInt(v, 0, 5)); }},
        {"model", [](DeviceSpec& d, const std::string& v) { d.model = Limited(v, 40, "model"); }},
        {"name", [](DeviceSpec& d, const std::string& v) { d.name = Limited(v, 12, "name"); }},
        {"device-password",
         [](DeviceSpec& d, const std::string& v) { d.devicePassword = Limited(v, 64, "device-password"); }},
        {"network-password",
         [](DeviceSpec& d, const std::string& v) { d.networkPassword = Limited(v, 64, "network-password"); }},
        {"led", [](DeviceSpec& d, const std::string& v) { d.ledOn = ParseBool(v); }},
        {"tx", [](DeviceSpec& d, const std::string& v) { d.tx = int(ParseInt(v, 0, 65535)); }},
        {"rx", [](DeviceSpec& d, const std::string& v) { d.rx = int(ParseInt(v, 0, 65535)); }},
        {"block-length",
         [](DeviceSpec& d, const std::string& v) {
             // 20480 - 960 is the largest payload a 20480-byte container can hold after its
             // 768-byte header offset and the 192 bytes before the payload.
             d.blockLength = uint32_t(ParseInt(v, 1024, 20480 - 960));
             if (d.blockLength % 4) Fail("block-length must be a multiple of 4");
         }},
        {"restart-ms", [](DeviceSpec& d, const std::string& v) { d.restartMs = int(ParseInt(v, 0, 120000)); }},
        {"restart-on-commit", [](DeviceSpec& d, const std::string& v) { d.restartOnCommit = ParseBool(v); }},
        {"extender", [](DeviceSpec& d, const std::string& v) { d.extender.present = ParseBool(v); }},
        {"ip",
         [](DeviceSpec& d, const std::string& v) {
             // Giving an ip also turns the extender on, so "extender = yes" is not needed beside
             // it.
             d.extender.ip = ParseIpv4(v);
             d.extender.present = true;
         }},
        {"mask", [](DeviceSpec& d, const std::string& v) { d.extender.mask = ParseIpv4(v); }},
        {"ssid", [](DeviceSpec& d, const std::string& v) { d.extender.ssid = Limited(v, 32, "ssid"); }},
        {"security", [](DeviceSpec& d, const std::string& v) { d.extender.security = Limited(v, 40, "security"); }},
        {"configured", [](DeviceSpec& d, const std::string& v) { d.extender.configured = ParseBool(v); }},
        {"button",
         [](DeviceSpec& d, const std::string& v) {
             if (v == "join") d.button = Button::Join;
             else if (v == "leave") d.button = Button::Leave;
             else if (v == "no") d.button = Button::None;
             else Fail("button takes join, leave or no, got \"" + v + "\"");
         }},
    };
    auto it = setters.find(key);
    if (it != setters.end()) {
        it->second(d, v);
        return;
    }
    if (key == "schedule") AddScheduleStep(d, v);
    else if (key == "schedule-repeat") {
        // Zero is rejected here because a repeat needs a period.
        if (!ParseDuration(v, &d.scheduleRepeatMs) || d.scheduleRepeatMs == 0)
            Fail("schedule-repeat \"" + v + "\" is not a duration above 0 with ms, s, m, h or d");
    } else if (key == "qos-vlan") d.qos.vlan = ParseBool(v);
    else if (key == "qos-tos") d.qos.tos = ParseBool(v);
    else if (key == "qos-vlan-prio" || key == "qos-tos-prio") {
        // Takes exactly eight comma-separated priorities of 0 to 3; a ninth fails inside the loop
        // and fewer fail after it.
        auto& dst = key == "qos-vlan-prio" ? d.qos.vlanPrio : d.qos.tosPrio;
        std::istringstream items(v);
        std::string item;
        size_t i = 0;
        while (std::getline(items, item, ',')) {
            if (i == 8) Fail(key + " takes 8 priorities");
            dst[i++] = uint8_t(ParseInt(Trim(item), 0, 3));
        }
        if (i != 8) Fail(key + " takes 8 priorities");
    } else if (key == "qos-port" || key == "qos-mac") {
        // "what:priority"; a MAC holds colons itself, so split at the last one.
        const size_t colon = v.rfind(':');
        // E.g. "00:11:22:33:44:55:2" splits into the MAC "00:11:22:33:44:55" and priority 2, and
        // "8080:1" into port 8080 and priority 1.
        if (colon == std::string::npos) Fail(key + " must be VALUE:PRIORITY");
        const uint8_t prio = uint8_t(ParseInt(Trim(v.substr(colon + 1)), 0, 3));
        const std::string what = Trim(v.substr(0, colon));
        // Ports and MACs share one cap of 16, checked before the new rule is added.
        if (d.qos.ports.size() + d.qos.macs.size() == 16) Fail("more than 16 QoS rules");
        if (key == "qos-port") d.qos.ports.emplace_back(uint16_t(ParseInt(what, 1, 65535)), prio);
        else d.qos.macs.emplace_back(ParseMacValue(what), prio);
    } else if (key == "no-answer") f.noAnswer = ParseBool(v);
    else if (key == "late-ms") f.lateMs = int(ParseInt(v, 0, 60000));
    else if (key == "lost") {
        char* end = nullptr;
        const double p = std::strtod(v.c_str(), &end);
        // The negated range test also rejects NaN, which fails every comparison.
        if (v.empty() || *end != '\0' || !(p >= 0.0 && p <= 1.0)) Fail("lost must be a probability 0..1");
        f.lost = p;
    } else if (key == "wrong-mac") {
        // "yes" leaves the address to FinishDevice, which derives it from the device's own MAC;
        // "no" leaves the field as it was.
        if (v == "yes") {
            f.wrongMacAuto = true;
        } else if (v != "no") {
            f.wrongMac = ParseMacValue(v);
        }
    } else if (key == "truncate") {
        // "yes" picks 60 bytes; a number must lie between 15 and 1513.
        if (v == "yes") f.truncateTo = 60;
        else if (v != "no") f.truncateTo = size_t(ParseInt(v, 15, 1513));
    } else if (key == "busy-user-id") f.busyUserId = ParseBool(v);
    else if (key == "no-station-list") f.noStationList = ParseBool(v);
    else if (key == "list-self") f.listSelf = ParseBool(v);
    else if (key == "drop-write") f.dropWriteAt = ParseInt(v, 0, 20480);
    else if (key == "claim-stations") f.claimStations = int(ParseInt(v, 0, 255));
    else if (key == "claim-length") f.claimLength = ParseInt(v, 0, 65535);
    else if (key == "mmv") {
        if (v == "flip") f.mmv = Faults::Mmv::Flip;
        else if (v == "reframe") f.mmv = Faults::Mmv::Reframe;
        else if (v == "no") f.mmv = Faults::Mmv::Same;
        else Fail("mmv takes flip, reframe or no, got \"" + v + "\"");
    } else if (key == "udp-element-overrun") {
        // "end" maps to kOverrunEnd and "no" to -1; anything else must be an index from 0 to 9.
        if (v == "end") f.elementOverrun = kOverrunEnd;
        else if (v == "no") f.elementOverrun = -1;
        else f.elementOverrun = int(ParseInt(v, 0, 9));
    } else if (key == "refuse" || key == "late-only" || key == "mmv-only") {
        // Values accumulate across repeated keys; each type must have its low two bits clear, e.g.
        // 0xA004 is accepted and 0xA001 is not.
        auto& types = key == "refuse" ? f.refuse : key == "late-only" ? f.lateOnly : f.mmvOnly;
        std::istringstream items(v);
        std::string item;
        while (std::getline(items, item, ',')) {
            const long t = ParseInt(Trim(item), 0, 0xFFFF);
            if (t & 3) Fail(key + " takes request types (ending in binary 00), got " + Trim(item));
            types.push_back(uint16_t(t));
        }
    }
    else Fail("unknown device key \"" + key + "\"");
}

void SetNetworkKey(NetworkSpec& n, const std::string& key, const std::string& v)
{
    if (key == "seed") n.seed = uint32_t(ParseInt(v, 0, 0x7FFFFFFF));
    else if (key == "restart-ms") n.restartMs = int(ParseInt(v, 0, 120000));
    else if (key == "udp-delay-ms") n.udpDelayMs = int(ParseInt(v, 0, 60000));
    else if (key == "udp-command-delay-ms") n.udpCommandDelayMs = int(ParseInt(v, 0, 60000));
    else if (key == "time-scale") {
        // The value must follow ParseTimeScale's plain decimal rules.
        if (!ParseTimeScale(v, &n.timeScale)) Fail("time-scale \"" + v + "\" is not a number from 0.001 to 1000000");
    }
    else Fail("unknown network key \"" + key + "\"");
}

// Checks that need the whole section; fills the defaults that follow from other keys.
void FinishDevice(DeviceSpec& d)
{
    // An all-zero MAC is the unset value, so a device section without a mac key fails here.
    if (MacText(d.mac) == "00:00:00:00:00:00") Fail("device \"" + d.label + "\" has no mac");
    if (d.mac == kBroadcastMac || d.mac == kLocalManagementMac)
        Fail("device \"" + d.label + "\": mac " + MacText(d.mac) + " is reserved");
    if (d.version.empty()) Fail("device \"" + d.label + "\" has no version");
    // Without a layout key, a version containing "7420" selects the container and any other
    // version the older layout.
    if (!d.layoutGiven)
        d.layout = d.version.find("7420") != std::string::npos ? Layout::Container : Layout::Older;
    // These checks apply to whatever block length the spec holds, whether given or the default.
    if (d.layout == Layout::Older && d.blockLength < 1024) Fail("block-length too small");
    if (d.layout == Layout::Container && d.blockLength + 960 > 20480)
        Fail("container payload too long for a 20480-byte image");
    if (d.devicePassword.empty()) {
        // Every adapter has a printed password; make one up that a test can still compute.
        std::string hex;
        // The password is derived from the MAC so a test can compute it: 00:11:22:AA:BB:CC gives
        // "SIM-001122AABBCC".
        for (uint8_t b : d.mac) {
            char t[3];
            std::snprintf(t, sizeof t, "%02X", b);
            hex += t;
        }
        d.devicePassword = "SIM-" + hex;
    }
    if (d.faults.wrongMacAuto) {
        Mac m = d.mac;
        // Flips bit 7 of the last byte, e.g. ...:CC becomes ...:4C, and keeps the first five
        // bytes.
        m[5] ^= 0x80;  // a neighbour's address: same maker, other device
        d.faults.wrongMac = m;
    }
    if (d.extender.present && d.extender.ip == 0) Fail("device \"" + d.label + "\": extender without ip");
    if (d.role == Role::Local && !d.schedule.empty())
        Fail("device \"" + d.label + "\": the local adapter takes no schedule (only stations come and go)");
    // A repeat needs at least one step and must come after the last step's time, or that step
    // would never be reached.
    if (d.scheduleRepeatMs > 0 && (d.schedule.empty() || d.schedule.back().atMs >= d.scheduleRepeatMs))
        Fail("device \"" + d.label + "\": schedule-repeat must come after the last schedule step");
}

}  // namespace

const DeviceSpec* NetworkSpec::local() const
{
    // Returns the first local device; ParseDescription accepts at most one. The pointer points
    // into devices and stays valid only while that vector is unchanged.
    for (const DeviceSpec& d : devices)
        if (d.role == Role::Local) return &d;
    return nullptr;
}

bool ParseDescription(const std::string& text, const std::string& origin, NetworkSpec* out,
                      std::string* error)
{
    // Everything is built in a local spec, so *out changes only on success.
    NetworkSpec net;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    enum { None, Network, Device, Router } section = None;
    int deviceLine = 0;
    try {
        // Only a device section needs closing work; network and router sections have none.
        auto finish = [&] {
            if (section == Device) {
                lineNo = deviceLine;  // whole-section errors point at its header
                FinishDevice(net.devices.back());
            }
        };
        while (std::getline(in, raw)) {
            ++lineNo;
            const std::string line = Trim(raw);
            // Blank lines and lines starting with # or ; are comments.
            if (line.empty() || line[0] == '#' || line[0] == ';') continue;
            if (line.front() == '[') {
                if (line.back() != ']') Fail("section header without ]");
                // finish() moves lineNo to the previous device's header, so the current line is
                // saved and restored for errors about this header.
                const int here = lineNo;
                finish();
                lineNo = here;
                const std::string inner = Trim(line.substr(1, line.size() - 2));
                if (inner == "network") {
                    section = Network;
                } else if (std::string label; IsSection(inner, "device", &label)) {
                    section = Device;
                    deviceLine = lineNo;
                    DeviceSpec d;
                    d.line = lineNo;
                    d.label = label;
                    // An unlabelled section is numbered by its position, e.g. the third device
                    // becomes "device3".
                    if (d.label.empty()) d.label = "device" + std::to_string(net.devices.size() + 1);
                    net.devices.push_back(d);
                } else if (IsSection(inner, "router", &label)) {
                    section = Router;
                    RouterSection r;
                    r.line = lineNo;
                    r.label = label;
                    if (r.label.empty()) r.label = "router" + std::to_string(net.routers.size() + 1);
                    net.routers.push_back(r);
                } else {
                    Fail("unknown section [" + inner + "]");
                }
                continue;
            }
            const size_t eq = line.find('=');
            if (eq == std::string::npos) Fail("expected key = value");
            const std::string key = Trim(line.substr(0, eq));
            std::string value = Trim(line.substr(eq + 1));
            // One pair of surrounding quotes is removed, so a value can keep leading or trailing
            // blanks, as in name = " hall ".
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                value = value.substr(1, value.size() - 2);
            if (key.empty()) Fail("empty key");
            // Keys before any section header fail; router entries and soap-prefixed device keys
            // are stored unparsed with their line numbers.
            if (section == None) Fail("key \"" + key + "\" outside a section");
            if (section == Network) SetNetworkKey(net, key, value);
            else if (section == Router) net.routers.back().keys.push_back({lineNo, key, value});
            else if (key.rfind("soap", 0) == 0) net.devices.back().soap.push_back({lineNo, key, value});
            else SetDeviceKey(net.devices.back(), key, value);
        }
        // The last section has no header after it, so it is finished here.
        finish();
        int locals = 0;
        for (size_t i = 0; i < net.devices.size(); ++i) {
            // Cross-device errors point at the device's header line.
            lineNo = net.devices[i].line;
            if (net.devices[i].role == Role::Local && ++locals > 1) Fail("more than one local device");
            // Each device is compared only with earlier ones, so the message names the first use
            // of the MAC.
            for (size_t j = 0; j < i; ++j)
                if (net.devices[j].mac == net.devices[i].mac)
                    Fail("mac " + MacText(net.devices[i].mac) + " used twice (first on line " +
                         std::to_string(net.devices[j].line) + ")");
        }
    } catch (const ParseError& e) {
        // error may be null, in which case the message is dropped.
        if (error) *error = origin + ":" + std::to_string(lineNo) + ": " + e.what;
        return false;
    }
    *out = std::move(net);
    return true;
}

bool ParseDuration(const std::string& text, int64_t* ms)
{
    size_t digits = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
    // Accepts only an unsigned integer of at most nine digits followed directly by a unit: "90s"
    // gives 90000 and "10m" 600000, while "90" and "1.5s" fail.
    if (digits == 0 || digits > 9) return false;
    const std::string unit = text.substr(digits);
    static const std::map<std::string, int64_t> units = {
        {"ms", 1}, {"s", 1000}, {"m", 60 * 1000}, {"h", 3600 * 1000}, {"d", 24 * 3600 * 1000}};
    const auto it = units.find(unit);
    // Nine digits times one day in milliseconds stays below 10^17, so the product fits in int64_t.
    if (it == units.end()) return false;
    *ms = std::stoll(text.substr(0, digits)) * it->second;
    return true;
}

bool ParseTimeScale(const std::string& text, double* scale)
{
    // Plain decimals only: no signs, exponents, hex or words such as inf.
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos ||
        text.find('.') != text.rfind('.') || text.front() == '.' || text.back() == '.' || text.size() > 16)
        return false;
    // The checks above leave strtod only forms like "0.5" or "250", rejecting ".5" and "1e3"; the
    // range test then bounds the value to 0.001 through 1000000.
    const double v = std::strtod(text.c_str(), nullptr);
    if (!(v >= 0.001 && v <= 1000000)) return false;
    *scale = v;
    return true;
}

ScheduledState StateAt(const DeviceSpec& d, int64_t simMs)
{
    // With no schedule, or before its first step, the device is present at its configured tx and
    // rx.
    ScheduledState s{false, d.tx, d.rx};
    if (d.schedule.empty()) return s;
    int64_t t = simMs < 0 ? 0 : simMs;
    // With a repeat the time wraps, and each cycle starts again from the configured rates, not
    // from the last step.
    if (d.scheduleRepeatMs > 0) t %= d.scheduleRepeatMs;
    // The last step at or before t wins. E.g. with steps at 10s away and 20s 100/50 and a repeat
    // of 30s, at 45 s t is 15000, so the device is away.
    for (const ScheduleStep& step : d.schedule) {
        if (step.atMs > t) break;
        s = {step.away, step.tx, step.rx};
    }
    return s;
}

bool LoadDescription(const std::string& path, NetworkSpec* out, std::string* error)
{
    // Binary mode keeps the bytes as written; Trim removes carriage returns later.
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        if (error) *error = path + ": cannot open";
        return false;
    }
    std::ostringstream ss;
    ss << f.rdbuf();
    // The whole file is read before the size test; 1 << 20 bytes is 1 MiB.
    if (ss.str().size() > 1 << 20) {
        if (error) *error = path + ": larger than 1 MiB";
        return false;
    }
    return ParseDescription(ss.str(), path, out, error);
}

}  // namespace plcsim
