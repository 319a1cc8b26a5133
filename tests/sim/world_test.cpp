// plcsim on a real link: each test runs itself again inside tests/netns/world.sh (a pc and a
// powerline namespace, plcsim on the powerline side) and talks to the simulator with a tiny raw
// socket client of its own. Needs root; skips otherwise.
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "sim/wire.h"
#include "sim_world.h"

using namespace plcsim;
using namespace std::chrono_literals;

namespace {

using simworld::ReadFile;

// Reads a network description by file name from the source tree's sim/networks directory, rooted
// at the PLEX_SOURCE_DIR macro.
std::string Net(const char* file) { return ReadFile(std::string(PLEX_SOURCE_DIR) + "/sim/networks/" + file); }

// A text that does not parse records a non-fatal failure, and the value-initialised Mac is
// returned in its place.
Mac M(const char* text)
{
    Mac m{};
    EXPECT_TRUE(ParseMac(text, &m)) << text;
    return m;
}

// A raw HomePlug AV client on the pc end of the link.
class Client {
public:
    // Opens a raw packet socket that only receives EtherType 0x88E1 and binds it to the interface
    // named by PLX_IFACE. It then reads that interface's hardware address with SIOCGIFHWADDR, so
    // every frame Send builds carries the pc end's real source MAC and replies addressed to it can
    // be checked against mac().
    Client()
    {
        const char* ifname = std::getenv("PLX_IFACE");
        fd_ = socket(AF_PACKET, SOCK_RAW | SOCK_CLOEXEC, htons(0x88E1));
        EXPECT_GE(fd_, 0);
        sockaddr_ll sll{};
        sll.sll_family = AF_PACKET;
        sll.sll_protocol = htons(0x88E1);
        sll.sll_ifindex = int(if_nametoindex(ifname));
        EXPECT_EQ(bind(fd_, reinterpret_cast<sockaddr*>(&sll), sizeof sll), 0);
        ifreq ifr{};
        // snprintf cuts the name to the size of ifr_name and always ends it with a NUL.
        std::snprintf(ifr.ifr_name, sizeof ifr.ifr_name, "%s", ifname);
        EXPECT_EQ(ioctl(fd_, SIOCGIFHWADDR, &ifr), 0);
        std::memcpy(me_.data(), ifr.ifr_hwaddr.sa_data, 6);
    }
    ~Client() { close(fd_); }
    const Mac& mac() const { return me_; }

    // Writes the 14-byte Ethernet header, then for 0x88E1 the MMV at 14 and the little-endian
    // MMTYPE at 15. With MMV 0 the vendor OUI goes at 17 and the payload at 20; with any other MMV
    // they go at 19 and 24. Frames of another EtherType get the payload right after the header.
    // Every frame is zero-padded to at least 60 bytes, and a short send ends the call through
    // ASSERT_EQ.
    void Send(const Mac& dest, uint16_t mmtype, const Bytes& payload = {}, uint8_t mmv = 0, uint16_t type = 0x88E1)
    {
        Bytes f;
        Writer w(f);
        w.bytes(0, dest);
        w.bytes(6, me_);
        w.u16be(12, type);
        if (type == 0x88E1) {
            w.u8(14, mmv);
            w.u16le(15, mmtype);
            w.bytes(mmv == 0 ? 17 : 19, kVendorOui);
            w.bytes(mmv == 0 ? 20 : 24, payload.data(), payload.size());
        } else {
            w.bytes(14, payload.data(), payload.size());
        }
        f.resize(std::max<size_t>(f.size(), 60), 0);
        ASSERT_EQ(send(fd_, f.data(), f.size(), 0), ssize_t(f.size()));
    }
    // Every frame that arrives within the window.
    std::vector<Bytes> Collect(std::chrono::milliseconds window)
    {
        // Runs until the deadline, giving each poll the remaining milliseconds as its timeout. A
        // poll timeout or error just goes round again and recomputes the time left, so the loop
        // ends within about one window of the call.
        std::vector<Bytes> got;
        const auto end = std::chrono::steady_clock::now() + window;
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            if (left.count() <= 0) break;
            pollfd p{fd_, POLLIN, 0};
            if (poll(&p, 1, int(left.count())) <= 0) continue;
            // 2048 bytes holds any standard Ethernet frame; each received frame is shrunk to its
            // real length before it is kept.
            Bytes b(2048);
            const ssize_t n = recv(fd_, b.data(), b.size(), 0);
            if (n > 0) {
                b.resize(size_t(n));
                got.push_back(std::move(b));
            }
        }
        return got;
    }
    // Only answers that arrive inside the window are returned, 200 ms by default. A slower answer
    // stays queued on the socket and shows up in the next Collect.
    std::vector<Bytes> Ask(const Mac& dest, uint16_t mmtype, const Bytes& payload = {}, uint8_t mmv = 0,
                           std::chrono::milliseconds window = 200ms)
    {
        Send(dest, mmtype, payload, mmv);
        return Collect(window);
    }

private:
    int fd_ = -1;
    Mac me_{};
};

// Source takes the MAC at offset 6. Type joins bytes 15 and 16 little-endian, so 0x01, 0xA0 gives
// 0xA001.
Mac Source(const Bytes& f) { return Reader(f.data(), f.size()).mac(6); }
uint16_t Type(const Bytes& f) { return uint16_t(f[15] | f[16] << 8); }

// tcpdump capturing on the pc end while a test runs (it says "listening" only once the capture is
// live, which tshark's "Capturing on" does not promise); stopped by its pid, decoded with tshark.
class Capture {
public:
    // The child sends its stderr to file.err, because that is where the parent looks for
    // "listening on". It leaves with _exit(127) if exec fails. The parent checks the file every 50
    // ms, up to 100 times (about 5 s), and goes on after that even if tcpdump never reported.
    explicit Capture(const std::string& file) : file_(file)
    {
        const std::string err = file + ".err";
        pid_ = fork();
        if (pid_ == 0) {
            const char* ifname = std::getenv("PLX_IFACE");
            freopen(err.c_str(), "w", stderr);
            // Immediate mode: every frame is written as it comes, none waits in a ring block at the stop.
            execlp("tcpdump", "tcpdump", "--immediate-mode", "-U", "-i", ifname, "-w", file.c_str(), nullptr);
            _exit(127);
        }
        // Ready once tcpdump says it listens (bounded).
        for (int i = 0; i < 100 && ReadFile(err).find("listening on") == std::string::npos; ++i)
            std::this_thread::sleep_for(50ms);
    }
    ~Capture() { Stop(); }
    // SIGINT makes tcpdump finish the pcap file, and waitpid reaps the child. Setting pid_ to -1
    // turns the later calls from Decode and the destructor into no-ops, and nothing is signalled
    // if fork returned -1.
    void Stop()
    {
        if (pid_ > 0) {
            kill(pid_, SIGINT);
            waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
    }
    // Stops the capture first so the file is complete before tshark reads it. The display filter
    // is placed inside single quotes in a shell command. Only the verbose stdout is returned, and
    // it is empty if popen fails.
    std::string Decode(const char* filter)
    {
        Stop();
        const std::string cmd = std::string("tshark -r ") + file_ + " -Y '" + filter + "' -V 2>/dev/null";
        std::string out;
        if (FILE* p = popen(cmd.c_str(), "r")) {
            char buf[4096];
            size_t n;
            while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
            pclose(p);
        }
        return out;
    }

private:
    std::string file_;
    pid_t pid_ = -1;
};

// The search resumes one character after each hit, so overlapping matches count: "aaa" holds "aa"
// twice.
size_t Count(const std::string& hay, const std::string& needle)
{
    size_t n = 0;
    for (size_t at = hay.find(needle); at != std::string::npos; at = hay.find(needle, at + 1)) ++n;
    return n;
}

// These must match the adapters in demo.net, which the first test loads.
const Mac kOffice = M("00:B0:52:10:00:01");
const Mac kLiving = M("00:B0:52:10:00:02");
const Mac kBedroom = M("00:B0:52:10:00:03");
const Mac kNeighbour = M("00:B0:52:10:00:07");

TEST(SimWorld, AnswersByAddressAndDecodesAsHomePlugAv)
{
    RUN_IN_WORLD(Net("demo.net"));
    Capture cap(std::string(std::getenv("PLX_WORK_DIR")) + "/cap.pcap");
    Client c;

    // The local adapter's own MAC and the local-management address must both be answered from
    // kOffice, so in demo.net kOffice is the local adapter. The version string is read as a
    // NUL-terminated text from offset 23, and the frame must be at least 88 bytes.
    for (const Mac& dest : {kOffice, kLocalManagementMac}) {
        const auto got = c.Ask(dest, 0xA000);
        ASSERT_EQ(got.size(), 1u) << MacText(dest);
        const Bytes& f = got[0];
        EXPECT_EQ(Source(f), kOffice);
        EXPECT_EQ(Reader(f.data(), f.size()).mac(0), c.mac());
        EXPECT_EQ(Type(f), 0xA001);
        EXPECT_GT(f.size(), 87u);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&f[23])), "INT7400-MAC-5-2-5203-00-2218-20120525-FINAL-B");
    }
    auto got = c.Ask(kLiving, 0xA000);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(Source(got[0]), kLiving);
    EXPECT_EQ(got[0][21], 0x20);
    // The neighbour holds another key: out of reach.
    EXPECT_TRUE(c.Ask(kNeighbour, 0xA000).empty());
    // An MMV 1 request gets an MMV 1 confirm, padded to 60 at least.
    got = c.Ask(kBedroom, 0xA048, Bytes{1, 0, 14, 4}, 0);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_GE(got[0].size(), 60u);

    // Station lists: five stations, rates as described, in both forms.
    got = c.Ask(kOffice, 0xA038, Bytes(32, 0xFF));
    ASSERT_EQ(got.size(), 1u);
    const Bytes& v0 = got[0];
    EXPECT_EQ(v0[14], 0);
    ASSERT_EQ(v0[38], 5);
    std::map<std::string, std::pair<int, int>> rates0;
    for (size_t i = 0; i < 5; ++i) {
        const size_t e = 39 + 15 * i;
        rates0[MacText(Reader(v0.data(), v0.size()).mac(e))] = {v0[e + 13], v0[e + 14]};
    }
    EXPECT_EQ(rates0["00:B0:52:10:00:03"], std::make_pair(151, 120));
    EXPECT_EQ(rates0["00:B0:52:10:00:04"], std::make_pair(60, 45));
    EXPECT_EQ(rates0.count("00:B0:52:10:00:07"), 0u);

    // The MMV 1 request 0xA138 is answered with MMTYPE 0xA039. Its station count is at 54, the
    // first entry's MAC is at 60, and two little-endian 16-bit rates sit at 60+16 and 60+20.
    got = c.Ask(kOffice, 0xA138, {}, 1);
    ASSERT_EQ(got.size(), 1u);
    const Bytes& v1 = got[0];
    Reader r(v1.data(), v1.size());
    EXPECT_EQ(v1[14], 1);
    EXPECT_EQ(Type(v1), 0xA039);
    EXPECT_EQ(v1[27], 1);
    ASSERT_EQ(v1[54], 5);
    EXPECT_EQ(r.mac(60), kLiving);
    EXPECT_EQ(r.u16le(60 + 16), 300);
    EXPECT_EQ(r.u16le(60 + 20), 281);
    EXPECT_TRUE(r.ok());

    // Wake-up frames are only observed; they draw no answer.
    c.Send(kBedroom, 0, Bytes(1500, 0), 0, 0x0800);
    EXPECT_TRUE(c.Collect(100ms).empty());

    // Three GET_SW confirms are expected: the two from the address loop plus the living-room one.
    // Two NW_INFO confirms come from the MMV 0 and MMV 1 station-list requests.
    const std::string text = cap.Decode("homeplug-av");
    EXPECT_EQ(Count(text, "GET_SW.CNF (Get Device/SW Version Confirmation)"), 3u) << text.substr(0, 2000);
    EXPECT_NE(text.find("Version: INT7400-MAC-5-2-5203-00-2218-20120525-FINAL-B"), std::string::npos);
    EXPECT_NE(text.find("Version: MAC-QCA7420-1.5.0.26-10-20200408-CS"), std::string::npos);
    EXPECT_EQ(Count(text, "NW_INFO.CNF (Network Info Confirmation)"), 2u);
    EXPECT_EQ(Count(text, "Number of AV Stations: 5"), 2u);
    EXPECT_NE(text.find("Average PHY Tx data Rate (Mbits/sec): 300"), std::string::npos);
    EXPECT_NE(text.find("Average PHY Rx data Rate (Mbits/sec): 120"), std::string::npos);
    EXPECT_NE(text.find("Station MAC Address: AtherosC_10:00:06"), std::string::npos);
}

// Apart from the local adapter, each device carries one fault option and is labelled after it. The
// test below reaches each one by its MAC.
constexpr const char* kFaultNet = R"(
[network]
seed = 5
[device local]
role = local
mac = 00:B0:52:40:00:01
version = INT6400-MAC-4-5-4514-00-3679-20110302-FINAL-B
[device mute]
mac = 00:B0:52:40:00:02
version = INT6400-MAC-4-5-4514-00-3679-20110302-FINAL-B
no-answer = yes
[device late]
mac = 00:B0:52:40:00:03
version = INT6400-MAC-4-5-4514-00-3679-20110302-FINAL-B
late-ms = 300
[device flaky]
mac = 00:B0:52:40:00:04
version = INT6400-MAC-4-5-4514-00-3679-20110302-FINAL-B
lost = 0.5
[device liar]
mac = 00:B0:52:40:00:05
version = INT6400-MAC-4-5-4514-00-3679-20110302-FINAL-B
wrong-mac = 00:B0:52:40:00:55
[device short]
mac = 00:B0:52:40:00:06
version = INT6400-MAC-4-5-4514-00-3679-20110302-FINAL-B
truncate = 60
[device busy]
mac = 00:B0:52:40:00:07
version = INT6400-MAC-4-5-4514-00-3679-20110302-FINAL-B
busy-user-id = yes
[device nolist]
mac = 00:B0:52:40:00:08
version = INT6400-MAC-4-5-4514-00-3679-20110302-FINAL-B
no-station-list = yes
)";

TEST(SimWorld, Faults)
{
    RUN_IN_WORLD(kFaultNet);
    Client c;
    EXPECT_TRUE(c.Ask(M("00:B0:52:40:00:02"), 0xA000, {}, 0, 300ms).empty()) << "no-answer";

    // With late-ms = 300, nothing may come in the first 150 ms, and the confirm must arrive in the
    // 400 ms after that.
    c.Send(M("00:B0:52:40:00:03"), 0xA000);
    EXPECT_TRUE(c.Collect(150ms).empty()) << "late: not before its time";
    EXPECT_EQ(c.Collect(400ms).size(), 1u) << "late: but then";

    int answered = 0;
    // Twenty tries, each with a 30 ms window. The bounds only require that some requests are
    // answered and some are lost, so either all or none answering fails the test.
    for (int i = 0; i < 20; ++i) answered += int(c.Ask(M("00:B0:52:40:00:04"), 0xA000, {}, 0, 30ms).size());
    EXPECT_GT(answered, 0) << "lost 0.5";
    EXPECT_LT(answered, 20) << "lost 0.5";

    auto got = c.Ask(M("00:B0:52:40:00:05"), 0xA000);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(Source(got[0]), M("00:B0:52:40:00:55")) << "wrong MAC";

    got = c.Ask(M("00:B0:52:40:00:06"), 0xA000);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].size(), 60u) << "truncated: a version confirm needs more than 87 bytes";

    Bytes read = {2, 0, 0x00, 0x04, 116, 0, 0, 0};  // module 2, 1024 bytes at 116
    got = c.Ask(M("00:B0:52:40:00:07"), 0xA024, read);
    ASSERT_EQ(got.size(), 1u);
    // The busy adapter's confirm is expected to carry 0x50 at byte 20.
    EXPECT_EQ(got[0][20], 0x50) << "busy";

    got = c.Ask(M("00:B0:52:40:00:08"), 0xA038, Bytes(32, 0xFF));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0][20], 0) << "no station list: no network";
    // The local adapter still lists all seven: a faulty station is on the powerline all the same.
    got = c.Ask(kLocalManagementMac, 0xA000);
    ASSERT_EQ(got.size(), 1u);
    // Of the eight described devices the local adapter lists the other seven, including the mute
    // and no-station-list ones.
    got = c.Ask(M("00:B0:52:40:00:01"), 0xA038, Bytes(32, 0xFF));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0][38], 7);
}

TEST(SimWorld, ExtendersAnswerDiscoveryOverUdp)
{
    RUN_IN_WORLD(Net("demo.net") + "\n[network]\nudp-delay-ms = 20\n");
    const char* ifname = std::getenv("PLX_IFACE");
    // Each socket is bound to the pc interface with SO_BINDTODEVICE and may send broadcasts. rx
    // listens on port 50000 for replies, and tx sends from a port the system picks.
    auto open = [&](uint16_t port) {
        const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        const int one = 1;
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        setsockopt(fd, SOL_SOCKET, SO_BROADCAST, &one, sizeof one);
        setsockopt(fd, SOL_SOCKET, SO_BINDTODEVICE, ifname, socklen_t(std::strlen(ifname)));
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(port);
        EXPECT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
        return fd;
    };
    const int rx = open(50000), tx = open(0);
    Client c;
    // The request is 18 bytes: three header bytes, the client's MAC, six 0xFF bytes, then 0xFF, 1,
    // 0. sendto must send all 18 of them to the broadcast address on port 60000.
    Bytes req = {2, 1, 0};
    req.insert(req.end(), c.mac().begin(), c.mac().end());
    req.insert(req.end(), 6, 0xFF);
    req.insert(req.end(), {0xFF, 1, 0});
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(60000);
    to.sin_addr.s_addr = htonl(INADDR_BROADCAST);
    ASSERT_EQ(sendto(tx, req.data(), req.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to), 18);
    std::map<std::string, std::string> state;  // MAC text -> configuration text
    // At most three datagrams are read, and the loop stops after one second of silence. The echoed
    // broadcast also uses up one of the three reads, which still leaves room for the two expected
    // replies.
    for (int i = 0; i < 3; ++i) {
        pollfd p{rx, POLLIN, 0};
        if (poll(&p, 1, 1000) <= 0) break;
        uint8_t buf[600];
        sockaddr_in from{};
        socklen_t fromLength = sizeof from;
        const ssize_t n = recvfrom(rx, buf, sizeof buf, 0, reinterpret_cast<sockaddr*>(&from), &fromLength);
        ASSERT_GT(n, 15);
        if (buf[1] != 0) continue;  // our own broadcast coming back
        // A reply leaves from the address it names (element 0, first octet first).
        ASSERT_GE(n, 21);
        ASSERT_EQ(buf[15], 0);
        ASSERT_EQ(buf[16], 4);
        EXPECT_EQ(std::memcmp(&from.sin_addr, buf + 17, 4), 0);
        std::vector<std::string> v;
        // Parsing stops at type 0xFF or at an element whose length would run past the datagram.
        // Per the map above, the sixth value is the MAC text and the eighth the configuration
        // text.
        for (size_t off = 15; off + 2 <= size_t(n) && buf[off] != 0xFF && off + 2 + buf[off + 1] <= size_t(n);
             off += 2 + buf[off + 1])
            v.emplace_back(reinterpret_cast<char*>(buf) + off + 2, buf[off + 1]);
        ASSERT_GE(v.size(), 8u);
        state[v[5]] = v[7];
    }
    close(rx);
    close(tx);
    EXPECT_EQ(state.size(), 2u);
    EXPECT_EQ(state["00:B0:52:10:00:05"], "Not Configured");
    EXPECT_EQ(state["00:B0:52:10:00:06"], "Configured");
}

// The state directory holds every adapter's keys and the SOAP log the Wi-Fi
// passphrases: only the simulator's user may read them.
TEST(SimWorld, StateIsForTheSimulatorsUserOnly)
{
    // The extra adapter with soap = yes makes the simulator keep a SOAP request log beside the key
    // blocks.
    RUN_IN_WORLD(Net("demo.net") + "\n[device soapy]\nmac = 00:B0:52:10:00:0A\nversion = INT6400-MAC-4-3-4309\n"
                                   "ip = 192.168.77.50\nsoap = yes\n");
    const std::string dir = std::getenv("PLX_STATE_DIR");
    struct stat st{};
    ASSERT_EQ(::stat(dir.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u) << dir;
    // Blocks are written at start; wait for the first few.
    std::vector<std::string> files;
    // Waits up to 300 × 10 ms, about 3 s, for all three files. The list is rebuilt on every round,
    // so only the last round's findings count. Block files are named by the adapter's MAC in hex,
    // without separators.
    for (int i = 0; i < 300 && files.size() < 3; ++i) {
        files.clear();
        for (const char* name : {"00B052100001.block", "00B05210000A.block", "soap-requests.log"})
            if (::access((dir + "/" + name).c_str(), F_OK) == 0)
                files.push_back(dir + "/" + name);
        std::this_thread::sleep_for(10ms);
    }
    ASSERT_EQ(files.size(), 3u);
    for (const std::string& f : files) {
        ASSERT_EQ(::stat(f.c_str(), &st), 0);
        // Each state file must be readable and writable by its owner only.
        EXPECT_EQ(st.st_mode & 0777, 0600u) << f;
    }
}

}  // namespace
