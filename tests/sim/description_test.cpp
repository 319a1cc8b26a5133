// The description parser: ready networks load, bad files name their line.
#include <gtest/gtest.h>

#include "sim/description.h"

using namespace plcsim;

namespace {

constexpr const char* kDevice = "[device a]\nmac = 00:B0:52:00:10:01\nversion = INT6400-MAC-4-5-4514-00\n";

TEST(SimDescription, ReadyNetworksLoad)
{
    for (const char* name : {"demo.net", "single.net", "full.net"}) {
        NetworkSpec net;
        std::string err;
        ASSERT_TRUE(LoadDescription(std::string(PLEX_SOURCE_DIR) + "/sim/networks/" + name, &net, &err)) << err;
        // Each shipped network must name a local adapter.
        ASSERT_NE(net.local(), nullptr) << name;
    }
    NetworkSpec full;
    std::string err;
    ASSERT_TRUE(LoadDescription(std::string(PLEX_SOURCE_DIR) + "/sim/networks/full.net", &full, &err));
    EXPECT_GT(full.devices.size(), 17u);  // more stations than a device table holds
}

TEST(SimDescription, FieldsAndDefaults)
{
    // The MACs use colons, lower-case dashes and bare hex, all of which must parse; the quoted
    // model loses its quotes.
    const std::string text = std::string("# comment\n[network]\nseed = 9\n") +
                             "[device office]\nrole = local\nmac = 00-b0-52-aa-bb-01\n"
                             "version = MAC-QCA7420-1.5.0.26\nmodel = \"ORBANEX KLB6162-A-12-30\"\n"
                             "led = off\ntx = 381\nrx = 7\nwrong-mac = yes\ntruncate = 70\nlost = 0.25\n"
                             "qos-port = 8080:3\nqos-mac = 00:11:22:33:44:55:2\n"
                             "[device ext]\nmac = 00B052AABB02\nversion = INT6400-MAC-4-3-4309\n"
                             "ip = 169.254.1.5\nssid = Net\nconfigured = no\n";
    NetworkSpec net;
    std::string err;
    ASSERT_TRUE(ParseDescription(text, "t", &net, &err)) << err;
    ASSERT_EQ(net.devices.size(), 2u);
    const DeviceSpec& o = net.devices[0];
    EXPECT_EQ(net.seed, 9u);
    EXPECT_EQ(o.role, Role::Local);
    EXPECT_EQ(MacText(o.mac), "00:B0:52:AA:BB:01");
    EXPECT_EQ(o.layout, Layout::Container);  // a 7420 chip by its version text
    EXPECT_EQ(o.model, "ORBANEX KLB6162-A-12-30");
    EXPECT_FALSE(o.ledOn);
    EXPECT_EQ(o.tx, 381);
    ASSERT_TRUE(o.faults.wrongMac.has_value());
    // For a MAC ending in 01, wrong-mac = yes is expected to yield one ending in 81.
    EXPECT_EQ(MacText(*o.faults.wrongMac), "00:B0:52:AA:BB:81");
    EXPECT_EQ(o.faults.truncateTo, 70u);
    EXPECT_DOUBLE_EQ(o.faults.lost, 0.25);
    ASSERT_EQ(o.qos.ports.size(), 1u);
    EXPECT_EQ(o.qos.ports[0].first, 8080);
    ASSERT_EQ(o.qos.macs.size(), 1u);
    EXPECT_EQ(MacText(o.qos.macs[0].first), "00:11:22:33:44:55");
    EXPECT_EQ(o.qos.macs[0].second, 2);
    EXPECT_EQ(o.networkPassword, "HomePlugAV");
    EXPECT_EQ(o.devicePassword, "SIM-00B052AABB01");  // made up when the file names none
    const DeviceSpec& e = net.devices[1];
    EXPECT_EQ(e.layout, Layout::Older);
    EXPECT_TRUE(e.extender.present);
    // The address is held with the first octet highest: 169 = 0xA9, 254 = 0xFE, then 1 and 5.
    EXPECT_EQ(e.extender.ip, 0xA9FE0105u);
    EXPECT_FALSE(e.extender.configured);
}

// One malformed description, the line its error must name, and a fragment the message must
// contain.
struct BadCase {
    std::string text;
    int line;
    const char* fragment;
};

TEST(SimDescription, BadFilesNameTheLine)
{
    const std::string dev = kDevice;
    const BadCase cases[] = {
        {"mac = 00:B0:52:00:10:01\n", 1, "outside a section"},
        {"[devices]\n", 1, "unknown section"},
        {"[device a\n", 1, "without ]"},
        {"[device a]\nmac 00:B0:52:00:10:01\n", 2, "expected key = value"},
        {"[device a]\nmac = 00:B0:52:00:10\n", 2, "bad MAC"},
        {"[device a]\n\n# c\ncolour = red\n", 4, "unknown device key"},
        {"[device a]\nmac = 00:B0:52:00:10:01\ntx = 70000\n", 3, "out of range"},
        {"[device a]\nmac = 00:B0:52:00:10:01\nled = maybe\n", 3, "yes or no"},
        {"[device a]\nmac = 00:B0:52:00:10:01\nlost = 1.5\n", 3, "probability"},
        {"[device a]\nmac = 00:B0:52:00:10:01\nname = ThirteenChars\n", 3, "longer than 12"},
        {"[device a]\nmac = 00:B0:52:00:10:01\nip = 300.1.1.1\n", 3, "bad IPv4"},
        {"[device a]\nmac = 00:B0:52:00:10:01\nqos-vlan-prio = 0,1,2\n", 3, "8 priorities"},
        {"[device a]\nmac = 00:B0:52:00:00:01\nversion = X\n", 1, "reserved"},
        {"\n[device a]\nversion = X\n", 2, "has no mac"},
        {"[device a]\nmac = 00:B0:52:00:10:01\n", 1, "has no version"},
        {"[device a]\nmac = 00:B0:52:00:10:01\nversion = X\nextender = yes\n", 1, "extender without ip"},
        {"[network]\nspeed = 3\n", 2, "unknown network key"},
        {"[device a]\nmac = 00:B0:52:00:10:01\nrefuse = 0xA000, 0xA001\n", 3, "request types"},
        {"[device a]\nmac = 00:B0:52:00:10:01\nmmv = 1\n", 3, "flip, reframe or no"},
        {"[device a]\nmac = 00:B0:52:00:10:01\nmmv-only = 0xA039\n", 3, "request types"},
        {"[device a]\nmac = 00:B0:52:00:10:01\nudp-element-overrun = 10\n", 3, "out of range"},
        {dev + "role = local\n[device b]\nrole = local\nmac = 00:B0:52:00:10:02\nversion = X\n", 5,
         "more than one local"},
        {dev + "[device b]\nmac = 00:B0:52:00:10:01\nversion = X\n", 4, "used twice"},
        {dev + "schedule = 10m 40/30\nschedule = 10m away\n", 5, "schedule times must rise"},
        {dev + "schedule = 10 40/30\n", 4, "not a number with ms, s, m, h or d"},
        {dev + "schedule = 10w 40/30\n", 4, "not a number with ms, s, m, h or d"},
        {dev + "schedule = -1s 40/30\n", 4, "not a number with ms, s, m, h or d"},
        {dev + "schedule = 10m\n", 4, "TIME TX/RX or TIME away"},
        {dev + "schedule = 10m gone\n", 4, "TIME TX/RX or TIME away"},
        {dev + "schedule = 10m 40/70000\n", 4, "out of range"},
        {dev + "schedule-repeat = 0s\n", 4, "not a duration above 0"},
        {dev + "schedule = 10m 40/30\nschedule-repeat = 10m\n", 1, "after the last schedule step"},
        {dev + "schedule-repeat = 10m\n", 1, "after the last schedule step"},
        {dev + "role = local\nschedule = 1s away\n", 1, "the local adapter takes no schedule"},
        {"[network]\ntime-scale = 0\n", 2, "from 0.001 to 1000000"},
        {"[network]\ntime-scale = 1e3\n", 2, "from 0.001 to 1000000"},
        {"[network]\ntime-scale = inf\n", 2, "from 0.001 to 1000000"},
        {"[network]\ntime-scale = -2\n", 2, "from 0.001 to 1000000"},
    };
    for (const BadCase& c : cases) {
        NetworkSpec net;
        std::string err;
        EXPECT_FALSE(ParseDescription(c.text, "f.net", &net, &err)) << c.text;
        // rfind with position 0 only matches at the start, so the error must begin with
        // "f.net:LINE: ".
        EXPECT_EQ(err.rfind("f.net:" + std::to_string(c.line) + ": ", 0), 0u) << c.text << " -> " << err;
        EXPECT_NE(err.find(c.fragment), std::string::npos) << c.text << " -> " << err;
    }
}

TEST(SimDescription, SchedulesAndTheirClock)
{
    const std::string text = std::string("[network]\ntime-scale = 2.5\n") + kDevice +
                             "tx = 151\nrx = 120\nschedule = 90s 40/30\nschedule = 2m away\n"
                             "schedule = 500ms\t7/8\n";
    NetworkSpec net;
    std::string err;
    // The tab-separated third step parses as a step, but 500ms falls before 2m, so the
    // rising-times rule refuses the file.
    EXPECT_FALSE(ParseDescription(text, "t", &net, &err)) << "500ms does not come after 2m";
    // Cutting at the last "schedule" drops the 500ms step and appends a 3m step plus a one-hour
    // repeat.
    ASSERT_TRUE(ParseDescription(text.substr(0, text.rfind("schedule")) + "schedule = 3m 7/8\nschedule-repeat = 1h\n",
                                 "t", &net, &err))
        << err;
    EXPECT_DOUBLE_EQ(net.timeScale, 2.5);
    const DeviceSpec& d = net.devices[0];
    ASSERT_EQ(d.schedule.size(), 3u);
    EXPECT_EQ(d.scheduleRepeatMs, 3600 * 1000);
    struct Case {
        int64_t simMs;
        bool away;
        int tx, rx;
    };
    // StateAt takes simulated milliseconds, so the 2.5 time scale does not move these points. A
    // step takes effect at its exact time (90000); 180000 to 3599999 stays 7/8; 3600000 wraps to
    // the base rates; 3720000 is 2m into the second period and away again; a negative time gives
    // the base rates.
    const Case cases[] = {
        {0, false, 151, 120},           {89999, false, 151, 120},           {90000, false, 40, 30},
        {120000, true, 0, 0},           {180000, false, 7, 8},              {3599999, false, 7, 8},
        {3600000, false, 151, 120},     {3600000 + 120000, true, 0, 0},     {-5, false, 151, 120},
    };
    for (const Case& c : cases) {
        const ScheduledState s = StateAt(d, c.simMs);
        EXPECT_EQ(s.away, c.away) << c.simMs;
        // Rates are not compared while away.
        if (!c.away) {
            EXPECT_EQ(s.tx, c.tx) << c.simMs;
            EXPECT_EQ(s.rx, c.rx) << c.simMs;
        }
    }
    int64_t ms = 0;
    for (const auto& [text, want] : std::vector<std::pair<std::string, int64_t>>{
             {"250ms", 250}, {"3s", 3000}, {"2m", 120000}, {"1h", 3600000}, {"14d", 14LL * 86400000}}) {
        ASSERT_TRUE(ParseDuration(text, &ms)) << text;
        EXPECT_EQ(ms, want) << text;
    }
    // Refused: empty text, a unit without a number, a number without a unit, a fraction, a space
    // before the unit, a spelled-out unit and the ten-digit count.
    for (const char* bad : {"", "s", "1", "1.5s", "1 s", "1sec", "1234567890s"})
        EXPECT_FALSE(ParseDuration(bad, &ms)) << bad;
}

TEST(SimDescription, MissingFile)
{
    NetworkSpec net;
    std::string err;
    EXPECT_FALSE(LoadDescription("/nonexistent/x.net", &net, &err));
    // A file that cannot be opened fails with a reason rather than an empty network.
    EXPECT_NE(err.find("cannot open"), std::string::npos);
}

}  // namespace
