// Network faults end to end: plcsim misbehaving on one end of a veth, a real
// Plexard on the other, the device table read through the local socket as the
// GUI reads it. Each case checks what a user sees (a correct table, or a clear
// failure status) and that the backend answers the next command.
//
// The networks are small (blocks of 2 KiB, two or three adapters) and Plexard's
// pauses are capped at 50 ms, so a scan takes well under a second.
#include "plexard_world_test.h"
#include "soap_peer.h"

#include "common/router_records.h"
#include "common/pipe_records.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <future>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <thread>

using simworld::Env;
using simworld::ReadFile;

namespace {

constexpr int kReplyMs = 30000;
// Generous: a scan of these networks needs a second or two even when every
// wait runs out; a hang is what this catches.
constexpr auto kScanBound = std::chrono::seconds(15);

const char* const kHub = "00:B0:52:91:00:01";     // local
const char* const kShelf = "00:B0:52:91:00:02";   // remote, INT6400-4-5 (class 3)
const char* const kRoof = "00:B0:52:91:00:03";    // remote, INT6400-4-1 (class 0)

const char* const kClass3 = "INT6400-MAC-4-5-4514-00-3679-20110302-FINAL-B";
const char* const kClass0 = "INT6400-MAC-4-1-4102-00-2837-20100511-FINAL-B";
const char* const kClass1 = "INT7400-MAC-5-2-5203-00-2218-20120525-FINAL-B";

// Three adapters; the local one's firmware decides the station list form:
// class 1 asks the newer list (100 ms), the others the older one (1000 ms).
std::string Net(const char* localVersion)
{
    return std::string("[network]\nseed = 7\nrestart-ms = 30\n\n"
                       "[device hub]\nrole = local\nmac = ") + kHub + "\nversion = " + localVersion +
           "\nlayout = older\nblock-length = 2048\nmodel = ORBANEX KLB6100-B-20\nname = Hub\n\n"
           "[device shelf]\nmac = " + kShelf + "\nversion = " + kClass3 +
           "\nblock-length = 2048\nmodel = ORBANEX KLB4100-A-10\nname = Shelf\ntx = 151\nrx = 120\n\n"
           "[device roof]\nmac = " + kRoof + "\nversion = " + kClass0 +
           "\nblock-length = 2048\nmodel = ORBANEX KLB3710-A-01\nname = Roof\ntx = 60\nrx = 45\n";
}

std::string Text(const char* field, size_t size) { return std::string(field, ::strnlen(field, size)); }
#define TEXT(f) Text((f), sizeof(f))

const DeviceRecord* Find(const DeviceTable& t, const char* mac)
{
    for (uint32_t i = 0; i < t.count && i < PIPE_MAX_DEVICES; ++i)
        if (TEXT(t.devices[i].mac_text) == mac)
            return &t.devices[i];
    return nullptr;
}

// What each adapter of Net() must show when it is listed at all.
struct Want {
    const char* mac;
    const char* name;
    const char* model;
    uint8_t chipClass;
};
const Want kWant[] = {
    {kShelf, "Shelf", "KLB4100", CHIP_CLASS_6400_45},
    {kRoof, "Roof", "KLB3710", CHIP_CLASS_6400_OLD},
};

void ExpectCorrect(const DeviceRecord& r, const Want& w)
{
    EXPECT_EQ(TEXT(r.name), w.name) << w.mac;
    EXPECT_EQ(TEXT(r.model), w.model) << w.mac;
    EXPECT_EQ(r.chip_class, w.chipClass) << w.mac;
    EXPECT_EQ(r.location, 1) << w.mac;
}

struct ScanResult {
    uint32_t status = 0;
    DeviceTable table{};
    std::chrono::milliseconds took{};
};

// A scan answered with success, count records, and every adapter of Net()
// that is listed shows what it must.
void ExpectListedRight(const ScanResult& s, uint32_t count)
{
    EXPECT_EQ(s.status, uint32_t(PIPE_STATUS_OK));
    EXPECT_EQ(s.table.count, count);
    for (const Want& w : kWant)
        if (const DeviceRecord* r = Find(s.table, w.mac))
            ExpectCorrect(*r, w);
}

// Each SOAP exchange's limit in the tests that wait it out (30 s in use); a
// command's exchanges share one and a half times it.
constexpr int kSoapLimitMs = 2000;
constexpr int kSoapBudgetMs = kSoapLimitMs * 3 / 2;

class Faults : public PlexardWorldTest {
protected:
    void StartPlexard() { PlexardWorldTest::StartPlexard("50"); }
    void StartPlexardShortSoap()
    {
        PlexardWorldTest::StartPlexard("50", {{"PLEXARD_SOAP_TIMEOUT_MS", std::to_string(kSoapLimitMs)}});
    }

    ScanResult Scan()
    {
        ScanResult s;
        const auto start = std::chrono::steady_clock::now();
        platform::UniqueFd fd = plexard_->connect();
        EXPECT_TRUE(fd.valid());
        EXPECT_TRUE(SendRequest(fd.get(), MakeRequest(PIPE_CMD_SCAN)));
        const Reply r = ReadReply(fd.get(), kReplyMs);
        s.took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        PipeReplyScan reply{};
        EXPECT_EQ(r.bytes.size(), sizeof reply) << "no complete scan reply";
        if (r.bytes.size() == sizeof reply) {
            std::memcpy(&reply, r.bytes.data(), sizeof reply);
            s.status = reply.header.status;
            s.table = reply.table;
        }
        EXPECT_LT(s.took, kScanBound);
        return s;
    }

    uint32_t Exchange(const pipe_command& request)
    {
        platform::UniqueFd fd = plexard_->connect();
        EXPECT_TRUE(SendRequest(fd.get(), request));
        return ReadReply(fd.get(), kReplyMs).status();
    }

    // Replaces the running description's text and has plcsim take it.
    static void SetSimNet(const std::string& text)
    {
        std::ofstream(Env("PLX_NET_FILE")) << text;
        // An empty anchor inserts an empty line: the file as written, re-read.
        simworld::AddToSimNet("[network]\n", "");
    }

    // Renames the adapter with plexctl and silences it once its first write
    // (writeMark) shows in the simulator's log; its answers to request are
    // slowed so the test can step in between two pieces. Returns plexctl's
    // exit code, -1 when it did not end.
    int RenameWhileItVanishes(const std::string& label, const char* mac, const std::string& request,
                              const std::string& writeMark)
    {
        AddToDevice(label, "late-ms = 150\nlate-only = " + request);
        const size_t from = ReadFile(Env("PLX_SIM_LOG")).size();
        const std::string cmd = "PLEXARD_RUNTIME_DIR=" + runtime_->path() + " " PLEX_BIN_DIR "/plexctl rename " +
                                mac + " Renamed </dev/null >/dev/null 2>&1";
        auto rename = std::async(std::launch::async, [&] { return std::system(cmd.c_str()); });
        bool writing = false;
        for (int i = 0; i < 2000 && !writing; ++i) {
            const std::string log = ReadFile(Env("PLX_SIM_LOG"));
            writing = log.find(writeMark, from) != std::string::npos;
            if (!writing)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_TRUE(writing) << "the rename never wrote";
        AddToDevice(label, "no-answer = yes");
        if (rename.wait_for(std::chrono::seconds(60)) != std::future_status::ready)
            return -1;
        const int st = rename.get();
        return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    }

    // Reads by address from a misbehaving SOAP peer: the mute one, or all the others.
    void AskSoapPeers(bool mute);

    static void AddToDevice(const std::string& label, const std::string& line)
    {
        simworld::AddToSimNet("[device " + label + "]\n", line);
    }

};

// Every adapter loses a fifth of its requests (a lost request and a lost
// confirm look the same to the engine). What the retries guarantee:
// - the local adapter needs the version request to the management address and
//   the chip check, three tries each, so a scan misses it with a chance of
//   about 1.6 %: it must be in all scans but one;
// - the station list has three tries too, but a remote gets a single version
//   try per scan, so it is missing from about one scan in five, and its user
//   identification read (three tries) fails in about one in 125: every remote
//   must be listed complete (name and model) in at least one of six scans (all
//   six fail with a chance below 1 in 10000);
// - a record listed is never wrong: its chip class is right, and its name and
//   model are the adapter's own or empty when their read was lost.
// The simulator's seed is fixed, so a run repeats the same losses.
TEST_F(Faults, FifthOfFramesLostRetriesCarryTheScan)
{
    std::string net = Net(kClass3);
    for (const char* label : {"[device hub]\n", "[device shelf]\n", "[device roof]\n"})
        net.insert(net.find(label) + std::strlen(label), "lost = 0.2\n");
    RUN_IN_WORLD(net);
    StartPlexard();
    constexpr int kScans = 6;
    int localSeen = 0;
    int complete[2] = {0, 0};
    for (int i = 0; i < kScans; ++i) {
        const ScanResult s = Scan();
        ASSERT_EQ(s.status, uint32_t(PIPE_STATUS_OK));
        if (s.table.count > 0 && TEXT(s.table.devices[0].mac_text) == kHub)
            ++localSeen;
        for (int w = 0; w < 2; ++w) {
            const DeviceRecord* r = Find(s.table, kWant[w].mac);
            if (!r)
                continue;
            const std::string name = TEXT(r->name), model = TEXT(r->model);
            EXPECT_EQ(r->chip_class, kWant[w].chipClass) << kWant[w].mac;
            EXPECT_TRUE(name == kWant[w].name || name.empty()) << name;
            EXPECT_TRUE(model == kWant[w].model || model == "--") << model;
            if (name == kWant[w].name && model == kWant[w].model)
                ++complete[w];
        }
    }
    EXPECT_GE(localSeen, kScans - 1);
    for (int w = 0; w < 2; ++w)
        EXPECT_GE(complete[w], 1) << kWant[w].mac;
    EXPECT_NE(ReadFile(Env("PLX_SIM_LOG")).find("fault lost"), std::string::npos);
}

// Answers late, well inside and far outside each wait of the message layer.
// These confirms carry nothing that ties them to one try, so a confirm that
// misses its own wait is taken by the next try's wait: an exchange tried three
// times is lost only when its answers come later than all three waits
// together. The exact deadlines are pinned in fake time by the engine's unit
// tests; here, on a real network and a machine that may be busy, every answer
// is at least 90 ms (for 100 ms waits) or hundreds of ms away from a deadline,
// so scheduling delays cannot change the outcome. Each case runs on a fresh
// Plexard (a station list missed keeps the previous scan's stations, which
// would hide the outcome). Found or not, the scan answers success within
// bounds, and the next scan, with the delay gone, is complete again.
TEST_F(Faults, AnswersWellInsideAndFarOutsideEachDeadline)
{
    struct Case {
        const char* what;
        const char* localVersion;
        const char* device;   // whose answers are late
        const char* request;  // to which request
        int lateMs;
        uint32_t count;       // devices listed
    } cases[] = {
        // A remote's version answer: 100 ms, one try per scan.
        {"remote version inside", kClass3, "shelf", "0xA000", 10, 3},
        {"remote version outside", kClass3, "shelf", "0xA000", 600, 2},
        // The local adapter's version answer: 3 tries of 100 ms; without it no table.
        {"local version inside", kClass3, "hub", "0xA000", 10, 3},
        {"local version past the first try", kClass3, "hub", "0xA000", 150, 3},
        {"local version outside", kClass3, "hub", "0xA000", 1000, 0},
        // The older station list: 3 tries of 1000 ms; without it, no remote.
        {"older list inside", kClass3, "hub", "0xA038", 300, 3},
        {"older list past the first try", kClass3, "hub", "0xA038", 1500, 3},
        {"older list outside", kClass3, "hub", "0xA038", 4500, 1},
        // The newer station list: 3 tries of 100 ms.
        {"newer list inside", kClass1, "hub", "0xA138", 10, 3},
        {"newer list past the first try", kClass1, "hub", "0xA138", 150, 3},
        {"newer list outside", kClass1, "hub", "0xA138", 1000, 1},
    };
    // One world per firmware of the local adapter; the faults come and go by reload.
    const char* const versions[] = {kClass3, kClass1};
    const char* const world = std::getenv("FAULTS_LOCAL_VERSION");
    if (!simworld::Inside()) {
        if (geteuid() != 0)
            GTEST_SKIP() << "needs root (network namespaces)";
        for (const char* v : versions) {
            ::setenv("FAULTS_LOCAL_VERSION", v, 1);
            EXPECT_EQ(simworld::RunInWorld(Net(v)), 0) << v;
        }
        ::unsetenv("FAULTS_LOCAL_VERSION");
        return;
    }
    ASSERT_NE(world, nullptr);
    for (const Case& c : cases) {
        if (std::string(c.localVersion) != world)
            continue;
        SCOPED_TRACE(c.what);
        StartPlexard();
        SetSimNet(Net(world));
        AddToDevice(c.device, "late-ms = " + std::to_string(c.lateMs) + "\nlate-only = " + c.request);
        const ScanResult s = Scan();
        ExpectListedRight(s, c.count);
        // A late answer still on its way would be taken by the next scan (a
        // remote's version answer as the local adapter's): it is let through
        // first, so that the next scan shows the network without the fault.
        std::this_thread::sleep_for(std::chrono::milliseconds(c.lateMs));
        SetSimNet(Net(world));
        const ScanResult next = Scan();
        ExpectListedRight(next, 3u);
    }
}

// Adapters whose confirms cannot be trusted. Each is left out of the table or
// listed without what could not be read (never with garbage); nothing
// crashes; the next scan, the fault gone, is complete. Each case runs on a
// fresh Plexard: a station list missed keeps the previous scan's stations,
// which would hide the outcome.
TEST_F(Faults, UnreadableAnswersLeaveTheAdapterOutOrItsFieldsEmpty)
{
    struct Case {
        const char* what;
        const char* device;
        const char* fault;
        const char* mac;   // the adapter at fault
        bool listed;       // false: must be left out; true: must be listed
        bool mayBeListed;  // whether it may be listed (without unreadable fields)
        const char* applied;  // the simulator's note that the fault was applied
        const char* localVersion = kClass3;   // decides the station list's form
        bool othersListed = true;   // false: the local adapter's fault hides every remote
    } cases[] = {
        // Confirms in the other message version (only that byte differs) are
        // not answers, in either direction.
        {"remote in MMV 1", "shelf", "mmv = flip", kShelf, false, false, "[fault MMV 1]"},
        {"remote block reads in MMV 1", "shelf", "mmv = flip\nmmv-only = 0xA024", kShelf, true, true,
         "[fault MMV 1]"},
        {"local in MMV 1", "hub", "mmv = flip", kHub, false, false, "[fault MMV 1]", kClass3, false},
        {"local block reads in MMV 1", "hub", "mmv = flip\nmmv-only = 0xA024", kHub, true, true, "[fault MMV 1]"},
        {"older station list in MMV 1", "hub", "mmv = flip\nmmv-only = 0xA038", kHub, true, true, "[fault MMV 1]",
         kClass3, false},
        {"newer station list in MMV 0", "hub", "mmv = flip\nmmv-only = 0xA138", kHub, true, true, "[fault MMV 0]",
         kClass1, false},
        // The same with the other version's whole header, the payload 4 bytes on.
        {"remote with MMV 1 headers", "shelf", "mmv = reframe", kShelf, false, false, "[fault MMV 1 header]"},
        {"remote block reads with MMV 1 headers", "shelf", "mmv = reframe\nmmv-only = 0xA024", kShelf, true, true,
         "[fault MMV 1 header]"},
        {"local block reads with MMV 1 headers", "hub", "mmv = reframe\nmmv-only = 0xA024", kHub, true, true,
         "[fault MMV 1 header]"},
        {"older station list with an MMV 1 header", "hub", "mmv = reframe\nmmv-only = 0xA038", kHub, true, true,
         "[fault MMV 1 header]", kClass3, false},
        {"newer station list with an MMV 0 header", "hub", "mmv = reframe\nmmv-only = 0xA138", kHub, true, true,
         "[fault MMV 0 header]", kClass1, false},
        // Answers from another MAC are not the adapter's.
        {"remote from a wrong MAC", "shelf", "wrong-mac = yes", kShelf, false, false, "[fault wrong MAC"},
        // 60 bytes: no version text, so no chip to identify.
        {"remote cut to 60 bytes", "shelf", "truncate = 60", kShelf, false, false, "60 bytes [fault truncated]"},
        // 90 bytes: the version fits, every block read is cut short.
        {"remote cut to 90 bytes", "shelf", "truncate = 90", kShelf, false, true, "90 bytes [fault truncated]"},
        // A station count far beyond the entries the frame holds: no ghosts.
        // The local adapter cut short: its block reads fail, its station list still fits.
        {"local cut to 90 bytes", "hub", "truncate = 90", kHub, true, true, "90 bytes [fault truncated]"},
        {"station count 255", "hub", "claim-stations = 255", kHub, true, true, "[fault count claims 255]"},
        // Block lengths the engine must not follow: too long, and odd.
        {"block length 30000", "hub", "claim-length = 30000", kHub, true, true, "[fault length claims 30000]"},
        {"block length 65535", "hub", "claim-length = 65535", kHub, true, true, "[fault length claims 65535]"},
        {"odd block length", "hub", "claim-length = 2047", kHub, true, true, "[fault length claims 2047]"},
    };
    RUN_IN_WORLD(Net(kClass3));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetSimNet(Net(c.localVersion));
        StartPlexard();
        const size_t from = ReadFile(Env("PLX_SIM_LOG")).size();
        AddToDevice(c.device, c.fault);
        const ScanResult s = Scan();
        EXPECT_NE(ReadFile(Env("PLX_SIM_LOG")).find(c.applied, from), std::string::npos);
        EXPECT_EQ(s.status, uint32_t(PIPE_STATUS_OK));
        EXPECT_LE(s.table.count, 3u);
        const DeviceRecord* r = Find(s.table, c.mac);
        if (c.listed) {
            EXPECT_NE(r, nullptr);
        } else if (!c.mayBeListed) {
            EXPECT_EQ(r, nullptr);
        }
        if (r) {
            // Whatever is shown is the adapter's own or empty.
            const bool hub = c.mac == kHub;
            const std::string name = TEXT(r->name), model = TEXT(r->model);
            EXPECT_TRUE(name == (hub ? "Hub" : "Shelf") || name.empty()) << name;
            EXPECT_TRUE(model == (hub ? "KLB6100" : "KLB4100") || model == "--") << model;
        }
        // The others are unaffected and right, or out of reach together.
        for (const Want& w : kWant)
            if (w.mac != c.mac) {
                const DeviceRecord* o = Find(s.table, w.mac);
                if (c.othersListed) {
                    EXPECT_NE(o, nullptr) << w.mac;
                } else {
                    EXPECT_EQ(o, nullptr) << w.mac;
                }
                if (o)
                    ExpectCorrect(*o, w);
            }
        SetSimNet(Net(c.localVersion));
        const ScanResult next = Scan();
        ExpectListedRight(next, 3u);
        // The local adapter's keys, read from its block, are its own or not there.
        const DeviceRecord* hub = Find(next.table, kHub);
        if (r && c.mac == kHub && hub) {
            const uint8_t zero[16] = {};
            EXPECT_TRUE(std::memcmp(r->nmk, hub->nmk, 16) == 0 || std::memcmp(r->nmk, zero, 16) == 0);
            EXPECT_TRUE(std::memcmp(r->dak, hub->dak, 16) == 0 || std::memcmp(r->dak, zero, 16) == 0);
        }
    }
}

// The newer station list (a 7400-family local adapter) with a count of 255
// over two entries: the two are listed, no ghost from beyond the frame.
TEST_F(Faults, NewerStationListCountBeyondItsFrameAddsNoGhosts)
{
    std::string net = Net(kClass1);
    net.insert(net.find("[device hub]\n") + 13, "claim-stations = 255\n");
    RUN_IN_WORLD(net);
    StartPlexard();
    for (int i = 0; i < 2; ++i) {   // a second scan starts from the first one's tables
        const ScanResult s = Scan();
        EXPECT_EQ(s.status, uint32_t(PIPE_STATUS_OK));
        EXPECT_EQ(s.table.count, 3u);
        for (const Want& w : kWant) {
            const DeviceRecord* r = Find(s.table, w.mac);
            ASSERT_NE(r, nullptr) << w.mac;
            ExpectCorrect(*r, w);
        }
    }
    EXPECT_NE(ReadFile(Env("PLX_SIM_LOG")).find("0xA138 network info (MMV 1)"), std::string::npos);
    EXPECT_NE(ReadFile(Env("PLX_SIM_LOG")).find("[fault count claims 255]"), std::string::npos);
}

// Net() and two wireless-class adapters on the LAN, in the PC's subnet (they
// are not moved): porch not configured, with an SSID (every element of a
// discovery reply), deck configured.
const char* const kPorch = "00:B0:52:91:00:05";
const char* const kDeck = "00:B0:52:91:00:06";

std::string NetWithExtender()
{
    std::string net = Net(kClass3);
    net.insert(net.find("\n\n") + 1, "udp-delay-ms = 20\nudp-command-delay-ms = 200\n");
    return net + "\n[device porch]\nmac = " + kPorch + "\nversion = " + kClass3 +
           "\nblock-length = 2048\nmodel = ORBANEX KLU4151-A-10\nname = Porch\ntx = 90\nrx = 80\n"
           "ip = 192.168.77.51\nmask = 255.255.255.0\nssid = Porch AP\nsecurity = WPA2-PSK\nconfigured = no\n"
           "\n[device deck]\nmac = " + kDeck + "\nversion = " + kClass3 +
           "\nblock-length = 2048\nmodel = ORBANEX KLU4151-A-10\nname = Deck\ntx = 70\nrx = 60\n"
           "ip = 192.168.77.52\nmask = 255.255.255.0\nssid = Deck AP\nsecurity = WPA-PSK\nconfigured = yes\n";
}

// Discovery replies with one element whose length runs past the datagram. A
// reply whose chain breaks before its end cannot be trusted in any part (the
// address, the MAC text that ties it to the adapter, the configuration state,
// the SSID): the adapter is listed as a powerline device, right, with no
// extender data, as when it does not answer; a broken end element, behind
// everything read, leaves the reply whole. The other extender's reply is
// taken all the same. The scan answers within its bound, and the next one,
// the fault gone, shows the extender.
TEST_F(Faults, ExtenderReplyElementOverrunningTheDatagram)
{
    struct Case {
        const char* what;
        const char* element;   // udp-element-overrun
        bool extenderData;     // whether the record carries the reply's values
    } cases[] = {
        {"address, the first", "0", false},
        {"MAC text", "5", false},
        {"security mode, the last read", "9", false},
        {"end element", "end", true},
    };
    RUN_IN_WORLD(NetWithExtender());
    StartPlexard();
    auto expectPorch = [](const ScanResult& s, bool extenderData) {
        ExpectListedRight(s, 5u);
        const DeviceRecord* deck = Find(s.table, kDeck);
        ASSERT_NE(deck, nullptr);
        EXPECT_EQ(TEXT(deck->ip_text), "192.168.77.52");
        EXPECT_EQ(TEXT(deck->ssid), "Deck AP");
        EXPECT_EQ(TEXT(deck->security), "WPA-PSK");
        EXPECT_EQ(deck->not_configured, 0);
        const DeviceRecord* r = Find(s.table, kPorch);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(TEXT(r->name), "Porch");
        EXPECT_EQ(TEXT(r->model), "KLU4151");
        EXPECT_EQ(TEXT(r->ip_text), extenderData ? "192.168.77.51" : "");
        EXPECT_EQ(TEXT(r->ssid), extenderData ? "Porch AP" : "");
        EXPECT_EQ(TEXT(r->security), extenderData ? "WPA2-PSK" : "");
        EXPECT_EQ(r->not_configured, extenderData ? 1 : 0);
        const uint8_t none[4] = {0, 0, 0, 0}, porch[4] = {192, 168, 77, 51};
        EXPECT_EQ(std::memcmp(r->ip, extenderData ? porch : none, 4), 0);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetSimNet(NetWithExtender());
        const size_t from = ReadFile(Env("PLX_SIM_LOG")).size();
        AddToDevice("porch", std::string("udp-element-overrun = ") + c.element);
        expectPorch(Scan(), c.extenderData);
        EXPECT_NE(ReadFile(Env("PLX_SIM_LOG")).find(std::string("[fault element ") + c.element + " claims", from),
                  std::string::npos);
        SetSimNet(NetWithExtender());
        expectPorch(Scan(), true);
    }
}

// An adapter that falls silent in the middle of a rename's block write: the
// command fails with status 2 and the backend takes the next one. The adapter
// then comes back with other firmware (another chip class): the next scan
// shows the new class.
TEST_F(Faults, AdapterVanishingMidWriteFailsTheRenameAndComesBackAsAnotherClass)
{
    RUN_IN_WORLD(Net(kClass3));
    StartPlexard();
    ASSERT_EQ(Scan().table.count, 3u);
    const size_t from = ReadFile(Env("PLX_SIM_LOG")).size();
    // 1 is plexctl's exit code for status 2.
    EXPECT_EQ(RenameWhileItVanishes("shelf", kShelf, "0xA020", std::string("shelf ") + kShelf + " <- 0xA020"), 1);
    // The pieces after the first went unanswered, and so did the commit: the
    // adapter keeps its block (its name shows below).
    EXPECT_NE(ReadFile(Env("PLX_SIM_LOG"))
                  .find(std::string("shelf ") + kShelf + " <- 0xA020 write module (MMV 0): fault no-answer", from),
              std::string::npos);

    // The backend answers the next command: the silent adapter is left out.
    ScanResult s = Scan();
    EXPECT_EQ(s.status, uint32_t(PIPE_STATUS_OK));
    EXPECT_EQ(Find(s.table, kShelf), nullptr);
    EXPECT_NE(Find(s.table, kRoof), nullptr);
    // And a block write to another adapter goes through whole: the failed one
    // left nothing behind in the engine.
    const std::string renameRoof = "PLEXARD_RUNTIME_DIR=" + runtime_->path() + " " PLEX_BIN_DIR "/plexctl rename " +
                                   kRoof + " Loft </dev/null >/dev/null 2>&1";
    const int roofSt = std::system(renameRoof.c_str());
    EXPECT_TRUE(WIFEXITED(roofSt) && WEXITSTATUS(roofSt) == 0);
    bool renamed = false;
    for (int i = 0; i < 20 && !renamed; ++i) {   // the adapter restarts to apply it
        const ScanResult scan = Scan();   // the record lives in it
        const DeviceRecord* roof = Find(scan.table, kRoof);
        renamed = roof && TEXT(roof->name) == "Loft";
    }
    EXPECT_TRUE(renamed);

    // Back with the firmware of another chip class, name untouched.
    std::string net = Net(kClass3);
    const std::string shelf = std::string("mac = ") + kShelf + "\nversion = " + kClass3;
    net.replace(net.find(shelf), shelf.size(), std::string("mac = ") + kShelf + "\nversion = " + kClass0);
    SetSimNet(net);
    s = Scan();
    EXPECT_EQ(s.status, uint32_t(PIPE_STATUS_OK));
    const DeviceRecord* r = Find(s.table, kShelf);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->chip_class, CHIP_CLASS_6400_OLD);
    EXPECT_EQ(TEXT(r->firmware), kClass0);
    EXPECT_EQ(TEXT(r->name), "Shelf");
}

// An adapter gone after the first piece of a 16 KiB block: each piece costs
// three tries of 500 ms and two pauses of 1000 ms, so sending all sixteen
// that remain, then the commit and the 5 s settling, would keep the client
// waiting about 68 s, past the 60 s it waits for a reply. Once two pieces in
// a row have gone unanswered through all their tries the device is taken as
// gone: the commit is still tried, the rest of the pieces are not sent.
TEST_F(Faults, AdapterGoneEarlyInALongWriteIsNotSentEveryPiece)
{
    std::string net = Net(kClass3);
    const std::string shelf = std::string("mac = ") + kShelf + "\nversion = " + kClass3 + "\nblock-length = 2048";
    net.replace(net.find(shelf), shelf.size(),
                std::string("mac = ") + kShelf + "\nversion = " + kClass3 + "\nblock-length = 16384");
    RUN_IN_WORLD(net);
    StartPlexard();
    ASSERT_EQ(Scan().table.count, 3u);
    const size_t from = ReadFile(Env("PLX_SIM_LOG")).size();
    EXPECT_EQ(RenameWhileItVanishes("shelf", kShelf, "0xA020", std::string("shelf ") + kShelf + " <- 0xA020"), 1);
    const std::string log = ReadFile(Env("PLX_SIM_LOG"));
    size_t unanswered = 0;
    const std::string silentPiece = std::string("shelf ") + kShelf + " <- 0xA020 write module (MMV 0): fault no-answer";
    for (size_t at = log.find(silentPiece, from); at != std::string::npos; at = log.find(silentPiece, at + 1))
        ++unanswered;
    EXPECT_LE(unanswered, 2u * 3u);   // two pieces, three tries each
    EXPECT_NE(log.find(std::string("shelf ") + kShelf + " <- 0xA028", from), std::string::npos);   // commit tried
    EXPECT_EQ(Scan().status, uint32_t(PIPE_STATUS_OK));
}

// The same for a 7420-family adapter, written by module operations.
TEST_F(Faults, ContainerAdapterVanishingMidWriteFailsTheRename)
{
    // A small container (three pieces), as the others are small.
    const std::string net = Net(kClass3) + "\n[device den]\nmac = 00:B0:52:91:00:04\n"
                                           "version = MAC-QCA7420-1.5.0.26-10-20200408-CS\n"
                                           "model = ORBANEX KLB6162-A-12-30\nname = Den\nblock-length = 2048\n"
                                           "tx = 300\nrx = 281\n";
    RUN_IN_WORLD(net);
    StartPlexard();
    ASSERT_EQ(Scan().table.count, 4u);
    const size_t from = ReadFile(Env("PLX_SIM_LOG")).size();
    EXPECT_EQ(RenameWhileItVanishes("den", "00:B0:52:91:00:04", "0xA0B0", "-> 0xA0B1 write started"), 1);
    EXPECT_NE(ReadFile(Env("PLX_SIM_LOG"))
                  .find("den 00:B0:52:91:00:04 <- 0xA0B0 module operation (MMV 0): fault no-answer", from),
              std::string::npos);
    // The next command is answered; back, the adapter keeps its name.
    const ScanResult s = Scan();
    EXPECT_EQ(s.status, uint32_t(PIPE_STATUS_OK));
    EXPECT_EQ(s.table.count, 3u);
    SetSimNet(net);
    const ScanResult again = Scan();   // the record lives in it
    const DeviceRecord* den = Find(again.table, "00:B0:52:91:00:04");
    ASSERT_NE(den, nullptr);
    EXPECT_EQ(TEXT(den->name), "Den");
}

std::string SoapAnswer(const std::string& service, const std::string& action, const std::string& values)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<s:Envelope "
           "xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><u:" + action +
           "Response xmlns:u=\"urn:ORBANEX-ROUTER:service:" + service + ":1\">" + values + "</u:" + action +
           "Response></s:Body></s:Envelope>";
}

// SOAP peers that never answer, answer slowly, answer 500, answer with
// megabytes or close mid-reply, asked through Plexard by address. The reads
// that can fail fail with status 2; the wireless read always answers 1, with
// an empty block when the peer gave nothing usable. Each within its bound (a
// mute peer costs the exchange's limit, shortened here, the others far less),
// and the backend answers the next command.
void Faults::AskSoapPeers(bool mute)
{
    using Mode = MisbehavingPeer::Mode;
    const std::string wireless = SoapAnswer("WLANConfiguration", "GetInfo",
                                            "<NewSSID>Slow AP</NewSSID><NewBasicEncryptionModes>None"
                                            "</NewBasicEncryptionModes><NewRegion>Europe</NewRegion>");
    const std::string usb = SoapAnswer("USBPortInfo", "GetUSBType", "<USBTypeList>Storage,Printer</USBTypeList>");
    const std::string folders = SoapAnswer("QuillaspanInfo", "GetQuillaspanInfo",
                                           "<ResponseCode>0</ResponseCode><NetworkFolder1>Music*2*3*4*5*6*7*rest"
                                           "</NetworkFolder1>");
    struct Case {
        const char* what;
        Mode mode;
        uint32_t command;
        const std::string& body;
        uint32_t status;
        bool data;      // whether the reply carries the peer's values
        int boundMs;
    } cases[] = {
        {"slow wireless read", Mode::Slow, PIPE_CMD_GET_WIRELESS, wireless, PIPE_STATUS_OK, true, 10000},
        {"slow USB read", Mode::Slow, PIPE_CMD_GET_USB_TYPES, usb, PIPE_STATUS_OK, true, 10000},
        {"wireless read, 500", Mode::Status500, PIPE_CMD_GET_WIRELESS, wireless, PIPE_STATUS_FAILED, false, 5000},
        {"USB read, 500", Mode::Status500, PIPE_CMD_GET_USB_TYPES, usb, PIPE_STATUS_FAILED, false, 5000},
        {"folders, 500", Mode::Status500, PIPE_CMD_GET_SHARED_FOLDERS, folders, PIPE_STATUS_FAILED, false, 5000},
        {"wireless read, megabytes", Mode::Megabytes, PIPE_CMD_GET_WIRELESS, wireless, PIPE_STATUS_FAILED, false, 5000},
        {"folders, megabytes", Mode::Megabytes, PIPE_CMD_GET_SHARED_FOLDERS, folders, PIPE_STATUS_FAILED, false,
         5000},
        {"wireless read, closed mid-reply", Mode::CloseMidReply, PIPE_CMD_GET_WIRELESS, wireless, PIPE_STATUS_FAILED,
         false, 5000},
        {"USB read, closed mid-reply", Mode::CloseMidReply, PIPE_CMD_GET_USB_TYPES, usb, PIPE_STATUS_FAILED, false,
         5000},
        {"folders, never answered", Mode::Silent, PIPE_CMD_GET_SHARED_FOLDERS, folders, PIPE_STATUS_FAILED, false,
         kSoapBudgetMs + 1000},
    };
    if (mute)
        StartPlexardShortSoap();
    else
        StartPlexard();
    for (const Case& c : cases) {
        if ((c.mode == Mode::Silent) != mute)
            continue;
        SCOPED_TRACE(c.what);
        MisbehavingPeer peer("127.0.0.1", 80, c.mode, c.body, 1500);
        ASSERT_TRUE(peer.ok()) << "cannot listen on 127.0.0.1:80";
        pipe_command request = MakeRequest(c.command);
        std::strncpy(request.host, "127.0.0.1", sizeof request.host - 1);
        const auto start = std::chrono::steady_clock::now();
        platform::UniqueFd fd = plexard_->connect();
        ASSERT_TRUE(SendRequest(fd.get(), request));
        const Reply r = ReadReply(fd.get(), 60000);
        const auto took =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        EXPECT_LT(took.count(), c.boundMs);
        if (mute) {   // the peer is waited for up to the limit, not given up on before
            EXPECT_GE(took.count(), kSoapLimitMs * 9 / 10);
        }
        EXPECT_GE(peer.requests(), 1);
        EXPECT_EQ(r.status(), c.status);
        EXPECT_EQ(r.bytes.size(), PipeReplySize(c.command));
        if (c.command == PIPE_CMD_GET_WIRELESS && r.bytes.size() == sizeof(PipeReplyWireless)) {
            WirelessReadBlock w{};
            std::memcpy(&w, r.bytes.data() + offsetof(PipeReplyWireless, block), sizeof w);
            EXPECT_EQ(TEXT(w.ssid), c.data ? "Slow AP" : "");
            EXPECT_EQ(TEXT(w.region), c.data ? "Europe" : "");
        }
        if (c.command == PIPE_CMD_GET_USB_TYPES && c.data) {
            EXPECT_EQ(r.text(offsetof(PipeReplyUsbTypes, text)), "Storage,Printer");
        }
        // The next command is answered.
        const ScanResult next = Scan();
        EXPECT_EQ(next.status, uint32_t(PIPE_STATUS_OK));
        EXPECT_EQ(next.table.count, 3u);
    }
}

TEST_F(Faults, MisbehavingSoapPeersGiveAClearOutcomeAndTheNextCommandIsAnswered)
{
    RUN_IN_WORLD(Net(kClass3));
    AskSoapPeers(false);
}

// Apart, as it waits out the exchange's whole limit.
TEST_F(Faults, MuteSoapPeerFailsWithinTheExchangeLimit)
{
    RUN_IN_WORLD(Net(kClass3));
    AskSoapPeers(true);
}

// A router that answers its first request and then hangs on every later one,
// on both of its ports: the router search still answers within its SOAP
// budget (one and a half exchange limits, which stays inside the 60 s a client
// waits for a reply), however many exchanges the search makes. The limit is
// shortened here; the budget follows it.
TEST_F(Faults, RouterHangingAfterItsFirstAnswerStillGivesAReplyInTime)
{
    RUN_IN_WORLD(Net(kClass3));
    // The router is the default gateway, an address of our own namespace.
    const std::string pc = Env("PLX_PC_ADDR");
    const std::string router = pc.substr(0, pc.rfind('.')) + ".250";
    const std::string route = "ip addr add " + router + "/32 dev " + Env("PLX_IFACE") +
                              " && ip route add default via " + router + " dev " + Env("PLX_IFACE");
    ASSERT_EQ(std::system(route.c_str()), 0);
    const std::string info = SoapAnswer("WLANConfiguration", "GetInfo",
                                        "<NewSSID>Home</NewSSID><NewBasicEncryptionModes>WPA2-PSK"
                                        "</NewBasicEncryptionModes><NewWEPAuthType>Open System</NewWEPAuthType>"
                                        "<NewWLANMACAddress>02:00:00:00:00:01</NewWLANMACAddress>");
    MisbehavingPeer on80(router, 80, MisbehavingPeer::Mode::OnceThenSilent, info);
    MisbehavingPeer on5000(router, 5000, MisbehavingPeer::Mode::Silent, info);
    ASSERT_TRUE(on80.ok() && on5000.ok());
    StartPlexardShortSoap();
    ASSERT_EQ(Scan().table.count, 3u);   // the scan notes the host's gateway
    const auto start = std::chrono::steady_clock::now();
    platform::UniqueFd fd = plexard_->connect();
    ASSERT_TRUE(SendRequest(fd.get(), MakeRequest(PIPE_CMD_FIND_ROUTER)));
    const Reply r = ReadReply(fd.get(), 120000);
    const auto took =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    // The hanging exchanges are waited for, but together no longer than the budget.
    EXPECT_GE(took.count(), kSoapLimitMs * 9 / 10);
    EXPECT_LT(took.count(), kSoapBudgetMs + 1000) << "the search ran past its SOAP budget";
    EXPECT_EQ(r.bytes.size(), PipeReplySize(PIPE_CMD_FIND_ROUTER));
    // What it could read, it reports: the router and its network name.
    EXPECT_EQ(r.status(), uint32_t(PIPE_STATUS_OK));
    EXPECT_GE(on80.requests(), 2);
    const ScanResult next = Scan();
    EXPECT_EQ(next.status, uint32_t(PIPE_STATUS_OK));
}

}  // namespace
