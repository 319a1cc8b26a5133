// A fake world for engine tests: the in-memory packet driver, a fixed host
// adapter list and fake time, installed into the engine and reset per test.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "backend/engine/clock.h"
#include "backend/engine/engine.h"
#include "platform/host_adapters.h"
#include "platform/packet_driver_fake.h"

namespace enginetest {

using Bytes = std::vector<uint8_t>;

inline const uint8_t kHostMac0[6] = {0x02, 0x00, 0x00, 0x00, 0x00, 0x10};
inline const uint8_t kLocalDevice[6] = {0x00, 0xB0, 0x52, 0xAA, 0x00, 0x01};
inline const uint8_t kStationA[6] = {0x00, 0xB0, 0x52, 0xAA, 0x00, 0x02};
inline const uint8_t kStationB[6] = {0x00, 0xB0, 0x52, 0xAA, 0x00, 0x03};
inline const uint8_t kBroadcast[6] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
inline const uint8_t kZeroMac[6] = {0, 0, 0, 0, 0, 0};

inline void Put(Bytes& f, size_t at, std::initializer_list<uint8_t> bytes)
{
    if (f.size() < at + bytes.size())
        f.resize(at + bytes.size());
    std::copy(bytes.begin(), bytes.end(), f.begin() + at);
}
inline void PutMac(Bytes& f, size_t at, const uint8_t mac[6])
{
    if (f.size() < at + 6)
        f.resize(at + 6);
    std::memcpy(f.data() + at, mac, 6);
}

// Ethernet header + vendor header version 0 of a confirm from src to dst.
inline Bytes Confirm0(const uint8_t dst[6], const uint8_t src[6], uint16_t mmtype, size_t length = 60)
{
    Bytes f(length, 0);
    PutMac(f, 0, dst);                                   // 0-5 destination
    PutMac(f, 6, src);                                   // 6-11 source
    Put(f, 12, {0x88, 0xE1});                            // 12-13 ethertype HomePlug AV
    Put(f, 14, {0x00});                                  // 14 MMV 0
    Put(f, 15, {uint8_t(mmtype), uint8_t(mmtype >> 8)}); // 15-16 MMTYPE, little-endian
    Put(f, 17, {0x00, 0xB0, 0x52});                      // 17-19 vendor OUI
    f.resize(length);
    return f;
}

// The same with vendor header version 1.
inline Bytes Confirm1(const uint8_t dst[6], const uint8_t src[6], uint16_t mmtype, size_t length = 60)
{
    Bytes f(length, 0);
    PutMac(f, 0, dst);
    PutMac(f, 6, src);
    Put(f, 12, {0x88, 0xE1});
    Put(f, 14, {0x01});                                  // 14 MMV 1
    Put(f, 15, {uint8_t(mmtype), uint8_t(mmtype >> 8)});
    Put(f, 17, {0x00, 0x00});                            // 17-18 fragment information
    Put(f, 19, {0x00, 0xB0, 0x52});                      // 19-21 vendor OUI
    f.resize(length);
    return f;
}

// Version confirm 0xA001: status 0, a version text in the 64-byte field at 23.
inline Bytes VersionConfirm(const uint8_t dst[6], const uint8_t src[6], const std::string& text,
                            size_t length = 88, uint8_t status = 0)
{
    Bytes f = Confirm0(dst, src, 0xA001, std::max<size_t>(length, 88));
    f[20] = status;                                      // 20 status
    f[21] = 0x01;                                        // 21 device class (not interpreted)
    f[22] = uint8_t(text.size());                        // 22 text length (not interpreted)
    std::memcpy(f.data() + 23, text.data(), std::min<size_t>(text.size(), 64));   // 23-86 text
    f.resize(length);
    return f;
}

struct Listed {
    const uint8_t* mac;
    uint16_t tx;
    uint16_t rx;
};

// Network information 0xA039, header version 0: one network, count at 38,
// 15-byte entries from 39 (MAC, 7 bytes not used, TX u8, RX u8).
inline Bytes StationList0(const uint8_t dst[6], const uint8_t src[6], const std::vector<Listed>& stations,
                          int announced = -1)
{
    Bytes f = Confirm0(dst, src, 0xA039, std::max<size_t>(60, 39 + 15 * stations.size()));
    f[20] = 1;                                           // 20 number of networks
    f[38] = uint8_t(announced < 0 ? stations.size() : announced);   // 38 station count
    for (size_t i = 0; i < stations.size(); ++i) {
        const size_t at = 39 + 15 * i;
        PutMac(f, at, stations[i].mac);                  // +0 MAC
        f[at + 13] = uint8_t(stations[i].tx);            // +13 TX rate
        f[at + 14] = uint8_t(stations[i].rx);            // +14 RX rate
    }
    return f;
}

// Network information 0xA039, header version 1: count at 54, 24-byte entries
// from 60 (MAC +0, TX u16 LE +16, RX u16 LE +20).
inline Bytes StationList1(const uint8_t dst[6], const uint8_t src[6], const std::vector<Listed>& stations,
                          int announced = -1)
{
    Bytes f = Confirm1(dst, src, 0xA039, 60 + 24 * stations.size());
    f[27] = 1;                                           // 27 number of networks
    f[54] = uint8_t(announced < 0 ? stations.size() : announced);   // 54 station count
    for (size_t i = 0; i < stations.size(); ++i) {
        const size_t at = 60 + 24 * i;
        PutMac(f, at, stations[i].mac);
        Put(f, at + 16, {uint8_t(stations[i].tx), uint8_t(stations[i].tx >> 8)});
        Put(f, at + 20, {uint8_t(stations[i].rx), uint8_t(stations[i].rx >> 8)});
    }
    return f;
}

inline uint16_t MmtypeOf(const Bytes& f)
{
    return f.size() >= 17 ? uint16_t(f[15] | (f[16] << 8)) : 0;
}

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        driver.SetTime([this] { return clock.NowMs(); }, [this](int64_t ms) { clock.Advance(ms); });
        engine::EngineInstall(&driver, &hosts, &clock);
        engine::EngineReset();
    }
    void TearDown() override
    {
        engine::EngineReset();
        engine::EngineInstall(nullptr, nullptr, nullptr);
    }

    // Adds n interfaces with MACs 02:00:00:00:00:10+i.
    void AddInterfaces(size_t n)
    {
        for (size_t i = 0; i < n; ++i) {
            uint8_t mac[6] = {0x02, 0, 0, 0, 0, uint8_t(0x10 + i)};
            driver.AddInterface("eth" + std::to_string(i), mac);
        }
    }

    engine::FakeClock clock;
    platform::FakePacketDriver driver;
    platform::FixedHostAdapters hosts;
};

}  // namespace enginetest
