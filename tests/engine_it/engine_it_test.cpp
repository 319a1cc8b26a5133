// The engine on real AF_PACKET sockets against plcsim, inside namespaces.
#include "sim_world.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <csignal>
#include <cstring>
#include <spawn.h>
#include <thread>

#include "backend/engine/channel.h"
#include "backend/engine/discovery.h"
#include "backend/engine/engine.h"
#include "backend/engine/identification.h"
#include "common/mac_text.h"
#include "common/pipe_records.h"

extern char** environ;

using namespace engine;
using namespace simworld;

namespace {

// A local adapter of the 6400 family (header version 0 lists) and two remotes.
const char* kNetV0 = R"(
[device local]
role = local
mac = 00:B0:52:30:00:01
version = INT6400-MAC-4-1-4102-00-2837-20100511-FINAL-B
model = ORBANEX KLB3710-A-10
[device first]
mac = 00:B0:52:30:00:02
version = INT6400-MAC-4-5-4514-00-3679-20110302-FINAL-B
tx = 151
rx = 76
[device second]
mac = 00:B0:52:30:00:03
version = INT6400-MAC-4-3-4309-00-3562-20101220-FINAL-B
tx = 1
rx = 200
)";

// A local adapter of the 7400 family (header version 1 lists, 16-bit rates).
const char* kNetV1 = R"(
[device local]
role = local
mac = 00:B0:52:31:00:01
version = INT7400-MAC-5-2-5203-00-2218-20120525-FINAL-B
model = ORBANEX KLB6100-B-20
[device first]
mac = 00:B0:52:31:00:02
version = MAC-QCA7420-1.5.0.26-10-20200408-CS
tx = 381
rx = 300
[device second]
mac = 00:B0:52:31:00:03
version = INT6400-MAC-4-5-4514-00-3679-20110302-FINAL-B
tx = 1000
rx = 2
)";

// A network whose adapters answer nothing.
const char* kNetSilent = R"(
[device local]
role = local
mac = 00:B0:52:32:00:01
version = INT6400-MAC-4-1-4102-00-2837-20100511-FINAL-B
no-answer = yes
[device first]
mac = 00:B0:52:32:00:02
version = INT6400-MAC-4-5-4514-00-3679-20110302-FINAL-B
no-answer = yes
)";

std::array<uint8_t, 6> M(const char* text)
{
    std::array<uint8_t, 6> m{};
    EXPECT_EQ(ParseMacText(text, nullptr, m.data()), MAC_TEXT_OK) << text;
    return m;
}

int64_t MsSince(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0).count();
}

class EngineWorld : public ::testing::Test {
protected:
    void SetUp() override
    {
        EngineInstall(nullptr, nullptr, nullptr);   // the real driver, adapters and clock
        EngineReset();
    }
    void TearDown() override
    {
        if (Inside())
            EngineReset();
    }
    void DumpSimLogOnFailure()
    {
        if (HasFailure())
            PrintSimLog();
    }
};

TEST_F(EngineWorld, FindLocalDeviceFindsTheAdapterAndItsMac)
{
    RUN_IN_WORLD(kNetV0);
    ASSERT_EQ(FindLocalDevice(), 1);
    EXPECT_EQ(AdapterCount(), 1);
    EXPECT_EQ(CurrentAdapter(), 0);
    EXPECT_TRUE(AvDeviceFlag());
    EXPECT_EQ(FormatMac(LocalDeviceMac()), "00:B0:52:30:00:01");
    std::string ifaceMac = ReadFile("/sys/class/net/" + Env("PLX_IFACE") + "/address");
    for (char& c : ifaceMac)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(FormatMac(CurrentHostMac()), ifaceMac.substr(0, 17));
    DumpSimLogOnFailure();
}

TEST_F(EngineWorld, StationsAndRatesWithHeaderVersionZero)
{
    RUN_IN_WORLD(kNetV0);
    ASSERT_EQ(FindLocalDevice(), 1);
    QueryNetworkStations();
    EXPECT_EQ(LocalChipClass(), CHIP_CLASS_6400_OLD);
    EXPECT_EQ(Latest().count, 2);
    const StationEntry* first = FindStation(M("00:B0:52:30:00:02").data());
    const StationEntry* second = FindStation(M("00:B0:52:30:00:03").data());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->tx.current, 200);   // 151 x 200 / 151
    EXPECT_EQ(first->rx.current, 100);   // 76 x 200 / 151
    EXPECT_EQ(second->tx.current, 1);
    EXPECT_EQ(second->rx.current, 264);
    // The host snapshot of the pc namespace lists the veth with its address.
    ASSERT_EQ(HostAdapterIndexOfCurrent(), 1);
    EXPECT_EQ(std::string(HostAdapter(0).ip), Env("PLX_PC_ADDR"));
    DumpSimLogOnFailure();
}

TEST_F(EngineWorld, StationsAndRatesWithHeaderVersionOne)
{
    RUN_IN_WORLD(kNetV1);
    ASSERT_EQ(FindLocalDevice(), 1);
    QueryNetworkStations();
    EXPECT_EQ(LocalChipClass(), CHIP_CLASS_7400);
    EXPECT_EQ(Latest().count, 2);
    const StationEntry* first = FindStation(M("00:B0:52:31:00:02").data());
    const StationEntry* second = FindStation(M("00:B0:52:31:00:03").data());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->tx.current, 500);    // 381 x 500 / 381
    EXPECT_EQ(first->rx.current, 393);
    EXPECT_EQ(second->tx.current, 1312);  // a rate that needs 16 bits
    EXPECT_EQ(second->rx.current, 2);
    DumpSimLogOnFailure();
}

TEST_F(EngineWorld, SilentNetworkReportsNothingWithinTheBounds)
{
    RUN_IN_WORLD(kNetSilent);
    auto t0 = std::chrono::steady_clock::now();
    EXPECT_EQ(FindLocalDevice(), 0);
    const int64_t find = MsSince(t0);
    EXPECT_GE(find, 3 * 100);           // three tries of 100 ms on the one interface
    EXPECT_LT(find, 3 * 100 + 500);
    t0 = std::chrono::steady_clock::now();
    QueryNetworkStations();
    const int64_t query = MsSince(t0);
    EXPECT_GE(query, 100 + 3 * 1000);   // version wait, then three list tries
    EXPECT_LT(query, 100 + 3 * 1000 + 500);
    EXPECT_EQ(Latest().count, 0);
    DumpSimLogOnFailure();
}

// Runs a command line through the shell and returns its output.
std::string Output(const std::string& cmd)
{
    std::string out;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0)
            out.append(buf, n);
        pclose(p);
    }
    return out;
}

TEST_F(EngineWorld, SentFramesDecodeAsTheIntendedMessages)
{
    RUN_IN_WORLD(kNetV0);
    const std::string cap = Env("PLX_WORK_DIR") + "/engine.pcap";
    const std::string err = Env("PLX_WORK_DIR") + "/capture.err";
    pid_t capture = -1;
    const std::string iface = Env("PLX_IFACE");
    // tcpdump says "listening on" only once its capture is active, so no
    // frame sent afterwards can be missed; tshark then decodes the file.
    std::string script = "exec tcpdump -i " + iface + " -U -w " + cap + " 2>" + err;
    const char* argv[] = {"/bin/sh", "-c", script.c_str(), nullptr};
    ASSERT_EQ(posix_spawn(&capture, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ), 0);
    for (int i = 0; i < 100 && ReadFile(err).find("listening on") == std::string::npos; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_NE(ReadFile(err).find("listening on"), std::string::npos) << ReadFile(err);

    ASSERT_EQ(FindLocalDevice(), 1);
    QueryNetworkStations();
    WakeStation(M("00:B0:52:30:00:02").data());
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    kill(capture, SIGINT);
    int status = 0;
    waitpid(capture, &status, 0);

    const std::string ours = FormatMac(CurrentHostMac());
    std::string lower = ours;
    for (char& c : lower)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    const std::string decoded =
        Output("tshark -r " + cap + " -Y 'homeplug-av && eth.src == " + lower + "' -V 2>/dev/null");
    // The version request to the local-management address and to nobody else.
    EXPECT_NE(decoded.find("Type: GET_SW.REQ"), std::string::npos) << decoded;
    EXPECT_NE(decoded.find("(00:b0:52:00:00:01)"), std::string::npos);
    // The station list request to the local adapter's own MAC.
    EXPECT_NE(decoded.find("Type: NW_INFO.REQ"), std::string::npos);
    EXPECT_NE(decoded.find("(00:b0:52:30:00:01)"), std::string::npos);
    // The wake-up query: loopback request with duration 1.
    EXPECT_NE(decoded.find("Type: FR_LBK.REQ"), std::string::npos);
    EXPECT_NE(decoded.find("Duration: 1"), std::string::npos);

    // Every frame we sent is at least 60 bytes; the three wake-up frames are 1514.
    const std::string shortOnes =
        Output("tshark -r " + cap + " -Y 'eth.src == " + lower + " && frame.len < 60' -T fields -e frame.number");
    EXPECT_EQ(shortOnes, "");
    const std::string wake = Output("tshark -r " + cap + " -Y 'eth.src == " + lower +
                                    " && eth.type == 0x0800 && frame.len == 1514' -T fields -e frame.number");
    EXPECT_EQ(std::count(wake.begin(), wake.end(), '\n'), 3) << wake;
    // The confirms came back and decode too.
    const std::string confirms = Output("tshark -r " + cap + " -Y 'homeplug-av && eth.dst == " + lower +
                                        "' -V 2>/dev/null");
    EXPECT_NE(confirms.find("Type: GET_SW.CNF"), std::string::npos);
    EXPECT_NE(confirms.find("Type: NW_INFO.CNF"), std::string::npos);
    DumpSimLogOnFailure();
}

// Without CAP_NET_RAW the real driver opens nothing: one line on standard
// error, no interfaces, no crash. Runs where it is started; it cannot send.
TEST(EngineWithoutPrivilege, SaysSoOnceAndFindsNothing)
{
    if (Inside())
        GTEST_SKIP() << "runs outside the world";
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        dup2(fds[1], 2);
        close(fds[0]);
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(10);
        EngineInstall(nullptr, nullptr, nullptr);
        int bad = 0;
        for (int round = 0; round < 2; ++round) {
            bad |= OpenAllAdapters() != 1 ? 1 : 0;
            bad |= AdapterCount() != 0 ? 2 : 0;
            bad |= FindLocalDevice() != 0 ? 4 : 0;
        }
        CloseAllAdapters();
        _exit(bad);
    }
    close(fds[1]);
    std::string err;
    char buf[512];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0)
        err.append(buf, size_t(n));
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    size_t lines = 0;
    for (size_t at = err.find("CAP_NET_RAW"); at != std::string::npos; at = err.find("CAP_NET_RAW", at + 1))
        ++lines;
    EXPECT_EQ(lines, 1u) << err;
}

}  // namespace
