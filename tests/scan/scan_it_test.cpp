// The scan end to end: plcsim on one end of a veth, a real Plexard on the
// other, the device table read through the local socket as the GUI reads it
// (and once through plexctl). Each test builds its own namespace world.
#include "tests/backend/plexard_process.h"
#include "sim_world.h"

#include "backend/engine/identification.h"
#include "common/mac_text.h"
#include "common/pipe_records.h"

#include <arpa/inet.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <thread>

using simworld::Env;
using simworld::ReadFile;

namespace {

// Long enough for any scan of these networks (the demo one takes about 7 s).
constexpr int kScanReplyMs = 30000;

std::string Text(const char* field, size_t size) { return std::string(field, ::strnlen(field, size)); }
#define TEXT(f) Text((f), sizeof(f))

bool AllZero(const void* p, size_t n)
{
    const auto* b = static_cast<const uint8_t*>(p);
    for (size_t i = 0; i < n; ++i)
        if (b[i])
            return false;
    return true;
}

// A Plexard of the test's own inside the pc namespace, and scans through it.
class ScanWorld : public ::testing::Test {
protected:
    void StartPlexard()
    {
        runtime_ = std::make_unique<TempDir>();
        plexard_ = std::make_unique<PlexardProcess>(runtime_->path(), runtime_->path());
        fd_ = plexard_->connect();
        ASSERT_TRUE(fd_.valid()) << plexard_->errors();
    }

    // One command-1 exchange; the reply must be complete and say success.
    PipeReplyScan Scan()
    {
        PipeReplyScan reply{};
        EXPECT_TRUE(SendRequest(fd_.get(), MakeRequest(PIPE_CMD_SCAN)));
        const Reply r = ReadReply(fd_.get(), kScanReplyMs);
        EXPECT_EQ(r.bytes.size(), sizeof reply);
        if (r.bytes.size() == sizeof reply)
            std::memcpy(&reply, r.bytes.data(), sizeof reply);
        EXPECT_EQ(reply.header.status, PIPE_STATUS_OK);
        return reply;
    }

    static void ExpectEmptyFrom(const DeviceTable& t, uint32_t from)
    {
        for (uint32_t i = from; i < PIPE_MAX_DEVICES; ++i)
            EXPECT_TRUE(AllZero(&t.devices[i], sizeof t.devices[i])) << "slot " << i;
    }

    void TearDown() override
    {
        if (simworld::Inside() && HasFailure())
            simworld::PrintSimLog();
        fd_.reset();
        plexard_.reset();
        runtime_.reset();
    }

    std::unique_ptr<TempDir> runtime_;
    std::unique_ptr<PlexardProcess> plexard_;
    platform::UniqueFd fd_;
};

std::string DemoNet() { return ReadFile(std::string(PLEX_SOURCE_DIR) + "/sim/networks/demo.net"); }

struct Expected {
    const char* mac;
    const char* name;
    const char* model;
    const char* version;         // display form
    const char* firmwarePrefix;  // the chip's own text
    uint8_t chipClass;
    uint8_t led;
    uint8_t thirdToken01;
    uint32_t tx, rx;             // Mbit/s from the 7400 family's 16-bit list (x * 500 / 381)
    uint32_t rawTx, rawRx;
};

// The demo network's adapters in the order a scan must list them: the local one, then the
// stations in the order the local adapter listed them; the neighbour (another key) is absent.
const Expected kDemo[] = {
    {"00:B0:52:10:00:01", "Office", "KLB6100", "v2.0B", "INT7400-", CHIP_CLASS_7400, 1, 0, 0, 0, 0, 0},
    {"00:B0:52:10:00:02", "Living room", "KLB6162", "v1.2.3.0A", "MAC-QCA7420-", CHIP_CLASS_7420, 1, 0, 393, 368, 300, 281},
    {"00:B0:52:10:00:03", "Bedroom", "KLB4100", "v1.0A", "INT6400-MAC-4-5", CHIP_CLASS_6400_45, 1, 0, 198, 157, 151, 120},
    {"00:B0:52:10:00:04", "Garage", "KLB3710", "v0.1A", "INT6400-MAC-4-1", CHIP_CLASS_6400_OLD, 0, 1, 78, 59, 60, 45},
    {"00:B0:52:10:00:05", "Terrace", "KLBW4100v2", "v1.0A", "INT6400-MAC-4-3", CHIP_CLASS_6400_42, 1, 0, 262, 249, 200, 190},
    {"00:B0:52:10:00:06", "Study", "KLU4151", "v1.0A", "INT6400-MAC-4-5", CHIP_CLASS_6400_45, 1, 0, 236, 223, 180, 170},
};

TEST_F(ScanWorld, DemoNetworkComesBackCompleteInOrder)
{
    RUN_IN_WORLD(DemoNet());
    StartPlexard();
    const DeviceTable t = Scan().table;
    ASSERT_EQ(t.count, std::size(kDemo));
    for (size_t i = 0; i < std::size(kDemo); ++i) {
        SCOPED_TRACE("slot " + std::to_string(i));
        const Expected& e = kDemo[i];
        const DeviceRecord& r = t.devices[i];
        EXPECT_EQ(TEXT(r.mac_text), e.mac);
        EXPECT_EQ(FormatMac(r.mac), e.mac);
        EXPECT_EQ(r.location, i == 0 ? 0 : 1);
        EXPECT_EQ(TEXT(r.name), e.name);
        EXPECT_EQ(TEXT(r.model), e.model);
        EXPECT_EQ(TEXT(r.maker), "ORBANEX");
        EXPECT_EQ(TEXT(r.display_version), e.version);
        EXPECT_EQ(TEXT(r.firmware).rfind(e.firmwarePrefix, 0), 0u) << TEXT(r.firmware);
        EXPECT_EQ(r.chip_class, e.chipClass);
        EXPECT_EQ(r.led, e.led);
        EXPECT_EQ(r.third_token_01, e.thirdToken01);
        EXPECT_EQ(r.tx_rate, e.tx);
        EXPECT_EQ(r.rx_rate, e.rx);
        EXPECT_EQ(r.raw_tx, e.rawTx);
        EXPECT_EQ(r.raw_rx, e.rawRx);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(r.user_id)).rfind("ORBANEX ", 0), 0u);
        EXPECT_TRUE(AllZero(r.storage_path, sizeof r.storage_path));
        EXPECT_TRUE(AllZero(r.password, sizeof r.password));
        if (i > 0) {   // local-only fields stay zero on remote records
            EXPECT_EQ(r.default_key, 0);
            EXPECT_TRUE(AllZero(&r.qos, sizeof r.qos));
            EXPECT_TRUE(AllZero(r.dak, sizeof r.dak));
            EXPECT_TRUE(AllZero(r.nmk, sizeof r.nmk));
        }
    }
    ExpectEmptyFrom(t, std::size(kDemo));

    // The local adapter: the default key, its keys and its QoS rules from its own block.
    const DeviceRecord& local = t.devices[0];
    EXPECT_EQ(local.default_key, 1);
    EXPECT_EQ(std::memcmp(local.nmk, engine::DefaultNetworkKey(), 16), 0);
    EXPECT_FALSE(AllZero(local.dak, sizeof local.dak));
    EXPECT_EQ(local.qos.vlan_classification, 1);
    EXPECT_EQ(local.qos.tos_classification, 0);
    const uint8_t vlan[8] = {0, 1, 2, 3, 0, 1, 2, 3};
    EXPECT_EQ(std::memcmp(local.qos.vlan_priorities, vlan, 8), 0);
    ASSERT_EQ(local.qos.port_rule_count, 1);
    EXPECT_EQ(local.qos.port_rules[0].port, 8080u);
    EXPECT_EQ(local.qos.port_rules[0].priority, 3);
    EXPECT_EQ(local.qos.mac_rule_count, 0);

    // Wireless side: only the two wireless-class adapters carry one.
    for (size_t i = 0; i < std::size(kDemo); ++i) {
        const DeviceRecord& r = t.devices[i];
        const std::string model = TEXT(r.model);
        if (model == "KLBW4100v2" || model == "KLU4151")
            continue;
        SCOPED_TRACE(model);
        EXPECT_TRUE(AllZero(r.ip, 4));
        EXPECT_EQ(TEXT(r.ip_text), "");
        EXPECT_EQ(TEXT(r.ssid), "");
        EXPECT_EQ(TEXT(r.security), "");
    }
    const DeviceRecord& study = t.devices[5];
    EXPECT_EQ(TEXT(study.ip_text), "192.168.77.51");
    const uint8_t studyIp[4] = {192, 168, 77, 51};
    EXPECT_EQ(std::memcmp(study.ip, studyIp, 4), 0);
    EXPECT_EQ(TEXT(study.ssid), "HomeNet");
    EXPECT_EQ(TEXT(study.security), "WPA2-PSK");
    EXPECT_EQ(study.not_configured, 0);

    // The extender at its link-local address was moved into the PC's subnet, and its record
    // carries the new address (both forms) along with its wireless state.
    const DeviceRecord& terrace = t.devices[4];
    const std::string moved = TEXT(terrace.ip_text);
    EXPECT_EQ(moved.rfind("192.168.77.", 0), 0u) << moved;
    EXPECT_NE(moved, Env("PLX_PC_ADDR"));
    char fromBytes[16];
    std::snprintf(fromBytes, sizeof fromBytes, "%d.%d.%d.%d", terrace.ip[0], terrace.ip[1], terrace.ip[2],
                  terrace.ip[3]);
    EXPECT_EQ(moved, fromBytes);
    EXPECT_EQ(TEXT(terrace.ssid), "ORBANEX-Setup");
    EXPECT_EQ(TEXT(terrace.security), "Open");
    EXPECT_EQ(terrace.not_configured, 1);
    // ... and the adapter itself took that address.
    EXPECT_NE(ReadFile(Env("PLX_SIM_LOG")).find(moved), std::string::npos);
}

TEST_F(ScanWorld, OnlyTheLocalAdapterGivesOneRecordWithoutRates)
{
    RUN_IN_WORLD(ReadFile(std::string(PLEX_SOURCE_DIR) + "/sim/networks/single.net"));
    StartPlexard();
    const DeviceTable t = Scan().table;
    ASSERT_EQ(t.count, 1u);
    const DeviceRecord& r = t.devices[0];
    EXPECT_EQ(r.location, 0);
    EXPECT_EQ(TEXT(r.mac_text), "00:B0:52:20:00:01");
    EXPECT_EQ(TEXT(r.model), "KLB6162");
    EXPECT_EQ(TEXT(r.name), "Alone");
    EXPECT_EQ(r.chip_class, CHIP_CLASS_7420);
    EXPECT_EQ(r.tx_rate, 0u);
    EXPECT_EQ(r.rx_rate, 0u);
    EXPECT_EQ(r.raw_tx, 0u);
    EXPECT_EQ(r.raw_rx, 0u);
    // Container layout: the keys come from their own offsets.
    EXPECT_EQ(std::memcmp(r.nmk, engine::DefaultNetworkKey(), 16), 0);
    EXPECT_EQ(r.default_key, 1);
    ExpectEmptyFrom(t, 1);
}

// The local adapter names itself in its own station list.
const char* kNetListsItself = R"(
[device pc]
role = local
mac = 00:B0:52:40:00:01
version = INT7400-MAC-5-2-5203-00-2218-20120525-FINAL-B
model = ORBANEX KLB6100-B-20
list-self = yes
[device one]
mac = 00:B0:52:40:00:02
version = INT6400-MAC-4-5-4514-00-3679-20110302-FINAL-B
model = ORBANEX KLB4100-A-10
tx = 381
rx = 381
[device two]
mac = 00:B0:52:40:00:03
version = MAC-QCA7420-1.5.0.26-10-20200408-CS
model = ORBANEX KLB6162-A-12-30
tx = 100
rx = 100
)";

TEST_F(ScanWorld, LocalAdapterInItsOwnStationListIsListedOnce)
{
    RUN_IN_WORLD(kNetListsItself);
    StartPlexard();
    const DeviceTable t = Scan().table;
    ASSERT_EQ(t.count, 3u);
    EXPECT_EQ(TEXT(t.devices[0].mac_text), "00:B0:52:40:00:01");
    EXPECT_EQ(t.devices[0].location, 0);
    EXPECT_EQ(TEXT(t.devices[1].mac_text), "00:B0:52:40:00:02");
    EXPECT_EQ(t.devices[1].tx_rate, 500u);
    EXPECT_EQ(TEXT(t.devices[2].mac_text), "00:B0:52:40:00:03");
    ExpectEmptyFrom(t, 3);
}

// A KLB6100 that happens to answer the extender discovery is still no extender; the
// KLBW4100 already in the PC's subnet keeps its address.
const char* kNetWireless = R"(
[network]
udp-command-delay-ms = 100
[device pc]
role = local
mac = 00:B0:52:50:00:01
version = INT6400-MAC-4-5-4514-00-3679-20110302-FINAL-B
model = ORBANEX KLB6100-B-20
[device wifi]
mac = 00:B0:52:50:00:02
version = INT6400-MAC-4-5-4514-00-3679-20110302-FINAL-B
model = ORBANEX KLBW4100-A-10
tx = 100
rx = 100
ip = 192.168.77.40
mask = 255.255.255.0
ssid = Upstairs
security = WPA-PSK/WPA2-PSK
configured = yes
[device plain]
mac = 00:B0:52:50:00:03
version = INT6400-MAC-4-5-4514-00-3679-20110302-FINAL-B
model = ORBANEX KLB6100-B-20
tx = 100
rx = 100
ip = 192.168.77.41
mask = 255.255.255.0
ssid = NotMine
security = WPA2-PSK
)";

TEST_F(ScanWorld, ExtenderGetsItsWirelessStateAndAKlb6100NeverDoes)
{
    RUN_IN_WORLD(kNetWireless);
    StartPlexard();
    const DeviceTable t = Scan().table;
    ASSERT_EQ(t.count, 3u);
    const DeviceRecord& wifi = t.devices[1];
    ASSERT_EQ(TEXT(wifi.model), "KLBW4100");
    EXPECT_EQ(TEXT(wifi.ip_text), "192.168.77.40");
    EXPECT_EQ(TEXT(wifi.ssid), "Upstairs");
    EXPECT_EQ(TEXT(wifi.security), "WPA-PSK/WPA2-PSK");
    EXPECT_EQ(wifi.not_configured, 0);
    const DeviceRecord& plain = t.devices[2];
    ASSERT_EQ(TEXT(plain.model), "KLB6100");
    EXPECT_TRUE(AllZero(plain.ip, 4));
    EXPECT_EQ(TEXT(plain.ip_text), "");
    EXPECT_EQ(TEXT(plain.ssid), "");
    EXPECT_EQ(TEXT(plain.security), "");
    // Nothing was readdressed: the sim saw no set-address request.
    EXPECT_EQ(ReadFile(Env("PLX_SIM_LOG")).find("set address"), std::string::npos);
    // The same table through plexctl, as a script reads it.
    const std::string cmd = "PLEXARD_RUNTIME_DIR=" + runtime_->path() + " " PLEX_BIN_DIR "/plexctl scan --json";
    std::unique_ptr<FILE, int (*)(FILE*)> p(::popen(cmd.c_str(), "r"), ::pclose);
    ASSERT_TRUE(p);
    std::string json;
    char buf[4096];
    while (size_t n = std::fread(buf, 1, sizeof buf, p.get()))
        json.append(buf, n);
    EXPECT_EQ(json.rfind("{\"count\":3,", 0), 0u) << json;
    EXPECT_NE(json.find("\"ssid\":\"Upstairs\""), std::string::npos) << json;
    EXPECT_EQ(json.find("NotMine"), std::string::npos) << json;
}

const char* kNetBusyLocal = R"(
[device pc]
role = local
mac = 00:B0:52:60:00:01
version = INT7400-MAC-5-2-5203-00-2218-20120525-FINAL-B
model = ORBANEX KLB6100-B-20
name = Desk
busy-user-id = yes
[device other]
mac = 00:B0:52:60:00:02
version = INT6400-MAC-4-5-4514-00-3679-20110302-FINAL-B
model = ORBANEX KLB4100-A-10
tx = 100
rx = 100
)";

TEST_F(ScanWorld, BusyLocalAdapterWithoutCachedRecordGivesNoDevices)
{
    RUN_IN_WORLD(kNetBusyLocal);
    StartPlexard();
    const PipeReplyScan reply = Scan();
    EXPECT_EQ(reply.table.count, 0u);
    ExpectEmptyFrom(reply.table, 0);
}

const char* kNetLocalThenBusy = R"(
[device pc]
role = local
mac = 00:B0:52:61:00:01
version = INT7400-MAC-5-2-5203-00-2218-20120525-FINAL-B
model = ORBANEX KLB6100-B-20
name = Desk
[device other]
mac = 00:B0:52:61:00:02
version = INT6400-MAC-4-5-4514-00-3679-20110302-FINAL-B
model = ORBANEX KLB4100-A-10
name = Shelf
tx = 100
rx = 100
)";

// Makes the simulator's local adapter busy on the user identification read, at run time.
void MakeLocalBusy() { simworld::AddToSimNet("name = Desk\n", "busy-user-id = yes"); }

TEST_F(ScanWorld, BusyLocalAdapterIsServedFromTheCachedRecord)
{
    RUN_IN_WORLD(kNetLocalThenBusy);
    StartPlexard();
    const DeviceTable first = Scan().table;
    ASSERT_EQ(first.count, 2u);
    ASSERT_EQ(TEXT(first.devices[0].name), "Desk");
    MakeLocalBusy();
    const DeviceTable second = Scan().table;
    ASSERT_EQ(second.count, 2u);
    const DeviceRecord& local = second.devices[0];
    EXPECT_EQ(TEXT(local.mac_text), "00:B0:52:61:00:01");
    EXPECT_EQ(TEXT(local.name), "Desk");
    EXPECT_EQ(TEXT(local.model), "KLB6100");
    EXPECT_EQ(std::memcmp(local.user_id, first.devices[0].user_id, sizeof local.user_id), 0);
    EXPECT_EQ(TEXT(second.devices[1].name), "Shelf");
    // The simulator really answered busy this time.
    EXPECT_NE(ReadFile(Env("PLX_SIM_LOG")).find("busy"), std::string::npos);
}

TEST_F(ScanWorld, MoreThanSixteenAdaptersGiveSixteenRecords)
{
    RUN_IN_WORLD(ReadFile(std::string(PLEX_SOURCE_DIR) + "/sim/networks/full.net"));
    StartPlexard();
    const DeviceTable t = Scan().table;
    ASSERT_EQ(t.count, PIPE_MAX_DEVICES);
    EXPECT_EQ(t.devices[0].location, 0);
    std::set<std::string> macs;
    for (uint32_t i = 0; i < PIPE_MAX_DEVICES; ++i) {
        EXPECT_EQ(t.devices[i].location, i == 0 ? 0 : 1) << i;
        macs.insert(TEXT(t.devices[i].mac_text));
    }
    EXPECT_EQ(macs.size(), PIPE_MAX_DEVICES);   // no device twice
}

// The local adapter answers the search, but with a chip of a generation the system does not manage.
const char* kNetOldLocalChip = R"(
[device pc]
role = local
mac = 00:B0:52:70:00:01
version = INT5500-MAC-3-3-3300-00-1000-20080101-FINAL-B
device-id = 1
model = ORBANEX KLB1000-A-10
)";

TEST_F(ScanWorld, LocalAdapterFailingTheVersionCheckLeavesSlotZeroEmptyButCounted)
{
    RUN_IN_WORLD(kNetOldLocalChip);
    StartPlexard();
    const DeviceTable t = Scan().table;
    EXPECT_EQ(t.count, 1u);
    ExpectEmptyFrom(t, 0);
}

}  // namespace
