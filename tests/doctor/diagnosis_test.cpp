// The diagnosis from given facts: each case's line and whether it needs
// attention; the host's interfaces read from a sysfs-shaped folder; the report
// file's mode, atomic replacement and refusal of a symbolic link.
#include "diagnosis.h"

#include "tests/doctor/diagnosis_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace diagnosis;

// Builds one scanned record. Location 0 marks the local adapter, named Office, and any other
// location a remote, named Den. tx_rate defaults to 100. strcpy depends on these literals fitting
// their fields.
DeviceRecord Device(int location, const char* mac, bool defaultKey = false, uint32_t tx = 100)
{
    DeviceRecord d {};
    d.location = static_cast<uint8_t>(location);
    std::strcpy(d.mac_text, mac);
    std::strcpy(d.model, "KLB6100");
    std::strcpy(d.firmware, "INT7400-MAC-5");
    std::strcpy(d.name, location ? "Den" : "Office");
    d.default_key = defaultKey;
    d.tx_rate = tx;
    return d;
}

// A host with a wired interface up, a local adapter on a key of its own and one remote.
Facts Healthy()
{
    // Backend reachable, one wired interface up with a carrier, and a completed scan holding a
    // local adapter and one remote. Every case starts from this and changes one thing.
    Facts f;
    f.backendReachable = true;
    f.interfaces = {Iface("eth0", true, true)};
    f.scanned = true;
    f.devices = {Device(0, "00:B0:52:00:00:01"), Device(1, "00:B0:52:00:00:02")};
    return f;
}

// Returns the first check with that id, or nullptr. Callers assert against nullptr before
// dereferencing.
const Check* Find(const std::vector<Check>& checks, const std::string& id)
{
    for (const Check& c : checks)
        if (c.id == id)
            return &c;
    return nullptr;
}

// found and next are matched as substrings. An empty string is always found, so a "" entry does
// not require the line to be empty.
struct Case {
    const char* name;
    std::function<void(Facts&)> change;
    const char* id;           // the check that says it
    Verdict verdict;
    const char* found;        // a part of its found line
    const char* next;         // a part of its next step
    Action action;
};

const Case kCases[] = {
    {"healthy", [](Facts&) {}, "remotes", Verdict::Ok, "1 in the network", "", Action::None},
    {"backend unreachable",
     [](Facts& f) { f.backendReachable = false; f.backendError = "no such file"; f.scanned = false; },
     "backend", Verdict::Attention, "cannot be reached: no such file", "start Plexard", Action::None},
    {"capability missing",
     [](Facts& f) {
         // The access problem carries its own remedy after "Fix: ". The check's next step is the
         // text after that marker, as the order test shows with "x. Fix: y" giving "y".
         f.accessProblem = "Plexard (pid 7) cannot open raw sockets: it lacks CAP_NET_RAW and is not root. Fix: sudo "
                           "setcap cap_net_raw+ep /usr/lib/lineview/Plexard (or run it as root)";
         f.scanned = false;
     },
     "backend", Verdict::Attention, "it lacks CAP_NET_RAW", "sudo setcap cap_net_raw+ep /usr/lib/lineview/Plexard",
     Action::None},
    {"interface down", [](Facts& f) { f.interfaces = {Iface("eth0", false, false)}; f.devices.clear(); },
     "interfaces", Verdict::Attention, "no wired interface is up with a carrier: eth0 down",
     "plug the Ethernet cable in", Action::Refresh},
    {"wireless only", [](Facts& f) { f.interfaces = {Iface("wlan0", true, true, true)}; },
     "interfaces", Verdict::Attention, "only wireless interfaces are up (wlan0)", "with an Ethernet cable",
     Action::None},
    // The table does not name the interface: only a single live one is certain.
    {"adapter on the only live interface", [](Facts&) {}, "local-adapter", Verdict::Ok,
     "00:B0:52:00:00:01, model KLB6100, firmware INT7400-MAC-5, on eth0.", "", Action::None},
    {"two live interfaces, none named",
     [](Facts& f) { f.interfaces = {Iface("eth0", true, true), Iface("eth1", true, true)}; }, "local-adapter",
     Verdict::Ok, "00:B0:52:00:00:01, model KLB6100, firmware INT7400-MAC-5.", "", Action::None},
    // With the backend's per-interface record each searched interface says what answered there.
    {"adapter on the second of two interfaces",
     [](Facts& f) {
         // With a per-interface record, the found line lists each interface where nothing
         // answered, then names the interface where the adapter did answer.
         f.interfaces = {Iface("eth0", true, true), Iface("eth1", true, true)};
         f.haveLocalInterfaces = true;
         f.localInterfaces = {{"eth0", false, "", "", ""},
                              {"eth1", true, "00:B0:52:00:00:01", "KLB6100", "INT7400-MAC-5"}};
     },
     "local-adapter", Verdict::Ok,
     "eth0: no adapter answered; local adapter 00:B0:52:00:00:01 (KLB6100, INT7400-MAC-5) on eth1.", "",
     Action::None},
    {"adapter the scan has no record of",
     [](Facts& f) {
         // Model and firmware come only from the interface record, not from the scanned device
         // with the same MAC. Empty values there show as "--".
         f.haveLocalInterfaces = true;
         f.localInterfaces = {{"eth0", true, "00:B0:52:00:00:01", "", ""}};
     },
     "local-adapter", Verdict::Ok, "local adapter 00:B0:52:00:00:01 (--, --) on eth0.", "", Action::None},
    {"no adapter on either interface",
     [](Facts& f) {
         // No interface reports an adapter and the scan holds none, so the check needs attention
         // and offers a refresh.
         f.interfaces = {Iface("eth0", true, true), Iface("eth1", true, true)};
         f.devices.clear();
         f.haveLocalInterfaces = true;
         f.localInterfaces = {{"eth0", false, "", "", ""}, {"eth1", false, "", "", ""}};
     },
     "local-adapter", Verdict::Attention,
     "no powerline adapter answered on any interface (eth0: no adapter answered; eth1: no adapter answered).",
     "that it is a HomePlug AV adapter", Action::Refresh},
    {"bridge searched", [](Facts& f) { f.interfaces = {Iface("br0", true, true, false, true), Iface("eth0", true, true, false, false, "br0")}; },
     "interfaces", Verdict::Ok, "br0 (bridge) up, eth0 (port of br0) up", "", Action::None},
    {"scan failed", [](Facts& f) { f.scanned = false; f.scanError = "timed out"; },
     "local-adapter", Verdict::Attention, "the scan failed: timed out.", "restart Plexard", Action::Refresh},
    {"no adapter", [](Facts& f) { f.devices.clear(); },
     "local-adapter", Verdict::Attention, "no powerline adapter answered on any interface", "that it is a HomePlug AV adapter",
     Action::Refresh},
    {"adapter alone", [](Facts& f) { f.devices.resize(1); },
     "remotes", Verdict::Attention, "sees no other adapter", "\"Add an adapter\"", Action::AddAdapter},
    {"missing named remote",
     [](Facts& f) { f.known = {{"00:B0:52:00:00:09", "Cellar", "history"}, {"00:B0:52:00:00:02", "Den", "history"}}; },
     "missing", Verdict::Attention, "missing now: Cellar (00:B0:52:00:00:09).", "plexctl pair", Action::AddAdapter},
    {"default key", [](Facts& f) { f.devices[0].default_key = 1; },
     "network-key", Verdict::Attention, "factory default key", "plexctl set-key", Action::SecurityWizard},
    {"slow link",
     [](Facts& f) { f.haveHistory = true; f.rates = {{"00:B0:52:00:00:02", "Den", 40, 150.0}}; },
     "link-rates", Verdict::Attention, "Den (00:B0:52:00:00:02) 40 Mbit/s, median 150", "plexctl history",
     Action::None},
    {"link near its median",
     [](Facts& f) { f.haveHistory = true; f.rates = {{"00:B0:52:00:00:02", "Den", 140, 150.0}}; },
     "link-rates", Verdict::Ok, "near its own median", "", Action::None},
};

TEST(Diagnose, EachCaseSaysWhatItFoundAndWhatToDo)
{
    // Each case runs on fresh Healthy facts. NeedsAttention must be true exactly when this case's
    // check needs attention, so in the Ok cases no other check may need attention either.
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Facts f = Healthy();
        c.change(f);
        const std::vector<Check> checks = Diagnose(f);
        const Check* check = Find(checks, c.id);
        ASSERT_NE(check, nullptr);
        EXPECT_EQ(check->verdict, c.verdict);
        EXPECT_NE(check->found.find(c.found), std::string::npos) << check->found;
        EXPECT_NE(check->next.find(c.next), std::string::npos) << check->next;
        EXPECT_EQ(check->action, c.action);
        EXPECT_EQ(NeedsAttention(checks), c.verdict == Verdict::Attention);
    }
}

// A client that shows the checks in its own language gets each text as an id
// and values: in every case, every check's id is known and fills to the same
// English as found and next.
TEST(Diagnose, EveryTextIsAKnownMessageThatFillsToItsEnglish)
{
    // Every check of every case must come from a known message: an unknown id gives an empty
    // English template, as the last line shows. Filling the template must reproduce the English
    // text exactly.
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Facts f = Healthy();
        c.change(f);
        for (const Check& check : Diagnose(f)) {
            SCOPED_TRACE(check.id);
            ASSERT_FALSE(EnglishTemplate(check.foundMessage.id).empty()) << check.foundMessage.id;
            for (const Message& part : check.foundMessage.parts)
                EXPECT_FALSE(EnglishTemplate(part.id).empty()) << part.id;
            EXPECT_EQ(MessageText(check.foundMessage), check.found);
            // A check without a next step must also have no next message id.
            if (check.next.empty()) {
                EXPECT_TRUE(check.nextMessage.id.empty());
                continue;
            }
            ASSERT_FALSE(EnglishTemplate(check.nextMessage.id).empty()) << check.nextMessage.id;
            EXPECT_EQ(FillTemplate(EnglishTemplate(check.nextMessage.id), check.nextMessage.args), check.next);
        }
    }
    EXPECT_EQ(EnglishTemplate("no-such-message"), "");
}

// The backend's record as the diagnosis reads it: a count beyond the table and a
// name filling its whole field take nothing from beyond the record.
TEST(Diagnose, LocalInterfacesAreReadWithinTheRecord)
{
    // The count of 200 is larger than the table, and the result holds exactly
    // PIPE_MAX_LOCAL_INTERFACES entries. Text fields filled to the end with no terminator are read
    // only up to their field's size: 16 bytes for the name and 65 for the firmware.
    LocalAdapterTable t {};
    t.count = 200;
    std::memset(t.interfaces[0].ifname, 'e', sizeof t.interfaces[0].ifname);   // no terminator
    t.interfaces[1].answered = 1;
    const uint8_t mac[6] = {0x00, 0xB0, 0x52, 0x0A, 0xBC, 0x01};
    std::memcpy(t.interfaces[1].adapter_mac, mac, 6);
    std::strcpy(t.interfaces[1].ifname, "eth1");
    std::strcpy(t.interfaces[1].model, "KLB6100");
    std::memset(t.interfaces[1].firmware, 'F', sizeof t.interfaces[1].firmware);   // no terminator
    const std::vector<LocalInterface> l = LocalInterfacesOf(t);
    ASSERT_EQ(l.size(), PIPE_MAX_LOCAL_INTERFACES);
    EXPECT_EQ(l[0].name, std::string(16, 'e'));
    EXPECT_FALSE(l[0].answered);
    EXPECT_EQ(l[1].name, "eth1");
    EXPECT_TRUE(l[1].answered);
    // The six MAC bytes are rendered as upper-case pairs separated by colons.
    EXPECT_EQ(l[1].adapterMac, "00:B0:52:0A:BC:01");
    EXPECT_EQ(l[1].model, "KLB6100");
    EXPECT_EQ(l[1].firmware, std::string(65, 'F'));
}

// Substitution is a single pass over the template. In "%1 and %2" with %1 = "holds %2", the
// inserted "%2" is not filled again. A number with no value and a percent sign not followed by a
// number stay as written.
TEST(Diagnose, FillTemplateReplacesEachNumberOnce)
{
    const struct {
        const char* tmpl;
        std::vector<std::string> args;
        const char* want;
    } cases[] = {
        {"%1, model %2.", {"A", "B"}, "A, model B."},
        {"%2 before %1", {"A", "B"}, "B before A"},
        {"%1 and %2", {"holds %2", "B"}, "holds %2 and B"},   // a value is not filled again
        {"%1 of %3", {"A"}, "A of %3"},                       // no value: left as written
        {"100% sure, %", {}, "100% sure, %"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FillTemplate(c.tmpl, c.args), c.want) << c.tmpl;
}

TEST(Diagnose, ChecksComeInTheirOrderAndLaterOnesWaitForTheBackend)
{
    // An access problem means the scan ran blind. The local-adapter check is then Skipped rather
    // than claiming no adapter exists. The seven ids still appear in their fixed order.
    Facts f = Healthy();
    f.accessProblem = "Plexard (pid 7) cannot open raw sockets: x. Fix: y";
    f.scanned = false;
    const std::vector<Check> checks = Diagnose(f);
    std::string ids;
    for (const Check& c : checks)
        ids += c.id + " ";
    EXPECT_EQ(ids, "backend interfaces local-adapter remotes missing network-key link-rates ");
    EXPECT_EQ(checks[2].verdict, Verdict::Skipped) << "a blind scan must not say no adapter is there";
    EXPECT_EQ(checks[0].next, "y");
}

TEST(Diagnose, TextAndJsonCarryTheSameLines)
{
    Facts f = Healthy();
    f.devices[0].default_key = 1;
    const std::vector<Check> checks = Diagnose(f);
    // The text form lays out a verdict column, a title column and the found line, with the next
    // step on a "Next:" line.
    const std::string text = ChecksText(checks);
    EXPECT_NE(text.find("ATTENTION  Network key        the network uses the factory default key"), std::string::npos)
        << text;
    EXPECT_NE(text.find("Next: set a network password of your own"), std::string::npos) << text;
    const std::string json = ChecksJson(checks);
    // rfind with position 0 is a starts-with test: the JSON opens with the overall attention flag
    // and then the backend check.
    EXPECT_EQ(json.rfind("{\"attention\":true,\"checks\":[{\"id\":\"backend\"", 0), 0u) << json;
    EXPECT_NE(json.find("\"id\":\"network-key\",\"title\":\"Network key\",\"result\":\"attention\""), std::string::npos);
    EXPECT_NE(json.find("\"action\":\"security-wizard\""), std::string::npos);
}

// Creates a unique directory under /tmp and removes its whole tree on destruction through a shell
// rm -rf with the path in single quotes.
class TempDir {
public:
    TempDir()
    {
        char t[] = "/tmp/diagnosis-XXXXXX";
        path_ = ::mkdtemp(t);
    }
    ~TempDir() { std::system(("rm -rf '" + path_ + "'").c_str()); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// The temporary stream is closed at the end of the statement, so the file is complete before the
// next line reads it.
void Put(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

TEST(HostInterfaces, ReadAsTheScanSeesThem)
{
    TempDir sys;
    // Each interface is a directory holding type, flags and an optional carrier file.
    // Subdirectories named wireless, bridge or bonding mark its kind, and a master link names the
    // bridge it belongs to.
    auto iface = [&sys](const std::string& name, const char* type, const char* flags, const char* carrier) {
        const std::string d = sys.path() + "/" + name;
        ::mkdir(d.c_str(), 0700);
        Put(d + "/type", type);
        Put(d + "/flags", flags);
        if (carrier)
            Put(d + "/carrier", carrier);
        return d;
    };
    iface("lo", "772\n", "0x9\n", "1\n");
    // eth0's flags differ from bond0's only in the lowest bit, and eth0 reads as up while bond0
    // reads as down.
    iface("eth0", "1\n", "0x1003\n", "1\n");
    ::mkdir((iface("wlan0", "1\n", "0x1003\n", "1\n") + "/wireless").c_str(), 0700);
    ::mkdir((iface("br0", "1\n", "0x1003\n", "1\n") + "/bridge").c_str(), 0700);
    ::mkdir((iface("bond0", "1\n", "0x1002\n", nullptr) + "/bonding").c_str(), 0700);
    // The master link is relative, and only its final name, br0, is expected as the master.
    ASSERT_EQ(::symlink("../br0", (iface("eth1", "1\n", "0x1003\n", "0\n") + "/master").c_str()), 0);

    const std::vector<HostInterface> got = ReadHostInterfaces(sys.path());
    ASSERT_EQ(got.size(), 5u) << "loopback is not searched";
    struct Want { const char* name; bool up, carrier, wireless, bridge, bond; const char* master; };
    // The interfaces were created in a different order, so the results must come back sorted by
    // name. bond0 has no carrier file and reads as having no carrier. eth1 is up with carrier "0".
    const Want want[] = {{"bond0", false, false, false, false, true, ""},
                         {"br0", true, true, false, true, false, ""},
                         {"eth0", true, true, false, false, false, ""},
                         {"eth1", true, false, false, false, false, "br0"},
                         {"wlan0", true, true, true, false, false, ""}};
    for (size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(want[i].name);
        EXPECT_EQ(got[i].name, want[i].name);
        EXPECT_EQ(got[i].up, want[i].up);
        EXPECT_EQ(got[i].carrier, want[i].carrier);
        EXPECT_EQ(got[i].wireless, want[i].wireless);
        EXPECT_EQ(got[i].bridge, want[i].bridge);
        EXPECT_EQ(got[i].bond, want[i].bond);
        EXPECT_EQ(got[i].master, want[i].master);
    }
}

TEST(PasswordFile, OnlyTheMacsAreTaken)
{
    TempDir dir;
    // The two lines for the same address differ only in letter case and yield one entry, in upper
    // case. The line without a MAC is skipped, and a missing file gives an empty list.
    Put(dir.path() + "/PASSWORD.txt",
        "00:b0:52:00:00:02 00:b0:52:00:00:02 ABCD-EFGH-IJKL-MNOP TRUE\n"
        "garbage line\n"
        "00:B0:52:00:00:03 00:B0:52:00:00:03 XXXX_XXXX_XXXX_XXXX FALSE\n"
        "00:B0:52:00:00:02 00:B0:52:00:00:02 ABCD-EFGH-IJKL-MNOP TRUE\n");
    const std::vector<std::string> macs = PasswordFileMacs(dir.path() + "/PASSWORD.txt");
    EXPECT_EQ(macs, (std::vector<std::string> {"00:B0:52:00:00:02", "00:B0:52:00:00:03"}));
    EXPECT_TRUE(PasswordFileMacs(dir.path() + "/none").empty());
}

TEST(PrivateText, WrittenWholeAndPrivateOverAnOldFileNeverThroughALink)
{
    TempDir dir;
    const std::string path = dir.path() + "/report.txt";
    // The old file is made readable by others first, so the test proves the write leaves mode 0600
    // rather than keeping the old mode.
    Put(path, "old");
    ::chmod(path.c_str(), 0644);
    std::string error;
    ASSERT_TRUE(WritePrivateText(path, "new report\n", &error)) << error;
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    std::ifstream in(path);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "new report\n");

    const std::string target = dir.path() + "/target";
    Put(target, "keep");
    const std::string link = dir.path() + "/link.txt";
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
    // Writing through a symbolic link is refused with an error naming the link, and the file it
    // points to keeps its content.
    EXPECT_FALSE(WritePrivateText(link, "secret-free", &error));
    EXPECT_NE(error.find("symbolic link"), std::string::npos) << error;
    std::ifstream kept(target);
    std::string keptText((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
    EXPECT_EQ(keptText, "keep");

    // A missing parent directory fails with a "cannot create" error.
    EXPECT_FALSE(WritePrivateText(dir.path() + "/no/such/dir/r.txt", "x", &error));
    EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
    // No temporary file is left behind.
    EXPECT_EQ(std::system(("test -z \"$(ls -A '" + dir.path() + "' | grep -v -e report.txt -e target -e link.txt)\"").c_str()), 0);
}

}  // namespace
