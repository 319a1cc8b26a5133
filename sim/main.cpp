// plcsim: emulates a powerline network on one Ethernet interface.
//   plcsim --iface IF --net FILE [--state-dir DIR] [--time-scale X] [--verbose]
//   plcsim --net FILE --check        (parse the description, print it, exit)
// SIGHUP re-reads FILE for faults, rates and schedules; SIGTERM and SIGINT end it.
#include <arpa/inet.h>
#include <linux/filter.h>
#include <linux/if_ether.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/signalfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "platform/local_socket.h"
#include "plex_version.h"
#include "sim/network.h"
#include "sim/soap_peers.h"

using namespace plcsim;

namespace {

// Extender requests arrive on UDP port 60000 and answers go out as broadcasts to port 50000; the
// raw frames from UdpBroadcastFrame use the same pair.
constexpr uint16_t kExtenderRequestPort = 60000;
constexpr uint16_t kExtenderReplyPort = 50000;

// Set by --verbose or -v; Verbose prints only while it is true.
bool gVerbose = false;

// Local wall-clock time as HH:MM:SS.mmm; the milliseconds are the nanoseconds divided by a
// million, so 123456789 ns shows as .123.
std::string Stamp()
{
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    tm t{};
    localtime_r(&ts.tv_sec, &t);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d.%03ld", t.tm_hour, t.tm_min, t.tm_sec, ts.tv_nsec / 1000000);
    return buf;
}

// Log always prints; Verbose prints only with --verbose and puts a Stamp in front.
void Log(const std::string& s) { std::printf("%s\n", s.c_str()); }
void Verbose(const std::string& s)
{
    if (gVerbose) std::printf("%s %s\n", Stamp().c_str(), s.c_str());
}

// Prints the three forms of the command line and returns 2, which main passes on as the exit
// status for bad arguments.
int Usage()
{
    std::fprintf(stderr,
                 "usage: plcsim --iface IF --net FILE [--state-dir DIR] [--time-scale X] [--verbose]\n"
                 "       plcsim --net FILE --check\n"
                 "       plcsim --version\n");
    return 2;
}

// Only HomePlug AV frames, IPv4 frames (the wake-up frames) and ARP reach the simulator.
bool AttachFilter(int fd)
{
    // Offset 12 is the ethertype after the two 6-byte MACs. The jump counts lead each match to the
    // keep instruction: two ahead from the HomePlug test, one from IPv4, none from ARP, while an
    // ARP mismatch skips one to reach drop. Keep returns 0xFFFF, the most bytes of a frame passed
    // on.
    sock_filter code[] = {
        BPF_STMT(BPF_LD | BPF_H | BPF_ABS, 12),                            // ethertype
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kEtherTypeHomePlugAv, 2, 0),  // 0x88E1: keep
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kEtherTypeIpv4, 1, 0),        // 0x0800: keep
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kEtherTypeArp, 0, 1),         // 0x0806: keep
        BPF_STMT(BPF_RET | BPF_K, 0xFFFF),                                  // keep
        BPF_STMT(BPF_RET | BPF_K, 0),                                       // drop
    };
    // The instruction count comes from the array, so only the jump counts need care when an
    // instruction is added.
    sock_fprog prog{uint16_t(sizeof code / sizeof code[0]), code};
    return setsockopt(fd, SOL_SOCKET, SO_ATTACH_FILTER, &prog, sizeof prog) == 0;
}

platform::UniqueFd OpenRaw(const std::string& iface, std::string* err)
{
    // if_nametoindex gives 0 for an unknown name; this is checked before any socket is made.
    const unsigned index = if_nametoindex(iface.c_str());
    if (index == 0) {
        *err = "no interface " + iface;
        return {};
    }
    // Non-blocking, so the receive loop in main can drain the socket until recv fails.
    platform::UniqueFd fd(socket(AF_PACKET, SOCK_RAW | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!fd.valid()) {
        *err = std::string("raw socket: ") + std::strerror(errno) + " (needs CAP_NET_RAW)";
        return {};
    }
    if (!AttachFilter(fd.get())) {
        *err = std::string("filter: ") + std::strerror(errno);
        return {};
    }
    sockaddr_ll sll{};
    sll.sll_family = AF_PACKET;
    // ETH_P_ALL takes every protocol on the bound interface; the attached filter narrows it to the
    // three ethertypes.
    sll.sll_protocol = htons(ETH_P_ALL);
    sll.sll_ifindex = int(index);
    if (bind(fd.get(), reinterpret_cast<sockaddr*>(&sll), sizeof sll) != 0) {
        *err = std::string("bind to ") + iface + ": " + std::strerror(errno);
        return {};
    }
    // Our own confirms must not come back to us as requests.
    const int one = 1;
    if (setsockopt(fd.get(), SOL_PACKET, PACKET_IGNORE_OUTGOING, &one, sizeof one) != 0) {
        *err = std::string("PACKET_IGNORE_OUTGOING: ") + std::strerror(errno);
        return {};
    }
    // The adapters' MACs are not the interface's; see every frame on the link.
    packet_mreq mr{};
    mr.mr_ifindex = int(index);
    mr.mr_type = PACKET_MR_PROMISC;
    setsockopt(fd.get(), SOL_PACKET, PACKET_ADD_MEMBERSHIP, &mr, sizeof mr);
    return fd;
}

// A UDP socket on port 60000 for extender requests, tied to the given interface and allowed to
// broadcast; any failure returns an invalid descriptor with a message in *err.
platform::UniqueFd OpenUdp(const std::string& iface, std::string* err)
{
    platform::UniqueFd fd(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!fd.valid()) {
        *err = std::string("udp socket: ") + std::strerror(errno);
        return {};
    }
    const int one = 1;
    setsockopt(fd.get(), SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    // SO_BINDTODEVICE keeps both receiving and broadcast sending on the simulated link, whatever
    // the routing table says.
    if (setsockopt(fd.get(), SOL_SOCKET, SO_BROADCAST, &one, sizeof one) != 0 ||
        setsockopt(fd.get(), SOL_SOCKET, SO_BINDTODEVICE, iface.c_str(), socklen_t(iface.size())) != 0) {
        *err = std::string("udp options: ") + std::strerror(errno);
        return {};
    }
    sockaddr_in sin{};
    sin.sin_family = AF_INET;
    sin.sin_port = htons(kExtenderRequestPort);
    sin.sin_addr.s_addr = htonl(INADDR_ANY);
    if (bind(fd.get(), reinterpret_cast<sockaddr*>(&sin), sizeof sin) != 0) {
        *err = std::string("udp bind to port 60000: ") + std::strerror(errno);
        return {};
    }
    return fd;
}

// One line per adapter for --check and --verbose; the schedule part appears only with steps, and
// its repeat only for a positive period, e.g. " schedule 3 steps, repeat 60000 ms".
void PrintNetwork(const NetworkSpec& net)
{
    for (const DeviceSpec& d : net.devices) {
        std::string schedule;
        if (!d.schedule.empty()) {
            schedule = " schedule " + std::to_string(d.schedule.size()) + " steps";
            if (d.scheduleRepeatMs > 0) schedule += ", repeat " + std::to_string(d.scheduleRepeatMs) + " ms";
        }
        std::printf("%-12s %s %-6s %-9s tx %-4d rx %-4d LED %-3s \"%s\" \"%s\" %s%s%s\n", d.label.c_str(),
                    MacText(d.mac).c_str(), d.role == Role::Local ? "local" : "remote",
                    d.layout == Layout::Container ? "container" : "older", d.tx, d.rx, d.ledOn ? "on" : "off",
                    d.model.c_str(), d.name.c_str(), d.version.c_str(), d.extender.present ? " extender" : "",
                    schedule.c_str());
    }
}

// A UDP datagram to 255.255.255.255:50000 as an extender puts it on the wire:
// from its own MAC and address, which are not the simulator's interface's.
// The UDP checksum is left out (0), as IPv4 allows.
Bytes UdpBroadcastFrame(const Mac& fromMac, uint32_t fromIp, const Bytes& payload)
{
    // Builds the Ethernet header, a 20-byte IPv4 header and an 8-byte UDP header by hand, every
    // field big-endian.
    Bytes f;
    // u16 appends the high byte first; u32 appends its high half, then its low half, through u16.
    const auto u16 = [&f](unsigned v) { f.push_back(uint8_t(v >> 8)); f.push_back(uint8_t(v)); };
    const auto u32 = [&u16](uint32_t v) { u16(v >> 16); u16(v & 0xFFFF); };
    // Destination: the broadcast MAC, six 0xFF bytes.
    f.insert(f.end(), 6, 0xFF);
    f.insert(f.end(), fromMac.begin(), fromMac.end());
    u16(0x0800);
    // Start of the IPv4 header, kept for the checksum pass over its 20 bytes.
    const size_t ip = f.size();
    f.push_back(0x45);                                   // IPv4, 20-byte header
    f.push_back(0);
    // IP header, UDP header and payload together: a 100-byte payload gives 128.
    u16(unsigned(20 + 8 + payload.size()));              // total length
    u16(0);                                              // identification
    u16(0);                                              // flags, fragment offset
    f.push_back(64);                                     // TTL
    f.push_back(17);                                     // UDP
    u16(0);                                              // header checksum, below
    u32(fromIp);
    u32(0xFFFFFFFFu);
    // The header checksum is the one's complement of the one's-complement sum of the ten 16-bit
    // header words, taken while the checksum field still holds zero; carries fold back, so 0x23456
    // becomes 0x3458.
    uint32_t sum = 0;
    for (size_t i = ip; i < ip + 20; i += 2) sum += uint32_t(f[i] << 8 | f[i + 1]);
    while (sum >> 16) sum = (sum & 0xFFFF) + (sum >> 16);
    // Stored big-endian at header bytes 10 and 11.
    f[ip + 10] = uint8_t(~sum >> 8);
    f[ip + 11] = uint8_t(~sum);
    // Source port 60000, destination 50000, as an extender answering on the reply port.
    u16(kExtenderRequestPort);
    u16(kExtenderReplyPort);
    // The UDP length covers its 8-byte header and the payload.
    u16(unsigned(8 + payload.size()));
    u16(0);
    f.insert(f.end(), payload.begin(), payload.end());
    return f;
}

}  // namespace

// Parses options, loads the description, opens the raw socket, the SOAP peers and, when some
// adapter is an extender, the UDP socket, then runs one loop that sends due entries and feeds
// received frames and datagrams to the Network.
int main(int argc, char** argv)
{
    std::string iface, netFile, stateDir, timeScale;
    bool check = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the following argument as the option's value; an option given last without a value
        // makes the caller return Usage.
        auto value = [&](std::string* out) {
            if (i + 1 >= argc) return false;
            *out = argv[++i];
            return true;
        };
        if (a == "--iface") {
            if (!value(&iface)) return Usage();
        } else if (a == "--net") {
            if (!value(&netFile)) return Usage();
        } else if (a == "--state-dir") {
            if (!value(&stateDir)) return Usage();
        } else if (a == "--time-scale") {
            if (!value(&timeScale)) return Usage();
        } else if (a == "--verbose" || a == "-v") {
            gVerbose = true;
        } else if (a == "--version") {
            std::printf("plcsim %s\n", PLEX_VERSION);
            return 0;
        } else if (a == "--check") {
            check = true;
        } else {
            std::fprintf(stderr, "plcsim: unknown argument %s\n", a.c_str());
            return Usage();
        }
    }
    // Line-buffered, so each log line reaches a pipe or file at once.
    setvbuf(stdout, nullptr, _IOLBF, 0);
    // --net is always needed; --iface only when the network really runs, not for --check.
    if (netFile.empty() || (iface.empty() && !check)) return Usage();

    NetworkSpec spec;
    std::string err;
    if (!LoadDescription(netFile, &spec, &err)) {
        std::fprintf(stderr, "plcsim: %s\n", err.c_str());
        return 1;
    }
    // A --time-scale on the command line overrides the value loaded from the file; a malformed one
    // is a usage error with exit status 2, like other bad arguments.
    if (!timeScale.empty() && !ParseTimeScale(timeScale, &spec.timeScale)) {
        std::fprintf(stderr, "plcsim: --time-scale takes a number from 0.001 to 1000000, not '%s'\n",
                     timeScale.c_str());
        return 2;
    }
    // --check prints and exits before any socket or signal setup, so it needs no raw-socket
    // rights.
    if (check) {
        PrintNetwork(spec);
        return 0;
    }

    // Signals arrive through a descriptor so that the poll loop ends cleanly.
    sigset_t mask;
    sigemptyset(&mask);
    sigaddset(&mask, SIGTERM);
    sigaddset(&mask, SIGINT);
    sigaddset(&mask, SIGHUP);
    // Blocking these signals keeps their default action from ending the process and leaves them
    // for signalfd; any thread started later, such as the HTTP servers' threads, inherits the
    // blocked mask, so the signals are read only through this descriptor.
    sigprocmask(SIG_BLOCK, &mask, nullptr);
    platform::UniqueFd sigFd(signalfd(-1, &mask, SFD_CLOEXEC));

    platform::UniqueFd raw = OpenRaw(iface, &err);
    if (!raw.valid()) {
        std::fprintf(stderr, "plcsim: %s\n", err.c_str());
        return 1;
    }
    std::unique_ptr<StateStore> store;
    if (!stateDir.empty()) {
        // An existing directory is accepted; a new one is made accessible to its owner only.
        if (mkdir(stateDir.c_str(), 0700) != 0 && errno != EEXIST) {
            std::fprintf(stderr, "plcsim: cannot create %s: %s\n", stateDir.c_str(), std::strerror(errno));
            return 1;
        }
        store = std::make_unique<StateStore>(stateDir);
    }
    // Network takes over the state store, if there is one.
    Network net(spec, std::move(store), Log, Verbose);
    // Routers and extenders with a SOAP service; ends (and removes its addresses) before net.
    SoapPeers soap(Log, Verbose);
    if (!soap.Start(spec, netFile, iface, stateDir, &err)) {
        std::fprintf(stderr, "plcsim: %s\n", err.c_str());
        return 1;
    }

    platform::UniqueFd udp;
    // The UDP socket is opened only when at least one adapter is an extender.
    const bool wantUdp = std::any_of(spec.devices.begin(), spec.devices.end(),
                                     [](const DeviceSpec& d) { return d.extender.present; });
    if (wantUdp) {
        udp = OpenUdp(iface, &err);
        // Not fatal: the simulator runs on, and entries meant for the UDP socket are not sent.
        if (!udp.valid()) std::printf("plcsim: extenders stay silent on IP: %s\n", err.c_str());
    }
    if (gVerbose) PrintNetwork(spec);
    if (std::any_of(spec.devices.begin(), spec.devices.end(), [](const DeviceSpec& d) { return !d.schedule.empty(); }))
        std::printf("plcsim: schedules start now and run %g times as fast as real time\n", spec.timeScale);
    std::printf("plcsim: ready on %s, %zu adapters%s\n", iface.c_str(), spec.devices.size(),
                udp.valid() ? ", extender protocol on UDP 60000" : "");

    // Frames and datagrams the Network schedules, each with its due time; HandleFrame and
    // HandleDatagram append to it.
    std::vector<Outgoing> queue;
    // 64 KiB: room for the 0xFFFF bytes the filter passes and for any UDP datagram.
    std::vector<uint8_t> buf(65536);
    for (;;) {
        // Send what is due; wait in poll() for the rest.
        const TimePoint now = Clock::now();
        // stable_sort keeps entries with equal due times in the order they were queued, so a burst
        // goes out as it was produced.
        std::stable_sort(queue.begin(), queue.end(), [](const Outgoing& a, const Outgoing& b) { return a.due < b.due; });
        size_t sent = 0;
        // Sends the due prefix; sent stops at the first entry still in the future.
        for (; sent < queue.size() && queue[sent].due <= now; ++sent) {
            const Outgoing& o = queue[sent];
            // Raw entries are whole Ethernet frames. An entry with fromIp is built into a frame
            // that seems to come from the extender's own MAC and address; one without it goes out
            // on the UDP socket from the interface's address, or is dropped when that socket is
            // absent.
            if (o.kind == Outgoing::Raw) {
                if (send(raw.get(), o.bytes.data(), o.bytes.size(), 0) < 0)
                    std::printf("plcsim: send: %s\n", std::strerror(errno));
            } else if (o.fromIp != 0) {
                const Bytes frame = UdpBroadcastFrame(o.fromMac, o.fromIp, o.bytes);
                if (send(raw.get(), frame.data(), frame.size(), 0) < 0)
                    std::printf("plcsim: udp send: %s\n", std::strerror(errno));
            } else if (udp.valid()) {
                sockaddr_in to{};
                to.sin_family = AF_INET;
                to.sin_port = htons(kExtenderReplyPort);
                to.sin_addr.s_addr = htonl(INADDR_BROADCAST);
                if (sendto(udp.get(), o.bytes.data(), o.bytes.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to) < 0)
                    std::printf("plcsim: udp send: %s\n", std::strerror(errno));
            }
        }
        // The sent prefix is erased only after the loop, so the reference o stays valid while
        // sending.
        queue.erase(queue.begin(), queue.begin() + long(sent));
        int timeout = -1;
        if (!queue.empty()) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(queue.front().due - Clock::now());
            // One millisecond is added because duration_cast truncates: with 2.7 ms left the cast
            // gives 2 and poll waits 3, so it does not wake just before the entry is due. An
            // overdue entry gives 0.
            timeout = int(std::max<long long>(0, left.count() + 1));
        }
        // When udp is invalid its slot is left out by passing a count of 2.
        pollfd fds[3] = {{sigFd.get(), POLLIN, 0}, {raw.get(), POLLIN, 0}, {udp.get(), POLLIN, 0}};
        const int n = poll(fds, udp.valid() ? 3 : 2, timeout);
        if (n < 0) {
            // A signal interrupting poll simply starts the loop over.
            if (errno == EINTR) continue;
            std::printf("plcsim: poll: %s\n", std::strerror(errno));
            return 1;
        }
        if (fds[0].revents & POLLIN) {
            signalfd_siginfo si{};
            if (read(sigFd.get(), &si, sizeof si) < 0) {}
            if (si.ssi_signo == SIGHUP) {
                // A test changes faults or rates between two scans by rewriting the file.
                NetworkSpec fresh;
                // A file that fails to load leaves the running network as it was; on success
                // Reload takes the fresh description and returns the count that is logged, and
                // PressButtons runs with it at the current time.
                if (LoadDescription(netFile, &fresh, &err)) {
                    const size_t n = net.Reload(fresh);
                    net.PressButtons(fresh, Clock::now());
                    std::printf("plcsim: reloaded faults, rates, schedules and versions of %zu adapters from %s\n", n,
                                netFile.c_str());
                } else {
                    std::printf("plcsim: reload refused, keeping the running network: %s\n", err.c_str());
                }
            } else {
                std::printf("plcsim: stopping (signal %u)\n", si.ssi_signo);
                return 0;
            }
        }
        if (fds[1].revents & POLLIN) {
            // Drains every waiting frame; the non-blocking socket makes recv fail once none is
            // left.
            for (;;) {
                const ssize_t got = recv(raw.get(), buf.data(), buf.size(), 0);
                if (got < 0) break;
                net.HandleFrame(buf.data(), size_t(got), Clock::now(), queue);
            }
        }
        if (udp.valid() && (fds[2].revents & POLLIN)) {
            for (;;) {
                const ssize_t got = recv(udp.get(), buf.data(), buf.size(), 0);
                if (got < 0) break;
                net.HandleDatagram(buf.data(), size_t(got), Clock::now(), queue);
            }
        }
        // Checked after the read, so frames already received are handled before the loop gives up
        // on the interface.
        if (fds[1].revents & (POLLERR | POLLHUP)) {
            std::printf("plcsim: interface %s went away\n", iface.c_str());
            return 1;
        }
    }
}
