// The engine on real AF_PACKET sockets against plcsim, inside namespaces.
#include "sim_world.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <csignal>
#include <cstring>
#include <atomic>
#include <fcntl.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <sched.h>
#include <spawn.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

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
    // The exact waits are pinned in fake time by the engine's unit tests; on
    // a real, possibly busy machine only "at least the tries, and bounded" holds.
    constexpr int64_t kSlackMs = 2000;
    const int64_t find = MsSince(t0);
    EXPECT_GE(find, 3 * 100);           // three tries of 100 ms on the one interface
    EXPECT_LT(find, 3 * 100 + kSlackMs);
    t0 = std::chrono::steady_clock::now();
    QueryNetworkStations();
    const int64_t query = MsSince(t0);
    EXPECT_GE(query, 100 + 3 * 1000);   // version wait, then three list tries
    EXPECT_LT(query, 100 + 3 * 1000 + kSlackMs);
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

// A hostile host on the adapter's Ethernet segment: from the simulator's
// namespace it puts frames of its own on the wire until stopped, every 2 ms.
class HostilePeer {
public:
    explicit HostilePeer(std::vector<std::vector<uint8_t>> frames) : frames_(std::move(frames))
    {
        thread_ = std::thread([this] { Run(); });
        while (state_ == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~HostilePeer()
    {
        stop_ = true;
        thread_.join();
    }
    bool ok() const { return state_ == 1; }
    size_t sent() const { return sent_; }

private:
    void Run()
    {
        // setns moves only this thread into the simulator's namespace.
        const int ns = ::open(("/var/run/netns/" + Env("PLX_PL_NS")).c_str(), O_RDONLY | O_CLOEXEC);
        const int fd = ns >= 0 && ::setns(ns, CLONE_NEWNET) == 0 ? ::socket(AF_PACKET, SOCK_RAW | SOCK_CLOEXEC, 0) : -1;
        sockaddr_ll sll{};
        sll.sll_family = AF_PACKET;
        sll.sll_ifindex = static_cast<int>(::if_nametoindex(Env("PLX_SIM_IFACE").c_str()));
        state_ = fd >= 0 && sll.sll_ifindex > 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&sll), sizeof sll) == 0 ? 1 : -1;
        while (state_ == 1 && !stop_) {
            for (const auto& f : frames_)
                if (::send(fd, f.data(), f.size(), 0) > 0)
                    ++sent_;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        if (fd >= 0)
            ::close(fd);
        if (ns >= 0)
            ::close(ns);
    }

    std::vector<std::vector<uint8_t>> frames_;
    std::atomic<int> state_{0};
    std::atomic<bool> stop_{false};
    std::atomic<size_t> sent_{0};
    std::thread thread_;
};

std::array<uint8_t, 6> PcMac()
{
    std::string text = ReadFile("/sys/class/net/" + Env("PLX_IFACE") + "/address");
    for (char& c : text)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return M(text.substr(0, 17).c_str());
}

// A vendor frame of header version 0 from src to dst, at least 60 bytes.
std::vector<uint8_t> Vendor0(const std::array<uint8_t, 6>& dst, const std::array<uint8_t, 6>& src, uint16_t mmtype,
                             size_t length)
{
    std::vector<uint8_t> f(std::max<size_t>(length, 60), 0);
    std::memcpy(f.data(), dst.data(), 6);
    std::memcpy(f.data() + 6, src.data(), 6);
    f[12] = 0x88;
    f[13] = 0xE1;
    f[15] = uint8_t(mmtype);
    f[16] = uint8_t(mmtype >> 8);
    f[17] = 0x00;
    f[18] = 0xB0;
    f[19] = 0x52;
    return f;
}

std::vector<uint8_t> VersionFrom(const std::array<uint8_t, 6>& dst, const std::array<uint8_t, 6>& src)
{
    std::vector<uint8_t> f = Vendor0(dst, src, 0xA001, 96);
    const char text[] = "INT6400-MAC-4-1-4102-00-2837-20100511-FINAL-B";
    std::memcpy(f.data() + 23, text, sizeof text - 1);
    return f;
}

// A host flooding version confirms and station lists from its own MAC (to the
// PC, and from a lower MAC to everyone) is never taken for the local adapter,
// and its station list is never believed.
TEST_F(EngineWorld, StrangerFloodingConfirmsIsNeitherTheLocalAdapterNorItsStations)
{
    RUN_IN_WORLD(kNetV0);
    const auto pc = PcMac();
    const auto impostor = M("00:B0:52:EE:00:01");   // above the real adapter's MAC
    const auto low = M("00:00:00:00:00:01");        // below it
    const auto fake = M("00:B0:52:EE:00:09");
    std::vector<uint8_t> list = Vendor0(pc, impostor, 0xA039, 60);
    list[20] = 1;
    list[38] = 1;
    std::memcpy(list.data() + 39, fake.data(), 6);
    list[39 + 13] = 200;
    list[39 + 14] = 200;
    HostilePeer peer({VersionFrom(pc, impostor), VersionFrom({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, low), list});
    ASSERT_TRUE(peer.ok());
    for (int scan = 0; scan < 2; ++scan) {
        ASSERT_EQ(FindLocalDevice(), 1);
        EXPECT_EQ(FormatMac(LocalDeviceMac()), "00:B0:52:30:00:01");
        EXPECT_EQ(Adapter(0).devicesAnswering, 2);   // the adapter and the impostor; the broadcast one not
        QueryNetworkStations();
        EXPECT_TRUE(StationInLatestList(M("00:B0:52:30:00:02").data()));
        EXPECT_FALSE(StationInLatestList(fake.data()));
    }
    EXPECT_GT(peer.sent(), 20u);
    DumpSimLogOnFailure();
}

// A host sending frames of the kind that starts the own-echo wait, from its own
// MAC and from the PC's, makes the engine neither wait nor drop its answers.
TEST_F(EngineWorld, StrangerEchoTriggersNeitherStallNorDropAnswers)
{
    RUN_IN_WORLD(kNetV0);
    const auto pc = PcMac();
    const auto stranger = M("00:B0:52:EE:00:02");
    std::vector<uint8_t> trigger = Vendor0(pc, stranger, 0x001A, 60);
    trigger[17] = 0x01;
    std::vector<uint8_t> spoofed = Vendor0(pc, pc, 0x001A, 60);   // looks like our own, come back
    spoofed[17] = 0x82;
    HostilePeer peer({trigger, spoofed});
    ASSERT_TRUE(peer.ok());
    ASSERT_EQ(FindLocalDevice(), 1);
    QueryNetworkStations();
    EXPECT_TRUE(StationInLatestList(M("00:B0:52:30:00:02").data()));
    EXPECT_TRUE(StationInLatestList(M("00:B0:52:30:00:03").data()));
    EXPECT_EQ(Adapter(0).echoesSeen + Adapter(0).echoesMissed, 0u);
    EXPECT_GT(peer.sent(), 20u);
    DumpSimLogOnFailure();
}

}  // namespace
