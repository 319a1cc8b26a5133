// Bounds-checked reading and writing of frame bytes, and the HomePlug AV constants plcsim speaks.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace plcsim {

using Mac = std::array<uint8_t, 6>;
using Key = std::array<uint8_t, 16>;
using Bytes = std::vector<uint8_t>;

constexpr uint16_t kEtherTypeHomePlugAv = 0x88E1;
constexpr uint16_t kEtherTypeIpv4 = 0x0800;
constexpr uint16_t kEtherTypeArp = 0x0806;
constexpr Mac kLocalManagementMac = {0x00, 0xB0, 0x52, 0x00, 0x00, 0x01};
constexpr Mac kBroadcastMac = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
constexpr std::array<uint8_t, 3> kVendorOui = {0x00, 0xB0, 0x52};
constexpr uint16_t kMmTypePushButton = 0x8000;   // confirm 0x8001; MMV 0, payload at 17

// Frame offsets shared by every vendor message.
constexpr size_t kOffDest = 0;
constexpr size_t kOffSrc = 6;
constexpr size_t kOffEtherType = 12;
constexpr size_t kOffMmv = 14;
constexpr size_t kOffMmType = 15;      // little-endian
constexpr size_t kOffOuiV0 = 17;       // MMV 0: OUI right after MMTYPE
constexpr size_t kOffOuiV1 = 19;       // MMV 1: fragment info (2) first
constexpr size_t kPayloadV0 = 20;
constexpr size_t kPayloadV1 = 24;
constexpr size_t kMinFrame = 60;       // Ethernet minimum without FCS
constexpr size_t kMaxFrame = 1514;

// Reads fixed-width fields; every read checks the length first and a failed read
// leaves the reader failed, so a parser checks ok() once at the end.
class Reader {
public:
    Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool ok() const { return ok_; }
    size_t size() const { return size_; }
    bool has(size_t off, size_t n) const { return off <= size_ && n <= size_ - off; }

    uint8_t u8(size_t off)
    {
        if (!check(off, 1)) return 0;
        return data_[off];
    }
    uint16_t u16le(size_t off)
    {
        if (!check(off, 2)) return 0;
        return uint16_t(data_[off] | data_[off + 1] << 8);
    }
    uint16_t u16be(size_t off)
    {
        if (!check(off, 2)) return 0;
        return uint16_t(data_[off] << 8 | data_[off + 1]);
    }
    uint32_t u32le(size_t off)
    {
        if (!check(off, 4)) return 0;
        return uint32_t(data_[off]) | uint32_t(data_[off + 1]) << 8 | uint32_t(data_[off + 2]) << 16 |
               uint32_t(data_[off + 3]) << 24;
    }
    Mac mac(size_t off)
    {
        Mac m{};
        if (check(off, 6)) std::memcpy(m.data(), data_ + off, 6);
        return m;
    }
    Key key(size_t off)
    {
        Key k{};
        if (check(off, 16)) std::memcpy(k.data(), data_ + off, 16);
        return k;
    }
    // n bytes from off; empty and failed when they are not all there.
    Bytes bytes(size_t off, size_t n)
    {
        if (!check(off, n)) return {};
        return Bytes(data_ + off, data_ + off + n);
    }

private:
    bool check(size_t off, size_t n)
    {
        if (!has(off, n)) ok_ = false;
        return ok_ && has(off, n);
    }
    const uint8_t* data_;
    size_t size_;
    bool ok_ = true;
};

// Writes into a growable buffer at fixed offsets; the buffer grows with zeros as needed.
class Writer {
public:
    explicit Writer(Bytes& out) : out_(out) {}
    void u8(size_t off, uint8_t v) { at(off, 1)[0] = v; }
    void u16le(size_t off, uint16_t v)
    {
        uint8_t* p = at(off, 2);
        p[0] = uint8_t(v);
        p[1] = uint8_t(v >> 8);
    }
    void u16be(size_t off, uint16_t v)
    {
        uint8_t* p = at(off, 2);
        p[0] = uint8_t(v >> 8);
        p[1] = uint8_t(v);
    }
    void u32le(size_t off, uint32_t v)
    {
        uint8_t* p = at(off, 4);
        for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * i));
    }
    void bytes(size_t off, const uint8_t* src, size_t n)
    {
        if (n) std::memcpy(at(off, n), src, n);
    }
    template <size_t N>
    void bytes(size_t off, const std::array<uint8_t, N>& a) { bytes(off, a.data(), N); }
    // Text into a zero-filled field of width bytes (cut to fit; not necessarily terminated).
    void text(size_t off, const std::string& s, size_t width)
    {
        uint8_t* p = at(off, width);
        std::memset(p, 0, width);
        std::memcpy(p, s.data(), std::min(s.size(), width));
    }

private:
    uint8_t* at(size_t off, size_t n)
    {
        if (out_.size() < off + n) out_.resize(off + n, 0);
        return out_.data() + off;
    }
    Bytes& out_;
};

inline uint32_t LoadU32le(const Bytes& b, size_t off)
{
    Reader r(b.data(), b.size());
    return r.u32le(off);
}

std::string MacText(const Mac& mac);
// "AA:BB:CC:DD:EE:FF" or "AA-BB-..." or 12 hex digits; false when malformed.
bool ParseMac(const std::string& text, Mac* out);

}  // namespace plcsim
