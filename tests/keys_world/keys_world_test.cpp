// Key changes that strand no adapter, and adding adapters, end to end: plcsim on one end of a
// veth, a real Plexard on the other, every step made with plexctl as a user makes it and checked
// in the simulator's stored blocks (the key each adapter holds) and by scans through the local
// socket. Each test builds its own namespace world.
//
// Plexard's engine pauses are capped at 50 ms, so a remote that keeps its key is given its
// settle time in a second; plexctl reads the watch every 100 ms; the network's simulated clock
// runs 40 times as fast, so its 120 s join windows last 3 s.
#include "plexard_world_test.h"

#include "common/keys.h"
#include "common/pipe_records.h"

#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using simworld::Env;
using simworld::ReadFile;

namespace {

const char* const kDesk = "00:B0:52:91:00:01";
const char* const kAttic = "00:B0:52:91:00:03";
const char* const kHall = "00:B0:52:91:00:04";
const char* const kCellar = "00:B0:52:91:00:05";
const char* const kLoft = "00:B0:52:91:00:09";
const char* const kNewbie = "00:B0:52:91:00:10";

const char* const kHomeNet = "Home net 2026";
const size_t kNmkAt = 100;   // older-layout blocks: the NMK at 100-115

std::string KeysNet() { return ReadFile(std::string(PLEX_SOURCE_DIR) + "/tests/keys_world/keys.net"); }

std::string Block(const char* macText)
{
    std::string hex;
    for (const char* p = macText; *p; ++p)
        if (*p != ':')
            hex += *p;
    return ReadFile(Env("PLX_STATE_DIR") + "/" + hex + ".block");
}

std::string NmkOf(const char* macText)
{
    const std::string b = Block(macText);
    return b.size() >= kNmkAt + 16 ? b.substr(kNmkAt, 16) : "";
}

std::string KeyOf(const std::string& password)
{
    const auto k = DeriveNetworkKey(password);
    return k ? std::string(reinterpret_cast<const char*>(k->data()), 16) : "";
}

bool WaitFor(const std::function<bool()>& done, int ms)
{
    for (int waited = 0; waited < ms; waited += 20) {
        if (done())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return done();
}

struct CtlRun {
    int rc = -1;
    std::string out;
    std::string err;
};

class KeysWorld : public PlexardWorldTest {
protected:
    void SetUp() override { serial_ = 0; }
    void Start() { StartPlexard("50"); }

    std::string Path(const std::string& name) { return runtime_->path() + "/" + name; }

    std::string CtlCommand(const std::string& args, const std::string& in, const std::string& out,
                           const std::string& err)
    {
        return "exec env PLEXARD_RUNTIME_DIR=" + runtime_->path() + " PLEXCTL_POLL_MS=100 " PLEX_BIN_DIR
               "/plexctl " + args + " <" + in + " >" + out + " 2>" + err;
    }

    // plexctl in the background; its output lands in files named by the returned pid.
    pid_t Spawn(const std::string& args, const std::string& input = "")
    {
        const std::string base = Path("ctl" + std::to_string(++serial_));
        std::ofstream(base + ".in") << input;
        const std::string cmd = CtlCommand(args, base + ".in", base + ".out", base + ".err");
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        bases_[pid] = base;
        return pid;
    }

    CtlRun Finish(pid_t pid, int withinMs = 30000)
    {
        CtlRun run;
        int status = 0;
        const bool ended = WaitFor([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }, withinMs);
        if (!ended) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            ADD_FAILURE() << "plexctl did not end in time";
        }
        run.rc = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.out = ReadFile(bases_[pid] + ".out");
        run.err = ReadFile(bases_[pid] + ".err");
        return run;
    }

    // plexctl as a user runs it; input is its standard input (passwords).
    CtlRun Plexctl(const std::string& args, const std::string& input = "") { return Finish(Spawn(args, input)); }

    DeviceTable Scan()
    {
        PipeReplyScan reply {};
        platform::UniqueFd fd = plexard_->connect();
        EXPECT_TRUE(SendRequest(fd.get(), MakeRequest(PIPE_CMD_SCAN)));
        const Reply r = ReadReply(fd.get(), 30000);
        EXPECT_EQ(r.bytes.size(), sizeof reply);
        if (r.bytes.size() == sizeof reply)
            std::memcpy(&reply, r.bytes.data(), sizeof reply);
        return reply.table;
    }

    uint32_t ScanCountUntil(uint32_t count)
    {
        uint32_t got = 0;
        WaitFor([&] { return (got = Scan().count) == count; }, 5000);
        return got;
    }

    // No password or key ever reaches Plexard's output.
    void ExpectNoSecretsPrinted(std::initializer_list<std::string> secrets)
    {
        const std::string out = plexard_->output() + plexard_->errors();
        for (const std::string& s : secrets)
            EXPECT_EQ(out.find(s), std::string::npos) << "a secret in Plexard's output";
    }

    int serial_ = 0;
    std::map<pid_t, std::string> bases_;
};

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(KeysWorld, KeyChangeWithOneWrongDevicePasswordStrandsNobody)
{
    RUN_IN_WORLD(KeysNet());
    Start();
    ASSERT_EQ(Scan().count, 4u);
    const std::string newNet = "Our own net 2026";
    auto move = [&](const char* mac, const std::string& devicePassword) {
        return Plexctl(std::string("move-key ") + mac, newNet + "\n" + devicePassword + "\n");
    };

    CtlRun run = move(kAttic, "ATTIC-PASS-03");
    EXPECT_EQ(run.rc, 0) << run.err;
    EXPECT_EQ(run.out, std::string(kAttic) + " moved to the new key.\n");
    // Once off the local adapter's network it is gone for a second move: nothing is sent.
    const std::string atticMoved = Block(kAttic);
    run = move(kAttic, "ATTIC-PASS-03");
    EXPECT_EQ(run.rc, 1);
    EXPECT_TRUE(Has(run.err, std::string(kAttic) + " is gone")) << run.err;
    EXPECT_EQ(Block(kAttic), atticMoved);
    run = move(kHall, "NOT-HALLS-PASSWORD");
    EXPECT_EQ(run.rc, 1) << run.out;
    EXPECT_TRUE(Has(run.err, std::string("plexctl: move-key: ") + kHall + " did not take the key (device password?)"))
        << run.err;
    EXPECT_EQ(move(kCellar, "CELLAR-PASS-05").rc, 0);

    // The others moved; the hall and the local adapter are still on the old key.
    EXPECT_EQ(NmkOf(kAttic), KeyOf(newNet));
    EXPECT_EQ(NmkOf(kCellar), KeyOf(newNet));
    EXPECT_EQ(NmkOf(kHall), KeyOf(kHomeNet));
    EXPECT_EQ(NmkOf(kDesk), KeyOf(kHomeNet));

    // Retyped right, the hall moves too; then the local adapter, last.
    run = move(kHall, "HALL-PASS-0004");
    EXPECT_EQ(run.rc, 0) << run.err;
    run = Plexctl(std::string("set-key ") + kDesk, newNet + "\n");
    EXPECT_EQ(run.rc, 0) << run.err;
    for (const char* mac : {kDesk, kAttic, kHall, kCellar})
        EXPECT_EQ(NmkOf(mac), KeyOf(newNet)) << mac;
    EXPECT_EQ(ScanCountUntil(4), 4u);

    // Asked for the key the local adapter holds, a remote already on it is left alone.
    const std::string before = Block(kAttic);
    run = move(kAttic, "ATTIC-PASS-03");
    EXPECT_EQ(run.rc, 0) << run.err;
    EXPECT_EQ(run.out, std::string(kAttic) + " is on that key already; nothing was sent.\n");
    EXPECT_EQ(Block(kAttic), before);
    ExpectNoSecretsPrinted({newNet, "HALL-PASS-0004", "NOT-HALLS-PASSWORD", KeyOf(newNet)});
}

TEST_F(KeysWorld, StrandedAdapterIsBroughtInByJoinAndAWrongPasswordChangesNothing)
{
    RUN_IN_WORLD(KeysNet());
    Start();
    ASSERT_EQ(Scan().count, 4u);
    const std::string loftBefore = Block(kLoft), deskBefore = Block(kDesk);

    CtlRun run = Plexctl(std::string("join --timeout 4 ") + kLoft, "LOFT-WRONG-0009\n");
    EXPECT_EQ(run.rc, 1) << run.out;
    EXPECT_TRUE(Has(run.err, std::string("plexctl: join: ") + kLoft +
                                 " did not join within 4 s: it did not take the key (wrong device password?)"))
        << run.err;
    EXPECT_TRUE(Has(run.err, "Waiting for")) << run.err;   // progress while it waited
    EXPECT_EQ(Block(kLoft), loftBefore);
    EXPECT_EQ(Block(kDesk), deskBefore);

    run = Plexctl(std::string("join --password-file ") + Path("loft.pw") + " " + kLoft,
                  "");   // no file yet: a clear usage error, nothing sent
    EXPECT_EQ(run.rc, 2);
    std::ofstream(Path("loft.pw")) << "LOFT-PASS-0009\n";
    run = Plexctl(std::string("join --timeout 20 --password-file ") + Path("loft.pw") + " " + kLoft);
    EXPECT_EQ(run.rc, 0) << run.err;
    EXPECT_EQ(run.out, std::string("Joined the network: ") + kLoft + "\n");
    EXPECT_EQ(NmkOf(kLoft), KeyOf(kHomeNet));
    EXPECT_EQ(Block(kDesk), deskBefore);
    EXPECT_EQ(ScanCountUntil(5), 5u);

    // The narrow cases: the local adapter itself, a member, a group address.
    struct Case {
        std::string mac;
        int rc;
        const char* says;
    } cases[] = {
        {kDesk, 1, "refused"},
        {kAttic, 0, "is on this network already; nothing was sent"},
        {"01:00:5E:00:00:01", 2, "unicast"},
    };
    for (const Case& c : cases) {
        run = Plexctl("join --timeout 1 " + c.mac, "SOME-PASS-0000\n");
        EXPECT_EQ(run.rc, c.rc) << c.mac << run.err;
        EXPECT_TRUE(Has(run.out + run.err, c.says)) << c.mac << ": " << run.out << run.err;
    }
    ExpectNoSecretsPrinted({"LOFT-PASS-0009", "LOFT-WRONG-0009", KeyOf(kHomeNet)});
}

TEST_F(KeysWorld, PairingByButtonThenStatusAndLeave)
{
    RUN_IN_WORLD(KeysNet());
    Start();
    ASSERT_EQ(Scan().count, 4u);
    const size_t logBefore = ReadFile(Env("PLX_SIM_LOG")).size();
    const pid_t pair = Spawn("pair --timeout 20");
    ASSERT_TRUE(WaitFor([&] { return ReadFile(Env("PLX_SIM_LOG")).find("desk: join mode", logBefore) != std::string::npos; },
                        10000));
    simworld::AddToSimNet("[device newbie]\n", "button = join");
    const CtlRun run = Finish(pair);
    EXPECT_EQ(run.rc, 0) << run.err;
    EXPECT_EQ(run.out, std::string("Joined the network: ") + kNewbie + "\n");
    EXPECT_TRUE(Has(run.err, "press the pairing button")) << run.err;
    EXPECT_EQ(NmkOf(kNewbie), KeyOf(kHomeNet));
    EXPECT_EQ(NmkOf(kDesk), KeyOf(kHomeNet));   // the local adapter added, it did not join
    EXPECT_EQ(ScanCountUntil(5), 5u);

    CtlRun status = Plexctl("pair --status");
    EXPECT_EQ(status.rc, 0) << status.err;
    EXPECT_EQ(status.out, "Local adapter: coordinator of its network (membership status 0x08)\n");

    // Leaving asks first; without a terminal only --yes answers.
    CtlRun leave = Plexctl("pair --leave");
    EXPECT_EQ(leave.rc, 2);
    EXPECT_EQ(NmkOf(kDesk), KeyOf(kHomeNet));
    leave = Plexctl("pair --leave --yes");
    EXPECT_EQ(leave.rc, 0) << leave.err;
    EXPECT_NE(NmkOf(kDesk), KeyOf(kHomeNet));
    EXPECT_EQ(ScanCountUntil(1), 1u);
    status = Plexctl("pair --status");
    EXPECT_EQ(status.out, "Local adapter: not in a network (membership status 0x00)\n");
}

TEST_F(KeysWorld, PairingThatTimesOutAndOneThatCtrlCEnds)
{
    RUN_IN_WORLD(KeysNet());
    Start();
    ASSERT_EQ(Scan().count, 4u);
    const std::string newbieBefore = Block(kNewbie);

    // Ctrl+C ends the wait and the backend's watch: the next pairing is not refused as busy.
    const pid_t waiting = Spawn("pair --timeout 60");
    const std::string err = bases_[waiting] + ".err";
    ASSERT_TRUE(WaitFor([&] { return Has(ReadFile(err), "Waiting for a new adapter"); }, 10000)) << ReadFile(err);
    ASSERT_EQ(::kill(waiting, SIGINT), 0);
    CtlRun run = Finish(waiting);
    EXPECT_EQ(run.rc, 130);
    EXPECT_TRUE(Has(run.err, "plexctl: pair: cancelled")) << run.err;

    // The adapter's button is pressed only after the local adapter's 3 s window has passed.
    const size_t logBefore = ReadFile(Env("PLX_SIM_LOG")).size();
    const pid_t late = Spawn("pair --timeout 6");
    ASSERT_TRUE(WaitFor([&] { return ReadFile(Env("PLX_SIM_LOG")).find("desk: join mode", logBefore) != std::string::npos; },
                        10000));
    std::this_thread::sleep_for(std::chrono::milliseconds(3500));
    simworld::AddToSimNet("[device newbie]\n", "button = join");
    run = Finish(late);
    EXPECT_EQ(run.rc, 1) << run.out;
    EXPECT_TRUE(Has(run.err, "plexctl: pair: no adapter joined within 6 s")) << run.err;
    EXPECT_EQ(Block(kNewbie), newbieBefore);
    EXPECT_EQ(Scan().count, 4u);
}

}  // namespace
