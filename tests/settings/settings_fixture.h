// Fake adapters for the settings tests: each holds a parameter block (older
// layout or class-32 container) and answers reads, writes, commits, restarts,
// LED, factory-default and key requests as an adapter does, in fake time.
// Commits are checked with a checksum of the fixture's own, so a block the
// engine sends inconsistent is refused here as an adapter refuses it.
#pragma once

#include "engine_fixture.h"

#include <map>
#include <set>

#include "backend/engine/channel.h"
#include "backend/engine/discovery.h"
#include "backend/engine/messages.h"
#include "common/pipe_records.h"

namespace settingstest {

using namespace enginetest;

inline uint32_t U32At(const Bytes& f, size_t at)
{
    return f[at] | (f[at + 1] << 8) | (f[at + 2] << 16) | (uint32_t(f[at + 3]) << 24);
}
inline uint16_t U16At(const Bytes& f, size_t at) { return uint16_t(f[at] | (f[at + 1] << 8)); }
inline void PutU32(Bytes& f, size_t at, uint32_t v)
{
    Put(f, at, {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)});
}

// The checksum written out longhand, independent of the engine's.
inline uint32_t RefChecksum(const uint8_t* p, size_t n)
{
    uint32_t x = 0;
    for (size_t i = 0; i + 4 <= n; i += 4) {
        uint32_t w = 0;
        for (int k = 3; k >= 0; --k)
            w = (w << 8) | p[i + k];
        x ^= w;
    }
    return ~x;
}

// Block contents without a period, so that a lost piece changes the checksum.
inline uint8_t Pattern(size_t i)
{
    return uint8_t((uint32_t(i) * 2654435761u) >> 19);
}

// An older-layout block of length bytes with a pattern and a right checksum.
inline Bytes OlderBlock(size_t length)
{
    Bytes b(length, 0);
    for (size_t i = 0; i < length; ++i)
        b[i] = Pattern(i);
    b[4] = uint8_t(length);
    b[5] = uint8_t(length >> 8);
    PutU32(b, 8, 0);
    PutU32(b, 8, RefChecksum(b.data(), length));
    return b;
}

inline void SealRefContainer(Bytes& b)
{
    const size_t h = U32At(b, 16);
    const size_t p = U32At(b, h + 112);
    PutU32(b, h + 116, RefChecksum(b.data() + h + 192, p));
    PutU32(b, h + 188, 0);
    PutU32(b, h + 188, RefChecksum(b.data() + h + 96, 96));
}

// A container with H = 768 and payload length p, sealed.
inline Bytes Container(size_t p)
{
    Bytes b(768 + 192 + p, 0);
    for (size_t i = 0; i < b.size(); ++i)
        b[i] = Pattern(i + 7);
    PutU32(b, 16, 768);
    PutU32(b, 768 + 112, uint32_t(p));
    SealRefContainer(b);
    return b;
}

inline bool RefOlderConsistent(const Bytes& b)
{
    if (b.size() < 12)
        return false;
    const size_t length = U16At(b, 4);
    if (length < 12 || length > b.size())
        return false;
    Bytes copy(b.begin(), b.begin() + long(length));
    PutU32(copy, 8, 0);
    return RefChecksum(copy.data(), length) == U32At(b, 8);
}

inline bool RefContainerConsistent(const Bytes& b)
{
    Bytes copy = b;
    SealRefContainer(copy);
    return copy == b;
}

struct FakeAdapter {
    const uint8_t* mac = nullptr;
    bool container = false;
    Bytes block;                   // what the adapter holds
    Bytes staged;                  // pieces written since the last commit
    uint32_t announcedChecksum = 0;
    std::set<size_t> silentWrites; // write offsets never answered
    uint8_t commitStatus = 0;      // forced failure status of a commit (0: check the block)
    uint8_t gpioStatus = 0;
    uint8_t setKeyStatus = 0;
    bool silent = false;
    std::vector<std::pair<size_t, size_t>> writes;   // offset, length of every piece received
    int commits = 0;
    int restarts = 0;
};

class SettingsTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        AddInterfaces(1);
        ASSERT_EQ(engine::OpenAllAdapters(), 1);
        driver.OnSend([this](size_t iface, const Bytes& f) { Answer(iface, f); });
        ASSERT_EQ(engine::FindLocalDevice(), 1);
        driver.ClearSent();
    }

    FakeAdapter& Add(const uint8_t* mac, Bytes block, bool container = false)
    {
        FakeAdapter& a = adapters[Key(mac)];
        a.mac = mac;
        a.block = std::move(block);
        a.container = container;
        return a;
    }

    static std::string Key(const uint8_t* mac) { return std::string(reinterpret_cast<const char*>(mac), 6); }

    // A record of the device table, as a scan fills it.
    static DeviceRecord Record(const uint8_t* mac, uint8_t location, uint8_t chipClass, const char* model,
                               bool third01 = false)
    {
        DeviceRecord r{};
        std::memcpy(r.mac, mac, 6);
        r.location = location;
        r.chip_class = chipClass;
        std::strncpy(r.model, model, sizeof r.model - 1);
        r.third_token_01 = third01 ? 1 : 0;
        return r;
    }

    std::vector<Bytes> SentOf(uint16_t mmtype, const uint8_t* dest = nullptr) const
    {
        std::vector<Bytes> out;
        for (const auto& s : driver.Sent())
            if (MmtypeOf(s.bytes) == mmtype && (!dest || std::memcmp(s.bytes.data(), dest, 6) == 0))
                out.push_back(s.bytes);
        return out;
    }

    void Reply(size_t iface, const Bytes& req, const FakeAdapter& a, uint16_t type, uint8_t status, Bytes data = {},
               size_t dataAt = 0)
    {
        Bytes f = Confirm0(req.data() + 6, a.mac, type, std::max<size_t>(60, dataAt + data.size()));
        f[20] = status;
        std::copy(data.begin(), data.end(), f.begin() + long(dataAt));
        driver.Queue(iface, f, clock.NowMs() + 1);
    }

    Bytes Slice(const Bytes& b, size_t offset, size_t length) const
    {
        Bytes out(length, 0);
        for (size_t i = 0; i < length && offset + i < b.size(); ++i)
            out[i] = b[offset + i];
        return out;
    }

    void Answer(size_t iface, const Bytes& req)
    {
        const uint16_t type = MmtypeOf(req);
        if (type == 0xA000 && std::memcmp(req.data(), engine::kLocalManagementMac, 6) == 0) {
            driver.Queue(iface, VersionConfirm(req.data() + 6, kLocalDevice, "INT6400-MAC-4-1-4102-00"),
                         clock.NowMs() + 1);
            return;
        }
        auto it = adapters.find(Key(req.data()));
        if (it == adapters.end() || it->second.silent)
            return;
        FakeAdapter& a = it->second;
        switch (type) {
        case 0xA024: {   // read module
            const size_t length = U16At(req, 22), offset = U32At(req, 24);
            Reply(iface, req, a, 0xA025, 0, Slice(a.block, offset, length), 36);
            break;
        }
        case 0xA020: {   // write module: piece length at 22, offset 24, checksum 28, data 32
            const size_t length = U16At(req, 22), offset = U32At(req, 24);
            a.writes.push_back({offset, length});
            if (a.silentWrites.count(offset))
                break;
            if (req.size() < 32 + length || RefChecksum(req.data() + 32, length) != U32At(req, 28)) {
                Reply(iface, req, a, 0xA021, 1);
                break;
            }
            if (offset == 0)
                a.staged = a.block;   // a write sequence starts over the block in use
            if (a.staged.size() < offset + length)
                a.staged.resize(offset + length);
            std::copy(req.begin() + 32, req.begin() + 32 + long(length), a.staged.begin() + long(offset));
            Reply(iface, req, a, 0xA021, 0);
            break;
        }
        case 0xA028: {   // commit module
            ++a.commits;
            const bool ok = a.commitStatus == 0 && !a.staged.empty() && RefOlderConsistent(a.staged) &&
                            a.writes.size() > 0;
            if (ok) {
                a.block = a.staged;
                a.staged.clear();
            }
            Reply(iface, req, a, 0xA029, ok ? 0 : (a.commitStatus ? a.commitStatus : 1));
            break;
        }
        case 0xA0B0: ModuleOperation(iface, req, a); break;
        case 0xA01C: ++a.restarts; Reply(iface, req, a, 0xA01D, 0); break;
        case 0xA094: Reply(iface, req, a, 0xA095, a.gpioStatus); break;
        case 0xA07C: Reply(iface, req, a, 0xA07D, 0); break;
        case 0xA148: Reply(iface, req, a, 0xA149, 0); break;
        case 0xA050: Reply(iface, req, a, 0xA051, a.setKeyStatus); break;
        default: break;
        }
    }

    void ModuleOperation(size_t iface, const Bytes& req, FakeAdapter& a)
    {
        const uint16_t op = U16At(req, 25);
        if (op == 0x00) {   // read: length at 37, offset 39, data at 47
            const size_t length = U16At(req, 37), offset = U32At(req, 39);
            Reply(iface, req, a, 0xA0B1, 0, Slice(a.block, offset, length), 47);
            return;
        }
        if (!(req[33] == 0x12 && req[34] == 0x34 && req[35] == 0x56 && req[36] == 0x78)) {
            Reply(iface, req, a, 0xA0B1, 1);
            return;
        }
        if (op == 0x10) {   // start: T at 42, container checksum at 46
            a.staged.assign(U32At(req, 42), 0);
            a.announcedChecksum = U32At(req, 46);
            Reply(iface, req, a, 0xA0B1, 0);
        } else if (op == 0x11) {   // piece: length at 42, offset 44, data 48
            const size_t length = U16At(req, 42), offset = U32At(req, 44);
            a.writes.push_back({offset, length});
            if (a.silentWrites.count(offset))
                return;
            for (size_t i = 0; i < length && offset + i < a.staged.size(); ++i)
                a.staged[offset + i] = req[48 + i];
            Reply(iface, req, a, 0xA0B1, 0);
        } else if (op == 0x12) {
            ++a.commits;
            const bool ok = a.commitStatus == 0 && !a.staged.empty() &&
                            RefChecksum(a.staged.data(), a.staged.size()) == a.announcedChecksum &&
                            RefContainerConsistent(a.staged);
            if (ok)
                a.block = a.staged;
            a.staged.clear();
            Reply(iface, req, a, 0xA0B1, ok ? 0 : 1);
        }
    }

    std::map<std::string, FakeAdapter> adapters;
};

}  // namespace settingstest
