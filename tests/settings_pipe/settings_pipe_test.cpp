// Device settings end to end: plcsim on one end of a veth, a real Plexard on
// the other, each change made with plexctl as a user makes it and checked by a
// new scan through the local socket (and, where a scan cannot show it, in the
// simulator's stored blocks and log). Each test builds its own namespace world.
//
// Plexard runs with its engine pauses capped at 150 ms (the 5000 ms settling
// after a rename, the 1000 ms between tries and devices), and the test network
// restarts its adapters within 50 ms, less than any capped pause, as real
// adapters restart within the real pauses; so a test takes a few seconds.
#include "plexard_world_test.h"

#include "backend/engine/identification.h"
#include "common/keys.h"
#include "backend/engine/settings.h"
#include "common/mac_text.h"
#include "common/pipe_records.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <thread>

using simworld::Env;
using simworld::ReadFile;

namespace {

constexpr int kScanReplyMs = 30000;
// How long a changed adapter may take to show its change in a scan (it restarts).
constexpr int kSettleMs = 5000;

// The adapters of home.net.
const char* const kDesk = "00:B0:52:81:00:01";     // local, 7400 family (class 1)
const char* const kLounge = "00:B0:52:81:00:02";   // 7420 family, container (class 32)
const char* const kAttic = "00:B0:52:81:00:03";    // KLB6100, class 2
const char* const kHall = "00:B0:52:81:00:04";     // KLB3710, class 0, third token 01, LED off
const char* const kCellar = "00:B0:52:81:00:05";   // KLB4100, class 3
const char* const kStudy = "00:B0:52:81:00:06";    // KLU4151, class 2, wireless side
const char* const kPorch = "00:B0:52:81:00:07";    // KLBW4100v2 extender, class 2

std::string Text(const char* field, size_t size) { return std::string(field, ::strnlen(field, size)); }
#define TEXT(f) Text((f), sizeof(f))

std::string HomeNet() { return ReadFile(std::string(PLEX_SOURCE_DIR) + "/tests/settings_pipe/home.net"); }

size_t Count(const std::string& text, const std::string& what, size_t from = 0)
{
    size_t n = 0;
    for (size_t at = text.find(what, from); at != std::string::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}

struct CtlRun {
    int rc = -1;
    std::string out;
    std::string err;
};

class SettingsPipe : public PlexardWorldTest {
protected:
    void StartPlexard() { PlexardWorldTest::StartPlexard("150"); }

    // plexctl as a user runs it; input is its standard input (passwords).
    CtlRun Plexctl(const std::string& args, const std::string& input = "")
    {
        const std::string in = runtime_->path() + "/stdin";
        const std::string err = runtime_->path() + "/stderr";
        std::ofstream(in) << input;
        const std::string cmd = "PLEXARD_RUNTIME_DIR=" + runtime_->path() + " " PLEX_BIN_DIR "/plexctl " + args +
                                " <" + in + " 2>" + err;
        CtlRun run;
        FILE* p = ::popen(cmd.c_str(), "r");
        if (p == nullptr)
            return run;
        char buf[4096];
        while (size_t n = std::fread(buf, 1, sizeof buf, p))
            run.out.append(buf, n);
        const int status = ::pclose(p);
        run.rc = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.err = ReadFile(err);
        std::remove(in.c_str());
        return run;
    }

    // A new scan through the local socket, as the GUI asks for one.
    DeviceTable Scan()
    {
        PipeReplyScan reply{};
        platform::UniqueFd fd = plexard_->connect();
        EXPECT_TRUE(fd.valid());
        EXPECT_TRUE(SendRequest(fd.get(), MakeRequest(PIPE_CMD_SCAN)));
        const Reply r = ReadReply(fd.get(), kScanReplyMs);
        EXPECT_EQ(r.bytes.size(), sizeof reply);
        if (r.bytes.size() == sizeof reply)
            std::memcpy(&reply, r.bytes.data(), sizeof reply);
        return reply.table;
    }

    // Scans until the table shows what is expected; restarting adapters are
    // silent for a moment. The last table is returned either way.
    DeviceTable ScanUntil(const std::function<bool(const DeviceTable&)>& done)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kSettleMs);
        DeviceTable t = Scan();
        while (!done(t) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            t = Scan();
        }
        return t;
    }

    // One raw exchange, for requests plexctl would refuse to send.
    uint32_t Exchange(const pipe_command& request)
    {
        platform::UniqueFd fd = plexard_->connect();
        EXPECT_TRUE(SendRequest(fd.get(), request));
        return ReadReply(fd.get(), kScanReplyMs).status();
    }

    std::string SecretFile(const std::string& name, const std::string& text)
    {
        const std::string path = runtime_->path() + "/" + name;
        std::ofstream(path) << text << "\n";
        return path;
    }

};

const DeviceRecord* Find(const DeviceTable& t, const char* macText)
{
    for (uint32_t i = 0; i < t.count && i < PIPE_MAX_DEVICES; ++i)
        if (TEXT(t.devices[i].mac_text) == macText)
            return &t.devices[i];
    return nullptr;
}

bool HasName(const DeviceTable& t, const char* mac, const std::string& name)
{
    const DeviceRecord* r = Find(t, mac);
    return r && TEXT(r->name) == name;
}

bool HasLed(const DeviceTable& t, const char* mac, int led)
{
    const DeviceRecord* r = Find(t, mac);
    return r && r->led == led;
}

// The block the simulator keeps for an adapter (its state directory).
std::string StoredBlock(const char* macText)
{
    std::string hex;
    for (const char* c = macText; *c; ++c)
        if (*c != ':')
            hex += *c;
    return ReadFile(Env("PLX_STATE_DIR") + "/" + hex + ".block");
}

// Adds a line to an adapter's section of the running description and has the
// simulator take it (faults are re-read on SIGHUP).
void AddToDevice(const std::string& label, const std::string& line)
{
    simworld::AddToSimNet("[device " + label + "]\n", line);
}

TEST_F(SettingsPipe, RenameWritesOlderBlocksAndContainersAlike)
{
    RUN_IN_WORLD(HomeNet());
    StartPlexard();
    ASSERT_TRUE(Find(Scan(), kLounge));

    struct Case {
        const char* mac;
        const char* name;
    } cases[] = {
        {kDesk, "Front desk"},       // the local adapter, older layout
        {kLounge, "Living room"},    // container
        {kAttic, "ABCDEFGHIJKL"},    // twelve characters: no terminator on the pipe
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mac);
        const CtlRun run = Plexctl(std::string("rename ") + c.mac + " \"" + c.name + "\"");
        EXPECT_EQ(run.rc, 0) << run.err;
        EXPECT_EQ(run.out, std::string("Device ") + c.mac + " renamed to \"" + c.name + "\".\n");
    }
    const DeviceTable t = ScanUntil([&](const DeviceTable& t) {
        for (const Case& c : cases)
            if (!HasName(t, c.mac, c.name))
                return false;
        return true;
    });
    for (const Case& c : cases)
        EXPECT_TRUE(HasName(t, c.mac, c.name)) << c.mac;
    EXPECT_TRUE(HasName(t, kCellar, "Cellar"));   // the others keep theirs
    // Each went through its own message set: module writes for the older
    // layout, module operations for the container.
    const std::string log = ReadFile(Env("PLX_SIM_LOG"));
    EXPECT_NE(log.find("lounge 00:B0:52:81:00:02 <- 0xA0B0"), std::string::npos);
    EXPECT_EQ(log.find("lounge 00:B0:52:81:00:02 <- 0xA020"), std::string::npos);
    EXPECT_NE(log.find("attic 00:B0:52:81:00:03 <- 0xA020"), std::string::npos);
}

// Accented names: stored as Latin-1, one byte per character (twelve fill the
// field with no terminator), and shown by plexctl as they were typed; a name
// another tool wrote in UTF-8 is shown right too.
TEST_F(SettingsPipe, AccentedNamesAreStoredInLatin1AndShownAsTyped)
{
    std::string net = HomeNet();
    net.replace(net.find("name = Cellar"), 13, "name = Caf\xC3\xA9");
    RUN_IN_WORLD(net);
    StartPlexard();
    ASSERT_TRUE(Find(Scan(), kLounge));

    struct Case {
        const char* mac;
        const char* typed;    // UTF-8, as a terminal gives it
        const char* stored;   // the adapter's bytes
    } cases[] = {
        {kLounge, "K\xC3\xBC" "che", "K\xFC" "che"},
        {kAttic, "\xC3\x86r\xC3\xB8 \xC3\x85se \xC3\x96l \xC3\x9F", "\xC6r\xF8 \xC5se \xD6l \xDF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mac);
        const CtlRun run = Plexctl(std::string("rename ") + c.mac + " \"" + c.typed + "\"");
        EXPECT_EQ(run.rc, 0) << run.err;
        EXPECT_EQ(run.out, std::string("Device ") + c.mac + " renamed to \"" + c.typed + "\".\n");
    }
    const DeviceTable t = ScanUntil([&](const DeviceTable& t) {
        for (const Case& c : cases)
            if (!HasName(t, c.mac, c.stored))
                return false;
        return true;
    });
    for (const Case& c : cases)
        EXPECT_TRUE(HasName(t, c.mac, c.stored)) << c.mac;
    EXPECT_TRUE(HasName(t, kCellar, "Caf\xC3\xA9"));   // kept as the other tool wrote it

    const CtlRun scan = Plexctl("scan");
    EXPECT_EQ(scan.rc, 0) << scan.err;
    for (const char* shown : {"K\xC3\xBC" "che", "\xC3\x86r\xC3\xB8 \xC3\x85se \xC3\x96l \xC3\x9F", "Caf\xC3\xA9"})
        EXPECT_NE(scan.out.find(shown), std::string::npos) << shown << "\n" << scan.out;
    const CtlRun json = Plexctl("scan --json");
    EXPECT_NE(json.out.find("\"name\":\"K\xC3\xBC" "che\""), std::string::npos) << json.out;

    // What cannot be stored never reaches the backend.
    const CtlRun refused = Plexctl(std::string("rename ") + kLounge + " \"\xD0\x9A\xD1\x83\xD1\x85\xD0\xBD\xD1\x8F\"");
    EXPECT_EQ(refused.rc, 2);
    EXPECT_NE(refused.err.find("which the adapter cannot store (allowed: 1 to 12 characters of Latin-1"),
              std::string::npos) << refused.err;
}

TEST_F(SettingsPipe, LedSwitchesOffAndOnByMessageAndByBlock)
{
    RUN_IN_WORLD(HomeNet());
    StartPlexard();
    const DeviceTable before = Scan();
    // Every class the modes tell apart, and the extender switched over UDP.
    const char* const macs[] = {kDesk, kLounge, kAttic, kCellar, kPorch};
    for (const char* mac : macs)
        ASSERT_TRUE(HasLed(before, mac, 1)) << mac;

    for (int on = 0; on <= 1; ++on) {
        for (const char* mac : macs) {
            // The local adapter as a person types it (plexctl scans for the
            // chip class), the others as a script that knows the class.
            const std::string classArg =
                mac == kDesk ? "" : " --class " + std::to_string(Find(before, mac)->chip_class);
            const CtlRun run = Plexctl(std::string("led ") + mac + (on ? " on" : " off") + classArg);
            EXPECT_EQ(run.rc, 0) << mac << ": " << run.err;
        }
        const DeviceTable t = ScanUntil([&](const DeviceTable& t) {
            for (const char* mac : macs)
                if (!HasLed(t, mac, on))
                    return false;
            return true;
        });
        for (const char* mac : macs)
            EXPECT_TRUE(HasLed(t, mac, on)) << mac << " should be " << (on ? "on" : "off");
    }
    EXPECT_NE(ReadFile(Env("PLX_SIM_LOG")).find("porch 192.168.77.52 <- LED command"), std::string::npos);

    // The stored LED option: the older layout's byte (class 0) and the container's.
    CtlRun run = Plexctl(std::string("led-params ") + kHall + " on --class 0");
    EXPECT_EQ(run.rc, 0) << run.err;
    run = Plexctl(std::string("led-params ") + kLounge + " off --class 32");
    EXPECT_EQ(run.rc, 0) << run.err;
    const DeviceTable t = ScanUntil(
        [](const DeviceTable& t) { return HasLed(t, kHall, 1) && HasLed(t, kLounge, 0); });
    EXPECT_TRUE(HasLed(t, kHall, 1));
    EXPECT_TRUE(HasLed(t, kLounge, 0));
}

TEST_F(SettingsPipe, QosRulesReachEveryEligibleAdapterAndComeBackInTheScan)
{
    RUN_IN_WORLD(HomeNet());
    StartPlexard();
    const DeviceTable before = Scan();
    ASSERT_EQ(before.count, 7u);
    const QosBlock old = before.devices[0].qos;
    ASSERT_EQ(old.port_rule_count, 1);

    // More than eight MAC rules: refused before anything is sent.
    const size_t logBefore = ReadFile(Env("PLX_SIM_LOG")).size();
    pipe_command tooMany = MakeRequest(PIPE_CMD_SET_QOS);
    tooMany.qos.mac_rule_count = 9;
    EXPECT_EQ(Exchange(tooMany), uint32_t(PIPE_STATUS_FAILED));
    EXPECT_EQ(ReadFile(Env("PLX_SIM_LOG")).find("0xA02", logBefore), std::string::npos);

    const CtlRun run = Plexctl("qos --port 8080=highest --port 53=high --mac 02:11:22:33:44:55=normal --vlan on --tos on");
    ASSERT_EQ(run.rc, 0) << run.err;
    EXPECT_EQ(run.out, "QoS rules written: 1 MAC, 2 port.\n");

    const DeviceTable t = ScanUntil([](const DeviceTable& t) {
        return t.count == 7 && t.devices[0].qos.port_rule_count == 2 && t.devices[0].qos.tos_classification == 1;
    });
    ASSERT_GE(t.count, 1u);
    const QosBlock& q = t.devices[0].qos;
    EXPECT_EQ(q.vlan_classification, 1);
    EXPECT_EQ(q.tos_classification, 1);
    ASSERT_EQ(q.port_rule_count, 2);
    EXPECT_EQ(q.port_rules[0].port, 8080u);
    EXPECT_EQ(q.port_rules[0].priority, 3);
    EXPECT_EQ(q.port_rules[1].port, 53u);
    EXPECT_EQ(q.port_rules[1].priority, 2);
    ASSERT_EQ(q.mac_rule_count, 1);
    EXPECT_EQ(FormatMac(q.mac_rules[0].mac), "02:11:22:33:44:55");
    EXPECT_EQ(q.mac_rules[0].priority, 1);
    // The request carries no priority maps: the local adapter's own stay.
    EXPECT_EQ(std::memcmp(q.vlan_priorities, old.vlan_priorities, 8), 0);
    EXPECT_EQ(std::memcmp(q.tos_priorities, old.tos_priorities, 8), 0);

    // The remotes as the simulator stores them: the eligible ones took the
    // same rules, the others (container, third token 01, class 3) none.
    struct Stored {
        const char* mac;
        bool eligible;
    } stored[] = {{kDesk, true}, {kAttic, true}, {kStudy, true}, {kPorch, true},
                  {kLounge, false}, {kHall, false}, {kCellar, false}};
    for (const Stored& s : stored) {
        SCOPED_TRACE(s.mac);
        const std::string image = StoredBlock(s.mac);
        const uint8_t* b = reinterpret_cast<const uint8_t*>(image.data());
        size_t at = 0;
        if (s.mac == kLounge) {   // a container: the older-layout payload from H + 192
            ASSERT_GE(image.size(), 20u);
            at = size_t(b[16] | b[17] << 8 | b[18] << 16 | uint32_t(b[19]) << 24) + 192;
            ASSERT_LT(at, image.size());
        }
        QosBlock r{};
        ASSERT_TRUE(engine::ReadPriorities(b + at, image.size() - at, &r));
        if (s.eligible) {
            EXPECT_EQ(r.port_rule_count, 2);
            EXPECT_EQ(r.mac_rule_count, 1);
            EXPECT_EQ(std::memcmp(r.vlan_priorities, old.vlan_priorities, 8), 0);
        } else {
            EXPECT_EQ(r.port_rule_count, 0);
            EXPECT_EQ(r.mac_rule_count, 0);
        }
    }
    // Only the USB adapter gets the notice over the extender protocol.
    const std::string log = ReadFile(Env("PLX_SIM_LOG"));
    EXPECT_EQ(Count(log, "<- QoS notice"), 1u);
    EXPECT_NE(log.find("study 192.168.77.51 <- QoS notice"), std::string::npos);
}

TEST_F(SettingsPipe, FactoryResetByMessageByMarkerAndOverUdp)
{
    RUN_IN_WORLD(HomeNet());
    StartPlexard();
    ASSERT_TRUE(HasName(Scan(), kAttic, "Attic"));
    for (const char* mac : {kAttic, kStudy})
        ASSERT_EQ(Plexctl(std::string("rename ") + mac + " Changed").rc, 0);
    DeviceTable t = ScanUntil(
        [](const DeviceTable& t) { return HasName(t, kAttic, "Changed") && HasName(t, kStudy, "Changed"); });
    ASSERT_TRUE(HasName(t, kAttic, "Changed") && HasName(t, kStudy, "Changed"));
    ASSERT_EQ(Find(t, kPorch)->not_configured, 0);

    for (const char* mac : {kAttic, kStudy, kPorch}) {
        const CtlRun run = Plexctl(std::string("factory-reset ") + mac);
        EXPECT_EQ(run.rc, 0) << mac << ": " << run.err;
        EXPECT_EQ(run.out, std::string("Device ") + mac + " reset to factory defaults.\n");
    }
    t = ScanUntil([](const DeviceTable& t) {
        const DeviceRecord* porch = Find(t, kPorch);
        return HasName(t, kAttic, "Attic") && HasName(t, kStudy, "Study") && porch && porch->not_configured;
    });
    EXPECT_TRUE(HasName(t, kAttic, "Attic"));
    EXPECT_TRUE(HasName(t, kStudy, "Study"));
    ASSERT_TRUE(Find(t, kPorch));
    EXPECT_EQ(Find(t, kPorch)->not_configured, 1);

    // Each the way its model asks: KLB6100 by 0xA07C, KLU4151 by the marker in
    // its block, KLBW4100v2 over the extender protocol.
    const std::string log = ReadFile(Env("PLX_SIM_LOG"));
    EXPECT_NE(log.find("attic 00:B0:52:81:00:03 <- 0xA07C"), std::string::npos);
    EXPECT_EQ(log.find("study 00:B0:52:81:00:06 <- 0xA07C"), std::string::npos);
    EXPECT_NE(log.find("study: factory reset requested by the block"), std::string::npos);
    EXPECT_NE(log.find("porch 192.168.77.52 <- factory reset"), std::string::npos);
}

TEST_F(SettingsPipe, PrivateKeyOnLocalAndRemotesKeepsOnlyThoseWithTheRightPassword)
{
    RUN_IN_WORLD(HomeNet());
    StartPlexard();
    ASSERT_EQ(Scan().count, 7u);
    const std::string password = "Our own net 2026";
    const std::string networkFile = SecretFile("network", password);
    auto setKey = [&](const char* mac, const std::string& devicePassword) {
        std::string args = std::string("set-key --network-password-file ") + networkFile;
        if (!devicePassword.empty())
            args += " --remote --device-password-file " + SecretFile("device", devicePassword);
        return Plexctl(args + " " + mac);
    };

    CtlRun run = setKey(kDesk, "");
    EXPECT_EQ(run.rc, 0) << run.err;
    EXPECT_EQ(run.out, std::string("Network key installed on local device ") + kDesk + ".\n");
    EXPECT_EQ(setKey(kLounge, "LOUNGE-PASS-02").rc, 0);
    EXPECT_EQ(setKey(kAttic, "ATTIC-PASS-03").rc, 0);
    // A wrong device password goes unnoticed by the local adapter, which confirms.
    run = setKey(kHall, "NOT-HALLS-PASSWORD");
    EXPECT_EQ(run.rc, 0) << run.err;
    EXPECT_EQ(run.out, std::string("Network key passed to remote device ") + kHall +
                           " through the local device.\nA wrong device password is not reported: scan to check "
                           "that the device is still in the network.\n");
    // The device-key command carries the key itself.
    const auto nmk = DeriveNetworkKey(password);
    ASSERT_TRUE(nmk);
    std::string hex;
    for (uint8_t b : *nmk) {
        char two[3];
        std::snprintf(two, sizeof two, "%02x", b);
        hex += two;
    }
    run = Plexctl(std::string("set-device-key --device-password-file ") + SecretFile("device", "STUDY-PASS-006") +
                  " --nmk-file " + SecretFile("nmk", hex) + " " + kStudy);
    EXPECT_EQ(run.rc, 0) << run.err;

    const DeviceTable t = ScanUntil([](const DeviceTable& t) { return t.count == 4; });
    ASSERT_EQ(t.count, 4u);
    const DeviceRecord& local = t.devices[0];
    EXPECT_EQ(TEXT(local.mac_text), kDesk);
    EXPECT_EQ(local.default_key, 0);
    EXPECT_EQ(std::memcmp(local.nmk, nmk->data(), 16), 0);
    EXPECT_TRUE(Find(t, kLounge));
    EXPECT_TRUE(Find(t, kAttic));
    EXPECT_TRUE(Find(t, kStudy));
    EXPECT_FALSE(Find(t, kHall));     // kept its key: left the network
    EXPECT_FALSE(Find(t, kCellar));   // never asked
    const std::string log = ReadFile(Env("PLX_SIM_LOG"));
    EXPECT_NE(log.find("hall refused it"), std::string::npos);
    // No password or key reached Plexard's output.
    const std::string out = plexard_->output() + plexard_->errors();
    EXPECT_EQ(out.find(password), std::string::npos);
    EXPECT_EQ(out.find(hex), std::string::npos);
}

// A local key always goes to the local adapter, whatever MAC was named: a
// remote's MAC, or one no scan found, is refused before anything is sent, so
// that "installed on local device MAC" is true when it is said.
TEST_F(SettingsPipe, KeyCommandsSendOnlyToADeviceOfTheLastScan)
{
    RUN_IN_WORLD(HomeNet());
    StartPlexard();
    ASSERT_EQ(Scan().count, 7u);
    const std::string network = SecretFile("network", "Our own net 2026");
    const std::string device = SecretFile("device", "LOUNGE-PASS-02");
    const std::string nmk = SecretFile("nmk", "50D3E4933F855B7040784DF815AA8DB7");
    const char* const kNowhere = "00:B0:52:81:00:99";
    const size_t from = ReadFile(Env("PLX_SIM_LOG")).size();
    struct Case {
        std::string args;
        const char* what;
    } cases[] = {
        {"set-key --network-password-file " + network + " " + kLounge, "a remote's MAC without --remote"},
        {"set-key --network-password-file " + network + " --remote --device-password-file " + device + " " +
             kNowhere, "--remote to a MAC in no scan"},
        {"set-key --network-password-file " + network + " --remote --device-password-file " + device + " " + kDesk,
         "--remote to the local adapter"},
        {"set-device-key --device-password-file " + device + " --nmk-file " + nmk + " " + kNowhere,
         "device key to a MAC in no scan"},
    };
    for (const Case& c : cases) {
        const CtlRun run = Plexctl(c.args);
        EXPECT_EQ(run.rc, 1) << c.what << "\n" << run.out << run.err;
        EXPECT_EQ(run.out, "") << c.what;
    }
    EXPECT_EQ(Count(ReadFile(Env("PLX_SIM_LOG")), "0xA050", from), 0u);
    const DeviceTable t = Scan();
    EXPECT_EQ(t.count, 7u);
    EXPECT_EQ(t.devices[0].default_key, 1);
}

// QoS rules on a backend that has not scanned yet are stored nowhere: a failure.
TEST_F(SettingsPipe, QosBeforeAnyScanFailsWithTheScanHint)
{
    RUN_IN_WORLD(HomeNet());
    StartPlexard();
    const CtlRun run = Plexctl("qos --port 80=3");
    EXPECT_EQ(run.rc, 1) << run.out << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("has a scan found the device"), std::string::npos) << run.err;
}

TEST_F(SettingsPipe, AdapterRefusingTheKeyThreeTimesFailsTheCommand)
{
    RUN_IN_WORLD(HomeNet());
    StartPlexard();
    ASSERT_EQ(Scan().devices[0].default_key, 1);
    AddToDevice("desk", "refuse = 0xA050");
    const size_t from = ReadFile(Env("PLX_SIM_LOG")).size();

    const CtlRun run = Plexctl("set-key --network-password-file " + SecretFile("network", "Our own net 2026") + " " +
                            kDesk);
    EXPECT_EQ(run.rc, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "plexctl: set-key: the network key was not installed\n");
    const std::string log = ReadFile(Env("PLX_SIM_LOG"));
    EXPECT_EQ(Count(log, "0xA050 set key", from), 3u);   // three tries, no fourth
    EXPECT_EQ(Count(log, "status 1 [fault refuse]", from), 3u);
    const DeviceTable t = Scan();
    EXPECT_EQ(t.count, 7u);
    EXPECT_EQ(t.devices[0].default_key, 1);
}

TEST_F(SettingsPipe, WritePieceNeverAnsweredLeavesTheBlockAndFails)
{
    RUN_IN_WORLD(HomeNet());
    StartPlexard();
    ASSERT_TRUE(HasLed(Scan(), kHall, 0));
    // The piece holding the LED option (8026) vanishes; the checksum in the
    // first piece then no longer fits the block the adapter would commit.
    AddToDevice("hall", "drop-write = 7168");
    const size_t from = ReadFile(Env("PLX_SIM_LOG")).size();

    const CtlRun run = Plexctl(std::string("led-params ") + kHall + " on --class 0");
    EXPECT_EQ(run.rc, 1);
    EXPECT_NE(run.err.find("led-params"), std::string::npos) << run.err;
    const std::string log = ReadFile(Env("PLX_SIM_LOG"));
    EXPECT_EQ(Count(log, "piece at 7168 dropped", from), 3u);   // three tries
    EXPECT_NE(log.find("hall 00:B0:52:81:00:04 <- 0xA028", from), std::string::npos);   // commit still tried
    EXPECT_NE(log.find("commit refused", from), std::string::npos);
    // Nothing changed: the next scan still shows the LED off.
    EXPECT_TRUE(HasLed(Scan(), kHall, 0));
}

}  // namespace
