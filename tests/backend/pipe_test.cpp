// Plexard as a client sees it: a real process on a runtime directory of its
// own, spoken to through its local socket. No root and no network needed,
// except the other-user case, which needs root to change user.
#include "plexard_process.h"

#include "backend/wireless/wep_keys.h"

#include <chrono>
#include <csignal>
#include <cstring>
#include <poll.h>
#include <sched.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using platform::IoResult;

class PlexardTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(dir_.path().empty());
        // A scan request makes Plexard send raw frames on every interface: as root, every
        // Plexard of these tests runs in a network namespace of the test's own, which has none.
        static const int isolated = ::geteuid() == 0 ? ::unshare(CLONE_NEWNET) : 0;
        ASSERT_EQ(isolated, 0) << "cannot enter a network namespace of our own";
    }

    std::string runtimeDir() const { return dir_.path() + "/run"; }

    PlexardProcess& start(const std::map<std::string, std::string>& env = {})
    {
        procs_.push_back(std::make_unique<PlexardProcess>(runtimeDir(), dir_.path(), env));
        return *procs_.back();
    }

    TempDir dir_;
    std::vector<std::unique_ptr<PlexardProcess>> procs_;
};

TEST_F(PlexardTest, EveryDefinedCodeGetsExactlyOneReplyOfItsSize)
{
    // Scans, router searches and the rest send frames, SSDP and HTTP: only where
    // the test has a network namespace of its own to send them in.
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root for a network namespace of its own";
    PlexardProcess& plexard = start();
    platform::UniqueFd fd = plexard.connect();
    ASSERT_TRUE(fd.valid());
    for (uint32_t code = 1; code <= 64; ++code) {
        if (!PipeCommandDefined(code))
            continue;
        pipe_command request = MakeRequest(code);
        PipeCopyText(request.network_password, sizeof request.network_password, "a-good-password");
        ASSERT_TRUE(SendRequest(fd.get(), request));
        const Reply r = ReadReply(fd.get());
        ASSERT_EQ(r.result, IoResult::Ok) << "code " << code;
        EXPECT_EQ(r.bytes.size(), PipeReplySize(code)) << "code " << code;
        // With no adapter and no extender in reach only the commands that answer
        // success whatever the network says may succeed (a scan's count carries
        // the outcome); the rest must fail: a wireless read nobody answered, and
        // QoS rules with no scanned device to store them in, are failures; so is
        // a fast status before any scan found a local adapter.
        // The local adapters per interface report the search of the scan (code 1) above.
        const bool alwaysOk = code == PIPE_CMD_SCAN || code == PIPE_CMD_LOCAL_ADAPTERS ||
                              code == PIPE_CMD_CHECK_PASSWORD || code == PIPE_CMD_MAKE_WEP64_KEYS ||
                              code == PIPE_CMD_MAKE_WEP128_KEY;
        EXPECT_EQ(r.status(), alwaysOk ? PIPE_STATUS_OK : PIPE_STATUS_FAILED) << "code " << code;
        if (code == PIPE_CMD_LINK_STATUS && r.bytes.size() == sizeof(PipeReplyLinkStatus)) {
            PipeReplyLinkStatus status;
            std::memcpy(&status, r.bytes.data(), sizeof status);
            EXPECT_EQ(status.table.reason, LINK_STATUS_NO_SCAN);
        }
        if (code == PIPE_CMD_LOCAL_ADAPTERS && r.bytes.size() == sizeof(PipeReplyLocalAdapters)) {
            PipeReplyLocalAdapters local;
            std::memcpy(&local, r.bytes.data(), sizeof local);
            EXPECT_EQ(local.table.reason, LOCAL_ADAPTERS_OK);
            for (uint32_t i = 0; i < local.table.count && i < PIPE_MAX_LOCAL_INTERFACES; ++i)
                EXPECT_EQ(local.table.interfaces[i].answered, 0) << "nothing answers here";
        }
        // Before any scan a key move and an add are refused, and there is no watch to read or end.
        if (code == PIPE_CMD_MOVE_KEY && r.bytes.size() == sizeof(PipeReplyMoveKey)) {
            PipeReplyMoveKey move;
            std::memcpy(&move, r.bytes.data(), sizeof move);
            EXPECT_EQ(move.outcome, KEY_MOVE_REFUSED);
        }
        if (code >= PIPE_CMD_JOIN_ADAPTER && code <= PIPE_CMD_ADD_CANCEL && r.bytes.size() == sizeof(PipeReplyAdd)) {
            PipeReplyAdd add;
            std::memcpy(&add, r.bytes.data(), sizeof add);
            const bool starts = code == PIPE_CMD_JOIN_ADAPTER || code == PIPE_CMD_PUSH_BUTTON;
            EXPECT_EQ(add.watch.state, starts ? uint32_t(ADD_REFUSED) : uint32_t(ADD_NONE)) << "code " << code;
        }
        ExpectMarkerIsNext(fd.get(), "after-" + std::to_string(code));
    }
}

TEST_F(PlexardTest, UndefinedCodesGetNoReplyAndTheNextRequestIsAnswered)
{
    PlexardProcess& plexard = start();
    platform::UniqueFd fd = plexard.connect();
    ASSERT_TRUE(fd.valid());
    for (uint32_t code : {0u, 10u, 15u, 26u, 39u, 46u, 49u, 51u, 0xFFFFFFFFu}) {
        ASSERT_TRUE(SendRequest(fd.get(), MakeRequest(code)));
        ExpectMarkerIsNext(fd.get(), "code-" + std::to_string(code));
    }
}

TEST_F(PlexardTest, CheckPasswordPrintsItsLineButNeverThePassword)
{
    struct Case {
        const char* password;
        uint32_t status;
        const char* line;
    };
    const Case cases[] = {
        {"secret-ok-1", PIPE_STATUS_OK, ""},
        {"short1", PIPE_STATUS_FAILED, "Password length illegal, use 8-64 chars\n"},
        {"secret\tTAB", PIPE_STATUS_FAILED,
         "Illegal character in password, CTRL and ALT characters not allowed.\n"},
    };
    PlexardProcess& plexard = start();
    platform::UniqueFd fd = plexard.connect();
    ASSERT_TRUE(fd.valid());
    std::string expected;
    for (const Case& c : cases) {
        pipe_command request = MakeRequest(PIPE_CMD_CHECK_PASSWORD);
        PipeCopyText(request.network_password, sizeof request.network_password, c.password);
        ASSERT_TRUE(SendRequest(fd.get(), request));
        const Reply r = ReadReply(fd.get());
        ASSERT_EQ(r.bytes.size(), sizeof(PipeReplyHeader));
        EXPECT_EQ(r.status(), c.status) << c.password;
        expected += c.line;
    }
    EXPECT_EQ(plexard.output(), expected);
    EXPECT_EQ(plexard.errors(), "");
}

// A client that started the backend with its own standard output, then went
// away: the password lines must not end the backend.
TEST_F(PlexardTest, PasswordLineToAClosedPipeDoesNotEndTheBackend)
{
    procs_.push_back(std::make_unique<PlexardProcess>(runtimeDir(), dir_.path(),
                                                      std::map<std::string, std::string>{}, true));
    platform::UniqueFd fd = procs_.back()->connect();
    ASSERT_TRUE(fd.valid());
    pipe_command request = MakeRequest(PIPE_CMD_CHECK_PASSWORD);
    std::strcpy(request.network_password, "short");
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(SendRequest(fd.get(), request));
        const Reply r = ReadReply(fd.get());
        ASSERT_EQ(r.result, IoResult::Ok);
        EXPECT_EQ(r.status(), PIPE_STATUS_FAILED);
    }
    ExpectMarkerIsNext(fd.get(), "still-serving");
}

TEST_F(PlexardTest, SecondInstanceExitsAtOnceAndTheFirstKeepsServing)
{
    PlexardProcess& first = start();
    platform::UniqueFd fd = first.connect();
    ASSERT_TRUE(fd.valid());

    PlexardProcess& second = start();
    const int st = second.waitExit();
    ASSERT_TRUE(WIFEXITED(st)) << st;
    EXPECT_EQ(WEXITSTATUS(st), 0);
    EXPECT_EQ(second.output(), "");
    EXPECT_EQ(second.errors(), "");

    ExpectMarkerIsNext(fd.get(), "first");
    platform::UniqueFd again = first.connect();
    ASSERT_TRUE(again.valid());
    ExpectMarkerIsNext(again.get(), "first-again");
}

// A GUI holds one connection for its whole life while command-line clients
// come and go beside it: a new client never takes the place of another.
TEST_F(PlexardTest, ASecondClientIsServedBesideTheFirst)
{
    PlexardProcess& plexard = start();
    platform::UniqueFd a = plexard.connect();
    ASSERT_TRUE(a.valid());
    ExpectMarkerIsNext(a.get(), "a");

    platform::UniqueFd b = plexard.connect();
    ASSERT_TRUE(b.valid());
    ExpectMarkerIsNext(b.get(), "b");
    ExpectMarkerIsNext(a.get(), "a-again");
    ExpectMarkerIsNext(b.get(), "b-again");
}

// Each command is held 300 ms, as a slow scan would hold it. A asks, B
// connects while A's command runs, then A asks again and B asks: each request
// waits its turn and each reply reaches the client that asked, never the other.
TEST_F(PlexardTest, EachReplyGoesToTheClientThatAskedInTheOrderAsked)
{
    PlexardProcess& plexard = start({{"PLEXARD_DISPATCH_DELAY_MS", "300"}});
    platform::UniqueFd a = plexard.connect();
    ASSERT_TRUE(a.valid());

    pipe_command fromA = MakeRequest(PIPE_CMD_MAKE_WEP64_KEYS);
    std::strcpy(fromA.wep_passphrase, "from-a");
    ASSERT_TRUE(SendRequest(a.get(), fromA));
    platform::UniqueFd b = plexard.connect();
    ASSERT_TRUE(b.valid());
    ASSERT_TRUE(SendRequest(a.get(), fromA));
    ASSERT_TRUE(SendRequest(b.get(), Wep128Request("from-b")));

    const Reply forB = ReadReply(b.get());
    ASSERT_EQ(forB.result, IoResult::Ok);
    ASSERT_EQ(forB.bytes.size(), sizeof(PipeReplyWep128));
    EXPECT_EQ(forB.text(offsetof(PipeReplyWep128, key)), *MakeWep128Key("from-b"));
    for (int i = 0; i < 2; ++i) {
        const Reply forA = ReadReply(a.get());
        ASSERT_EQ(forA.result, IoResult::Ok) << i;
        ASSERT_EQ(forA.bytes.size(), sizeof(PipeReplyWep64)) << i;
        EXPECT_EQ(forA.text(offsetof(PipeReplyWep64, keys)), MakeWep64Keys("from-a")[0]) << i;
    }
    ExpectMarkerIsNext(a.get(), "a-marker");
    ExpectMarkerIsNext(b.get(), "b-marker");
}

// Clients that went away are forgotten: far more of them than are ever served
// at once leave room for the next, and for one that stayed.
TEST_F(PlexardTest, ClientsThatLeftAreForgottenAndLeaveRoom)
{
    PlexardProcess& plexard = start();
    platform::UniqueFd stays = plexard.connect();
    ASSERT_TRUE(stays.valid());
    for (int i = 0; i < 100; ++i) {
        platform::UniqueFd fd = plexard.connect();
        ASSERT_TRUE(fd.valid()) << i;
        if (i % 10 == 0)
            ExpectMarkerIsNext(fd.get(), "short-lived-" + std::to_string(i));
    }
    platform::UniqueFd last = plexard.connect();
    ASSERT_TRUE(last.valid());
    ExpectMarkerIsNext(last.get(), "last");
    ExpectMarkerIsNext(stays.get(), "stayed");
}

TEST_F(PlexardTest, ClientOfAnotherUserIsRefused)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to run a client as another user";
    PlexardProcess& plexard = start();
    platform::UniqueFd own = plexard.connect();
    ASSERT_TRUE(own.valid());
    // Open the directory and the socket file to everyone, so that the other
    // user reaches the backend's own check instead of stopping at the file mode.
    ASSERT_EQ(::chmod(dir_.path().c_str(), 0711), 0);
    ASSERT_EQ(::chmod(runtimeDir().c_str(), 0711), 0);
    ASSERT_EQ(::chmod(SocketPath(runtimeDir()).c_str(), 0666), 0);

    const pid_t child = ::fork();
    if (child == 0) {
        if (::setresgid(65534, 65534, 65534) != 0 || ::setresuid(65534, 65534, 65534) != 0)
            ::_exit(3);
        platform::UniqueFd fd = platform::ConnectSeqpacket(SocketPath(runtimeDir()));
        if (!fd.valid())
            ::_exit(0);   // refused at connect
        pipe_command request = Wep128Request("intruder");
        ::send(fd.get(), &request, sizeof request, MSG_NOSIGNAL);
        const Reply r = ReadReply(fd.get(), 5000);
        ::_exit(r.result == IoResult::Closed ? 0 : 1);   // closed without an answer
    }
    int st = 0;
    ASSERT_EQ(::waitpid(child, &st, 0), child);
    ASSERT_TRUE(WIFEXITED(st));
    EXPECT_EQ(WEXITSTATUS(st), 0) << "1: the other user got an answer; 3: could not change user";
    EXPECT_NE(plexard.errors().find("refused a client of another user"), std::string::npos);
    // The refused attempt did not displace the owner's connection.
    ExpectMarkerIsNext(own.get(), "owner");
}

TEST_F(PlexardTest, AfterKillNineANewBackendStartsAndServes)
{
    PlexardProcess& first = start();
    ASSERT_TRUE(first.connect().valid());
    first.signal(SIGKILL);
    const int st = first.waitExit();
    ASSERT_TRUE(WIFSIGNALED(st));
    ASSERT_TRUE(std::filesystem::exists(SocketPath(runtimeDir())));   // left behind

    PlexardProcess& second = start();
    platform::UniqueFd fd = second.connect();
    ASSERT_TRUE(fd.valid());
    ExpectMarkerIsNext(fd.get(), "after-kill");
}

TEST_F(PlexardTest, ShortLongAndEmptyRecords)
{
    PlexardProcess& plexard = start();
    platform::UniqueFd fd = plexard.connect();
    ASSERT_TRUE(fd.valid());

    // Short: the record ends after "abcde"; the rest reads as zero.
    pipe_command shortRecord = MakeRequest(PIPE_CMD_MAKE_WEP64_KEYS);
    std::memcpy(shortRecord.wep_passphrase, "abcde", 5);
    ASSERT_TRUE(SendBytes(fd.get(), &shortRecord, offsetof(pipe_command, wep_passphrase) + 5));
    const Reply s = ReadReply(fd.get());
    ASSERT_EQ(s.bytes.size(), sizeof(PipeReplyWep64));
    EXPECT_EQ(s.text(offsetof(PipeReplyWep64, keys)), "1167739413");

    // Long: the first 1432 bytes are the record, the rest is dropped (not read as a second record).
    std::vector<uint8_t> longRecord(3000, 'x');
    const pipe_command head = Wep128Request("a");
    std::memcpy(longRecord.data(), &head, sizeof head);
    ASSERT_TRUE(SendBytes(fd.get(), longRecord.data(), longRecord.size()));
    const Reply l = ReadReply(fd.get());
    ASSERT_EQ(l.bytes.size(), sizeof(PipeReplyWep128));
    EXPECT_EQ(l.text(offsetof(PipeReplyWep128, key)), "014842D480B571495A4A036379");
    ExpectMarkerIsNext(fd.get(), "after-long");

    // Empty: carries no command and does not end the connection.
    ASSERT_TRUE(SendBytes(fd.get(), "", 0));
    ExpectMarkerIsNext(fd.get(), "after-empty");
}

TEST_F(PlexardTest, ReplyWriteIsBoundedAndTheBackendKeepsServing)
{
    // 41644-byte replies to a client that never reads fill its socket; each
    // write gives up after the (shortened) bound and the reply is dropped.
    PlexardProcess& plexard = start({{"PLEXARD_REPLY_TIMEOUT_MS", "100"}});
    platform::UniqueFd stuck = plexard.connect();
    ASSERT_TRUE(stuck.valid());
    // With no host the command does no network work and still answers 41644 bytes.
    const pipe_command folders = MakeRequest(PIPE_CMD_GET_SHARED_FOLDERS);
    for (int i = 0; i < 12; ++i)
        ASSERT_TRUE(SendRequest(stuck.get(), folders));

    platform::UniqueFd fd = plexard.connect();
    ASSERT_TRUE(fd.valid());
    ExpectMarkerIsNext(fd.get(), "unstuck");
}

// A client that asks without reading stalls the reply write once its socket is
// full; with the product's own bound (no seam) it is retired at that point, and a
// client beside it is answered long before the minute a blocked write once took.
TEST_F(PlexardTest, AStallingClientIsRetiredWhileTheOtherIsServed)
{
    PlexardProcess& plexard = start();
    platform::UniqueFd normal = plexard.connect();
    ASSERT_TRUE(normal.valid());
    ExpectMarkerIsNext(normal.get(), "before");
    platform::UniqueFd stalling = plexard.connect();
    ASSERT_TRUE(stalling.valid());
    // 41644-byte replies: a few fill the stalling client's socket.
    const pipe_command folders = MakeRequest(PIPE_CMD_GET_SHARED_FOLDERS);
    for (int i = 0; i < 24; ++i)
        ASSERT_TRUE(SendRequest(stalling.get(), folders));

    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 3; ++i)
        ExpectMarkerIsNext(normal.get(), "beside-" + std::to_string(i), 30000);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));

    // The stalling client is retired (its end is closed), not waited for.
    pollfd p {stalling.get(), POLLRDHUP, 0};
    ASSERT_EQ(::poll(&p, 1, 30000), 1);
    EXPECT_NE(p.revents & (POLLRDHUP | POLLHUP), 0);
    ExpectMarkerIsNext(normal.get(), "after", 30000);
}

TEST_F(PlexardTest, SigtermRemovesTheSocketFileAndExitsZero)
{
    PlexardProcess& plexard = start();
    platform::UniqueFd retired = plexard.connect();
    ASSERT_TRUE(retired.valid());
    ExpectMarkerIsNext(retired.get(), "retired");
    platform::UniqueFd fd = plexard.connect();
    ASSERT_TRUE(fd.valid());
    ExpectMarkerIsNext(fd.get(), "before-term");
    plexard.signal(SIGTERM);
    const int st = plexard.waitExit();
    ASSERT_TRUE(WIFEXITED(st)) << st;
    EXPECT_EQ(WEXITSTATUS(st), 0);
    EXPECT_FALSE(std::filesystem::exists(SocketPath(runtimeDir())));
    EXPECT_EQ(ReadReply(fd.get()).result, IoResult::Closed);
    // Nothing on standard error: in the sanitizer build that includes leak reports at exit.
    EXPECT_EQ(plexard.errors(), "");
}

TEST_F(PlexardTest, UnusableRuntimeDirectoryIsAClearError)
{
    // A symbolic link is refused: the socket there could be someone else's.
    const std::string target = dir_.path() + "/elsewhere";
    ASSERT_EQ(::mkdir(target.c_str(), 0700), 0);
    ASSERT_EQ(::symlink(target.c_str(), runtimeDir().c_str()), 0);
    PlexardProcess& plexard = start();
    const int st = plexard.waitExit();
    ASSERT_TRUE(WIFEXITED(st)) << st;
    EXPECT_NE(WEXITSTATUS(st), 0);
    EXPECT_NE(plexard.errors().find("runtime directory"), std::string::npos) << plexard.errors();
}

}  // namespace
