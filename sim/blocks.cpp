/*
 * Builds, seals, verifies and edits simulated adapter parameter images in two layouts: an older
 * block starting at offset 0, or a container whose header offset H is stored at byte 16, with a
 * 96-byte header at H+96 and an older-layout block as its payload at H+192. Build writes the
 * fields through FillOlder and then seals, and SetNmk and SetLed both end with Seal, so checksums
 * match after each edit. PayloadBase lets the readers find the older-layout fields in either
 * layout, and Check recomputes lengths and checksums to tell whether an image is consistent.
 */
#include "sim/blocks.h"

#include "sim/keys.h"

namespace plcsim::block {

uint32_t Checksum(const uint8_t* data, size_t len)
{
    uint32_t x = 0;
    // Only whole 4-byte words are folded in; e.g. len 6 XORs the first word and ignores bytes 4
    // and 5, and an empty range gives ~0 = 0xFFFFFFFF.
    for (size_t i = 0; i + 4 <= len; i += 4)
        x ^= uint32_t(data[i]) | uint32_t(data[i + 1]) << 8 | uint32_t(data[i + 2]) << 16 |
             uint32_t(data[i + 3]) << 24;
    return ~x;
}

size_t PayloadBase(const Bytes& image, Layout layout)
{
    // Older images hold the fields from offset 0; a container's fields start at the header offset
    // read from the image plus 192.
    if (layout == Layout::Older) return 0;
    return size_t(LoadU32le(image, kHeaderOffsetField)) + kPayload;
}

namespace {

void PutIfRoom(Bytes& b, size_t base, size_t limit, size_t off, uint8_t v)
{
    // Writes only when the offset lies inside the block's length, so a short block skips fields
    // placed beyond it.
    if (off < limit) b[base + off] = v;
}

uint8_t PackPrio(const std::array<uint8_t, 8>& p, size_t first)
{
    uint8_t v = 0;
    // Packs four 2-bit priorities with entry first+0 in the low bits; e.g. priorities 1, 2, 3, 0
    // give 1 | 2<<2 | 3<<4 = 57.
    for (size_t i = 0; i < 4; ++i) v |= uint8_t((p[first + i] & 3) << (2 * i));
    return v;
}

// Fills the older-layout fields of a block of length len at base (image already sized).
void FillOlder(Bytes& img, size_t base, uint32_t len, const DeviceSpec& spec, const Key& nmk,
               bool olderLed)
{
    // Fields go into a separate zeroed buffer of the block length, which is copied into the image
    // at base afterwards.
    Bytes b(len, 0);
    Writer w(b);
    w.u8(0, 0x05);  // block format revision; adapters ignore it, tools show it
    w.u16le(kLength, uint16_t(len));
    w.bytes(kDak, DeviceKeyFromPassword(spec.devicePassword));
    w.bytes(kNmk, nmk);
    w.text(kUserId, spec.model, kModelSize);
    w.text(kName, spec.name, kNameSize);
    const auto nid = NetworkIdFromKey(nmk);
    w.bytes(kNetworkId, nid.data(), nid.size());
    const QosSpec& q = spec.qos;
    w.u8(kQosVlanSwitch, q.vlan);
    w.u8(kQosTosSwitch, q.tos);
    w.u8(kQosVlanPrio, PackPrio(q.vlanPrio, 0));
    w.u8(kQosVlanPrio + 1, PackPrio(q.vlanPrio, 4));
    w.u8(kQosTosPrio, PackPrio(q.tosPrio, 0));
    w.u8(kQosTosPrio + 1, PackPrio(q.tosPrio, 4));
    // The rule count is ports plus MACs; the parser caps the two together at 16, the number of
    // 28-byte slots from kQosRules.
    w.u8(kQosRuleCount, uint8_t(q.ports.size() + q.macs.size()));
    size_t rule = kQosRules;
    // Port rules come first, then MAC rules, each with the priority at +0, the kind at +4 and the
    // value at +12; the port is stored big-endian.
    for (const auto& [port, prio] : q.ports) {
        w.u8(rule, prio);
        w.u8(rule + 4, kQosRulePort);
        w.u16be(rule + 12, port);
        rule += kQosRuleSize;
    }
    for (const auto& [mac, prio] : q.macs) {
        w.u8(rule, prio);
        w.u8(rule + 4, kQosRuleMac);
        w.bytes(rule + 12, mac);
        rule += kQosRuleSize;
    }
    b.resize(len);  // the writer never writes past the fields above, which all lie below 1024
    std::copy(b.begin(), b.end(), img.begin() + long(base));
    // Only a bare older image stores its LED options here; a container keeps its LED state in its
    // own byte.
    if (olderLed) {
        const bool on = spec.ledOn;
        for (size_t k = 0; k < 3; ++k) {
            // k = 0, 1, 2 gives the probe words at +0, +2 and +8; each word is 0x0000 for on and
            // 0x00FF for off, low byte first.
            const size_t off = kLedProbeWords + (k == 2 ? 8 : 2 * k);
            PutIfRoom(img, base, len, off, on ? 0x00 : 0xFF);
            PutIfRoom(img, base, len, off + 1, 0x00);
        }
        // All three kinds are written, so whichever one a reader checks gives the same state.
        PutIfRoom(img, base, len, kLedKind0, on ? 27 : 11);
        PutIfRoom(img, base, len, kLedKind1a, on ? 64 : 0);
        PutIfRoom(img, base, len, kLedKind1b, on ? 64 : 0);
        PutIfRoom(img, base, len, kLedKind2a, on ? 100 : 0);
        PutIfRoom(img, base, len, kLedKind2b, on ? 1 : 0);
    }
}

void SealOlder(Bytes& img, size_t base, size_t len)
{
    Writer w(img);
    // The checksum is defined with its own field zero, so the field is cleared before the block is
    // summed.
    w.u32le(base + kChecksum, 0);
    w.u32le(base + kChecksum, Checksum(img.data() + base, len));
}

}  // namespace

Bytes Build(const DeviceSpec& spec, bool factory)
{
    // factory=true uses the fixed default password string in place of the described network
    // password.
    const Key nmk = NetworkKeyFromPassword(factory ? "HomePlugAV" : spec.networkPassword);
    if (spec.layout == Layout::Older) {
        Bytes img(spec.blockLength, 0);
        // An older image is exactly blockLength bytes; Seal then reads that length back from the
        // length field FillOlder wrote.
        FillOlder(img, 0, spec.blockLength, spec, nmk, true);
        Seal(img, Layout::Older);
        return img;
    }
    const uint32_t h = kHeaderOffset;
    const uint32_t p = spec.blockLength;
    // The image is H+192+P bytes; with H = 768 and the parser's limit of P at most 19520, it stays
    // within 20480.
    Bytes img(h + kPayload + p, 0);
    Writer w(img);
    w.u32le(0, 0x7420C0DE);  // container magic, for people reading the file
    w.u32le(kHeaderOffsetField, h);
    w.u32le(h + kHdrStart, 1);  // header revision
    w.u32le(h + kHdrPayloadLength, p);
    FillOlder(img, h + kPayload, p, spec, nmk, false);
    // The inner block is sealed first because the payload checksum that Seal computes covers those
    // bytes, inner checksum included.
    SealOlder(img, h + kPayload, p);
    if (kContainerLed < img.size()) img[kContainerLed] = spec.ledOn ? 0x75 : 0x65;
    Seal(img, Layout::Container);
    return img;
}

void Seal(Bytes& img, Layout layout)
{
    if (layout == Layout::Older) {
        // The length is loaded as a 32-bit word and masked to the 16 bits of the length field; a
        // length beyond the image leaves it unsealed.
        const size_t len = LoadU32le(img, kLength) & 0xFFFF;
        if (len <= img.size()) SealOlder(img, 0, len);
        return;
    }
    const size_t h = LoadU32le(img, kHeaderOffsetField);
    const size_t p = LoadU32le(img, h + kHdrPayloadLength);
    // If the stored lengths point past the image, nothing is rewritten.
    if (h + kPayload + p > img.size()) return;
    Writer w(img);
    // The payload checksum is stored first because the header checksum covers the header bytes
    // that hold it.
    w.u32le(h + kHdrPayloadChecksum, Checksum(img.data() + h + kPayload, p));
    w.u32le(h + kHdrChecksum, 0);
    w.u32le(h + kHdrChecksum, Checksum(img.data() + h + kHdrStart, kHdrSize));
}

size_t ImageLength(const Bytes& img, Layout layout)
{
    Reader r(img.data(), img.size());
    if (layout == Layout::Older) {
        const size_t len = r.u16le(kLength);
        return r.ok() ? len : 0;
    }
    const uint64_t h = r.u32le(kHeaderOffsetField);
    // Each part is read as a 64-bit value and rejected above kMaxImage, so H+192+P cannot
    // overflow; e.g. H 768 and P 2048 give 3008.
    if (!r.ok() || h > kMaxImage) return 0;
    const uint64_t p = r.u32le(size_t(h) + kHdrPayloadLength);
    if (!r.ok() || p > kMaxImage) return 0;
    return size_t(h + kPayload + p);
}

bool Check(const Bytes& img, Layout layout, std::string* why)
{
    auto no = [&](const std::string& w) {
        if (why) *why = w;
        return false;
    };
    Reader r(img.data(), img.size());
    if (layout == Layout::Older) {
        const size_t len = r.u16le(kLength);
        // At least 12 bytes are required, so the 4-byte checksum field at offset 8 lies inside the
        // covered range.
        if (!r.ok() || len < kChecksum + 4) return no("block length field unreadable or too small");
        if (len > img.size()) return no("block length " + std::to_string(len) + " beyond the data");
        // The checksum is recomputed on a copy with the field zeroed, leaving the caller's image
        // untouched.
        Bytes copy(img.begin(), img.begin() + long(len));
        Writer(copy).u32le(kChecksum, 0);
        const uint32_t want = Checksum(copy.data(), len);
        if (r.u32le(kChecksum) != want) return no("block checksum wrong");
        return true;
    }
    const size_t total = ImageLength(img, layout);
    // ImageLength returns 0 for an unreadable header, which fails here along with totals above
    // 20480.
    if (total == 0 || total > kMaxImage) return no("container lengths out of range");
    if (total > img.size()) return no("container longer than the data written");
    const size_t h = r.u32le(kHeaderOffsetField);
    const size_t p = r.u32le(h + kHdrPayloadLength);
    // Checksum ignores a 1-3 byte tail, so such a payload length would leave bytes uncovered.
    if (p % 4) return no("payload length not a multiple of 4");
    if (r.u32le(h + kHdrPayloadChecksum) != Checksum(img.data() + h + kPayload, p))
        return no("payload checksum wrong");
    // The 96-byte header is copied and its checksum field zeroed at its offset within the copy,
    // 188 - 96 = 92, before summing.
    Bytes hdr(img.begin() + long(h + kHdrStart), img.begin() + long(h + kHdrStart + kHdrSize));
    Writer(hdr).u32le(kHdrChecksum - kHdrStart, 0);
    if (r.u32le(h + kHdrChecksum) != Checksum(hdr.data(), hdr.size())) return no("header checksum wrong");
    return true;
}

Key Nmk(const Bytes& img, Layout layout)
{
    Reader r(img.data(), img.size());
    return r.key(PayloadBase(img, layout) + kNmk);
}

Key Dak(const Bytes& img, Layout layout)
{
    Reader r(img.data(), img.size());
    return r.key(PayloadBase(img, layout) + kDak);
}

void SetNmk(Bytes& img, Layout layout, const Key& nmk)
{
    const size_t base = PayloadBase(img, layout);
    // The network ID field ends at base+255, the highest byte written here, so this one bound
    // covers the NMK at base+100 as well.
    if (base + kNetworkId + 7 > img.size()) return;
    Writer w(img);
    w.bytes(base + kNmk, nmk);
    const auto nid = NetworkIdFromKey(nmk);
    w.bytes(base + kNetworkId, nid.data(), nid.size());
    // A container needs its inner block resealed before Seal recomputes the payload checksum over
    // it; for an older image, Seal alone reseals the block.
    if (layout == Layout::Container) SealOlder(img, base, LoadU32le(img, base + kLength) & 0xFFFF);
    Seal(img, layout);
}

bool LedOn(const Bytes& img, Layout layout)
{
    // A container reads as on only when the byte is exactly 0x75; an image too short to hold it
    // reads as off.
    if (layout == Layout::Container) return img.size() > kContainerLed && img[kContainerLed] == 0x75;
    // An older image too short to hold the first LED kind reads as on.
    if (img.size() > kLedKind0) return img[kLedKind0] == 27;
    return true;
}

void SetLed(Bytes& img, Layout layout, bool on)
{
    if (layout == Layout::Container) {
        if (img.size() > kContainerLed) img[kContainerLed] = on ? 0x75 : 0x65;
    } else {
        const size_t len = img.size();
        PutIfRoom(img, 0, len, kLedKind0, on ? 27 : 11);
        PutIfRoom(img, 0, len, kLedKind1a, on ? 64 : 0);
        PutIfRoom(img, 0, len, kLedKind1b, on ? 64 : 0);
        PutIfRoom(img, 0, len, kLedKind2a, on ? 100 : 0);
        PutIfRoom(img, 0, len, kLedKind2b, on ? 1 : 0);
    }
    Seal(img, layout);
}

bool LedChanged(const Bytes& before, const Bytes& after, Layout layout, bool* on)
{
    // -1 marks an offset beyond the image, so a field present in one image and absent in the other
    // counts as a change.
    auto at = [](const Bytes& b, size_t off) -> int { return off < b.size() ? b[off] : -1; };
    if (layout == Layout::Container) {
        if (at(before, kContainerLed) == at(after, kContainerLed)) return false;
        *on = at(after, kContainerLed) == 0x75;
        return true;
    }
    // Each way of storing the LED option is its own field; whichever was rewritten decides.
    if (at(before, kLedKind0) != at(after, kLedKind0)) {
        *on = at(after, kLedKind0) == 27;
        return true;
    }
    // Kind 1 counts as changed when either of its two bytes differs, and its first byte decides
    // the state.
    if (at(before, kLedKind1a) != at(after, kLedKind1a) || at(before, kLedKind1b) != at(after, kLedKind1b)) {
        *on = at(after, kLedKind1a) == 64;
        return true;
    }
    // For kind 2 the second byte decides: 1 means on.
    if (at(before, kLedKind2a) != at(after, kLedKind2a) || at(before, kLedKind2b) != at(after, kLedKind2b)) {
        *on = at(after, kLedKind2b) == 1;
        return true;
    }
    return false;
}

std::string Name(const Bytes& img, Layout layout)
{
    const size_t off = PayloadBase(img, layout) + kName;
    std::string s;
    // Stops at the 12-byte field size, the first NUL or the end of the image; the bytes go into
    // the string unconverted.
    for (size_t i = 0; i < kNameSize && off + i < img.size() && img[off + i]; ++i) s += char(img[off + i]);
    return s;
}

}  // namespace plcsim::block
