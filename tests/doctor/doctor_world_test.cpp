// plexctl doctor and plexctl report as a user meets them: plcsim and a real
// Plexard in a namespace world per case, each case's line and exit status;
// a report made on a network with every kind of secret set holds none of them,
// not even a piece.
#include "monitor_world.h"
#include "tests/client/run_program.h"
#include "tests/support/plexard_world_test.h"

#include "common/keys.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sys/stat.h>
#include <thread>

using simworld::ReadFile;

namespace {

// PLEX_BIN_DIR fixes where the plexctl under test is found; every case and the report test run
// that one binary.
const std::string PLEXCTL = std::string(PLEX_BIN_DIR) + "/plexctl";

// Section builds one "[device NAME]" block of a world description with a fixed firmware version
// and "ORBANEX " before the model. `extra` is inserted as is, followed by a newline, so a
// multi-line extra separates its own lines with "\n". An empty extra, or one ending in "\n",
// leaves a blank line after the block.
std::string Section(const char* name, const char* role, const char* mac, const std::string& extra,
                    const char* model = "KLB4100-A-10")
{
    return std::string("[device ") + name + "]\nrole = " + role + "\nmac = " + mac +
           "\nversion = INT6400-MAC-4-5-4514-00-3679-20110302-FINAL-B\nmodel = ORBANEX " + model + "\nname = " +
           name + "\n" + extra + "\n";
}

// kHead is shared by every world below; a world is kHead followed by its device sections.
const std::string kHead = "[network]\nseed = 3\nrestart-ms = 3000\n\n";
// Worlds that give their devices kOurKey have a password of their own; the default_key case relies
// on AloneOnDefaultKey having none.
const std::string kOurKey = "network-password = OurOwnKey9\n";

// Adapter names and MACs of the worlds below.
const char* const LOCAL = "00:B0:52:30:00:01";
// DEN appears in the world, in password files and in monitor readings, so all of them refer to the
// same adapter.
const char* const DEN = "00:B0:52:30:00:02";

// Only the local adapter, with no network password. Both adapter_alone and default_key use this
// world.
std::string AloneOnDefaultKey() { return kHead + Section("Office", "local", LOCAL, ""); }
// A local and a remote adapter share kOurKey, and the remote has tx/rx rates, so every check the
// cases look at passes.
std::string Healthy()
{
    return kHead + Section("Office", "local", LOCAL, kOurKey) + Section("Den", "remote", DEN, kOurKey + "tx = 150\nrx = 140");
}
// The remote has a different password, so the local adapter sees no other adapter while still
// having a key of its own.
std::string RemoteOnAnotherKey()
{
    return kHead + Section("Office", "local", LOCAL, kOurKey) +
           Section("Den", "remote", DEN, "network-password = SomeoneElse1\ntx = 150\nrx = 140");
}
// Only a remote adapter, so nothing answers as the local adapter on the world's interface.
std::string NoLocal() { return kHead + Section("Den", "remote", DEN, "tx = 150\nrx = 140"); }

// Setup is the step taken between building the world and running plexctl. See the switch in
// SaysWhatItFoundAndTheNextStep.
enum class Setup { None, LinkDown, KnownRemotes, NoRawSockets };

struct Case {
    const char* name;
    std::string (*net)();
    Setup setup;
    // Each entry is searched for as a substring of stdout, so an entry can stop short of text that
    // varies, such as a pid or an interface name.
    std::vector<std::string> lines;   // parts of lines the table must hold; {iface}: the world's interface
    // The expected exit status is 0 only for the healthy case. Every case with an ATTENTION line
    // expects 1.
    int exitCode;
};

// The table's columns are fixed width: status padded to 11 characters and check name to 19. An
// expected line must keep exactly that spacing to match.
const Case kCases[] = {
    {"healthy", Healthy, Setup::None,
     {"ok         Remote adapters    1 in the network.", "ok         Network key        the network uses a key of its own."},
     0},
    {"interface_down", Healthy, Setup::LinkDown,
     {"ATTENTION  Host interfaces    no wired interface is up with a carrier: ",
      "Next: plug the Ethernet cable in at both ends and bring the interface up ("},
     1},
    {"no_adapter", NoLocal, Setup::None,
     {"ATTENTION  Local adapter      no powerline adapter answered on any interface ({iface}: no adapter answered).",
      "is in a wall socket and its power light is on, and that it is a HomePlug AV adapter"},
     1},
    {"adapter_alone", AloneOnDefaultKey, Setup::None,
     {std::string("ok         Local adapter      local adapter ") + LOCAL + " (KLB4100, INT6400-MAC-4-5-4514-",
      "-FINAL-B) on {iface}.",
      "ATTENTION  Remote adapters    the local adapter sees no other adapter: the others are unplugged, behind a "
      "filtered power strip, or on another network key.",
      "\"Add an adapter\" in Lineview, plexctl join or plexctl pair"},
     1},
    {"remote_on_another_key", RemoteOnAnotherKey, Setup::None,
     {"ATTENTION  Remote adapters    the local adapter sees no other adapter",
      "ok         Network key        the network uses a key of its own."},
     1},
    {"missing_named_remote", Healthy, Setup::KnownRemotes,
     {"ATTENTION  Known adapters     missing now: 00:B0:52:30:00:0A, Cellar (00:B0:52:30:00:09)."},
     1},
    {"default_key", AloneOnDefaultKey, Setup::None,
     {"ATTENTION  Network key        the network uses the factory default key",
      "Next: set a network password of your own with the security wizard in Lineview or plexctl set-key"},
     1},
    {"capability_missing", Healthy, Setup::NoRawSockets,
     {"ATTENTION  Backend            Plexard (pid ", "cannot open raw sockets: it runs as root but without CAP_NET_RAW",
      "skipped    Local adapter      needs the backend"},
     1},
};

// gtest uses PrintTo to show a failing parameter, so a case is reported by its name.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// MacValue folds each hex digit into the result four bits at a time and skips colons. For example,
// "00:B0:52:30:00:02" becomes 0x00B052300002. A character that is neither a colon nor a hex digit
// makes std::stoi throw.
uint64_t MacValue(const char* text)
{
    uint64_t v = 0;
    for (const char* p = text; *p; ++p)
        if (*p != ':')
            v = v << 4 | static_cast<uint64_t>(std::stoi(std::string(1, *p), nullptr, 16));
    return v;
}

// The fixture combines the Plexard world with a Case parameter. dirs_ is the root of the state and
// data directories that plexctl is pointed at.
class DoctorWorld : public PlexardWorldTest, public ::testing::WithParamInterface<Case> {
protected:
    // Prepare must run after RUN_IN_WORLD and before anything is written under data/res, because
    // it creates those directories. mkdir results are not checked.
    void Prepare()
    {
        ::setenv("LINEVIEW_STATE_DIR", (dirs_.path() + "/state").c_str(), 1);
        ::setenv("LINEVIEW_DATA_DIR", (dirs_.path() + "/data").c_str(), 1);
        ::mkdir((dirs_.path() + "/state").c_str(), 0700);
        ::mkdir((dirs_.path() + "/data").c_str(), 0700);
        ::mkdir((dirs_.path() + "/data/res").c_str(), 0700);
    }
    TempDir dirs_;
};

TEST_P(DoctorWorld, SaysWhatItFoundAndTheNextStep)
{
    const Case& c = GetParam();
    // The world is built from the case's description before anything else touches the interface or
    // directories.
    RUN_IN_WORLD(c.net());
    Prepare();
    switch (c.setup) {
    case Setup::LinkDown:
        // Taking the world's interface (PLX_IFACE) down leaves doctor with no wired interface that
        // has a carrier.
        ASSERT_EQ(std::system(("ip link set dev " + simworld::Env("PLX_IFACE") + " down").c_str()), 0);
        break;
    case Setup::KnownRemotes: {
        // The cellar is named by the history's last reading, the other only by the password file.
        std::ofstream(dirs_.path() + "/data/res/PASSWORD.txt")
            << DEN << " " << DEN << " XXXX_XXXX_XXXX_XXXX TRUE\n00:B0:52:30:00:0A 00:B0:52:30:00:0A XXXX_XXXX_XXXX_XXXX TRUE\n";
        // The history names Den and a Cellar adapter (…:09) that is not in the world. The password
        // file adds …:0A with no name. Doctor is therefore expected to list both as missing: the
        // Cellar adapter by name, …:0A by MAC alone.
        const auto faults = RunMonitor(dirs_.path() + "/state", [](int64_t t, LinkStatusTable& table) {
            table.time_ms = t;
            PutStation(table, MacValue(DEN), 150, 140, "Den");
            PutStation(table, MacValue("00:B0:52:30:00:09"), 90, 80, "Cellar");
            return true;
        }, 1767225600000LL, 2);
        // faults[0] is streamed only when the assertion fails, which happens only when faults
        // holds an entry.
        ASSERT_TRUE(faults.empty()) << faults[0];
        break;
    }
    default:
        break;
    }

    ProgramResult r;
    if (c.setup == Setup::NoRawSockets) {
        // plexctl starts the backend itself, as root but without the capability.
        runtime_ = std::make_unique<TempDir>();
        ::setenv("PLEXARD_RUNTIME_DIR", runtime_->path().c_str(), 1);
        // setpriv removes net_raw from the bounding and inheritable sets, so neither plexctl nor
        // the Plexard it starts can open raw sockets. PLEXARD_RUNTIME_DIR points at a fresh, empty
        // directory.
        r = RunProgram("/usr/bin/setpriv", {"--bounding-set=-net_raw", "--inh-caps=-net_raw", PLEXCTL, "doctor"}, "",
                       60000);
        // The backend that plexctl started is not stopped by plexctl. Its pid is taken from the
        // "(pid " text and sent SIGTERM. atoi stops at the first non-digit, so "(pid 4321)" gives
        // 4321; if the text is missing or the value is not positive, nothing is signalled.
        const size_t at = r.out.find("(pid ");
        if (at != std::string::npos) {
            const pid_t pid = std::atoi(r.out.c_str() + at + 5);
            if (pid > 0)
                ::kill(pid, SIGTERM);
        }
    } else {
        // In the other setups the fixture starts Plexard, passing "5" as given. plexctl is then
        // pointed at that instance's runtime directory.
        StartPlexard("5");
        ::setenv("PLEXARD_RUNTIME_DIR", runtime_->path().c_str(), 1);
        r = RunProgram(PLEXCTL, {"doctor"}, "", 60000);
    }
    // stdout and stderr are both shown on a mismatch, because the reason for a wrong status may be
    // in either.
    EXPECT_EQ(r.exitCode, c.exitCode) << r.out << r.err;
    // The line is taken by value so that the {iface} replacement leaves kCases unchanged for other
    // instantiations.
    for (std::string line : c.lines) {
        // Only the first "{iface}" is replaced; 7 is its length.
        if (const size_t at = line.find("{iface}"); at != std::string::npos)
            line.replace(at, 7, simworld::Env("PLX_IFACE"));
        EXPECT_NE(r.out.find(line), std::string::npos) << "wanted: " << line << "\n" << r.out;
    }
}

// Test names come from Case::name, which must stay a valid identifier: letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, DoctorWorld, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

// Every kind of secret: the network password (and so the network key), device
// passwords in the password file, an extender's WPA passphrase, WEP passphrase
// and WEP key.
const char* const kNetworkPassword = "Qv7NetPass-Orchid";
const char* const kDenPassword = "KQWX-PLMN-ZRTY-VBNS";
const char* const kStudyPassword = "JHGF-DSAQ-WERT-YUIO";
const char* const kWpaPassphrase = "Wifi-Marmalade-77";
const char* const kWepPassphrase = "wepTulip42";
const char* const kWepKey = "0A1B2C3D4E5F60718293A4B5C6";
const char* const STUDY = "00:B0:52:30:00:03";

// Every device carries the same network password. Study is an extender carrying the WPA
// passphrase, WEP passphrase and WEP key. The Office device password is repeated literally in the
// secrets list, so the two must match.
std::string SecretNet()
{
    const std::string key = std::string("network-password = ") + kNetworkPassword + "\n";
    return kHead + Section("Office", "local", LOCAL, key + "device-password = LOCL-PASS-WORD-AAAA") +
           Section("Den", "remote", DEN, key + "device-password = " + kDenPassword + "\ntx = 150\nrx = 140") +
           Section("Study", "remote", STUDY,
                   key + "device-password = " + kStudyPassword +
                       "\ntx = 120\nrx = 110\nextender = yes\nip = 192.168.77.51\nmask = 255.255.255.0\n"
                       "ssid = HomeNet\nsecurity = WPA2-PSK\nconfigured = yes\nsoap = yes\nsoap-passphrase = " +
                       kWpaPassphrase + "\nsoap-wep-passphrase = " + kWepPassphrase + "\nsoap-wep-key = " + kWepKey,
                   "KLU4151-A-10");
}

// Each byte becomes two uppercase hex digits, so a Key16 gives 32 characters. b holds two digits
// plus the terminating NUL.
std::string Hex(const Key16& key)
{
    std::string out;
    char b[3];
    for (uint8_t byte : key) {
        std::snprintf(b, sizeof b, "%02X", byte);
        out += b;
    }
    return out;
}

// Each char is cast to unsigned char before std::tolower, which requires a value representable as
// unsigned char (or EOF).
std::string Lower(std::string s)
{
    for (char& ch : s)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

// ReportWorld reuses DoctorWorld's directories and Prepare. It is used with TEST_F, so it never
// calls GetParam.
class ReportWorld : public DoctorWorld {};

TEST_F(ReportWorld, HoldsTheDiagnosisAndTheDevicesAndNoSecretNotEvenAPiece)
{
    RUN_IN_WORLD(SecretNet());
    Prepare();
    // The two password-file lines differ in their last field: TRUE for Den, FALSE for Study. Both
    // passwords are then checked for absence from the report.
    std::ofstream(dirs_.path() + "/data/res/PASSWORD.txt")
        << DEN << " " << DEN << " " << kDenPassword << " TRUE\n"
        << STUDY << " " << STUDY << " " << kStudyPassword << " FALSE\n";
    // Only Den appears in the history. This gives the report its "Last events" section, where
    // station_new is expected.
    const auto faults = RunMonitor(dirs_.path() + "/state", [](int64_t t, LinkStatusTable& table) {
        table.time_ms = t;
        PutStation(table, MacValue(DEN), 150, 140, "Den");
        return true;
    }, 1767225600000LL, 2);
    ASSERT_TRUE(faults.empty()) << faults[0];
    StartPlexard("5");
    ::setenv("PLEXARD_RUNTIME_DIR", runtime_->path().c_str(), 1);

    const std::string path = dirs_.path() + "/support.txt";
    ProgramResult r = RunProgram(PLEXCTL, {"report", path}, "", 60000);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The report must be readable and writable by its owner only.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    const std::string report = ReadFile(path);
    for (const char* part : {"== Versions", "plexctl ", "== Diagnosis", "Network key        the network uses a key of its own",
                             "== Devices", DEN, STUDY, "ssid \"HomeNet\"", "== Last events", "station_new"})
        EXPECT_NE(report.find(part), std::string::npos) << part << "\n" << report;

    // Every secret whole, and every piece of five characters of it, in any case; the keys also as hexadecimal.
    std::vector<std::pair<std::string, size_t>> secrets = {
        {kNetworkPassword, 5}, {kDenPassword, 5}, {kStudyPassword, 5}, {"LOCL-PASS-WORD-AAAA", 5},
        {kWpaPassphrase, 5},   {kWepPassphrase, 5}, {kWepKey, 6}};
    // The derived network key and device keys are checked as hex, in 6-character pieces, because a
    // report could show a key without its password.
    for (const char* password : {kNetworkPassword})
        secrets.push_back({Hex(*DeriveNetworkKey(password)), 6});
    for (const char* password : {kDenPassword, kStudyPassword, "LOCL-PASS-WORD-AAAA"})
        secrets.push_back({Hex(*DeriveDeviceKey(password)), 6});
    const std::string lowered = Lower(report);
    // Comparison is on lowered text, so a piece is found whatever its case. kNetworkPassword (17
    // characters, pieces of 5) gives 13 pieces; a 32-digit key in pieces of 6 gives 27.
    for (const auto& [secret, piece] : secrets)
        for (size_t at = 0; at + piece <= secret.size(); ++at) {
            const std::string part = Lower(secret.substr(at, piece));
            EXPECT_EQ(lowered.find(part), std::string::npos) << "a piece of " << secret << ": " << part << "\n" << report;
        }

    // A symbolic link at the destination is refused and what it points at is kept.
    const std::string target = dirs_.path() + "/elsewhere";
    // The file that link.txt will point at is given known content, so any write through the link
    // would show.
    std::ofstream(target) << "keep";
    // Refusal is checked on exit status, the stderr message and the untouched target together.
    ASSERT_EQ(::symlink(target.c_str(), (dirs_.path() + "/link.txt").c_str()), 0);
    r = RunProgram(PLEXCTL, {"report", dirs_.path() + "/link.txt"}, "", 60000);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("symbolic link is not followed"), std::string::npos) << r.err;
    EXPECT_EQ(ReadFile(target), "keep");
}

}  // namespace
