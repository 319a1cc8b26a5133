// The pipe client against a scripted backend: request bytes, outputs only on
// success, wrong-sized and late replies, and no backend at all.
#include "pipe_client.h"
#include "scripted_server.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// The six MAC bytes given as a raw argument; the same address also appears in the tests as the
// text "00:B0:52:12:34:56" where a call takes MAC text.
constexpr uint8_t MAC[6] = {0x00, 0xB0, 0x52, 0x12, 0x34, 0x56};

// Shrinks every client bound so that failure paths finish quickly. The LateReply test depends on
// transferMs being 300: its server answers at 500 ms, after the client has already given up. The
// 3-second limits in later tests assume these short connect and launch pauses.
PipeClientTimings ShortTimings()
{
    PipeClientTimings t;
    t.transferMs = 300;
    t.connectWaitMs = 200;
    t.connectRetryMs = 5;
    t.connectPauseMs = 10;
    t.launchPauseMs = 10;
    t.endBackendMs = 500;
    return t;
}

class PipeClientTest : public ::testing::Test {
protected:
    // Short timings are installed before each test. TearDown disconnects first so no connection
    // carries into the next test, then restores the default-constructed timings.
    void SetUp() override { SetPipeClientTimings(ShortTimings()); }
    void TearDown() override
    {
        vPipeDisconnect();
        SetPipeClientTimings(PipeClientTimings{});
    }
};

// The request a test expects: zero everywhere except the code and the given fields.
struct Field {
    // Byte position within the fixed-size pipe_command where the field starts.
    size_t offset;
    std::vector<uint8_t> bytes;
};

// With a terminator, "den" becomes the four bytes d, e, n, 0. Without one, only the characters are
// kept, for a 12-character name that fills its field exactly and has no room for a terminator.
Field Text(size_t offset, const char* text, bool terminator = true)
{
    std::vector<uint8_t> bytes(text, text + std::strlen(text));
    if (terminator)
        bytes.push_back(0);
    return {offset, bytes};
}

// Copies size raw bytes, such as a struct or a MAC, so they are compared verbatim.
Field Bytes(size_t offset, const void* data, size_t size)
{
    const auto* p = static_cast<const uint8_t*>(data);
    return {offset, std::vector<uint8_t>(p, p + size)};
}

// Builds the expected request as all zeros, with the 4-byte code at offset 0 and each field laid
// over it; where fields overlap, later ones overwrite earlier ones. It returns a description of
// the first differing byte, or an empty string when all PIPE_COMMAND_SIZE bytes agree. A stray
// nonzero byte outside the listed fields therefore fails too.
std::string FirstDifference(const pipe_command& got, uint32_t code, const std::vector<Field>& fields)
{
    uint8_t want[PIPE_COMMAND_SIZE] = {};
    // The code is copied in host byte order, the same way it sits in the struct's memory.
    std::memcpy(want, &code, 4);
    for (const Field& f : fields)
        std::memcpy(want + f.offset, f.bytes.data(), f.bytes.size());
    // Raw bytes of the received struct are compared, so any padding in pipe_command must also
    // arrive as zero.
    const auto* have = reinterpret_cast<const uint8_t*>(&got);
    for (size_t i = 0; i < PIPE_COMMAND_SIZE; ++i)
        if (have[i] != want[i])
            return "offset " + std::to_string(i) + ": got " + std::to_string(have[i]) + ", want " +
                   std::to_string(want[i]);
    return "";
}

// Each case calls one client function and lists the bytes its request must carry. All cases share
// one connection and the server records requests in order, so requests[i] belongs to cases[i].
TEST_F(PipeClientTest, RequestsCarryEachFieldAtItsOffsetAndNothingElse)
{
    QosBlock qos{};
    qos.mac_rule_count = 1;
    std::memcpy(qos.mac_rules[0].mac, MAC, 6);
    qos.mac_rules[0].priority = 3;
    qos.port_rule_count = 1;
    qos.port_rules[0] = {0x50, 0x00, {0, 0}, 80, 2, {0, 0, 0}};
    qos.tos_classification = 1;

    WirelessSettingsBlock wireless{};
    std::strcpy(wireless.address, "192.168.0.50");
    std::strcpy(wireless.ssid, "home");
    std::strcpy(wireless.security_mode, "WPA2-PSK");
    std::strcpy(wireless.wpa_passphrase, "correct horse");

    // Sixteen key bytes, expected verbatim at offset 320 of the device-key request.
    const uint8_t nmk[16] = {0x50, 0xD3, 0xE4, 0x93, 0x3F, 0x85, 0x5B, 0x70,
                             0x40, 0x78, 0x4D, 0xF8, 0x15, 0xAA, 0x8D, 0xB7};
    // The expected LED-by-parameters block at offset 312: byte 0 is the mode argument 1, byte 1 is
    // the chip class, and bytes 2 to 7 are the MAC.
    uint8_t ledParams[8] = {1, CHIP_CLASS_7420};
    std::memcpy(ledParams + 2, MAC, 6);
    // Output buffers the calls require; their contents are not checked in this test.
    char key[120];
    char text[USB_TYPES_TEXT_SIZE];

    struct Case {
        const char* name;
        uint32_t code;
        std::function<bool()> call;
        std::vector<Field> fields;
    };
    // The field offsets imply field sizes. For example, the host at 5 is followed by the MAC text
    // at 21, giving 16 bytes, and the device password at 85 is followed by the network password at
    // 150, giving 65. For the remote network-key case, the flag true is sent as byte 1 at offset
    // 4.
    const std::vector<Case> cases = {
        {"scan", PIPE_CMD_SCAN,
         [] {
             uint32_t n;
             // Static keeps the PIPE_MAX_DEVICES-record table off the lambda's stack.
             static DeviceRecord t[PIPE_MAX_DEVICES];
             return bPipeScan(&n, t);
         },
         {}},
        {"usb types", PIPE_CMD_GET_USB_TYPES, [&] { return bPipeGetUsbTypes("192.168.0.50", text); },
         {Text(5, "192.168.0.50")}},
        {"name of 12 characters fills its field", PIPE_CMD_SET_DEVICE_NAME,
         [] { return bPipeSetDeviceName(MAC, "ABCDEFGHIJKL"); },
         {Text(73, "ABCDEFGHIJKL", false), Bytes(314, MAC, 6)}},
        {"short name is terminated", PIPE_CMD_SET_DEVICE_NAME, [] { return bPipeSetDeviceName(MAC, "den"); },
         {Text(73, "den"), Bytes(314, MAC, 6)}},
        {"network key on a remote device", PIPE_CMD_SET_NETWORK_KEY,
         [] { return bPipeSetNetworkKey(true, MAC, "network-pass", "DEVICE-PASS"); },
         {Bytes(4, "\x01", 1), Text(85, "DEVICE-PASS"), Text(150, "network-pass"), Bytes(314, MAC, 6)}},
        {"qos block", PIPE_CMD_SET_QOS, [&] { return bPipeSetQos(qos); }, {Bytes(336, &qos, sizeof qos)}},
        {"led mode", PIPE_CMD_SET_LED, [] { return bPipeSetLed(MAC, 3); },
         {Bytes(312, "\x03", 1), Bytes(314, MAC, 6)}},
        {"wireless wpa", PIPE_CMD_SET_WIRELESS_WPA,
         [&] { return bPipeSetWirelessWpa("00:B0:52:12:34:56", wireless); },
         {Text(21, "00:B0:52:12:34:56"), Bytes(512, &wireless, sizeof wireless)}},
        {"reload", PIPE_CMD_RELOAD_EXTENDER, [] { return bPipeReloadExtender("00:B0:52:12:34:56"); },
         {Text(21, "00:B0:52:12:34:56")}},
        {"led by parameters", PIPE_CMD_SET_LED_BY_PARAMETERS,
         [] { return bPipeSetLedByParameters(MAC, 1, CHIP_CLASS_7420); }, {Bytes(312, ledParams, 8)}},
        {"check password", PIPE_CMD_CHECK_PASSWORD, [] { return bPipeCheckPassword("HomePlugAV"); },
         {Text(150, "HomePlugAV")}},
        {"device key", PIPE_CMD_SET_DEVICE_KEY, [&] { return bPipeSetDeviceKey(MAC, "ABCD-EFGH-IJKL", nmk); },
         {Text(85, "ABCD-EFGH-IJKL"), Bytes(314, MAC, 6), Bytes(320, nmk, 16)}},
        {"wep 128", PIPE_CMD_MAKE_WEP128_KEY, [&] { return bPipeMakeWep128Key("a", key); }, {Text(215, "a")}},
        {"link status", PIPE_CMD_LINK_STATUS,
         [] {
             static LinkStatusTable t;
             return bPipeLinkStatus(&t);
         },
         {}},
    };

    // The client connects once and every case reuses that connection; connections() being 1 at the
    // end confirms this.
    ScriptedServer server;
    server.Run([](ScriptedServer& s) { s.ServeAll(); });
    ASSERT_TRUE(bPipeConnect());
    for (const Case& c : cases)
        EXPECT_TRUE(c.call()) << c.name;
    // Disconnecting ends the served connection before the server thread is joined.
    vPipeDisconnect();
    server.Join();

    const auto requests = server.requests();
    // If any call sent nothing or sent extra, the indexing below would misalign, so the count is
    // asserted first.
    ASSERT_EQ(requests.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(FirstDifference(requests[i], cases[i].code, cases[i].fields), "") << cases[i].name;
    // A count above 1 would mean some call opened its own connection.
    EXPECT_EQ(server.connections(), 1);
}

// Each text is one longer than its field can hold with a terminator. The host field spans offsets
// 5 to 20, 16 bytes, so 15 characters fit and 16 are refused. The passwords get 65 bytes each, so
// 64 characters fit. Every refused call must report BadArgument and send nothing.
TEST_F(PipeClientTest, TextThatDoesNotFitIsRefusedBeforeAnythingIsSent)
{
    const std::string longHost(16, '1');
    const std::string longPassword(65, 'p');
    const std::string longPassphrase(97, 'w');
    const std::string longMacText(52, 'A');
    char key[120];
    char text[USB_TYPES_TEXT_SIZE];
    const std::vector<std::pair<const char*, std::function<bool()>>> cases = {
        {"name of 13", [] { return bPipeSetDeviceName(MAC, "ABCDEFGHIJKLM"); }},
        {"host of 16", [&] { return bPipeGetUsbTypes(longHost.c_str(), text); }},
        {"network password of 65", [&] { return bPipeSetNetworkKey(false, MAC, longPassword.c_str(), ""); }},
        {"device password of 65", [&] { return bPipeSetNetworkKey(true, MAC, "network-pass", longPassword.c_str()); }},
        {"passphrase of 97", [&] { return bPipeMakeWep128Key(longPassphrase.c_str(), key); }},
        {"mac text of 52", [&] { return bPipeReloadExtender(longMacText.c_str()); }},
    };

    ScriptedServer server;
    server.Run([](ScriptedServer& s) { s.ServeAll(); });
    ASSERT_TRUE(bPipeConnect());
    for (const auto& [name, call] : cases) {
        EXPECT_FALSE(call()) << name;
        // The outcome is read right after each call, before the next call can replace it.
        EXPECT_EQ(PipeLastOutcome(), PipeOutcome::BadArgument) << name;
    }
    // One accepted request follows the refusals, showing the connection still works and giving the
    // request count below a value of exactly 1.
    EXPECT_TRUE(bPipeCheckPassword("the one request"));
    vPipeDisconnect();
    server.Join();
    // Only the password check reached the server; none of the six refused calls sent any bytes.
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].code, PIPE_CMD_CHECK_PASSWORD);
}

// Every command with outputs, called with outputs pre-filled with 0xAB.
struct OutputCase {
    // outSize covers every byte the call may write. Scan, for example, takes a 4-byte count
    // followed by its device table, both carved from one buffer.
    const char* name;
    uint32_t code;
    std::function<bool(uint8_t* out)> call;
    size_t outSize;
};

// A function-local static, so the cases are built once, on first use.
const std::vector<OutputCase>& OutputCases()
{
    static const std::vector<OutputCase> cases = {
        {"scan", PIPE_CMD_SCAN,
         [](uint8_t* out) {
             return bPipeScan(reinterpret_cast<uint32_t*>(out), reinterpret_cast<DeviceRecord*>(out + 4));
         },
         4 + sizeof(DeviceRecord) * PIPE_MAX_DEVICES},
        {"find router", PIPE_CMD_FIND_ROUTER,
         [](uint8_t* out) { return bPipeFindRouter(reinterpret_cast<uint32_t*>(out), out + 4); },
         4 + ROUTER_RECORD_SIZE},
        {"shared folders", PIPE_CMD_GET_SHARED_FOLDERS,
         [](uint8_t* out) { return bPipeGetSharedFolders("10.0.0.2", reinterpret_cast<SharedFolderTable*>(out)); },
         sizeof(SharedFolderTable)},
        {"wireless", PIPE_CMD_GET_WIRELESS, [](uint8_t* out) { return bPipeGetWireless("10.0.0.2", out); },
         WIRELESS_READ_BLOCK_SIZE},
        {"usb types", PIPE_CMD_GET_USB_TYPES,
         [](uint8_t* out) { return bPipeGetUsbTypes("10.0.0.2", reinterpret_cast<char*>(out)); },
         USB_TYPES_TEXT_SIZE},
        {"wep 64", PIPE_CMD_MAKE_WEP64_KEYS,
         [](uint8_t* out) {
             // Four key outputs at 30-byte strides inside the 120-byte buffer, the same shape as
             // keys[4][30] in the success test.
             char* k = reinterpret_cast<char*>(out);
             return bPipeMakeWep64Keys("abc", k, k + 30, k + 60, k + 90);
         },
         120},
        {"wep 128", PIPE_CMD_MAKE_WEP128_KEY,
         [](uint8_t* out) { return bPipeMakeWep128Key("abc", reinterpret_cast<char*>(out)); }, 120},
    };
    return cases;
}

// Every request is answered with PIPE_STATUS_FAILED and a reply built with 0x5A. Each output
// buffer is pre-filled with 0xAB and must still hold only 0xAB afterwards, so the client copies
// nothing from a failed reply.
TEST_F(PipeClientTest, StatusTwoLeavesOutputsUntouched)
{
    ScriptedServer server;
    server.Run([](ScriptedServer& s) {
        platform::UniqueFd fd = s.Accept();
        pipe_command request;
        // Requests are served until Recv fails, for example once the client has disconnected.
        while (s.Recv(fd.get(), &request, 500))
            s.Send(fd.get(), MakeReply(request.code, PIPE_STATUS_FAILED, 0x5A));
    });
    ASSERT_TRUE(bPipeConnect());
    for (const OutputCase& c : OutputCases()) {
        std::vector<uint8_t> out(c.outSize, 0xAB);
        EXPECT_FALSE(c.call(out.data())) << c.name;
        EXPECT_EQ(PipeLastOutcome(), PipeOutcome::Failed) << c.name;
        // Counting 0xAB across the whole buffer catches a write anywhere in it, not only at the
        // start.
        EXPECT_EQ(std::count(out.begin(), out.end(), 0xAB), static_cast<long>(out.size())) << c.name;
    }
    vPipeDisconnect();
    server.Join();
    // A failed command is a complete exchange: the connection stays.
    EXPECT_EQ(server.connections(), 1);
}

// The reply body starts at byte 8. For scan, the count sits at 8 and the device records at 12. The
// WEP64 keys sit at 8 plus 30 times the key index, and the WEP128 key at 8.
TEST_F(PipeClientTest, StatusOneWritesOutputs)
{
    ScriptedServer server;
    server.Run([](ScriptedServer& s) {
        platform::UniqueFd fd = s.Accept();
        pipe_command request;
        while (s.Recv(fd.get(), &request, 500)) {
            auto reply = MakeReply(request.code, PIPE_STATUS_OK);
            if (request.code == PIPE_CMD_SCAN) {
                // 40 records cannot fit, so the caller must see PIPE_MAX_DEVICES as the count.
                const uint32_t count = 40;   // more than the table holds
                std::memcpy(reply.data() + 8, &count, 4);
                std::memcpy(reply.data() + 12 + offsetof(DeviceRecord, name), "den", 4);
            } else if (request.code == PIPE_CMD_MAKE_WEP64_KEYS) {
                for (int i = 0; i < 4; ++i)
                    std::memcpy(reply.data() + 8 + 30 * i, "0123456789", 11);
                // Offset 98 is 8 plus 30 times 3, the fourth key, with all 30 bytes set to 'F'.
                // The client must terminate it inside its own 30 bytes.
                std::memset(reply.data() + 98, 'F', 30);   // no terminator in its field
            } else if (request.code == PIPE_CMD_MAKE_WEP128_KEY) {
                std::memcpy(reply.data() + 8, "0CC175B9C0F1B6A831C399E269", 27);
            }
            s.Send(fd.get(), reply);
        }
    });
    ASSERT_TRUE(bPipeConnect());

    uint32_t count = 0;
    // Static, for the same reason as the table in the request test.
    static DeviceRecord table[PIPE_MAX_DEVICES];
    ASSERT_TRUE(bPipeScan(&count, table));
    EXPECT_EQ(count, PIPE_MAX_DEVICES);
    EXPECT_STREQ(table[0].name, "den");

    char keys[4][30];
    ASSERT_TRUE(bPipeMakeWep64Keys("abc", keys[0], keys[1], keys[2], keys[3]));
    EXPECT_STREQ(keys[0], "0123456789");
    EXPECT_STREQ(keys[2], "0123456789");
    // 29 'F's: the thirtieth byte of the field receives the terminator.
    EXPECT_EQ(std::string(keys[3]), std::string(29, 'F'));

    char key[120];
    ASSERT_TRUE(bPipeMakeWep128Key("a", key));
    EXPECT_STREQ(key, "0CC175B9C0F1B6A831C399E269");
    vPipeDisconnect();
    server.Join();
}

// The fast status is the one command whose failure carries data: the reason.
TEST_F(PipeClientTest, LinkStatusGivesItsTableOnSuccessAndItsReasonOnFailure)
{
    // status decides the return value. reason, time_ms and a station name must reach the caller
    // whether the call succeeds or fails. count is clamped to the table size, so 200 becomes
    // PIPE_MAX_LINK_STATIONS.
    struct Case {
        const char* name;
        uint32_t status;
        uint32_t reason;
        uint32_t count;       // as the reply says
        uint32_t expected;    // as the caller sees it
    };
    const Case cases[] = {
        {"success, count clamped to the table", PIPE_STATUS_OK, LINK_STATUS_OK, 200, PIPE_MAX_LINK_STATIONS},
        {"success", PIPE_STATUS_OK, LINK_STATUS_OK, 2, 2},
        {"no answer", PIPE_STATUS_FAILED, LINK_STATUS_NO_ANSWER, 0, 0},
    };
    ScriptedServer server;
    server.Run([&](ScriptedServer& s) {
        platform::UniqueFd fd = s.Accept();
        pipe_command request;
        for (const Case& c : cases) {
            if (!s.Recv(fd.get(), &request, 500))
                return;
            auto reply = MakeReply(request.code, c.status);
            // The reply is edited through the PipeReplyLinkStatus struct: copied out, changed,
            // then copied back. The table's offsets therefore come from the struct layout, not
            // from hand-written numbers.
            PipeReplyLinkStatus r;
            std::memcpy(&r, reply.data(), sizeof r);
            r.table.reason = c.reason;
            r.table.count = c.count;
            r.table.time_ms = 1700000000123;
            std::memcpy(r.table.stations[1].name, "den", 4);
            std::memcpy(reply.data(), &r, sizeof r);
            s.Send(fd.get(), reply);
        }
    });
    ASSERT_TRUE(bPipeConnect());
    for (const Case& c : cases) {
        LinkStatusTable t;
        // Pre-filling with 0xAB makes each check below prove that the compared field was written,
        // including on failure.
        std::memset(&t, 0xAB, sizeof t);
        EXPECT_EQ(bPipeLinkStatus(&t), c.status == PIPE_STATUS_OK) << c.name;
        EXPECT_EQ(t.reason, c.reason) << c.name;
        EXPECT_EQ(t.count, c.expected) << c.name;
        // The time value arrives unchanged, even in the failure case.
        EXPECT_EQ(t.time_ms, 1700000000123) << c.name;
        EXPECT_STREQ(t.stations[1].name, "den") << c.name;
    }
    vPipeDisconnect();
    server.Join();
}

// The client gives up on a reply and then asks again: a connection carries
// at most one outstanding question, so a late answer cannot be mistaken.
TEST_F(PipeClientTest, WrongOrMissingReplyFailsAndTheNextExchangeUsesAFreshConnection)
{
    // Each misbehaviour happens on the first connection, which the server then closes. The retry
    // can only be answered on a second accepted connection, and connections() being 2 checks
    // exactly that.
    struct Case {
        const char* name;
        std::function<void(ScriptedServer&, int fd)> misbehave;
        PipeOutcome outcome;
    };
    const std::vector<Case> cases = {
        {"reply one byte short",
         [](ScriptedServer& s, int fd) {
             auto r = MakeReply(PIPE_CMD_MAKE_WEP128_KEY, PIPE_STATUS_OK, '7');
             // One byte short of the expected WEP128 reply length.
             r.pop_back();
             s.Send(fd, r);
         },
         PipeOutcome::BadReply},
        {"reply one byte long",
         [](ScriptedServer& s, int fd) {
             // One extra byte beyond the expected reply length.
             auto r = MakeReply(PIPE_CMD_MAKE_WEP128_KEY, PIPE_STATUS_OK, '7');
             r.push_back(0);
             s.Send(fd, r);
         },
         PipeOutcome::BadReply},
        {"reply of a status-only command",
         [](ScriptedServer& s, int fd) { s.Send(fd, MakeReply(PIPE_CMD_FACTORY_RESET, PIPE_STATUS_OK)); },
         PipeOutcome::BadReply},
        {"connection closed", [](ScriptedServer&, int) {}, PipeOutcome::Closed},
    };
    for (const Case& c : cases) {
        ScriptedServer server;
        server.Run([&c](ScriptedServer& s) {
            pipe_command request;
            platform::UniqueFd first = s.Accept();
            if (!s.Recv(first.get(), &request))
                return;
            c.misbehave(s, first.get());
            // Closing the first connection means the client's next call can only succeed on a
            // fresh connection, which the second Accept waits for.
            first.reset();
            platform::UniqueFd second = s.Accept();
            if (!s.Recv(second.get(), &request))
                return;
            auto r = MakeReply(PIPE_CMD_MAKE_WEP128_KEY, PIPE_STATUS_OK);
            std::memcpy(r.data() + 8, "GOOD", 5);
            s.Send(second.get(), r);
        });
        ASSERT_TRUE(bPipeConnect()) << c.name;
        // "untouched" must survive every failure, showing that no partial reply was copied.
        char key[120] = "untouched";
        EXPECT_FALSE(bPipeMakeWep128Key("a", key)) << c.name;
        EXPECT_EQ(PipeLastOutcome(), c.outcome) << c.name;
        EXPECT_STREQ(key, "untouched") << c.name;
        EXPECT_TRUE(bPipeMakeWep128Key("a", key)) << c.name;
        EXPECT_STREQ(key, "GOOD") << c.name;
        vPipeDisconnect();
        server.Join();
        EXPECT_EQ(server.connections(), 2) << c.name;
    }
}

// The server answers the first request only after 500 ms, past the client's 300 ms transfer bound.
// The stale reply carries "STALE", and the second request must get "FRESH".
TEST_F(PipeClientTest, LateReplyIsNeverTakenAsTheAnswerToTheNextRequest)
{
    ScriptedServer server;
    server.Run([](ScriptedServer& s) {
        pipe_command request;
        platform::UniqueFd first = s.Accept();
        if (!s.Recv(first.get(), &request))
            return;
        // Answer only after the client has given up (its bound is 300 ms).
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        auto stale = MakeReply(PIPE_CMD_MAKE_WEP128_KEY, PIPE_STATUS_OK);
        std::memcpy(stale.data() + 8, "STALE", 6);
        s.Send(first.get(), stale);
        // The next question may come on the old connection or a new one;
        // answer it where it comes.
        platform::UniqueFd second = s.Accept(3000);
        // If the client reused the old connection, the stale reply was already waiting there, and
        // the test passes only if the client discards it.
        const int fd = second.valid() ? second.get() : first.get();
        if (!s.Recv(fd, &request))
            return;
        auto fresh = MakeReply(PIPE_CMD_MAKE_WEP128_KEY, PIPE_STATUS_OK);
        std::memcpy(fresh.data() + 8, "FRESH", 6);
        s.Send(fd, fresh);
    });
    ASSERT_TRUE(bPipeConnect());
    char key[120] = "";
    // The failure must come from the transfer bound, well under 3 seconds.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(bPipeMakeWep128Key("first", key));
    EXPECT_EQ(PipeLastOutcome(), PipeOutcome::Timeout);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));

    // 300 ms of waiting plus these 400 ms come to 700 ms, after the server's 500 ms delay, so the
    // stale reply has already been sent when the second request goes out.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));   // the stale reply is out by now
    ASSERT_TRUE(bPipeMakeWep128Key("second", key));
    EXPECT_STREQ(key, "FRESH");
    vPipeDisconnect();
    server.Join();
    ASSERT_EQ(server.requests().size(), 2u);
    // The server's second request is the new question, not a resend of the first.
    EXPECT_STREQ(server.requests()[1].wep_passphrase, "second");
}

TEST_F(PipeClientTest, WithoutAConnectionExchangesFailAtOnce)
{
    // Scan must fail with NotConnected, leave count at 7, and open no connection.
    ScriptedServer server;   // listening, but the client never connected
    uint32_t count = 7;
    static DeviceRecord table[PIPE_MAX_DEVICES];
    EXPECT_FALSE(bPipeScan(&count, table));
    EXPECT_EQ(PipeLastOutcome(), PipeOutcome::NotConnected);
    EXPECT_EQ(count, 7u);
    EXPECT_EQ(server.connections(), 0);
}

// A socket in the runtime directory served by another user (here nobody) gets
// no request: the client asks the kernel who listens and hangs up first.
TEST_F(PipeClientTest, AnotherUsersListenerIsRefusedBeforeAnyRequest)
{
    // Root is needed to bind in root's directory and then drop to uid 65534 before listen.
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to listen as another user";
    // false creates only the runtime directory, with no socket in it.
    ScriptedServer runtime(false);   // a fresh 0700 runtime directory, no socket yet
    const std::string path = runtime.dir() + "/PLC_Pipe_Server";
    // report carries the child's status bytes to the test. Closing stop's write end wakes the
    // child's poll on stop[0], which ends its loop.
    int report[2], stop[2];
    ASSERT_EQ(::pipe(report), 0);
    ASSERT_EQ(::pipe(stop), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Bound as root (the directory is root's), listening as nobody: the
        // kernel reports the listener's credentials as they were at listen().
        ::close(report[0]);
        ::close(stop[1]);
        sockaddr_un addr {};
        addr.sun_family = AF_UNIX;
        std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
        const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET, 0);
        // The order matters. The socket is bound as root, then chmod 0666 lets the client connect.
        // The group is dropped before the user, because setresgid would fail once uid 65534 is
        // set. listen comes last, so the kernel records 65534 as the listener.
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            ::chmod(path.c_str(), 0666) != 0 || ::setresgid(65534, 65534, 65534) != 0 ||
            ::setresuid(65534, 65534, 65534) != 0 || ::listen(fd, 8) != 0)
            ::_exit(2);
        // got[0] goes out at once as the readiness signal. got[1] and got[2] turn to '1' on an
        // accept and on received bytes, and are sent at the end.
        char got[3] = {'L', '0', '0'};   // listening; accepted a connection; received bytes
        [[maybe_unused]] ssize_t w = ::write(report[1], got, 1);
        // Every connection until the test says stop (bounded), each read for what it sends.
        for (int rounds = 0; rounds < 100; ++rounds) {
            pollfd p[2] = {{fd, POLLIN, 0}, {stop[0], POLLIN, 0}};
            if (::poll(p, 2, 100) < 0 || p[1].revents)
                break;
            if (!(p[0].revents & POLLIN))
                continue;
            const int conn = ::accept(fd, nullptr, nullptr);
            if (conn < 0)
                continue;
            got[1] = '1';
            pollfd q {conn, POLLIN, 0};
            char buf[PIPE_COMMAND_SIZE];
            // Each accepted connection gets up to 200 ms to deliver a request; any bytes received
            // count as one.
            if (::poll(&q, 1, 200) == 1 && ::recv(conn, buf, sizeof buf, 0) > 0)
                got[2] = '1';
            ::close(conn);
        }
        w = ::write(report[1], got + 1, 2);
        ::_exit(0);
    }
    ::close(report[1]);
    ::close(stop[0]);
    char got[2] = {};
    // Blocks until the child listens, so bPipeConnect finds the socket.
    ASSERT_EQ(::read(report[0], got, 1), 1);   // listening

    // Connect must fail with an error naming uid 65534 and leave the client disconnected. The
    // later password check must then fail without sending anything.
    EXPECT_FALSE(bPipeConnect());
    EXPECT_NE(PipeLastConnectError().find("served by uid 65534"), std::string::npos) << PipeLastConnectError();
    EXPECT_FALSE(bPipeIsConnected());
    EXPECT_FALSE(bPipeCheckPassword("a network password"));
    EXPECT_EQ(PipeBackendNetworkAccessProblem(), "");

    ::close(stop[1]);
    // After stop closes, the child writes its accept and received flags.
    EXPECT_EQ(::read(report[0], got, 2), 2);
    ::close(report[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    // Here got holds the child's final two flags. got[0] equal to '1' shows the client did
    // connect, so the refusal came from its own check. got[1] equal to '0' shows that no request
    // bytes arrived.
    EXPECT_EQ(got[0], '1') << "the client never connected, so nothing was tested";
    EXPECT_EQ(got[1], '0') << "the listener of another user received a request";
}

TEST_F(PipeClientTest, NoBackendProgramMeansNoPidNoConnectionAndFailedExchanges)
{
    // The test program's own directory holds no Plexard.
    struct stat st;
    char self[4096];
    // readlink does not terminate the path. The n bytes form the path, and cutting at the last '/'
    // leaves the directory.
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    ASSERT_GT(n, 0);
    std::string dir(self, static_cast<size_t>(n));
    dir.resize(dir.rfind('/'));
    if (::stat((dir + "/Plexard").c_str(), &st) == 0)
        GTEST_SKIP() << "a Plexard lies beside the test program";

    // A fresh runtime directory with no socket, so nothing can answer.
    ScriptedServer runtime(false);
    const auto start = std::chrono::steady_clock::now();
    // With no backend program, the pid stays -1, connect fails with a non-empty message, and
    // exchanges fail with NotConnected, leaving key unchanged.
    EXPECT_FALSE(StartBackend());
    EXPECT_EQ(BackendPid(), -1);
    EXPECT_FALSE(bPipeConnect());
    EXPECT_FALSE(PipeLastConnectError().empty());
    char key[120] = "untouched";
    EXPECT_FALSE(bPipeMakeWep128Key("a", key));
    EXPECT_EQ(PipeLastOutcome(), PipeOutcome::NotConnected);
    EXPECT_FALSE(bPipeCheckPassword("password"));
    EndBackend();   // nothing to end; must not block
    // 3 launch pauses and 3 connect passes of the shortened bounds, with room to spare.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    EXPECT_STREQ(key, "untouched");
}

// The cases show the "on" state adding 1 to a per-class value. For example, 6400_42 gives 4 when
// off and 5 when on, while 6400_OLD gives 0 and 1. The on values imply 2 for 7400 and 0 for
// 6400_45.
TEST(LedMode, AddsTheChipClassOffset)
{
    const struct {
        bool on;
        uint8_t chipClass;
        uint8_t mode;
    } cases[] = {
        {false, CHIP_CLASS_6400_OLD, 0}, {true, CHIP_CLASS_6400_OLD, 1}, {true, CHIP_CLASS_7400, 3},
        {false, CHIP_CLASS_7420, 2},     {true, CHIP_CLASS_6400_42, 5},  {false, CHIP_CLASS_6400_42, 4},
        {true, CHIP_CLASS_6400_45, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LedModeFor(c.on, c.chipClass), c.mode) << int(c.chipClass) << " " << c.on;
}

}  // namespace
