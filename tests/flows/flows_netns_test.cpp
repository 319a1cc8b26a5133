// The router and extender commands through a real Plexard in the namespace world: plcsim
// plays the powerline network, its extender's SOAP service and a router on the LAN, and
// records every element it received; miniupnpd is the gateway when the PC has no default
// route. Each test runs itself again inside tests/netns/world.sh. Needs root; skips otherwise.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../backend/plexard_process.h"
#include "sim_world.h"
#include "common/router_records.h"
#include "common/pipe_records.h"

namespace {

using simworld::Env;
using simworld::ReadFile;

// Must match the terrace device's mac and ip in Net: scans find the extender by this text, and its
// SOAP requests are expected at this address on port 80.
constexpr char kExtenderMac[] = "00:B0:52:10:00:05";
constexpr char kExtenderIp[] = "192.168.77.51";

// A local adapter and one extender with a SOAP service; the router section is appended.
std::string Net(const std::string& router)
{
    // An empty router argument gives a world with no router, which the failure tests use. The
    // ssid, soap-passphrase, soap-usb-types and soap-folder values are what the read tests get
    // back.
    return R"(
[network]
restart-ms = 200
udp-delay-ms = 50
udp-command-delay-ms = 1100

[device office]
role = local
mac = 00:B0:52:10:00:01
version = INT7400-MAC-5-2-5203-00-2218-20120525-FINAL-B
model = ORBANEX KLB6100-B-20
name = Office

[device terrace]
mac = 00:B0:52:10:00:05
version = INT6400-MAC-4-3-4309-00-3562-20101220-FINAL-B
model = ORBANEX KLBW4100v2-A-10
name = Terrace
tx = 200
rx = 190
ip = 192.168.77.51
mask = 255.255.255.0
ssid = ORBANEX-Setup
security = WPA2-PSK
configured = no
soap = yes
soap-passphrase = "setup pass"
soap-usb-types = "Storage,Printer"
soap-folder = "Music*2*3*4*5*6*7*rest"
)" + router;
}

std::string Router(const std::string& ip, int port, const std::string& passphrase = "router-secret")
{
    // The ssid carries a double quote, so the router search has to escape and decode it. The
    // passphrase goes in unquoted and is the value the copy tests expect back whole.
    return "\n[router home]\nip = " + ip + "\nport = " + std::to_string(port) +
           "\nssid = Home\"Net\nmode = WPA2-PSK\npassphrase = " + passphrase + "\nmodel = KWR2000\n";
}

// A field's text up to its terminator or its end.
template <size_t N>
std::string Field(const char (&field)[N])
{
    // strnlen stops at N, so a field filled to its last byte with no terminator yields all N
    // characters instead of reading past the array.
    return std::string(field, ::strnlen(field, N));
}

// True only when the shell ran and exited with status 0.
bool Sh(const std::string& command) { return std::system(command.c_str()) == 0; }

// One request as plcsim recorded it.
struct Element {
    // Together with the fields below: columns 2 to 7 of an element line, which are nesting depth,
    // prefix, local name, namespace URI, attributes and text.
    int depth = 0;
    std::string prefix, local, ns, attrs, text;
};
struct Request {
    // peer is the simulated device's section name (home for the router), address is ip:port,
    // action is the SOAPAction header; status is the recorded HTTP status.
    std::string peer, address, action;
    int status = 0;
    std::vector<Element> elements;

    // Returns the first element with that local name at any depth and namespace, or nullptr.
    const Element* Find(const std::string& local) const
    {
        for (const Element& e : elements)
            if (e.local == local) return &e;
        return nullptr;
    }
    // The parameters: the method element's children, in order.
    std::vector<std::pair<std::string, std::string>> Params() const
    {
        std::vector<std::pair<std::string, std::string>> out;
        // Keeps depth 3 with no namespace, in log order; ExpectWrite compares these lists in
        // order.
        for (const Element& e : elements)
            if (e.depth == 3 && e.ns.empty()) out.emplace_back(e.local, e.text);
        return out;
    }
};

std::vector<std::string> Split(const std::string& line)
{
    std::vector<std::string> out;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, '\t')) out.push_back(field);
    if (!line.empty() && line.back() == '\t') out.push_back("");
    return out;
}

std::vector<Request> Recorded()
{
    std::vector<Request> out;
    // The whole log is reread on every call, so results accumulate across every command of the
    // test.
    std::istringstream in(ReadFile(Env("PLX_STATE_DIR") + "/soap-requests.log"));
    std::string line;
    while (std::getline(in, line)) {
        const std::vector<std::string> f = Split(line);
        // Column 1 is not used. stoi throws on a status or depth that is not a number.
        if (f.size() == 6 && f[0] == "request") {
            out.push_back({f[2], f[3], f[4], std::stoi(f[5]), {}});
        } else if (f.size() == 8 && f[0] == "element" && !out.empty()) {
            out.back().elements.push_back({std::stoi(f[2]), f[3], f[4], f[5], f[6], f[7]});
        }
    }
    return out;
}

// Plexard in the pc namespace, with the pause before the reload shortened (still longer than
// the adapters' restart after the mark: a restarting adapter hears nothing).
class Backend {
public:
    // Member order matters: the process uses the directory and the fd connects to the process.
    // Destruction in reverse closes the fd, then stops the process, then removes the directory.
    Backend()
        : process_(dir_.path(), dir_.path(), {{"PLEXARD_WIRELESS_PAUSE_MS", "600"}}), fd_(process_.connect())
    {
    }
    Reply Send(const pipe_command& request, int timeoutMs = 30000)
    {
        // A failed send returns a default Reply at once, without waiting out the timeout.
        if (!SendRequest(fd_.get(), request)) return {};
        return ReadReply(fd_.get(), timeoutMs);
    }
    // A scan gets 45 s instead of the 30 s default.
    Reply Scan() { return Send(MakeRequest(PIPE_CMD_SCAN), 45000); }
    const std::string& runtimeDir() const { return dir_.path(); }

private:
    TempDir dir_;
    PlexardProcess process_;
    platform::UniqueFd fd_;
};

template <size_t N>
void Put(char (&field)[N], const std::string& text)
{
    // The copy includes the terminator, so the text may have at most N - 1 characters; a longer
    // one fails the test and Put returns without touching the field.
    ASSERT_LT(text.size(), N);
    std::memcpy(field, text.c_str(), text.size() + 1);
}

pipe_command WriteRequest(uint32_t code, const std::string& address, const std::string& mode = "")
{
    // Every wireless field is filled whatever the code, so each command takes what it needs; the
    // expected parameters in the write test repeat these values.
    pipe_command r = MakeRequest(code);
    Put(r.mac_text, kExtenderMac);
    Put(r.wireless.address, address);
    Put(r.wireless.ssid, "Garden AP");
    Put(r.wireless.region, "Europe");
    Put(r.wireless.security_mode, mode);
    Put(r.wireless.wpa_passphrase, "correct horse & battery");
    Put(r.wireless.wep_passphrase, "wep phrase");
    Put(r.wireless.wep_auth_type, "Shared Key");
    Put(r.wireless.wep_key_length, "128");
    Put(r.wireless.wep_key1, "00112233445566778899AABBCC");
    Put(r.wireless.wep_key2, "11112233445566778899AABBCC");
    Put(r.wireless.wep_key3, "22112233445566778899AABBCC");
    Put(r.wireless.wep_key4, "33112233445566778899AABBCC");
    return r;
}

const DeviceRecord* Extender(const Reply& scan)
{
    // A reply of any other size is not a scan table.
    if (scan.bytes.size() != sizeof(PipeReplyScan)) return nullptr;
    // The returned pointer points into this static copy, so every call overwrites what an earlier
    // pointer shows.
    static PipeReplyScan copy;
    std::memcpy(&copy, scan.bytes.data(), sizeof copy);
    // Bounded by both count and PIPE_MAX_DEVICES, so a count larger than the table never reads
    // past it.
    for (uint32_t i = 0; i < copy.table.count && i < PIPE_MAX_DEVICES; ++i)
        if (std::string(copy.table.devices[i].mac_text) == kExtenderMac) return &copy.table.devices[i];
    return nullptr;
}

RouterRecord RouterOf(const Reply& reply)
{
    RouterRecord r{};
    // A reply of another size leaves the record zeroed, so its strings read as empty.
    if (reply.bytes.size() == sizeof(PipeReplyRouter))
        std::memcpy(&r, reply.bytes.data() + offsetof(PipeReplyRouter, router), sizeof r);
    return r;
}

uint32_t CountOf(const Reply& reply)
{
    uint32_t n = 0;
    // Gives 0 when the reply has another size.
    if (reply.bytes.size() == sizeof(PipeReplyRouter))
        std::memcpy(&n, reply.bytes.data() + offsetof(PipeReplyRouter, count), sizeof n);
    return n;
}

// Every write request: the envelope namespace under its prefix, the method element in the
// service's namespace with the prefix "method", and string-typed parameters without prefix.
void ExpectWrite(const Request& r, const std::string& service, const std::string& action,
                 const std::vector<std::pair<std::string, std::string>>& params)
{
    // Names the action in every failure message from here on.
    SCOPED_TRACE(action);
    EXPECT_EQ(r.address, std::string(kExtenderIp) + ":80");
    EXPECT_EQ(r.action, "urn:ORBANEX-ROUTER:service:" + service + ":1#" + action);
    EXPECT_EQ(r.status, 200);
    // ASSERT returns only from ExpectWrite, so the caller goes on with its next request.
    ASSERT_FALSE(r.elements.empty());
    EXPECT_EQ(r.elements[0].local, "Envelope");
    EXPECT_EQ(r.elements[0].ns, "http://schemas.xmlsoap.org/soap/envelope/");
    const Element* method = r.Find(action);
    ASSERT_NE(method, nullptr);
    EXPECT_EQ(method->prefix, "method");
    EXPECT_EQ(method->ns, "urn:ORBANEX-ROUTER:service:" + service + ":1");
    EXPECT_EQ(r.Params(), params);
    // Every parameter, not just the expected ones, must be unprefixed and typed as string.
    for (const Element& e : r.elements)
        if (e.depth == 3) {
            EXPECT_EQ(e.prefix, "") << e.local;
            EXPECT_EQ(e.attrs, "xsi:type=xsd:string") << e.local;
        }
    const Element* session = r.Find("SessionID");
    // ConfigurationStarted and ConfigurationFinished carry no SessionID. Every other action must
    // carry one, with the value kStart opened the session with.
    const bool inSession = action != "ConfigurationStarted" && action != "ConfigurationFinished";
    ASSERT_EQ(session != nullptr, inSession);
    if (session) {
        EXPECT_EQ(session->prefix, "dslf");
        EXPECT_EQ(session->ns, "dslforum-org");
        EXPECT_NE(session->attrs.find("mustUnderstand=1"), std::string::npos) << session->attrs;
        EXPECT_EQ(session->text, "483920175");
    }
}

using Params = std::vector<std::pair<std::string, std::string>>;
// The same number as the SessionID text checked in ExpectWrite.
const Params kStart = {{"NewSessionID", "483920175"}};
const Params kFinish = {{"NewStatus", "ChangesApplied"}};

Params Basics(const std::string& rate)
{
    // The first four parameters of every WLAN write, in this order. Per the cases below, the rate
    // is 300Mbps for open and WPA2-PSK, and 54Mbps for WEP and for any mode that includes WPA-PSK.
    return {{"NewSSID", "Garden AP"}, {"NewRegion", "Europe"}, {"NewChannel", "Auto"}, {"NewWirelessMode", rate}};
}

Params With(Params p, const Params& more)
{
    // p is taken by value, so the lists passed in stay unchanged. Additions go at the end because
    // parameters are compared in order.
    p.insert(p.end(), more.begin(), more.end());
    return p;
}

size_t Count(const std::string& text, const std::string& what)
{
    size_t n = 0;
    // The search restarts one past each hit, so overlaps count: "aaa" holds "aa" twice.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// ---------------------------------------------------------------------------

void RouterOnPort(int port)
{
    ASSERT_TRUE(Sh("ip route add default via 192.168.77.1 dev " + Env("PLX_IFACE")));
    Backend backend;
    ASSERT_EQ(backend.Scan().status(), PIPE_STATUS_OK);
    const Reply reply = backend.Send(MakeRequest(PIPE_CMD_FIND_ROUTER));
    ASSERT_EQ(reply.status(), PIPE_STATUS_OK);
    EXPECT_EQ(CountOf(reply), 1u);
    const RouterRecord r = RouterOf(reply);
    EXPECT_STREQ(r.ssid, "Home\"Net");   // sent as &amp;quot;, decoded by the unescape step
    EXPECT_STREQ(r.basic_encryption, "WPA2-PSK");
    EXPECT_STREQ(r.wpa_passphrase, "router-secret");
    EXPECT_STREQ(r.model_name, "KWR2000");
    std::vector<std::string> actions;
    // Only requests to the router section named home are kept; the extender's are skipped.
    for (const Request& q : Recorded())
        if (q.peer == "home") {
            EXPECT_EQ(q.address, "192.168.77.1:" + std::to_string(port));
            // 9 is the length of ":service:", so "urn:x:service:WLANConfiguration:1#GetInfo"
            // becomes "WLANConfiguration:1#GetInfo".
            actions.push_back(q.action.substr(q.action.find(":service:") + 9));
        }
    // The three reads, in this order, each exactly once.
    EXPECT_EQ(actions, (std::vector<std::string>{"WLANConfiguration:1#GetInfo", "WLANConfiguration:1#GetWPASecurityKeys",
                                                 "DeviceInfo:1#GetInfo"}));
}

TEST(FlowsNetns, RouterSearchFindsTheRouterOnPort80)
{
    RUN_IN_WORLD(Net(Router("192.168.77.1", 80)));
    RouterOnPort(80);
}

TEST(FlowsNetns, RouterSearchFindsTheRouterOnPort5000)
{
    RUN_IN_WORLD(Net(Router("192.168.77.1", 5000)));
    RouterOnPort(5000);
}

TEST(FlowsNetns, NoRouterAnswersStatus2)
{
    // No router section, so nothing answers the search.
    RUN_IN_WORLD(Net(""));
    ASSERT_TRUE(Sh("ip route add default via 192.168.77.1 dev " + Env("PLX_IFACE")));
    Backend backend;
    ASSERT_EQ(backend.Scan().status(), PIPE_STATUS_OK);
    EXPECT_EQ(backend.Send(MakeRequest(PIPE_CMD_FIND_ROUTER)).status(), PIPE_STATUS_FAILED);
}

// Without a default route the gateway is "0.0.0.0": the search asks miniupnpd, which serves
// its description from the powerline side's address, where the router's SOAP service sits too.
TEST(FlowsNetns, RouterSearchFallsBackToUpnp)
{
    // The router sits at an address other than the gateway, and no default route is added. The
    // search therefore has to go through discovery and miniupnpd.
    RUN_IN_WORLD(Net(Router("192.168.77.2", 80)));
    if (!Sh("command -v miniupnpd >/dev/null && command -v nft >/dev/null"))
        GTEST_SKIP() << "miniupnpd or nft missing";
    const std::string pl = "ip netns exec " + Env("PLX_PL_NS") + " ";
    const std::string dir = Env("PLX_WORK_DIR");
    // Multicast gets a route through the test interface, since there is no default route to carry
    // it.
    ASSERT_TRUE(Sh("ip route add 239.0.0.0/8 dev " + Env("PLX_IFACE")));
    // miniupnpd needs an external interface; a veth pair that stays inside the powerline side.
    ASSERT_TRUE(Sh(pl + "ip link add fxext type veth peer name fxextp && " + pl +
                   "ip addr add 93.184.1.2/24 dev fxext && " + pl + "ip link set fxext up && " + pl +
                   "ip link set fxextp up"));
    // An inet table whose forward and NAT chains jump to empty miniupnpd chains, all with accept
    // policies, so nothing is filtered.
    std::ofstream(dir + "/rules.nft")
        << "table inet filter {\n"
           " chain forward { type filter hook forward priority 0; policy accept; jump miniupnpd; }\n"
           " chain miniupnpd { }\n"
           " chain prerouting { type nat hook prerouting priority -100; policy accept; jump prerouting_miniupnpd; }\n"
           " chain postrouting { type nat hook postrouting priority 100; policy accept; jump postrouting_miniupnpd; }\n"
           " chain prerouting_miniupnpd { }\n chain postrouting_miniupnpd { }\n}\n";
    // listening_ip is the simulator's interface, http_port 2189 is the port the readiness probe
    // below connects to, and NAT-PMP is off.
    std::ofstream(dir + "/miniupnpd.conf") << "ext_ifname=fxext\next_ip=93.184.1.2\nlistening_ip="
                                           << Env("PLX_SIM_IFACE")
                                           << "\nhttp_port=2189\nenable_upnp=yes\nenable_natpmp=no\n"
                                              "secure_mode=no\nforce_igd_desc_v1=yes\nlease_file="
                                           << dir << "/leases\nuuid=3d3cec3a-8cf0-11e0-98ee-001a6bd2d07b\n";
    ASSERT_TRUE(Sh(pl + "nft -f " + dir + "/rules.nft"));
    // The child sends its output to miniupnpd.log and runs the daemon in the powerline namespace
    // through ip netns exec; -d keeps it in the foreground.
    const pid_t upnpd = fork();
    if (upnpd == 0) {
        const int log = open((dir + "/miniupnpd.log").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (log >= 0) {
            dup2(log, 1);
            dup2(log, 2);
        }
        execlp("ip", "ip", "netns", "exec", Env("PLX_PL_NS").c_str(), "miniupnpd", "-d", "-f",
               (dir + "/miniupnpd.conf").c_str(), "-P", (dir + "/miniupnpd.pid").c_str(), nullptr);
        // Reached only if exec failed; _exit skips the test process's exit handlers in the child.
        _exit(127);
    }
    bool ready = false;
    // Up to 50 tries 100 ms apart, about 5 s, for the HTTP port to accept a TCP connection through
    // bash's /dev/tcp.
    for (int i = 0; i < 50 && !ready; ++i) {
        ready = Sh("bash -c 'exec 3<>/dev/tcp/192.168.77.2/2189' 2>/dev/null");
        if (!ready) usleep(100 * 1000);
    }
    {
        Backend backend;
        ASSERT_EQ(backend.Scan().status(), PIPE_STATUS_OK);
        // Without a ready daemon the search is skipped; the daemon is still stopped, and the test
        // then fails below with its log.
        if (ready) {
            const Reply reply = backend.Send(MakeRequest(PIPE_CMD_FIND_ROUTER), 45000);
            EXPECT_EQ(reply.status(), PIPE_STATUS_OK);
            EXPECT_EQ(CountOf(reply), 1u);
            EXPECT_STREQ(RouterOf(reply).ssid, "Home\"Net");
            EXPECT_STREQ(RouterOf(reply).model_name, "KWR2000");
            size_t atGateway = 0;
            // Each request to the router's SOAP address adds 1; three means the two
            // WLANConfiguration reads plus DeviceInfo GetInfo.
            for (const Request& q : Recorded()) atGateway += q.address == "192.168.77.2:80";
            EXPECT_EQ(atGateway, 3u);
        }
    }
    // SIGTERM, then waitpid reaps the child so it does not outlive the test.
    kill(upnpd, SIGTERM);
    int status = 0;
    waitpid(upnpd, &status, 0);
    ASSERT_TRUE(ready) << ReadFile(dir + "/miniupnpd.log");
}

// The three writes reach the extender exactly, then the device is marked and reloaded.
TEST(FlowsNetns, WirelessWritesReachTheExtenderThenMarkAndReload)
{
    RUN_IN_WORLD(Net(""));
    Backend backend;
    const Reply before = backend.Scan();
    ASSERT_NE(Extender(before), nullptr);
    // The terrace section says configured = no.
    EXPECT_EQ(Extender(before)->not_configured, 1);
    ASSERT_STREQ(Extender(before)->ip_text, kExtenderIp);

    struct Case {
        uint32_t code;
        const char* mode;
        // Requests between ConfigurationStarted and ConfigurationFinished, in order.
        std::vector<std::pair<std::string, Params>> middle;   // action, parameters
    };
    const Params wpa = {{"NewWPAPassphrase", "correct horse & battery"}};
    // WEP sends both a passphrase write and a four-key write. The mode string is passed only with
    // the WPA command code.
    const Case cases[] = {
        {PIPE_CMD_SET_WIRELESS_OPEN, "", {{"SetWLANNoSecurity", Basics("300Mbps")}}},
        {PIPE_CMD_SET_WIRELESS_WEP, "",
         {{"SetWLANWEPByPassphrase",
           With(Basics("54Mbps"), {{"NewWEPAuthType", "Shared Key"}, {"NewWEPLength", "128"},
                                   {"NewWEPPassphrase", "wep phrase"}})},
          {"SetWLANWEPByKeys",
           With(Basics("54Mbps"), {{"NewWEPAuthType", "Shared Key"}, {"NewWEPLength", "128"},
                                   {"NewKey1", "00112233445566778899AABBCC"}, {"NewKey2", "11112233445566778899AABBCC"},
                                   {"NewKey3", "22112233445566778899AABBCC"}, {"NewKey4", "33112233445566778899AABBCC"}})}}},
        {PIPE_CMD_SET_WIRELESS_WPA, "WPA2-PSK",
         {{"SetWLANWPAPSKByPassphrase", With(With(Basics("300Mbps"), {{"NewWPAEncryptionModes", "WPA2-PSK"}}), wpa)}}},
        {PIPE_CMD_SET_WIRELESS_WPA, "WPA-PSK/WPA2-PSK",
         {{"SetWLANWPAPSKByPassphrase",
           With(With(Basics("54Mbps"), {{"NewWPAEncryptionModes", "WPA-PSK/WPA2-PSK"}}), wpa)}}},
        {PIPE_CMD_SET_WIRELESS_WPA, "WPA-PSK",
         {{"SetWLANWPAPSKByPassphrase", With(With(Basics("54Mbps"), {{"NewWPAEncryptionModes", "WPA-PSK"}}), wpa)}}},
        {PIPE_CMD_SET_WIRELESS_WPA, "WEP", {}},   // only the session's start and end
    };
    // Recorded requests from earlier cases. Each case must add exactly its middle requests plus a
    // start and a finish. Example: after the open case seen is 3, and the WEP case must bring the
    // total to 3 + 2 + 2 = 7.
    size_t seen = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " " + c.mode);
        // Counted before the send, so the check below proves a new reload.
        const size_t reloadsBefore = Count(ReadFile(Env("PLX_SIM_LOG")), "reload");
        EXPECT_EQ(backend.Send(WriteRequest(c.code, kExtenderIp, c.mode)).status(), PIPE_STATUS_OK);
        const std::vector<Request> all = Recorded();
        ASSERT_EQ(all.size(), seen + c.middle.size() + 2);
        ExpectWrite(all[seen], "DeviceConfig", "ConfigurationStarted", kStart);
        for (size_t i = 0; i < c.middle.size(); ++i)
            ExpectWrite(all[seen + 1 + i], "WLANConfiguration", c.middle[i].first, c.middle[i].second);
        ExpectWrite(all.back(), "DeviceConfig", "ConfigurationFinished", kFinish);
        seen = all.size();
        // The reload reached the extender (plcsim logs it once per request).
        EXPECT_GT(Count(ReadFile(Env("PLX_SIM_LOG")), "reload"), reloadsBefore);
    }

    // The mark is in the block and the next scan shows the device configured.
    const std::string block = ReadFile(Env("PLX_STATE_DIR") + "/00B052100005.block");
    // The mark is read at offset 180, 19 characters long (the length of "Wireless Configured"), so
    // the block must exceed 199 bytes. The file name is the MAC without colons.
    ASSERT_GT(block.size(), 200u);
    EXPECT_EQ(block.substr(180, 19), "Wireless Configured");
    usleep(400 * 1000);   // the adapter's restart after the commit
    const Reply after = backend.Scan();
    ASSERT_NE(Extender(after), nullptr);
    EXPECT_EQ(Extender(after)->not_configured, 0);

    // What was written reads back through command 4.
    pipe_command read = MakeRequest(PIPE_CMD_GET_WIRELESS);
    Put(read.host, kExtenderIp);
    const Reply wireless = backend.Send(read);
    ASSERT_EQ(wireless.status(), PIPE_STATUS_OK);
    WirelessReadBlock w{};
    std::memcpy(&w, wireless.bytes.data() + offsetof(PipeReplyWireless, block), sizeof w);
    EXPECT_STREQ(w.ssid, "Garden AP");
    // The last case wrote nothing between start and finish, so the settings read back are those of
    // the WPA-PSK case before it.
    EXPECT_STREQ(w.basic_encryption, "WPA-PSK");
    EXPECT_STREQ(w.wpa_passphrase, "correct horse & battery");
    EXPECT_STREQ(w.region, "Europe");
}

TEST(FlowsNetns, WriteWithoutHostOrExtenderSendsNothing)
{
    RUN_IN_WORLD(Net(""));
    Backend backend;
    // No scan yet: the extender list is empty.
    EXPECT_EQ(backend.Send(WriteRequest(PIPE_CMD_SET_WIRELESS_OPEN, kExtenderIp)).status(), PIPE_STATUS_FAILED);
    // After a scan the extender is known, but an empty address still fails.
    ASSERT_NE(Extender(backend.Scan()), nullptr);
    EXPECT_EQ(backend.Send(WriteRequest(PIPE_CMD_SET_WIRELESS_WPA, "", "WPA2-PSK")).status(), PIPE_STATUS_FAILED);
    // Neither failed write sent any SOAP request.
    EXPECT_TRUE(Recorded().empty());
    // A write that reached nothing configured nothing: the device stays unmarked.
    EXPECT_NE(ReadFile(Env("PLX_STATE_DIR") + "/00B052100005.block").substr(180, 19), "Wireless Configured");
}

TEST(FlowsNetns, ReadsByAddress)
{
    RUN_IN_WORLD(Net(""));
    Backend backend;
    const WirelessReadBlock zero{};
    // Two addresses where no SOAP service answers, plus an empty host; each must fail.
    for (const char* silent : {"192.168.77.2", "192.168.77.99", ""}) {
        SCOPED_TRACE(silent);
        pipe_command r = MakeRequest(PIPE_CMD_GET_WIRELESS);
        Put(r.host, silent);
        const Reply reply = backend.Send(r);
        EXPECT_EQ(reply.status(), PIPE_STATUS_FAILED);   // nothing answered: a failed read
        // A failed read still returns the full reply size, with the block from byte 8 on all zero.
        ASSERT_EQ(reply.bytes.size(), sizeof(PipeReplyWireless));
        EXPECT_EQ(std::memcmp(reply.bytes.data() + 8, &zero, sizeof zero), 0);
    }
    pipe_command r = MakeRequest(PIPE_CMD_GET_WIRELESS);
    Put(r.host, kExtenderIp);
    WirelessReadBlock w{};
    const Reply reply = backend.Send(r);
    EXPECT_EQ(reply.status(), PIPE_STATUS_OK);
    std::memcpy(&w, reply.bytes.data() + 8, sizeof w);
    // The terrace section's defaults: its ssid, its soap-passphrase as the WPA passphrase, and its
    // own MAC as the WLAN MAC.
    EXPECT_STREQ(w.ssid, "ORBANEX-Setup");
    EXPECT_STREQ(w.wpa_passphrase, "setup pass");
    EXPECT_STREQ(w.wlan_mac, kExtenderMac);

    pipe_command usb = MakeRequest(PIPE_CMD_GET_USB_TYPES);
    Put(usb.host, kExtenderIp);
    const Reply types = backend.Send(usb);
    EXPECT_EQ(types.status(), PIPE_STATUS_OK);
    // The USB types text starts at byte 8.
    EXPECT_EQ(types.text(8), "Storage,Printer");
    pipe_command folders = MakeRequest(PIPE_CMD_GET_SHARED_FOLDERS);
    Put(folders.host, kExtenderIp);
    const Reply table = backend.Send(folders);
    ASSERT_EQ(table.status(), PIPE_STATUS_OK);
    uint32_t n = 0;
    // The folder count sits 32 bytes into the reply block, and the first entry starts 36 bytes in.
    std::memcpy(&n, table.bytes.data() + 8 + 32, sizeof n);
    EXPECT_EQ(n, 1u);
    EXPECT_EQ(table.text(8 + 36), "Music");
    EXPECT_EQ(table.text(8 + 36 + 192), "2");   // part 2 sits at 192
    // Both commands fail with an empty host.
    for (uint32_t code : {uint32_t(PIPE_CMD_GET_USB_TYPES), uint32_t(PIPE_CMD_GET_SHARED_FOLDERS)})
        EXPECT_EQ(backend.Send(MakeRequest(code)).status(), PIPE_STATUS_FAILED) << "empty host, code " << code;
}

// plexctl against the same backend: the router search and a WPA write.
TEST(FlowsNetns, PlexctlFindsTheRouterAndWritesWpa)
{
    RUN_IN_WORLD(Net(Router("192.168.77.1", 80)));
    ASSERT_TRUE(Sh("ip route add default via 192.168.77.1 dev " + Env("PLX_IFACE")));
    Backend backend;
    // PLEX_BIN_DIR is a string literal joined at compile time; PLEXARD_RUNTIME_DIR points plexctl
    // at this backend's runtime directory.
    const std::string ctl = "PLEXARD_RUNTIME_DIR=" + backend.runtimeDir() + " " PLEX_BIN_DIR "/plexctl ";
    const std::string out = Env("PLX_WORK_DIR") + "/plexctl.out";
    ASSERT_TRUE(Sh(ctl + "scan >/dev/null"));
    // --show-secrets puts the passphrase in the output so it can be checked.
    ASSERT_TRUE(Sh(ctl + "find-router --json --show-secrets >" + out));
    const std::string json = ReadFile(out);
    EXPECT_NE(json.find("KWR2000"), std::string::npos) << json;
    EXPECT_NE(json.find("router-secret"), std::string::npos) << json;
    // The passphrase comes on stdin; the wpa-wpa2 mode has to arrive as WPA-PSK/WPA2-PSK at
    // 54Mbps, as checked below.
    ASSERT_TRUE(Sh("echo 'a fine passphrase' | " + ctl + "wireless-wpa " + kExtenderMac + " --address " + kExtenderIp +
                   " --ssid Patio --mode wpa-wpa2 >/dev/null"));
    const std::vector<Request> all = Recorded();
    bool found = false;
    for (const Request& q : all)
        if (q.action.find("SetWLANWPAPSKByPassphrase") != std::string::npos) {
            found = true;
            const Params p = q.Params();
            // The four basic parameters, then the encryption modes, then the passphrase.
            ASSERT_EQ(p.size(), 6u);
            EXPECT_EQ(p[0].second, "Patio");
            EXPECT_EQ(p[3].second, "54Mbps");
            EXPECT_EQ(p[4].second, "WPA-PSK/WPA2-PSK");
            EXPECT_EQ(p[5].second, "a fine passphrase");
        }
    EXPECT_TRUE(found);
}

// "Copy the Router Setting" as Lineview does it: the passphrase of the router search goes
// into a WPA write to the extender, which is then read back through the pipe and through
// plexctl. Every step keeps the whole passphrase.
void CopyRouterPassphrase(const std::string& passphrase)
{
    ASSERT_TRUE(Sh("ip route add default via 192.168.77.1 dev " + Env("PLX_IFACE")));
    Backend backend;
    ASSERT_NE(Extender(backend.Scan()), nullptr);
    const Reply found = backend.Send(MakeRequest(PIPE_CMD_FIND_ROUTER));
    ASSERT_EQ(found.status(), PIPE_STATUS_OK);
    const RouterRecord router = RouterOf(found);
    // Field also accepts a passphrase that fills the record's field with no terminator.
    EXPECT_EQ(Field(router.wpa_passphrase), passphrase);

    pipe_command write = WriteRequest(PIPE_CMD_SET_WIRELESS_WPA, kExtenderIp, "WPA2-PSK");
    // The whole field is copied raw, terminator or not, so nothing is cut on the way into the
    // write.
    std::memcpy(write.wireless.wpa_passphrase, router.wpa_passphrase, sizeof router.wpa_passphrase);
    ASSERT_EQ(backend.Send(write).status(), PIPE_STATUS_OK);
    std::string sent;
    for (const Request& q : Recorded())
        for (const auto& [name, value] : q.Params())
            if (name == "NewWPAPassphrase") sent = value;
    EXPECT_EQ(sent, passphrase);

    pipe_command read = MakeRequest(PIPE_CMD_GET_WIRELESS);
    Put(read.host, kExtenderIp);
    const Reply wireless = backend.Send(read);
    ASSERT_EQ(wireless.status(), PIPE_STATUS_OK);
    WirelessReadBlock w{};
    std::memcpy(&w, wireless.bytes.data() + offsetof(PipeReplyWireless, block), sizeof w);
    EXPECT_EQ(Field(w.wpa_passphrase), passphrase);

    const std::string out = Env("PLX_WORK_DIR") + "/wireless.json";
    ASSERT_TRUE(Sh("PLEXARD_RUNTIME_DIR=" + backend.runtimeDir() + " " PLEX_BIN_DIR "/plexctl wireless " + kExtenderIp +
                   " --json --show-secrets >" + out));
    // The expected JSON form has quotes around the passphrase and a backslash before each double
    // quote only, so a"b is expected as "a\"b".
    std::string json = "\"";
    for (const char c : passphrase) {
        if (c == '"') json += '\\';
        json += c;
    }
    json += '"';
    EXPECT_NE(ReadFile(out).find("\"wpa_passphrase\":" + json), std::string::npos) << ReadFile(out);
}

TEST(FlowsNetns, RouterPassphraseOf64HexDigitsIsCopiedWhole)
{
    // 64 characters, all of them hex digits.
    const std::string hex64 = "0123456789abcdefABCDEF0123456789abcdefABCDEF0123456789abcdef0123";
    RUN_IN_WORLD(Net(Router("192.168.77.1", 80, hex64)));
    CopyRouterPassphrase(hex64);
}

TEST(FlowsNetns, RouterPassphraseFullOfXmlSpecialsIsCopiedWhole)
{
    std::string specials;   // 63 characters, 12 of each special
    for (int i = 0; i < 12; ++i) specials += "&<>\"'";
    specials += "end";
    // The passphrase goes into the router section unquoted.
    RUN_IN_WORLD(Net(Router("192.168.77.1", 80, specials)));
    CopyRouterPassphrase(specials);
}

}  // namespace
