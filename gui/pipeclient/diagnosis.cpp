/*
 * Gathers facts about a powerline setup and turns them into a support diagnosis.
 * ReadHostInterfaces reads the host's Ethernet interfaces from a sysfs-style directory, and
 * LocalInterfacesOf decodes the backend's per-interface table; the caller bundles these with scan
 * results into Facts. Diagnose always returns the same seven checks in a fixed order, skipping
 * later ones when the backend or a local adapter is missing. Each check keeps its findings as
 * template ids with arguments: MessageText renders them in English, and a client can supply its
 * own templates. ChecksText, ChecksJson and ReportText format the checks, and WritePrivateText
 * stores a report through an owner-only temporary file that is then renamed into place.
 */
#include "diagnosis.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace diagnosis {

namespace {

// Returns the file's first line without its newline; a missing or unreadable file yields an empty
// string, which matches none of the values callers test for.
std::string FirstLine(const std::string& path)
{
    std::ifstream f(path);
    std::string line;
    std::getline(f, line);
    return line;
}

// True when stat succeeds on the path, following symbolic links; used only to test whether a sysfs
// entry is present.
bool Exists(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

// A fixed text field up to its terminator or its width, printable ASCII only.
std::string Field(const char* field, size_t width)
{
    std::string out;
    // Stops at the first NUL or after width bytes, so a field that fills its whole array without a
    // terminator is still read within bounds. Bytes outside 0x20..0x7E, including any with the
    // high bit set, become '?'.
    for (size_t i = 0; i < width && field[i]; ++i)
        out += field[i] >= 0x20 && field[i] < 0x7F ? field[i] : '?';
    return out;
}

std::string Json(const std::string& text)
{
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

// Joins with a comma and a space, e.g. {"eth0","eth1"} gives "eth0, eth1"; an empty list gives an
// empty string.
std::string Join(const std::vector<std::string>& parts)
{
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i)
        out += (i ? ", " : "") + parts[i];
    return out;
}

// Lower-case words for the JSON result field; the trailing return covers values outside the
// enumeration.
const char* VerdictText(Verdict v)
{
    switch (v) {
    case Verdict::Ok: return "ok";
    case Verdict::Attention: return "attention";
    case Verdict::Skipped: return "skipped";
    }
    return "?";
}

const char* ActionText(Action a)
{
    switch (a) {
    case Action::None: return "none";
    case Action::Refresh: return "refresh";
    case Action::SecurityWizard: return "security-wizard";
    case Action::AddAdapter: return "add-adapter";
    }
    return "none";
}

// Names a device by its name with the MAC in brackets, or by the MAC alone when the name is empty.
std::string Label(const std::string& name, const std::string& mac)
{
    return name.empty() ? mac : name + " (" + mac + ")";
}

}  // namespace

// Lists the interfaces below classNet, a directory laid out like /sys/class/net with one entry per
// interface; a directory that cannot be opened gives an empty list.
std::vector<HostInterface> ReadHostInterfaces(const std::string& classNet)
{
    std::vector<HostInterface> out;
    DIR* dir = ::opendir(classNet.c_str());
    if (!dir)
        return out;
    while (dirent* e = ::readdir(dir)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..")
            continue;
        const std::string base = classNet + "/" + name;
        // The scan searches Ethernet-type interfaces (ARPHRD_ETHER, 1) other than loopback.
        if (FirstLine(base + "/type") != "1")
            continue;
        HostInterface i;
        i.name = name;
        const std::string flags = FirstLine(base + "/flags");
        // flags is a hexadecimal text; bit 0x1 is the up flag. An empty or unparsable text reads
        // as 0, so the interface counts as down.
        i.up = (std::strtoul(flags.c_str(), nullptr, 16) & 0x1) != 0;
        // Anything other than exactly "1", including an empty text from an unreadable file, counts
        // as no carrier.
        i.carrier = FirstLine(base + "/carrier") == "1";
        i.wireless = Exists(base + "/wireless") || Exists(base + "/phy80211");
        i.bridge = Exists(base + "/bridge");
        i.bond = Exists(base + "/bonding");
        char link[4096];
        // master is a symbolic link to the device this interface is a port of. readlink does not
        // terminate its result, so one byte is kept free for the terminator set below, and only
        // the last path component is kept as the name.
        const ssize_t n = ::readlink((base + "/master").c_str(), link, sizeof link - 1);
        if (n > 0) {
            link[n] = 0;
            const char* slash = std::strrchr(link, '/');
            i.master = slash ? slash + 1 : link;
        }
        out.push_back(i);
    }
    ::closedir(dir);
    // readdir returns entries in no set order, so sorting by name keeps the check texts and
    // reports stable between runs.
    std::sort(out.begin(), out.end(), [](const HostInterface& a, const HostInterface& b) { return a.name < b.name; });
    return out;
}

// Takes LINEVIEW_DATA_DIR as it stands when it is set and non-empty; otherwise it appends lineview
// to XDG_DATA_HOME when that is an absolute path, or else to HOME's .local/share. With only
// HOME=/home/u set, the result is /home/u/.local/share/lineview/res/PASSWORD.txt; with no usable
// variable it returns an empty string.
std::string PasswordFilePath()
{
    std::string dir;
    if (const char* d = std::getenv("LINEVIEW_DATA_DIR"); d && *d) {
        dir = d;
    } else {
        std::string base;
        if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x == '/')
            base = x;
        else if (const char* h = std::getenv("HOME"); h && *h)
            base = std::string(h) + "/.local/share";
        else
            return "";
        dir = base + "/lineview";
    }
    return dir + "/res/PASSWORD.txt";
}

// Collects the distinct MACs found in the first whitespace-separated field of each line; an
// unreadable file gives an empty list.
std::vector<std::string> PasswordFileMacs(const std::string& path)
{
    std::vector<std::string> macs;
    std::ifstream f(path);
    std::string line;
    while (std::getline(f, line)) {
        std::istringstream fields(line);
        std::string mac;
        fields >> mac;
        // Only MAC texts: anything else in the first field is not looked at.
        bool isMac = mac.size() == 17;
        // Positions 2, 5, 8, 11 and 14 must be colons and every other position a hex digit of
        // either case, so 00:1a:2B:3c:4D:5e passes while a dotted or 16-character text does not.
        for (size_t i = 0; isMac && i < 17; ++i)
            isMac = i % 3 == 2 ? mac[i] == ':' : std::isxdigit(static_cast<unsigned char>(mac[i])) != 0;
        if (isMac) {
            // The MAC is upper-cased before the duplicate search, so a MAC written in both cases
            // is kept once, in the order of its first line.
            std::transform(mac.begin(), mac.end(), mac.begin(), ::toupper);
            if (std::find(macs.begin(), macs.end(), mac) == macs.end())
                macs.push_back(mac);
        }
    }
    return macs;
}

namespace {

// Used by the bring-in template; known-bring-back repeats the same wording after its own opening
// clause.
const char* const kBringInText =
    "plug the others into wall sockets (not a filtered power strip); one on another network key is "
    "brought in with \"Add an adapter\" in Lineview, plexctl join or plexctl pair";

}  // namespace

// English templates by message id, built once on the first call. %1 to %9 mark arguments that
// FillTemplate fills, and the kVerbatim entry passes its first argument through unchanged.
const std::vector<MessageTemplate>& MessageTemplates()
{
    static const std::vector<MessageTemplate> templates = {
        {kVerbatim, "%1"},
        {"backend-unreachable", "Plexard cannot be reached: %1"},
        {"backend-start", "start Plexard (it lies beside plexctl and Lineview) or check the runtime directory it names"},
        {"backend-raw-sockets", "run Plexard as root or give it CAP_NET_RAW"},
        {"backend-ok", "Plexard answers and can open raw sockets."},
        {"interfaces-ok", "searched: %1; wired with a carrier: %2."},
        {"interfaces-wireless-only",
         "only wireless interfaces are up (%1); powerline adapters are reached over a cable."},
        {"interfaces-connect-cable", "connect this computer to a powerline adapter with an Ethernet cable"},
        {"interfaces-none", "this host has no Ethernet interface."},
        {"interfaces-add-port",
         "connect an Ethernet port (or a USB Ethernet adapter) to a powerline adapter with a cable"},
        {"interfaces-down", "no wired interface is up with a carrier: %1."},
        {"interfaces-bring-up", "plug the Ethernet cable in at both ends and bring the interface up (%1)"},
        {"needs-backend", "needs the backend"},
        {"scan-failed", "the scan failed."},
        {"scan-failed-because", "the scan failed: %1."},
        {"scan-refresh", "refresh; if it fails again, restart Plexard"},
        {"local-none", "no powerline adapter answered on any interface."},
        {"local-check-cable",
         "check the cable between this computer and the adapter, that the adapter is in a wall socket and its "
         "power light is on, and that it is a HomePlug AV adapter; then refresh"},
        {"local-ok", "%1, model %2, firmware %3."},
        {"local-ok-on", "%1, model %2, firmware %3, on %4."},
        {"local-per-interface", "%1."},
        {"local-none-per-interface", "no powerline adapter answered on any interface (%1)."},
        {"local-on-interface", "local adapter %1 (%2, %3) on %4"},
        {"local-none-on-interface", "%1: no adapter answered"},
        {"needs-local-adapter", "needs a local adapter"},
        {"remotes-alone",
         "the local adapter sees no other adapter: the others are unplugged, behind a filtered power strip, or on "
         "another network key."},
        {"bring-in", kBringInText},
        {"remotes-ok", "%1 in the network."},
        {"known-none", "none seen before."},
        {"known-all-here", "every adapter seen before answered."},
        {"known-missing", "missing now: %1."},
        {"known-bring-back",
         "check that it is plugged in and powered; if it was reset or moved to another network key, plug the others "
         "into wall sockets (not a filtered power strip); one on another network key is brought in with \"Add an "
         "adapter\" in Lineview, plexctl join or plexctl pair"},
        {"key-default",
         "the network uses the factory default key: any adapter plugged into the same mains joins it and can "
         "see the traffic."},
        {"key-set-own", "set a network password of your own with the security wizard in Lineview or plexctl set-key"},
        {"key-ok", "the network uses a key of its own."},
        {"rates-no-history", "no history (plexctl monitor on keeps one)"},
        {"rates-ok", "every link is near its own median."},
        {"rates-slow", "far below its median: %1."},
        {"rate-slow-link", "%1 %2 Mbit/s, median %3"},
        {"interface", "%1"},
        {"interface-bridge", "%1 (bridge)"},
        {"interface-bond", "%1 (bond)"},
        {"interface-port-of", "%1 (port of %2)"},
        {"interface-up", "%1 up"},
        {"interface-no-carrier", "%1 no carrier"},
        {"interface-down", "%1 down"},
        {"rates-replug",
         "plug that adapter straight into a wall socket, away from chargers and power strips, and compare "
         "with plexctl history"},
    };
    return templates;
}

// Linear search by id; an id with no template gives an empty string, so its message renders empty.
std::string EnglishTemplate(const std::string& id)
{
    for (const MessageTemplate& t : MessageTemplates())
        if (id == t.id)
            return t.english;
    return "";
}

// Replaces %1..%9 with args[0]..args[8] in one left-to-right pass. A marker whose argument is
// missing, such as %3 with two args, is copied as it stands, and inserted texts are not scanned
// again. E.g. "%1 up" with {"eth0"} gives "eth0 up".
std::string FillTemplate(const std::string& tmpl, const std::vector<std::string>& args)
{
    std::string out;
    for (size_t i = 0; i < tmpl.size(); ++i) {
        const char c = tmpl[i];
        if (c == '%' && i + 1 < tmpl.size() && tmpl[i + 1] >= '1' && tmpl[i + 1] <= '9' &&
            static_cast<size_t>(tmpl[i + 1] - '1') < args.size()) {
            out += args[static_cast<size_t>(tmpl[i + 1] - '1')];
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

std::string MessageText(const Message& message, const std::function<std::string(const std::string& id)>& templateOf)
{
    if (message.parts.empty())
        return FillTemplate(templateOf(message.id), message.args);
    // The parts, joined, fill %1; the args %2 on.
    std::vector<std::string> args {""};
    // The rendered parts are joined with the separator. E.g. interfaces-ok with parts "eth0 up"
    // and "wlan0 down", separator ", " and args {"eth0"} renders as "searched: eth0 up, wlan0
    // down; wired with a carrier: eth0.".
    for (const Message& part : message.parts)
        args[0] += (args[0].empty() ? "" : message.separator) + MessageText(part, templateOf);
    args.insert(args.end(), message.args.begin(), message.args.end());
    return FillTemplate(templateOf(message.id), args);
}

// The English rendering that Diagnose stores in each check's found and next texts.
std::string MessageText(const Message& message) { return MessageText(message, EnglishTemplate); }

// Converts the backend's fixed-layout table into LocalInterface values. The count is clamped to
// PIPE_MAX_LOCAL_INTERFACES, so a larger count never reads past the array.
std::vector<LocalInterface> LocalInterfacesOf(const LocalAdapterTable& table)
{
    std::vector<LocalInterface> out;
    const uint32_t count = std::min<uint32_t>(table.count, PIPE_MAX_LOCAL_INTERFACES);
    for (uint32_t i = 0; i < count; ++i) {
        const LocalInterfaceEntry& e = table.interfaces[i];
        LocalInterface l;
        l.name = Field(e.ifname, sizeof e.ifname);
        l.answered = e.answered != 0;
        // MAC, model and firmware are read only where an adapter answered; on other interfaces
        // they stay empty.
        if (l.answered) {
            // Six bytes as hex pairs joined by colons take 17 characters plus the terminator.
            char mac[18];
            std::snprintf(mac, sizeof mac, "%02X:%02X:%02X:%02X:%02X:%02X", e.adapter_mac[0], e.adapter_mac[1],
                          e.adapter_mac[2], e.adapter_mac[3], e.adapter_mac[4], e.adapter_mac[5]);
            l.adapterMac = mac;
            l.model = Field(e.model, sizeof e.model);
            l.firmware = Field(e.firmware, sizeof e.firmware);
        }
        out.push_back(std::move(l));
    }
    return out;
}

std::vector<Check> Diagnose(const Facts& facts)
{
    std::vector<Check> checks;
    // add renders found and next to English and also keeps both Message values, so a client can
    // render them again with its own templates. next stays empty when its id is empty, which is
    // the case for the default argument.
    auto add = [&checks](const char* id, const char* title, Verdict v, Message found, Message next = {},
                         Action action = Action::None) {
        Check c {id, title, v, MessageText(found), next.id.empty() ? std::string() : MessageText(next), action,
                 std::move(found), std::move(next)};
        checks.push_back(std::move(c));
    };
    // A skipped check's finding is the reason's template id alone, e.g. needs-backend.
    auto skip = [&add](const char* id, const char* title, const char* why) {
        add(id, title, Verdict::Skipped, {why, {}});
    };

    // 1. The backend, and its raw sockets: without them every later check is blind.
    if (!facts.backendReachable) {
        add("backend", "Backend", Verdict::Attention, {"backend-unreachable", {facts.backendError}},
            {"backend-start", {}});
    } else if (!facts.accessProblem.empty()) {
        // The backend's own text, with the command that fixes it where it names one.
        const size_t fix = facts.accessProblem.find(" Fix: ");
        // The text before the marker becomes the finding and the text after it, past the marker's
        // six characters, becomes the advice. With no marker, the generic raw-socket advice is
        // given.
        add("backend", "Backend", Verdict::Attention,
            {kVerbatim, {fix == std::string::npos ? facts.accessProblem : facts.accessProblem.substr(0, fix)}},
            fix == std::string::npos ? Message {"backend-raw-sockets", {}}
                                     : Message {kVerbatim, {facts.accessProblem.substr(fix + 6)}});
    } else {
        add("backend", "Backend", Verdict::Ok, {"backend-ok", {}});
    }
    // The local-adapter check needs both a reachable backend and no access problem.
    const bool backendOk = facts.backendReachable && facts.accessProblem.empty();

    // 2. The host's interfaces: adapters are reached over a cable.
    std::vector<std::string> wiredUp, wiredDown, wirelessUp;
    // Each interface with its kind and state, words a client translates.
    std::vector<Message> shown;
    for (const HostInterface& i : facts.interfaces) {
        // A bridge takes precedence over a bond, and both over being a port of a master, so a bond
        // that is itself a port shows as a bond.
        Message what = i.bridge ? Message {"interface-bridge", {i.name}}
                       : i.bond ? Message {"interface-bond", {i.name}}
                       : !i.master.empty() ? Message {"interface-port-of", {i.name, i.master}}
                                           : Message {"interface", {i.name}};
        // The state word wraps the kind as its part, e.g. "br0 (bridge) no carrier".
        shown.push_back({i.up && i.carrier ? "interface-up" : i.up ? "interface-no-carrier" : "interface-down", {},
                         {what}});
        // A wireless interface with a carrier goes to wirelessUp, and any interface without one,
        // wireless or not, goes to wiredDown.
        if (i.wireless)
            (i.up && i.carrier ? wirelessUp : wiredDown).push_back(i.name);
        else
            (i.up && i.carrier ? wiredUp : wiredDown).push_back(i.name);
    }
    // One wired interface with a carrier is enough for Ok. Otherwise the branches test, in order,
    // for wireless only, for no interface at all, and for all interfaces down. In the last branch
    // wiredDown cannot be empty, since every interface went there.
    if (!wiredUp.empty()) {
        add("interfaces", "Host interfaces", Verdict::Ok, {"interfaces-ok", {Join(wiredUp)}, shown, ", "});
    } else if (!wirelessUp.empty()) {
        add("interfaces", "Host interfaces", Verdict::Attention, {"interfaces-wireless-only", {Join(wirelessUp)}},
            {"interfaces-connect-cable", {}});
    } else if (facts.interfaces.empty()) {
        add("interfaces", "Host interfaces", Verdict::Attention, {"interfaces-none", {}},
            {"interfaces-add-port", {}});
    } else {
        add("interfaces", "Host interfaces", Verdict::Attention, {"interfaces-down", {}, shown, ", "},
            {"interfaces-bring-up", {wiredDown.front()}}, Action::Refresh);
    }

    // 3. A local adapter on the interfaces searched.
    const DeviceRecord* local = nullptr;
    std::vector<const DeviceRecord*> remotes;
    // The first device at location 0 becomes the local adapter; any further location-0 device is
    // neither local nor counted among the remotes.
    for (const DeviceRecord& d : facts.devices) {
        if (d.location == 0 && !local)
            local = &d;
        else if (d.location != 0)
            remotes.push_back(&d);
    }
    if (!backendOk) {
        skip("local-adapter", "Local adapter", "needs-backend");
    } else if (!facts.scanned) {
        // A scan that failed tells nothing about the adapters, and is no success either.
        add("local-adapter", "Local adapter", Verdict::Attention,
            facts.scanError.empty() ? Message {"scan-failed", {}} : Message {"scan-failed-because", {facts.scanError}},
            {"scan-refresh", {}}, Action::Refresh);
    } else if (facts.haveLocalInterfaces && !facts.localInterfaces.empty()) {
        // The backend names, per interface searched, whether an adapter answered there.
        Message found {"local-per-interface", {}};
        // Each interface searched becomes one part, with -- for a missing model or firmware and ?
        // for a missing name.
        for (const LocalInterface& l : facts.localInterfaces) {
            const std::string name = l.name.empty() ? "?" : l.name;
            if (l.answered)
                found.parts.push_back({"local-on-interface",
                                       {l.adapterMac, l.model.empty() ? "--" : l.model,
                                        l.firmware.empty() ? "--" : l.firmware, name}});
            else
                found.parts.push_back({"local-none-on-interface", {name}});
        }
        // The verdict follows the scan's device list rather than the per-interface answers. When
        // no interface answered either, the finding switches to the all-none wording.
        if (local) {
            add("local-adapter", "Local adapter", Verdict::Ok, std::move(found));
        } else {
            bool any = false;
            for (const LocalInterface& l : facts.localInterfaces)
                any = any || l.answered;
            if (!any)
                found.id = "local-none-per-interface";
            add("local-adapter", "Local adapter", Verdict::Attention, std::move(found), {"local-check-cable", {}},
                Action::Refresh);
        }
    } else if (!local) {
        add("local-adapter", "Local adapter", Verdict::Attention, {"local-none", {}}, {"local-check-cable", {}},
            Action::Refresh);
    } else {
        // The scan's table does not say on which interface the adapter answered;
        // it is certain only when a single interface is up with a carrier.
        std::vector<std::string> live;
        for (const HostInterface& i : facts.interfaces)
            if (i.up && i.carrier)
                live.push_back(i.name);
        Message found {"local-ok",
                       {Field(local->mac_text, sizeof local->mac_text), Field(local->model, sizeof local->model),
                        Field(local->firmware, sizeof local->firmware)}};
        // With no live interface or with several, the interface is left out rather than guessed.
        if (live.size() == 1) {
            found.id = "local-ok-on";
            found.args.push_back(live.front());
        }
        add("local-adapter", "Local adapter", Verdict::Ok, std::move(found));
    }

    // 4. Remotes: a local adapter alone sees none of the others.
    if (!local) {
        skip("remotes", "Remote adapters", "needs-local-adapter");
    } else if (remotes.empty()) {
        add("remotes", "Remote adapters", Verdict::Attention, {"remotes-alone", {}}, {"bring-in", {}},
            Action::AddAdapter);
    } else {
        // Counts the devices at a non-zero location, e.g. three remotes give "3 in the network.".
        add("remotes", "Remote adapters", Verdict::Ok, {"remotes-ok", {std::to_string(remotes.size())}});
    }

    // 5. Remotes seen before that are missing now, by name.
    if (!local) {
        skip("missing", "Known adapters", "needs-local-adapter");
    } else {
        std::vector<std::string> missing;
        // A known remote counts as present when any scanned device, the local one included, has
        // exactly the same MAC text; the comparison is case-sensitive. Labels are deduplicated, so
        // a remote listed twice is named once.
        for (const KnownRemote& k : facts.known) {
            bool here = false;
            for (const DeviceRecord& d : facts.devices)
                here = here || Field(d.mac_text, sizeof d.mac_text) == k.macText;
            std::string label = Label(k.name, k.macText);
            if (!here && std::find(missing.begin(), missing.end(), label) == missing.end())
                missing.push_back(label);
        }
        // With no known remotes at all, the check is still Ok, worded as none seen before.
        if (missing.empty())
            add("missing", "Known adapters", Verdict::Ok,
                {facts.known.empty() ? "known-none" : "known-all-here", {}});
        else
            add("missing", "Known adapters", Verdict::Attention, {"known-missing", {Join(missing)}},
                {"known-bring-back", {}}, Action::AddAdapter);
    }

    // 6. The default key: anyone who plugs in an adapter is in the network.
    if (!local) {
        skip("network-key", "Network key", "needs-local-adapter");
    } else if (local->default_key) {
        add("network-key", "Network key", Verdict::Attention, {"key-default", {}}, {"key-set-own", {}},
            Action::SecurityWizard);
    } else {
        add("network-key", "Network key", Verdict::Ok, {"key-ok", {}});
    }

    // 7. A link far below its own median.
    if (!local) {
        skip("link-rates", "Link rates", "needs-local-adapter");
    } else if (!facts.haveHistory) {
        // Without history, the skip reason is the rates-no-history text itself.
        skip("link-rates", "Link rates", "rates-no-history");
    } else {
        std::vector<Message> slow;
        // A link counts as slow when its current tx rate is below kSlowShare times its median. A
        // median of zero or less is passed over. The median is shown rounded to the nearest
        // integer, e.g. 87.6 shows as 88.
        for (const LinkRate& r : facts.rates)
            if (r.txMedian > 0 && r.txNow < r.txMedian * kSlowShare)
                slow.push_back({"rate-slow-link", {Label(r.name, r.macText), std::to_string(r.txNow),
                                                   std::to_string(static_cast<int>(r.txMedian + 0.5))}});
        if (slow.empty())
            add("link-rates", "Link rates", Verdict::Ok, {"rates-ok", {}});
        else
            add("link-rates", "Link rates", Verdict::Attention, {"rates-slow", {}, slow, ", "}, {"rates-replug", {}});
    }
    return checks;
}

// Only Attention counts; Skipped checks do not.
bool NeedsAttention(const std::vector<Check>& checks)
{
    return std::any_of(checks.begin(), checks.end(), [](const Check& c) { return c.verdict == Verdict::Attention; });
}

std::string ChecksText(const std::vector<Check>& checks)
{
    std::string out;
    for (const Check& c : checks) {
        // The verdict is padded to 10 columns and the title to 18, so a head whose title fits is
        // 30 characters wide, matching the Next line's 30-space indent. A longer title widens the
        // head, and snprintf cuts it at 63 characters.
        char head[64];
        std::snprintf(head, sizeof head, "%-10s %-18s ",
                      c.verdict == Verdict::Ok ? "ok" : c.verdict == Verdict::Attention ? "ATTENTION" : "skipped",
                      c.title.c_str());
        out += head + c.found + "\n";
        // next is empty when a check gives no advice, and then no Next line is written.
        if (!c.next.empty())
            out += std::string(30, ' ') + "Next: " + c.next + "\n";
    }
    return out;
}

std::string ChecksJson(const std::vector<Check>& checks)
{
    // The attention flag comes first. All free text goes through Json, while result and action are
    // fixed words that need no escaping.
    std::string out = std::string("{\"attention\":") + (NeedsAttention(checks) ? "true" : "false") + ",\"checks\":[";
    for (size_t i = 0; i < checks.size(); ++i) {
        const Check& c = checks[i];
        out += (i ? ",{" : "{") + std::string("\"id\":") + Json(c.id) + ",\"title\":" + Json(c.title) +
               ",\"result\":\"" + VerdictText(c.verdict) + "\",\"found\":" + Json(c.found) +
               ",\"next\":" + Json(c.next) + ",\"action\":\"" + ActionText(c.action) + "\"}";
    }
    return out + "]}\n";
}

std::string DeviceListText(const std::vector<DeviceRecord>& devices)
{
    // An empty list still yields one line, so the Devices section of a report is never blank.
    if (devices.empty())
        return "(no device answered)\n";
    std::string out;
    for (const DeviceRecord& d : devices) {
        // Only fields that are no secret: never dak, nmk, password or a wireless key.
        out += std::string(d.location == 0 ? "local  " : "remote ") + Field(d.mac_text, sizeof d.mac_text) +
               "  " + Field(d.model, sizeof d.model) + "  \"" + Field(d.name, sizeof d.name) + "\"  " +
               Field(d.firmware, sizeof d.firmware) + "  tx " + std::to_string(d.tx_rate) + " rx " +
               std::to_string(d.rx_rate) + " Mbit/s";
        // The key state is printed for the local adapter only.
        if (d.location == 0)
            out += d.default_key ? "  default key" : "  private key";
        // Only a device with a non-empty IP text gets its ssid and security fields printed.
        if (d.ip_text[0])
            out += "  ip " + Field(d.ip_text, sizeof d.ip_text) + "  ssid \"" + Field(d.ssid, sizeof d.ssid) +
                   "\"  " + Field(d.security, sizeof d.security);
        out += "\n";
    }
    return out;
}

std::string ReportText(const std::string& writtenAt, const std::string& versions, const std::vector<Check>& checks,
                       const std::vector<DeviceRecord>* devices, const std::vector<std::string>& events,
                       const std::string& eventsNote)
{
    // No secret by construction: the checks, DeviceListText (no key, password
    // or passphrase field) and the events' own lines.
    std::string text = "Lineview support report\nwritten " + writtenAt + "\n\n== Versions\n" + versions +
                       "\n== Diagnosis\n" + ChecksText(checks) + "\n== Devices\n" +
                       (devices ? DeviceListText(*devices) : "(no scan)\n") + "\n== Last events\n";
    // With no events, the caller's note is printed in brackets, or (none) when the note is empty.
    if (events.empty())
        text += "(" + (eventsNote.empty() ? std::string("none") : eventsNote) + ")\n";
    for (const std::string& e : events)
        text += e + "\n";
    return text;
}

// Writes the text to a temporary file in the same directory, flushes it with fsync, and renames it
// over path, so a reader sees either the old file or the whole new one. On failure it returns
// false with a reason in error, which must point to a string, and removes the temporary file.
bool WritePrivateText(const std::string& path, const std::string& text, std::string* error)
{
    struct stat st {};
    // lstat does not follow links, so a symbolic link, directory or device at path is refused; a
    // missing path is accepted.
    if (::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        *error = path + " exists and is not a regular file (a symbolic link is not followed)";
        return false;
    }
    const size_t slash = path.rfind('/');
    // The directory part of path: "r.txt" gives ".", "/r.txt" gives "/" and "/tmp/r.txt" gives
    // "/tmp". Keeping the temporary file there lets rename stay within one filesystem.
    const std::string dir = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
    std::string temp = dir + "/.report-XXXXXX";
    // mkstemp rewrites the XXXXXX in place, so it needs a writable, terminated buffer.
    std::vector<char> name(temp.begin(), temp.end());
    name.push_back(0);
    const int fd = ::mkstemp(name.data());   // 0600, a name of its own, never an existing file
    if (fd < 0) {
        *error = "cannot create a file in " + dir + ": " + std::strerror(errno);
        return false;
    }
    temp = name.data();
    size_t done = 0;
    bool ok = ::fchmod(fd, 0600) == 0;
    // write may take only part of the text, so the loop continues from done. EINTR retries the
    // call, while a return of 0 or an error ends the loop as a failure.
    while (ok && done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        if (ok)
            done += static_cast<size_t>(n);
    }
    ok = ok && ::fsync(fd) == 0;
    // errno is saved before close, which may change it, so the message reports the write or fsync
    // error.
    const int writeErrno = errno;
    // close runs even after a failed write, so the descriptor is always released.
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        *error = "cannot write " + temp + ": " + std::strerror(writeErrno);
        ::unlink(temp.c_str());
        return false;
    }
    // Checked again just before the rename: a link put there meanwhile is replaced, never followed.
    if (::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        ::unlink(temp.c_str());
        *error = path + " exists and is not a regular file (a symbolic link is not followed)";
        return false;
    }
    // rename replaces a regular file already at path in one step; if it fails, the temporary file
    // is removed.
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        *error = "cannot replace " + path + ": " + std::strerror(errno);
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace diagnosis
