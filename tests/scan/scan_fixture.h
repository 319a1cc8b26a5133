// The scan's world in fake time, shared by the scan's and the fast status's
// unit tests: the engine on the in-memory packet driver, the extender code on
// an in-memory link, and plcsim's network logic answering both, so that every
// pause runs on the test's clock.
#pragma once

#include "tests/extender/fake_link.h"

#include "backend/engine/clock.h"
#include "backend/engine/engine.h"
#include "backend/engine/identification.h"
#include "backend/scan.h"
#include "backend/wireless/extender.h"
#include "common/mac_text.h"
#include "platform/host_adapters.h"
#include "platform/packet_driver_fake.h"
#include "sim/description.h"
#include "sim/network.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>

namespace scantest {

inline const uint8_t kHostMac[6] = {0x02, 0x00, 0x00, 0x00, 0x00, 0x10};

inline std::string Text(const char* field, size_t size) { return std::string(field, ::strnlen(field, size)); }
#define TEXT(f) Text((f), sizeof(f))

class ScanTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        driver.SetTime([this] { return clock.NowMs(); }, [this](int64_t ms) { clock.Advance(ms); });
        engine::EngineInstall(&driver, &hosts, &clock);
        engine::EngineReset();
        scan::ResetScanState();
        driver.AddInterface("eth0", kHostMac);
        platform::HostAdapter h;
        std::memcpy(h.address, kHostMac, 6);
        std::strcpy(h.ip, "192.168.77.10");
        std::strcpy(h.mask, "255.255.255.0");
        std::strcpy(h.gateway, "0.0.0.0");
        hosts.Set({h});
        link.interfaces = {{"eth0", {{"192.168.77.10", "255.255.255.0"}}}};
        extender::SetLink(&link);
    }
    void TearDown() override
    {
        extender::SetLink(nullptr);
        extender::SetClock(nullptr);
        scan::ResetScanState();
        engine::EngineReset();
        engine::EngineInstall(nullptr, nullptr, nullptr);
    }

    // The network answers every frame and datagram the scan sends, at the time it is due.
    void Load(const std::string& description)
    {
        plcsim::NetworkSpec spec;
        std::string error;
        ASSERT_TRUE(plcsim::ParseDescription(description, "test", &spec, &error)) << error;
        auto quiet = [](const std::string&) {};
        net = std::make_unique<plcsim::Network>(spec, nullptr, quiet, quiet);
        driver.OnSend([this](size_t, const std::vector<uint8_t>& f) {
            std::vector<plcsim::Outgoing> out;
            net->HandleFrame(f.data(), f.size(), At(clock.NowMs()), out);
            Deliver(out);
        });
        // Each datagram comes from the address the simulated extender sends from.
        link.sourceOf = [this](const Bytes& d) {
            const auto it = sources.find(d);
            return it != sources.end() && it->second != 0 ? it->second : FakeLink::ClaimedAddress(d);
        };
        link.onSend = [this](const Bytes& d) {
            std::vector<plcsim::Outgoing> out;
            net->HandleDatagram(d.data(), d.size(), At(clock.NowMs()), out);
            Deliver(out);
        };
    }

    plcsim::TimePoint At(int64_t ms) const { return base + std::chrono::milliseconds(ms); }

    void Deliver(const std::vector<plcsim::Outgoing>& out)
    {
        for (const plcsim::Outgoing& o : out) {
            if (o.kind == plcsim::Outgoing::Raw)
                driver.Queue(0, o.bytes, std::chrono::duration_cast<std::chrono::milliseconds>(o.due - base).count());
            else {
                link.inbox.push_back(o.bytes);
                sources[o.bytes] = o.fromIp;
            }
        }
    }

    DeviceTable Scan(bool* built = nullptr)
    {
        DeviceTable t{};
        const bool b = scan::ScanDevices(&t);
        if (built)
            *built = b;
        return t;
    }

    engine::FakeClock clock;
    platform::FakePacketDriver driver;
    platform::FixedHostAdapters hosts;
    FakeLink link;
    std::map<Bytes, uint32_t> sources;
    std::unique_ptr<plcsim::Network> net;
    const plcsim::TimePoint base = plcsim::Clock::now();
};

}  // namespace scantest
