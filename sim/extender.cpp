// The IP side of wireless-class adapters: the UDP extender protocol (requests to port 60000,
// replies to port 50000).
#include <arpa/inet.h>

#include <cctype>

#include "sim/network.h"

namespace plcsim {

namespace {

// Byte offsets of the header fields: protocol version, direction, command code, sender MAC (six
// bytes from 3) and target MAC (six bytes from 9); elements begin at 15, right after the header.
constexpr size_t kVersion = 0, kDirection = 1, kCode = 2, kSender = 3, kTarget = 9, kElements = 15;
constexpr size_t kHeaderSize = 15;
constexpr uint8_t kProtocol = 2, kFromPc = 1, kFromDevice = 0;
// A discovery is answered with kDiscoverReply, while factory reset and the LED requests are
// answered with their own code; reload and QoS notice get no reply.
constexpr uint8_t kDiscover = 0x00, kDiscoverReply = 0x01, kSetAddress = 0x10, kReload = 0x40, kFactoryReset = 0x50,
                  kLedQuery = 0x60, kLedCommand = 0x70, kQosNotice = 0x80;
// Element types recognised in set-address requests; the discovery reply numbers its own elements 0
// to 7 directly.
constexpr uint8_t kElemAddress = 1, kElemMask = 3, kElemEnd = 0xFF;
constexpr uint8_t kElemSsid = 15, kElemSecurity = 16;
// Discovery replies are cut to this many bytes before any element fault is applied.
constexpr size_t kMaxReply = 512;

std::string Ip(uint32_t a)
{
    return std::to_string(a >> 24) + "." + std::to_string((a >> 16) & 255) + "." + std::to_string((a >> 8) & 255) +
           "." + std::to_string(a & 255);
}

// The adapter's MAC is the sender and the requester's MAC is the target, so the reply is addressed
// back to whoever asked.
Bytes Header(uint8_t code, const Mac& device, const Mac& requester)
{
    Bytes b;
    Writer w(b);
    w.u8(kVersion, kProtocol);
    w.u8(kDirection, kFromDevice);
    w.u8(kCode, code);
    w.bytes(kSender, device);
    w.bytes(kTarget, requester);
    return b;
}

// One element is a type byte, a single length byte, then the value.
void Element(Bytes& b, uint8_t type, const Bytes& value)
{
    b.push_back(type);
    b.push_back(uint8_t(value.size()));
    b.insert(b.end(), value.begin(), value.end());
}

Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Makes the element at position `which` (kOverrunEnd: the end element) claim one byte more than
// the datagram holds from its value on; a value longer than a length byte can say is cut first.
// Returns the note for the log, empty when the reply has no such element.
std::string OverrunElement(Bytes& b, int which)
{
    // Each step skips the two header bytes plus the stated length; the walk stops once fewer than
    // two bytes remain, so an element with a cut-off header is never counted.
    size_t off = kElements;
    for (int pos = 0; off + 2 <= b.size(); ++pos) {
        const bool end = b[off] == kElemEnd;
        if (pos == which || (end && which == kOverrunEnd)) {
            const size_t valueAt = off + 2;
            // With 300 bytes after the value start, the datagram is cut to 254 of them and the
            // length byte says 255; with 10 bytes left it says 11.
            constexpr size_t kMostSayable = 254;   // so that one more still fits the length byte
            if (b.size() - valueAt > kMostSayable) b.resize(valueAt + kMostSayable);
            const size_t left = b.size() - valueAt;
            b[off + 1] = uint8_t(left + 1);
            return " [fault element " + (end ? std::string("end") : std::to_string(pos)) + " claims " +
                   std::to_string(left + 1) + " bytes, " + std::to_string(left) + " left]";
        }
        // The end element stops the walk, so a position beyond it is never matched and yields the
        // unchanged-reply note.
        if (end) break;
        off += 2 + b[off + 1];
    }
    return " [fault udp-element-overrun: no element " + std::to_string(which) + ", reply unchanged]";
}

}  // namespace

// Every adapter with an extender is tried in turn, so one discovery can queue one reply per
// adapter; each reply goes into out with its own send time.
void Network::HandleDatagram(const uint8_t* data, size_t len, TimePoint now, std::vector<Outgoing>& out)
{
    Reader r(data, len);
    const uint8_t version = r.u8(kVersion), direction = r.u8(kDirection), code = r.u8(kCode);
    const Mac requester = r.mac(kSender), target = r.mac(kTarget);
    // A datagram that is not a version-2 request in the PC-to-device direction gets no reply from
    // any adapter.
    if (!r.ok() || version != kProtocol || direction != kFromPc) {
        verbose_("udp: ignored a datagram of " + std::to_string(len) + " bytes (not an extender request)");
        return;
    }
    const auto discoverDelay = std::chrono::milliseconds(spec_.udpDelayMs);
    const auto commandDelay = std::chrono::milliseconds(spec_.udpCommandDelayMs);
    for (Adapter& a : adapters_) {
        if (!a.ext.present) continue;
        const std::string who = "udp " + a.spec.label + " " + Ip(a.ext.ip);
        // Discovery reaches every present extender; any other code reaches only the adapter whose
        // MAC equals the target field.
        if (code != kDiscover && target != a.spec.mac) continue;
        // The IP side sits behind the powerline: out of the network or restarting, it hears nothing.
        if (!Member(a) || Absent(a, now) || a.spec.faults.noAnswer) {
            verbose_(who + " <- code " + std::to_string(code) + ": unreachable or silent");
            continue;
        }
        switch (code) {
        case kDiscover: {
            Bytes b = Header(kDiscoverReply, a.spec.mac, requester);
            const Bytes ip = {uint8_t(a.ext.ip >> 24), uint8_t(a.ext.ip >> 16), uint8_t(a.ext.ip >> 8),
                              uint8_t(a.ext.ip)};
            const Bytes mask = {uint8_t(a.ext.mask >> 24), uint8_t(a.ext.mask >> 16), uint8_t(a.ext.mask >> 8),
                                uint8_t(a.ext.mask)};
            Element(b, 0, ip);                                // 0 address, first octet first
            Element(b, 1, mask);                              // 1 mask
            Element(b, 2, Bytes(4, 0));                       // 2 gateway: none set
            Element(b, 3, Text(a.spec.version.substr(0, 32)));  // 3 firmware
            Element(b, 4, Text(a.spec.model.substr(0, 40)));    // 4 model text
            Element(b, 5, Text(MacText(a.spec.mac)));         // 5 MAC as text
            Element(b, 6, Text(a.spec.name));                 // 6 device name
            Element(b, 7, Text(a.ext.configured ? "Configured" : "Not Configured"));
            // The SSID and security elements appear only when an SSID is set.
            if (!a.ext.ssid.empty()) {
                Element(b, kElemSsid, Text(a.ext.ssid));
                Element(b, kElemSecurity, Text(a.ext.security));
            }
            Element(b, kElemEnd, Bytes{0});
            // The cut comes before the overrun fault, so the fault acts on the bytes that are
            // actually sent.
            if (b.size() > kMaxReply) b.resize(kMaxReply);
            const std::string fault =
                a.spec.faults.elementOverrun >= 0 ? OverrunElement(b, a.spec.faults.elementOverrun) : "";
            verbose_(who + " <- discovery from " + MacText(requester) + "; -> reply " + std::to_string(b.size()) +
                     " bytes (" + (a.ext.configured ? "configured" : "not configured") + ", SSID \"" + a.ext.ssid +
                     "\")" + fault);
            // The reply waits for the network's discovery delay rather than leaving at once.
            out.push_back({Outgoing::Udp, now + discoverDelay, std::move(b), a.ext.ip, a.spec.mac});
            break;
        }
        case kSetAddress: {
            // Elements: type, length, value; addresses arrive last octet first.
            uint32_t addr = 0, mask = 0;
            bool haveAddr = false, haveMask = false;
            // The walk stops at the end element or at an element whose value runs past the
            // datagram; elements of other types, or not four bytes long, are skipped.
            for (size_t off = kElements; r.has(off, 2);) {
                const uint8_t type = r.u8(off), n = r.u8(off + 1);
                if (type == kElemEnd || !r.has(off + 2, n)) break;
                if ((type == kElemAddress || type == kElemMask) && n == 4) {
                    // The octets are reversed against the discovery reply: wire bytes 02 01 A8 C0
                    // give 192.168.1.2.
                    const uint32_t v = uint32_t(r.u8(off + 5)) << 24 | uint32_t(r.u8(off + 4)) << 16 |
                                       uint32_t(r.u8(off + 3)) << 8 | r.u8(off + 2);
                    (type == kElemAddress ? addr : mask) = v;
                    (type == kElemAddress ? haveAddr : haveMask) = true;
                }
                off += 2 + n;
            }
            // Without an address, a mask in the same request is not applied either.
            if (!haveAddr) {
                verbose_(who + " <- set address without an address, ignored");
                break;
            }
            verbose_(who + " <- set address " + Ip(addr) + (haveMask ? " mask " + Ip(mask) : ""));
            // The mask changes only when one was sent, and no reply is queued for a set address.
            a.ext.ip = addr;
            if (haveMask) a.ext.mask = mask;
            break;
        }
        // Reload and QoS notice only log; they change no state and queue nothing.
        case kReload:
            verbose_(who + " <- reload");
            break;
        case kQosNotice:
            verbose_(who + " <- QoS notice");
            break;
        // The extender's SSID and security return to the description's values, factory is copied
        // into pending with hasPending set, and the LED returns to its description setting; the IP
        // address is left as it is.
        case kFactoryReset: {
            a.ext.configured = false;
            a.ext.ssid = a.spec.extender.ssid;
            a.ext.security = a.spec.extender.security;
            a.pending = a.factory;
            a.hasPending = true;
            a.ledOn = a.spec.ledOn;
            verbose_(who + " <- factory reset; -> confirmed, restarting");
            // The confirm and the Restart call share one time, now plus the command delay.
            out.push_back({Outgoing::Udp, now + commandDelay, Header(kFactoryReset, a.spec.mac, requester), a.ext.ip, a.spec.mac});
            Restart(a, now + commandDelay);
            break;
        }
        case kLedQuery: {
            Bytes b = Header(kLedQuery, a.spec.mac, requester);
            // One value byte follows the header: 1 for on, 0 for off.
            b.push_back(a.ledOn ? 1 : 0);
            verbose_(who + " <- LED query; -> " + (a.ledOn ? "on" : "off"));
            out.push_back({Outgoing::Udp, now + commandDelay, std::move(b), a.ext.ip, a.spec.mac});
            break;
        }
        case kLedCommand:
            // The command carries no value: it switches the LED over.
            a.ledOn = !a.ledOn;
            verbose_(who + std::string(" <- LED command; LED now ") + (a.ledOn ? "on" : "off"));
            out.push_back({Outgoing::Udp, now + commandDelay, Header(kLedCommand, a.spec.mac, requester), a.ext.ip, a.spec.mac});
            break;
        default:
            // Unknown codes change nothing and queue no reply.
            verbose_(who + " <- unknown code " + std::to_string(code) + ", ignored");
        }
    }
}

}  // namespace plcsim
