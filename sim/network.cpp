/*
 * Simulates a powerline network of adapters that answer vendor HomePlug AV management requests and
 * ARP for extender addresses. Network builds one Adapter per DeviceSpec, giving each a TEI and a
 * configuration block (image). A StateStore may replace that block from disk, and changes are
 * written back to it. HandleFrame parses each incoming Ethernet frame and routes it by destination
 * MAC to the local adapter, to every member, or to one adapter. Answer then dispatches through
 * handlers_, builds the confirm header, applies the adapter's configured faults and queues an
 * Outgoing frame with its due time. A committed block waits in pending until Restart swaps it in,
 * applies name-field markers and persists it.
 */
#include "sim/network.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "sim/blocks.h"
#include "sim/keys.h"

namespace plcsim {

// Formats "0x" plus four uppercase hex digits, e.g. 0xA038 gives "0xA038"; eight chars hold those
// six plus the terminator.
std::string Hex16(uint16_t v)
{
    char t[8];
    std::snprintf(t, sizeof t, "0x%04X", v);
    return t;
}

// ---- state directory ----

std::string StateStore::PathFor(const Mac& mac) const
{
    // Each MAC byte becomes two uppercase hex digits, so 00:B0:52:00:00:01 maps to dir_ +
    // "/00B052000001.block".
    std::string hex;
    for (uint8_t b : mac) {
        char t[3];
        std::snprintf(t, sizeof t, "%02X", b);
        hex += t;
    }
    return dir_ + "/" + hex + ".block";
}

// Returns false only when the file cannot be opened. Reading stops after kMaxImage + 1 bytes, so
// an oversized file is never read whole yet still arrives longer than kMaxImage.
bool StateStore::Load(const Mac& mac, Bytes* out) const
{
    std::ifstream f(PathFor(mac), std::ios::binary);
    if (!f) return false;
    Bytes b;
    char c;
    while (b.size() <= block::kMaxImage && f.get(c)) b.push_back(uint8_t(c));
    *out = std::move(b);
    return true;
}

// On any failure, sets *error when error is non-null and returns false; the old block at path is
// left untouched.
bool StateStore::Save(const Mac& mac, const Bytes& image, std::string* error) const
{
    // Write beside and rename over: a crash never leaves half a block behind.
    const std::string path = PathFor(mac);
    const std::string tmp = path + ".tmp";
    {
        // Blocks hold keys: only the simulator's user may read them, whatever the umask.
        std::remove(tmp.c_str());
        // The stale temp is removed first so O_EXCL can succeed. O_EXCL refuses an existing file,
        // so the 0600 mode always lands on a freshly created one.
        const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        size_t done = 0;
        // Loops over partial writes and retries on EINTR; a zero-length or failing write leaves
        // done short of the image size.
        while (fd >= 0 && done < image.size()) {
            const ssize_t n = ::write(fd, image.data() + done, image.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            done += size_t(n);
        }
        // close is only attempted once every byte was written. If that close fails the descriptor
        // is gone, which is why the cleanup below closes only when the write fell short.
        const bool ok = fd >= 0 && done == image.size() && ::close(fd) == 0;
        if (!ok) {
            if (fd >= 0 && done != image.size()) ::close(fd);
            if (error) *error = "cannot write " + tmp;
            return false;
        }
    }
    // The rename replaces the previous block in one step, so readers see either the old or the new
    // file.
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        if (error) *error = "cannot rename " + tmp;
        return false;
    }
    return true;
}

// Rename failures are ignored; after a successful move the next Load finds no block and the
// adapter starts from its description.
void StateStore::SetAside(const Mac& mac) const
{
    const std::string path = PathFor(mac);
    std::rename(path.c_str(), (path + ".bad").c_str());
}

// ---- adapter ----

Key Adapter::nmk() const { return block::Nmk(image, spec.layout); }
Key Adapter::dak() const { return block::Dak(image, spec.layout); }

// Chooses a style number: an explicit spec.ledProbe >= 0 wins, the Container layout gives 5, and
// otherwise the version text decides.
int Adapter::ledProbeStyle() const
{
    if (spec.ledProbe >= 0) return spec.ledProbe;
    if (spec.layout == Layout::Container) return 5;
    // Firmware texts carry the release line at fixed places (the "INT" prefix one longer).
    std::string t = spec.version;
    // Dropping one character of the "INT" prefix puts the digits back at the indices plain texts
    // use.
    if (t.rfind("INT", 0) == 0) t.erase(0, 1);
    auto digit = [&](size_t i) { return i < t.size() && t[i] >= '0' && t[i] <= '9' ? t[i] - '0' : -1; };
    // Digits at 11 and 13 form the major number and digits at 20 and 21 the build. For example '4'
    // and '5' give major 45, hence style 3, while major 50 with build 01 gives 2 and with build 02
    // gives 4; a missing major digit gives 0.
    const int a = digit(11), b = digit(13), c = digit(20), d = digit(21);
    if (a < 0 || b < 0) return 0;
    const int major = a * 10 + b;
    const int build = (c < 0 || d < 0) ? 0 : c * 10 + d;
    if (major <= 33) return 0;
    if (major <= 41) return 1;
    if (major <= 49) return 3;
    if (major == 50 && build <= 1) return 2;
    return 4;
}

// ---- network ----

Network::Network(NetworkSpec spec, std::unique_ptr<StateStore> store, LogFn log, LogFn verbose,
                 TimePoint epoch)
    : spec_(std::move(spec)), epoch_(epoch), store_(std::move(store)), log_(std::move(log)),
      verbose_(std::move(verbose)), rng_(spec_.seed)
{
    // Maps each request MMTYPE to its handler and log name; 0xA038 and 0xA138 share OnNetworkInfo.
    handlers_ = {
        {0xA000, {&Network::OnVersion, "version"}},
        {0xA038, {&Network::OnNetworkInfo, "network info"}},
        {0xA138, {&Network::OnNetworkInfo, "network info"}},
        {0xA048, {&Network::OnLinkQuery, "link query"}},
        {0xA024, {&Network::OnReadModule, "read module"}},
        {0xA020, {&Network::OnWriteModule, "write module"}},
        {0xA028, {&Network::OnCommitModule, "commit module"}},
        {0xA0B0, {&Network::OnModuleOperation, "module operation"}},
        {0xA008, {&Network::OnMemoryRead, "memory read"}},
        {0xA0F8, {&Network::OnNamedParameter, "named parameter"}},
        {0xA01C, {&Network::OnRestart, "restart"}},
        {0xA07C, {&Network::OnFactoryDefaults, "factory defaults"}},
        {0xA094, {&Network::OnGpio, "GPIO control"}},
        {0xA050, {&Network::OnSetKey, "set key"}},
        {0xA148, {&Network::OnKeyTransfer, "key transfer"}},
    };
    // The local adapter gets TEI 1 and the others 2, 3, … in spec order; nextTei is a uint8_t and
    // wraps past 255.
    uint8_t nextTei = 2;
    for (const DeviceSpec& d : spec_.devices) {
        Adapter a;
        a.spec = d;
        a.tei = d.role == Role::Local ? 1 : nextTei++;
        // The factory block is kept for the "factory reset" marker, while image is the block the
        // adapter works with.
        a.factory = block::Build(d, true);
        a.image = block::Build(d, false);
        a.ledOn = d.ledOn;
        a.ext = d.extender;
        if (store_) {
            Bytes stored;
            std::string why;
            if (store_->Load(d.mac, &stored)) {
                // A stored block replaces the built one only when Check accepts it; the LED state
                // is then read back from that block.
                if (block::Check(stored, d.layout, &why)) {
                    a.image = std::move(stored);
                    a.ledOn = block::LedOn(a.image, d.layout);
                    log_("plcsim: " + d.label + ": block from " + store_->PathFor(d.mac));
                } else {
                    log_("plcsim: " + d.label + ": stored block unusable (" + why + "), kept as " +
                         store_->PathFor(d.mac) + ".bad; starting from the description");
                    store_->SetAside(d.mac);
                }
            }
        }
        adapters_.push_back(std::move(a));
    }
    // Every adapter is saved once at start, so the directory holds each current block, including
    // freshly built ones and those whose stored copy was set aside.
    for (Adapter& a : adapters_) Persist(a);
}

// Only adapters whose MAC already exists are updated; unknown devices in fresh are skipped, and
// role, layout, image and keys stay as they are. Returns how many adapters were updated.
size_t Network::Reload(const NetworkSpec& fresh)
{
    size_t n = 0;
    for (const DeviceSpec& d : fresh.devices) {
        Adapter* a = Find(d.mac);
        if (!a) continue;
        a->spec.faults = d.faults;
        // A firmware update: the chip answers with another version text (the block layout stays).
        a->spec.version = d.version;
        a->spec.deviceId = d.deviceId;
        a->spec.tx = d.tx;
        a->spec.rx = d.rx;
        a->spec.schedule = d.schedule;
        a->spec.scheduleRepeatMs = d.scheduleRepeatMs;
        ++n;
    }
    return n;
}

int64_t Network::SimMs(TimePoint now) const
{
    // Real milliseconds since epoch_, scaled and truncated: 1500 ms real with timeScale 2.0 gives
    // 3000 simulated ms.
    const double real = std::chrono::duration<double, std::milli>(now - epoch_).count();
    return int64_t(real * spec_.timeScale);
}

bool Network::Away(const Adapter& a, TimePoint now) const
{
    // An adapter without a schedule is never away.
    return !a.spec.schedule.empty() && StateAt(a.spec, SimMs(now)).away;
}

ScheduledState Network::RatesAt(const Adapter& a, TimePoint now) const
{
    return StateAt(a.spec, SimMs(now));
}

Adapter* Network::Find(const Mac& mac)
{
    for (Adapter& a : adapters_)
        if (a.spec.mac == mac) return &a;
    return nullptr;
}

Adapter* Network::Local()
{
    for (Adapter& a : adapters_)
        if (a.spec.role == Role::Local) return &a;
    return nullptr;
}

// A non-local adapter is a member only when its NMK equals that of the first local adapter found.
bool Network::Member(const Adapter& a) const
{
    if (a.spec.role == Role::Local) return true;
    for (const Adapter& l : adapters_)
        if (l.spec.role == Role::Local) return l.nmk() == a.nmk();
    return false;  // without a local adapter nothing bridges to the powerline
}

void Network::Persist(Adapter& a)
{
    if (!store_) return;
    std::string err;
    if (!store_->Save(a.spec.mac, a.image, &err)) log_("plcsim: " + a.spec.label + ": " + err);
}

// The key takes effect at once and is persisted; unlike a committed block, it does not wait for a
// restart.
void Network::SetKey(Adapter& a, const Key& nmk)
{
    block::SetNmk(a.image, a.spec.layout, nmk);
    Persist(a);
}

// Requests left in the network name field of a committed block (the PC writes them for
// wireless-class adapters): "factory reset" and "Wireless Configured".
void Network::ApplyMarker(Adapter& a)
{
    // The network name field spans 64 bytes. The bound check keeps the read inside the image, and
    // strnlen stops at the first NUL or after 64 bytes.
    const size_t off = block::PayloadBase(a.image, a.spec.layout) + block::kNetworkName;
    if (off + 64 > a.image.size()) return;
    const std::string field(reinterpret_cast<const char*>(&a.image[off]),
                            strnlen(reinterpret_cast<const char*>(&a.image[off]), 64));
    if (field == "factory reset") {
        // Restores the factory block, the described LED state and the described extender SSID and
        // security, and clears the configured flag.
        a.image = a.factory;
        a.ledOn = a.spec.ledOn;
        a.ext.configured = false;
        a.ext.ssid = a.spec.extender.ssid;
        a.ext.security = a.spec.extender.security;
        log_("plcsim: " + a.spec.label + ": factory reset requested by the block, factory block restored");
    } else if (field == "Wireless Configured") {
        a.ext.configured = true;
        log_("plcsim: " + a.spec.label + ": wireless side marked configured");
    }
}

void Network::Restart(Adapter& a, TimePoint now)
{
    // A per-adapter restartMs of zero or more wins over the network-wide value; until silentUntil,
    // Answer drops every request to this adapter.
    const int ms = a.spec.restartMs >= 0 ? a.spec.restartMs : spec_.restartMs;
    a.silentUntil = now + std::chrono::milliseconds(ms);
    if (a.hasPending) {
        bool on = a.ledOn;
        // ledOn changes only when LedChanged reports a difference between the old and the pending
        // block.
        if (block::LedChanged(a.image, a.pending, a.spec.layout, &on)) a.ledOn = on;
        a.image = std::move(a.pending);
        a.hasPending = false;
        // Markers are applied before Persist, so a requested factory reset is what ends up on
        // disk.
        ApplyMarker(a);
        Persist(a);
        log_("plcsim: " + a.spec.label + ": restarting with the committed block (name \"" +
             block::Name(a.image, a.spec.layout) + "\"), silent " + std::to_string(ms) + " ms");
    } else {
        log_("plcsim: " + a.spec.label + ": restarting, silent " + std::to_string(ms) + " ms");
    }
    // Staged and container state are cleared whether or not a block was pending.
    a.hasStaged = false;
    a.containerStarted = false;
}

void Network::HandleFrame(const uint8_t* frame, size_t len, TimePoint now, std::vector<Outgoing>& out)
{
    Reader r(frame, len);
    const Mac dest = r.mac(kOffDest);
    const Mac src = r.mac(kOffSrc);
    const uint16_t type = r.u16be(kOffEtherType);
    // Frames whose header cannot be read, per r.ok(), are dropped.
    if (!r.ok()) return;
    if (type == kEtherTypeIpv4) {
        // Host traffic towards a station; the engine sends such frames to wake silent stations.
        if (Adapter* a = Find(dest)) verbose_(a->spec.label + " <- wake-up frame (" + std::to_string(len) + " bytes)");
        return;
    }
    if (type == kEtherTypeArp) {
        AnswerArp(r, src, now, out);
        return;
    }
    if (type != kEtherTypeHomePlugAv) return;
    const uint8_t mmv = r.u8(kOffMmv);
    const uint16_t mmtype = r.u16le(kOffMmType);
    // The push-button message uses the standard header, so it is handled before the vendor OUI
    // check.
    if (r.ok() && mmv == 0 && mmtype == kMmTypePushButton) {
        HandlePushButton(r, dest, src, now, out);   // the standard's own header: no vendor OUI
        return;
    }
    // The OUI sits at a different offset in each header version; MMV above 1 or a foreign OUI gets
    // no answer.
    const size_t ouiAt = mmv == 0 ? kOffOuiV0 : kOffOuiV1;
    const Bytes oui = r.bytes(ouiAt, 3);
    if (!r.ok() || mmv > 1 || oui != Bytes(kVendorOui.begin(), kVendorOui.end())) {
        verbose_("ignored a HomePlug AV frame from " + MacText(src) + " (not a vendor message this sim speaks)");
        return;
    }
    // Requests have their low two MMTYPE bits clear; e.g. the confirm 0xA001 is dropped here.
    if (mmtype & 3) return;  // only requests are answered
    // Routing: the local management address reaches the local adapter only, broadcast reaches each
    // member (each answering separately), and any other address reaches that adapter if it is a
    // member.
    if (dest == kLocalManagementMac) {
        if (Adapter* l = Local()) Answer(*l, frame, len, src, mmv, mmtype, now, out, " via 00:B0:52:00:00:01");
        return;
    }
    if (dest == kBroadcastMac) {
        for (Adapter& a : adapters_)
            if (Member(a)) Answer(a, frame, len, src, mmv, mmtype, now, out, " via broadcast");
        return;
    }
    Adapter* a = Find(dest);
    if (!a) return;
    if (!Member(*a)) {
        verbose_(a->spec.label + " <- " + Hex16(mmtype) + ": not in the local adapter's network, unreachable");
        return;
    }
    Answer(*a, frame, len, src, mmv, mmtype, now, out);
}

// Extenders own their IPv4 address on the LAN and answer ARP for it, as any host does; a PC that
// probes for a free address finds theirs taken.
void Network::AnswerArp(Reader& r, const Mac& src, TimePoint now, std::vector<Outgoing>& out)
{
    // Offsets follow Ethernet plus ARP for IPv4: the target hardware address lies at kTpa - 6 =
    // 32.
    constexpr size_t kHtype = 14, kPtype = 16, kHlen = 18, kPlen = 19, kOper = 20, kSha = 22, kSpa = 28,
                     kTpa = 38;
    const uint16_t htype = r.u16be(kHtype), ptype = r.u16be(kPtype), oper = r.u16be(kOper);
    const uint8_t hlen = r.u8(kHlen), plen = r.u8(kPlen);
    const Mac sha = r.mac(kSha);
    const Bytes spa = r.bytes(kSpa, 4), tpa = r.bytes(kTpa, 4);
    if (!r.ok() || htype != 1 || ptype != kEtherTypeIpv4 || hlen != 6 || plen != 4 || oper != 1) return;
    const uint32_t target = uint32_t(tpa[0]) << 24 | uint32_t(tpa[1]) << 16 | uint32_t(tpa[2]) << 8 | tpa[3];
    for (Adapter& a : adapters_) {
        // Each matching extender answers, provided it is present, a member, not absent and free of
        // the no-answer fault.
        if (!a.ext.present || a.ext.ip != target || !Member(a) || Absent(a, now) || a.spec.faults.noAnswer) continue;
        Bytes f;
        Writer w(f);
        w.bytes(kOffDest, src);
        w.bytes(kOffSrc, a.spec.mac);
        w.u16be(kOffEtherType, kEtherTypeArp);
        w.u16be(kHtype, 1);
        w.u16be(kPtype, kEtherTypeIpv4);
        w.u8(kHlen, 6);
        w.u8(kPlen, 4);
        // The reply is operation 2, with the extender as sender for the requested IP and the
        // requester's own addresses as target; it is padded to kMinFrame.
        w.u16be(kOper, 2);
        w.bytes(kSha, a.spec.mac);
        w.bytes(kSpa, tpa.data(), 4);
        w.bytes(kTpa - 6, sha);
        w.bytes(kTpa, spa.data(), 4);
        f.resize(kMinFrame, 0);
        verbose_("arp " + a.spec.label + ": " + std::to_string(tpa[0]) + "." + std::to_string(tpa[1]) + "." +
                 std::to_string(tpa[2]) + "." + std::to_string(tpa[3]) + " is at " + MacText(a.spec.mac));
        out.push_back({Outgoing::Raw, now, std::move(f)});
    }
}

void Network::Answer(Adapter& a, const uint8_t* frame, size_t len, const Mac& requester, uint8_t mmv,
                     uint16_t mmtype, TimePoint now, std::vector<Outgoing>& out, const char* via)
{
    const std::string who = a.spec.label + " " + MacText(a.spec.mac);
    auto it = handlers_.find(mmtype);
    const std::string req = Hex16(mmtype) + (it != handlers_.end() ? std::string(" ") + it->second.second : "") +
                            " (MMV " + std::to_string(mmv) + ")" + via;
    // Checks run in order: silent, away, no-answer fault, unknown type, random loss. The first
    // match suppresses the answer.
    if (a.silent(now)) {
        verbose_(who + " <- " + req + ": restarting, no answer");
        return;
    }
    if (Away(a, now)) {
        verbose_(who + " <- " + req + ": away by its schedule, no answer");
        return;
    }
    if (a.spec.faults.noAnswer) {
        verbose_(who + " <- " + req + ": fault no-answer");
        return;
    }
    if (it == handlers_.end()) {
        verbose_(who + " <- " + req + ": unknown request, ignored");
        return;
    }
    // lost is a probability: 0.25 drops about a quarter of known requests; rng_ is drawn only when
    // this check is reached.
    if (a.spec.faults.lost > 0 && std::uniform_real_distribution<double>(0, 1)(rng_) < a.spec.faults.lost) {
        verbose_(who + " <- " + req + ": fault lost");
        return;
    }
    // Exchange carries the adapter, the request and the payload offset for its MMV. Handlers fill
    // cnf from that offset and set what and restartAfter.
    Exchange x{a, Reader(frame, len), frame, len, mmv, mmtype, now, {}, mmv == 0 ? kPayloadV0 : kPayloadV1, {}};
    Writer w(x.cnf);
    const Mac from = a.spec.faults.wrongMac ? *a.spec.faults.wrongMac : a.spec.mac;
    // The network information request of the newer chips is answered by the common confirm type.
    const uint16_t cnfType = mmtype == 0xA138 ? 0xA039 : uint16_t(mmtype + 1);
    w.bytes(kOffDest, requester);
    w.bytes(kOffSrc, from);
    w.u16be(kOffEtherType, kEtherTypeHomePlugAv);
    w.u8(kOffMmv, mmv);
    w.u16le(kOffMmType, cnfType);
    if (mmv == 0) {
        w.bytes(kOffOuiV0, kVendorOui);
    } else {
        w.u16le(17, 0);  // fragment information: unfragmented
        w.bytes(kOffOuiV1, kVendorOui);
    }
    // Padding to the payload start lets handlers write at payload offsets directly.
    if (x.cnf.size() < x.payload) x.cnf.resize(x.payload, 0);
    const auto& refuse = a.spec.faults.refuse;
    // A refused version request still runs OnVersion for its text before the status byte at 20 is
    // set to 1; module operation carries a 16-bit status there. restartAfter is cleared so a
    // refused request never restarts the adapter.
    if (std::find(refuse.begin(), refuse.end(), mmtype) != refuse.end()) {
        // A failure status and nothing done; the version answer keeps its text so it still parses.
        if (mmtype == 0xA000) OnVersion(x);
        Writer(x.cnf).u8(20, 1);
        if (mmtype == 0xA0B0) Writer(x.cnf).u16le(20, 1);
        x.what = "status 1 [fault refuse]";
        x.restartAfter = false;
    } else if (!(this->*(it->second.first))(x)) {
        verbose_(who + " <- " + req + ": " + (x.what.empty() ? "no answer" : x.what));
        return;
    }
    if (x.cnf.size() < kMinFrame) x.cnf.resize(kMinFrame, 0);
    std::string notes;
    const auto& mmvOnly = a.spec.faults.mmvOnly;
    // The MMV fault applies to every request when mmvOnly is empty, otherwise only to the listed
    // types.
    if (a.spec.faults.mmv != Faults::Mmv::Same &&
        (mmvOnly.empty() || std::find(mmvOnly.begin(), mmvOnly.end(), mmtype) != mmvOnly.end())) {
        const uint8_t other = mmv ^ 1;
        if (a.spec.faults.mmv == Faults::Mmv::Flip) {
            // Only the version byte lies: OUI and payload stay where the request's version has them.
            notes += " [fault MMV " + std::to_string(other) + "]";
        } else {
            // The other version's header: fragment information (2) before the OUI and two bytes after
            // it, so the payload sits 4 bytes further on in version 1.
            if (mmv == 0) {
                // Version 0 to 1: two zero bytes go in before the OUI and two after it. Version 1
                // to 0 erases the later range first, so the earlier offsets still hold.
                x.cnf.insert(x.cnf.begin() + kOffOuiV0, 2, 0);
                x.cnf.insert(x.cnf.begin() + kOffOuiV1 + 3, 2, 0);
            } else {
                x.cnf.erase(x.cnf.begin() + kOffOuiV1 + 3, x.cnf.begin() + kPayloadV1);
                x.cnf.erase(x.cnf.begin() + kOffOuiV0, x.cnf.begin() + kOffOuiV1);
            }
            notes += " [fault MMV " + std::to_string(other) + " header]";
        }
        x.cnf[kOffMmv] = other;
        if (x.cnf.size() < kMinFrame) x.cnf.resize(kMinFrame, 0);
    }
    // A truncateTo of zero disables this; it runs after padding, so the frame can end up below
    // kMinFrame.
    if (a.spec.faults.truncateTo && x.cnf.size() > a.spec.faults.truncateTo) {
        x.cnf.resize(a.spec.faults.truncateTo);
        notes += " [fault truncated]";
    }
    if (a.spec.faults.wrongMac) notes += " [fault wrong MAC " + MacText(from) + "]";
    // Lateness delays only the due time, while Restart below still starts at now, so a late answer
    // can fall inside the silence.
    TimePoint due = now;
    const auto& lateOnly = a.spec.faults.lateOnly;
    if (a.spec.faults.lateMs > 0 &&
        (lateOnly.empty() || std::find(lateOnly.begin(), lateOnly.end(), mmtype) != lateOnly.end())) {
        due += std::chrono::milliseconds(a.spec.faults.lateMs);
        notes += " [late " + std::to_string(a.spec.faults.lateMs) + " ms]";
    }
    verbose_(who + " <- " + req + " from " + MacText(requester) + "; -> " + Hex16(cnfType) + " " + x.what + ", " +
             std::to_string(x.cnf.size()) + " bytes" + notes);
    out.push_back({Outgoing::Raw, due, std::move(x.cnf)});
    // The confirm is queued before the restart, so it is still sent.
    if (x.restartAfter) Restart(a, now);
}

}  // namespace plcsim
