// Settings on real AF_PACKET sockets against plcsim, inside namespaces of the
// test's own: what the simulated adapters take, refuse and read back.
#include "sim_world.h"

#include <array>
#include <cstring>

#include "backend/engine/channel.h"
#include "backend/engine/discovery.h"
#include "backend/engine/engine.h"
#include "backend/engine/identification.h"
#include "common/keys.h"
#include "backend/engine/set_key.h"
#include "backend/engine/settings.h"
#include "common/mac_text.h"
#include "common/pipe_records.h"

using namespace engine;
using namespace simworld;

namespace {

// One older-layout adapter large enough for every stored LED option.
const char* kNetOlder = R"(
[network]
restart-ms = 300
[device local]
role = local
mac = 00:B0:52:50:00:01
version = INT6400-MAC-4-3-4309-00-3562-20101220-FINAL-B
model = ORBANEX KLB6100-B-20
name = Before
block-length = 16384
)";

// Two container adapters; the remote has a printed password of its own.
const char* kNetContainer = R"(
[network]
restart-ms = 300
[device local]
role = local
mac = 00:B0:52:51:00:01
version = MAC-QCA7420-1.5.0.26-10-20200408-CS
model = ORBANEX KLB6162-A-12-30
name = Before
[device far]
mac = 00:B0:52:51:00:02
version = MAC-QCA7420-1.5.0.26-10-20200408-CS
model = ORBANEX KLB6162-A-12-30
device-password = KAXB-QTWE-LMNO-PRSV
tx = 381
rx = 300
)";

// An adapter that drops every write piece at offset 0, the one a rename changes.
const char* kNetDropWrite = R"(
[network]
restart-ms = 300
[device local]
role = local
mac = 00:B0:52:52:00:01
version = INT6400-MAC-4-3-4309-00-3562-20101220-FINAL-B
model = ORBANEX KLB6100-B-20
name = Before
block-length = 4096
drop-write = 0
)";

std::array<uint8_t, 6> M(const char* text)
{
    std::array<uint8_t, 6> m{};
    EXPECT_EQ(ParseMacText(text, nullptr, m.data()), MAC_TEXT_OK) << text;
    return m;
}

DeviceRecord Record(const std::array<uint8_t, 6>& mac, uint8_t location, uint8_t chipClass, const char* model)
{
    DeviceRecord r{};
    std::memcpy(r.mac, mac.data(), 6);
    r.location = location;
    r.chip_class = chipClass;
    std::strncpy(r.model, model, sizeof r.model - 1);
    return r;
}

std::string NameOf(const std::array<uint8_t, 6>& mac, uint8_t chipClass)
{
    uint8_t uid[64] = {};
    if (ReadUserIdBlock(mac.data(), chipClass, uid) != 1)
        return "<no answer>";
    char name[13];
    NameFromUserIdBlock(uid, name);
    return name;
}

bool Listed(const std::array<uint8_t, 6>& mac)
{
    QueryNetworkStations();
    return StationInLatestList(mac.data());
}

class SettingsWorld : public ::testing::Test {
protected:
    void SetUp() override
    {
        EngineInstall(nullptr, nullptr, nullptr);   // the real driver, adapters and clock
        EngineReset();
    }
    void TearDown() override
    {
        if (Inside()) {
            if (HasFailure())
                PrintSimLog();
            EngineReset();
        }
    }
};

const uint8_t kName[12] = {'K', 'i', 't', 'c', 'h', 'e', 'n', '-', '1', '2', '3', '4'};

TEST_F(SettingsWorld, OlderLayoutTakesNameQosLedAndFactoryReset)
{
    RUN_IN_WORLD(kNetOlder);
    ASSERT_EQ(FindLocalDevice(), 1);
    const auto local = M("00:B0:52:50:00:01");
    std::array<DeviceRecord, 1> table = {Record(local, 0, CHIP_CLASS_6400_42, "KLB6100")};
    table[0].qos.vlan_priorities[1] = 1;
    table[0].qos.vlan_priorities[2] = 2;
    table[0].qos.vlan_priorities[3] = 3;
    const DeviceList list{table.data(), table.size()};

    ASSERT_EQ(SetDeviceName(list, local.data(), kName), 1);   // its 5 s wait covers the restart
    EXPECT_EQ(NameOf(local, CHIP_CLASS_6400_42), "Kitchen-1234");

    QosBlock rules{};
    rules.vlan_classification = 1;
    rules.port_rule_count = 1;
    rules.port_rules[0].port = 8080;
    rules.port_rules[0].priority = 3;
    rules.mac_rule_count = 1;
    std::memcpy(rules.mac_rules[0].mac, M("00:11:22:33:44:55").data(), 6);
    rules.mac_rules[0].priority = 2;
    ASSERT_EQ(SetPriorities(list, rules), 1);
    ASSERT_EQ(ReadParamBlock(local.data(), local.data(), CHIP_CLASS_6400_42), PARAM_READ_DONE);
    QosBlock back;
    ASSERT_TRUE(ReadPriorities(&back));
    EXPECT_EQ(back.vlan_classification, 1);
    EXPECT_EQ(ParamBlock()[548], 0xE4);
    ASSERT_EQ(back.port_rule_count, 1);
    EXPECT_EQ(back.port_rules[0].port, 8080u);
    EXPECT_EQ(back.port_rules[0].priority, 3);
    ASSERT_EQ(back.mac_rule_count, 1);
    EXPECT_EQ(FormatMac(back.mac_rules[0].mac), "00:11:22:33:44:55");

    EXPECT_EQ(SetLedNow(list, local.data(), 0), 1);
    EXPECT_EQ(StoreLedSetting(list, local.data(), false, CHIP_CLASS_6400_42), 1);
    PauseMs(800);   // the restart after that commit
    EXPECT_EQ(FactoryReset(list, local.data()), 1);
}

TEST_F(SettingsWorld, ContainerRenameAndPrivateKeyWithDevicePasswords)
{
    RUN_IN_WORLD(kNetContainer);
    ASSERT_EQ(FindLocalDevice(), 1);
    const auto local = M("00:B0:52:51:00:01");
    const auto far = M("00:B0:52:51:00:02");
    std::array<DeviceRecord, 2> table = {Record(local, 0, CHIP_CLASS_7420, "KLB6162"),
                                         Record(far, 1, CHIP_CLASS_7420, "KLB6162")};
    const DeviceList list{table.data(), table.size()};

    ASSERT_EQ(SetDeviceName(list, local.data(), kName), 1);
    PauseMs(800);   // the restart's silence
    EXPECT_EQ(NameOf(local, CHIP_CLASS_7420), "Kitchen-1234");

    const auto nmk = DeriveNetworkKey("Private-Net-77");
    const auto wrong = DeriveDeviceKey("WRONG-PASS-WORD-XX");
    const auto right = DeriveDeviceKey("KAXB-QTWE-LMNO-PRSV");
    ASSERT_TRUE(nmk && wrong && right);
    ASSERT_TRUE(Listed(far));
    // A wrong device password is confirmed all the same; the remote keeps its key.
    EXPECT_EQ(SetNetworkKey(true, far.data(), nmk->data(), wrong->data()), 1);
    EXPECT_TRUE(Listed(far));
    // The right one: the remote takes the key and leaves the local adapter's network ...
    EXPECT_EQ(SetNetworkKey(true, far.data(), nmk->data(), right->data()), 1);
    EXPECT_FALSE(Listed(far));
    // ... until the local adapter holds it too.
    EXPECT_EQ(SetNetworkKey(false, local.data(), nmk->data(), nullptr), 1);
    EXPECT_TRUE(Listed(far));
}

TEST_F(SettingsWorld, AWritePieceThatNeverAnswersFailsTheRename)
{
    RUN_IN_WORLD(kNetDropWrite);
    ASSERT_EQ(FindLocalDevice(), 1);
    const auto local = M("00:B0:52:52:00:01");
    std::array<DeviceRecord, 1> table = {Record(local, 0, CHIP_CLASS_6400_42, "KLB6100")};
    EXPECT_EQ(SetDeviceName({table.data(), table.size()}, local.data(), kName), 0);
    PauseMs(800);
    EXPECT_EQ(NameOf(local, CHIP_CLASS_6400_42), "Before");
    // The commit was still sent after the piece's three tries.
    const std::string log = ReadFile(Env("PLX_SIM_LOG"));
    EXPECT_NE(log.find("0xA028"), std::string::npos);
}

}  // namespace
