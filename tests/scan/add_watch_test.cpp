// Key moves, joins and pairing in fake time, against plcsim's network logic: what is sent (and
// what never is), the outcomes of a key move, and the watch that follows a join or a pairing
// until the adapter shows, the window passes, or it is cancelled.
#include "tests/scan/scan_fixture.h"

#include "common/keys.h"
#include "backend/handlers_add.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using scantest::ScanTest;

// Each address matches a mac line in Net(): kLocal is the local role, kMember and kUsb share the
// home password, kLoft has a password of its own, and kNewbie has none.
const uint8_t kLocal[6] = {0x00, 0xB0, 0x52, 0xAA, 0x00, 0x01};
const uint8_t kMember[6] = {0x00, 0xB0, 0x52, 0xAA, 0x00, 0x02};
const uint8_t kUsb[6] = {0x00, 0xB0, 0x52, 0xAA, 0x00, 0x03};
const uint8_t kLoft[6] = {0x00, 0xB0, 0x52, 0xAA, 0x00, 0x09};
const uint8_t kNewbie[6] = {0x00, 0xB0, 0x52, 0xAA, 0x00, 0x10};

// kHome is the network password shared by local, member and usb. kOlder is used unchanged as every
// device's version line.
constexpr const char* kHome = "Home net 2026";
constexpr const char* kOlder = "INT6400-MAC-4-3-4309-00-3562-20101220-FINAL-B";

// Builds a description with five devices. Three of them, local, member and usb, share kHome, which
// is why the scans below count 3.
std::string Net()
{
    const std::string v = std::string("version = ") + kOlder + "\n";
    return std::string("[device local]\nrole = local\nmac = 00:B0:52:AA:00:01\n") + v +
           "model = ORBANEX KLB6100-B-20\nnetwork-password = " + kHome + "\n"
           "[device member]\nmac = 00:B0:52:AA:00:02\n" + v + "model = ORBANEX KLB4100-A-10\n"
           "device-password = MEMBER-PASS-02\nnetwork-password = " + kHome + "\ntx = 100\nrx = 90\n"
           "[device usb]\nmac = 00:B0:52:AA:00:03\n" + v + "model = ORBANEX KLU4151-A-10\n"
           "device-password = USB-PASS-0003\nnetwork-password = " + kHome + "\ntx = 100\nrx = 90\n"
           "[device loft]\nmac = 00:B0:52:AA:00:09\n" + v + "device-password = LOFT-PASS-0009\n"
           "network-password = Loft on its own\n"
           "[device newbie]\nmac = 00:B0:52:AA:00:10\n" + v + "device-password = NEWB-PASS-0010\n";
}

// The optional is dereferenced without a check, which relies on every password passed here being
// one that DeriveNetworkKey accepts.
Key16 KeyOf(const char* password) { return *DeriveNetworkKey(password); }

class AddWatchTest : public ScanTest {
protected:
    void SetUp() override
    {
        ScanTest::SetUp();
        // Add state is reset before the network is loaded and again in TearDown, so no watch or
        // join spacing carries over between tests.
        ResetAddState();
        Load(Net());
    }
    void TearDown() override
    {
        ResetAddState();
        ScanTest::TearDown();
    }

    // Reads the key the simulated adapter holds right now. The mac must be in the loaded
    // description, because Find's result is used without a check.
    Key16 SimKey(const uint8_t mac[6])
    {
        plcsim::Mac m;
        std::memcpy(m.data(), mac, 6);
        const plcsim::Key k = net->Find(m)->nmk();
        Key16 out;
        std::memcpy(out.data(), k.data(), 16);
        return out;
    }

    // The set-key requests sent since the last ClearSent.
    std::vector<std::vector<uint8_t>> KeysSent() const
    {
        std::vector<std::vector<uint8_t>> keys;
        for (const auto& f : driver.Sent())
            if (f.bytes.size() > 16 && f.bytes[15] == 0x50 && f.bytes[16] == 0xA0)
                keys.push_back(f.bytes);
        return keys;
    }

    // Starts from an all-zero command. Empty defaults mean no password and, when nmk is left
    // alone, no key. strcpy requires each password to fit its field.
    pipe_command Request(uint32_t code, const uint8_t* mac = nullptr, const char* device = "",
                         const char* network = "")
    {
        pipe_command r;
        std::memset(&r, 0, sizeof r);
        r.code = code;
        if (mac)
            std::memcpy(r.mac, mac, 6);
        std::strcpy(r.device_password, device);
        std::strcpy(r.network_password, network);
        return r;
    }

    // The reply starts zeroed, so any field the handler does not write reads as zero. Only the
    // watch record is handed back to the test.
    uint32_t Call(Handler h, const pipe_command& request, AddWatchRecord* out)
    {
        PipeReplyAdd reply {};
        const uint32_t status = h(request, {reinterpret_cast<uint8_t*>(&reply), sizeof reply});
        *out = reply.watch;
        return status;
    }

    // The reply is zeroed before each call, so an outcome from an earlier move cannot pass for
    // this one.
    uint32_t Move(const pipe_command& request, PipeReplyMoveKey* out)
    {
        *out = PipeReplyMoveKey {};
        return HandleMoveKey(request, {reinterpret_cast<uint8_t*>(out), sizeof *out});
    }
};

TEST_F(AddWatchTest, AJoinSendsOnlyTheLocalAdaptersKeyToOneAdapterOutsideTheNetwork)
{
    AddWatchRecord r;
    // Before any scan nothing is known, and nothing is sent.
    EXPECT_EQ(Call(HandleJoinAdapter, Request(PIPE_CMD_JOIN_ADAPTER, kLoft, "LOFT-PASS-0009"), &r), PIPE_STATUS_FAILED);
    EXPECT_EQ(r.state, uint32_t(ADD_REFUSED));
    // The scan finds local, member and usb; loft and newbie are on other networks.
    ASSERT_EQ(Scan().count, 3u);
    // Clears the sent log so KeysSent counts only the requests that follow.
    driver.ClearSent();

    // The first byte has its low bit set, which makes this an Ethernet group address.
    const uint8_t group[6] = {0x01, 0x00, 0x5E, 0x00, 0x00, 0x01};
    const uint8_t zero[6] = {};
    struct Case {
        const char* what;
        const uint8_t* mac;
        const char* password;
        uint32_t state;
    } cases[] = {
        {"the local adapter", kLocal, "LOFT-PASS-0009", ADD_REFUSED},
        {"this host", scantest::kHostMac, "LOFT-PASS-0009", ADD_REFUSED},
        {"a group address", group, "LOFT-PASS-0009", ADD_REFUSED},
        {"no MAC", zero, "LOFT-PASS-0009", ADD_REFUSED},
        {"a password of 7", kLoft, "LOFT-00", ADD_REFUSED},
        {"a tab in the password", kLoft, "LOFT\tPASS-0009", ADD_REFUSED},
        {"a member already", kMember, "MEMBER-PASS-02", ADD_ALREADY_MEMBER},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Call(HandleJoinAdapter, Request(PIPE_CMD_JOIN_ADAPTER, c.mac, c.password), &r), PIPE_STATUS_FAILED)
            << c.what;
        EXPECT_EQ(r.state, c.state) << c.what;
    }
    // None of the refused joins, including the one for an adapter that is already a member, sent a
    // set-key request.
    EXPECT_TRUE(KeysSent().empty());

    ASSERT_EQ(Call(HandleJoinAdapter, Request(PIPE_CMD_JOIN_ADAPTER, kLoft, "LOFT-PASS-0009"), &r), PIPE_STATUS_OK);
    EXPECT_EQ(r.state, uint32_t(ADD_WAITING));
    EXPECT_EQ(r.kind, uint32_t(ADD_KIND_JOIN));
    EXPECT_EQ(r.window_ms, uint32_t(kJoinWindowMs));
    const auto sent = KeysSent();
    ASSERT_EQ(sent.size(), 1u);
    // The key the local adapter holds, sealed for the loft with its device key.
    const Key16 home = KeyOf(kHome), dak = *DeriveDeviceKey("LOFT-PASS-0009");
    // Checks the layout of the single request: bytes 21 to 36 hold the home network key, byte 37
    // is zero, bytes 38 to 43 hold the loft's MAC, and bytes 44 to 59 hold the key derived from
    // its device password.
    EXPECT_EQ(std::vector<uint8_t>(sent[0].begin() + 21, sent[0].begin() + 37), std::vector<uint8_t>(home.begin(), home.end()));
    EXPECT_EQ(sent[0][37], 0x00);
    EXPECT_EQ(std::vector<uint8_t>(sent[0].begin() + 38, sent[0].begin() + 44), std::vector<uint8_t>(kLoft, kLoft + 6));
    EXPECT_EQ(std::vector<uint8_t>(sent[0].begin() + 44, sent[0].begin() + 60), std::vector<uint8_t>(dak.begin(), dak.end()));

    // One add at a time: a second join waits for this one.
    EXPECT_EQ(Call(HandleJoinAdapter, Request(PIPE_CMD_JOIN_ADAPTER, kNewbie, "NEWB-PASS-0010"), &r), PIPE_STATUS_FAILED);
    // While a watch is running, a second join is refused as busy.
    EXPECT_EQ(r.state, uint32_t(ADD_BUSY));

    // Once the loft holds the home key, reading the watch reports it as joined.
    ASSERT_EQ(Call(HandleAddWatch, Request(PIPE_CMD_ADD_WATCH), &r), PIPE_STATUS_OK);
    EXPECT_EQ(r.state, uint32_t(ADD_JOINED));
    ASSERT_EQ(r.count, 1);
    EXPECT_EQ(std::memcmp(r.joined[0], kLoft, 6), 0);
    EXPECT_EQ(SimKey(kLoft), home);

    // The next join's key leaves no sooner than the spacing allows.
    driver.ClearSent();
    // The first join has ended, but a new join right away is still busy and sends nothing; after
    // kJoinSpacingMs it is accepted.
    EXPECT_EQ(Call(HandleJoinAdapter, Request(PIPE_CMD_JOIN_ADAPTER, kNewbie, "NEWB-PASS-0010"), &r), PIPE_STATUS_FAILED);
    EXPECT_EQ(r.state, uint32_t(ADD_BUSY));
    EXPECT_TRUE(KeysSent().empty());
    clock.Advance(kJoinSpacingMs);
    EXPECT_EQ(Call(HandleJoinAdapter, Request(PIPE_CMD_JOIN_ADAPTER, kNewbie, "NEWB-PASS-0010"), &r), PIPE_STATUS_OK);
}

TEST_F(AddWatchTest, AWrongPasswordLeavesTheAdapterAndTheWatchEndsWithItsWindow)
{
    ASSERT_EQ(Scan().count, 3u);
    const Key16 loftBefore = SimKey(kLoft);
    AddWatchRecord r;
    ASSERT_EQ(Call(HandleJoinAdapter, Request(PIPE_CMD_JOIN_ADAPTER, kLoft, "LOFT-WRONG-0009"), &r), PIPE_STATUS_OK);
    // Tests the window boundary: one millisecond before kJoinWindowMs the watch is still waiting,
    // and at exactly kJoinWindowMs it has timed out with a FAILED status.
    clock.Advance(kJoinWindowMs - 1);
    EXPECT_EQ(Call(HandleAddWatch, Request(PIPE_CMD_ADD_WATCH), &r), PIPE_STATUS_OK);
    EXPECT_EQ(r.state, uint32_t(ADD_WAITING));
    clock.Advance(1);
    EXPECT_EQ(Call(HandleAddWatch, Request(PIPE_CMD_ADD_WATCH), &r), PIPE_STATUS_FAILED);
    EXPECT_EQ(r.state, uint32_t(ADD_TIMED_OUT));
    EXPECT_EQ(r.count, 0);
    // A wrong device password leaves the loft's key unchanged.
    EXPECT_EQ(SimKey(kLoft), loftBefore);
    // An ended watch stays readable and cannot be cancelled.
    EXPECT_EQ(Call(HandleAddCancel, Request(PIPE_CMD_ADD_CANCEL), &r), PIPE_STATUS_FAILED);
    // Cancelling after the watch has ended fails, but the watch still reads as timed out.
    EXPECT_EQ(r.state, uint32_t(ADD_TIMED_OUT));
}

TEST_F(AddWatchTest, PairingByButtonNamesTheNewcomerAndCancelEndsTheWatch)
{
    ASSERT_EQ(Scan().count, 3u);
    AddWatchRecord r;
    pipe_command button = Request(PIPE_CMD_PUSH_BUTTON);
    // A led value the handler does not know is refused, and the whole sent log stays empty, not
    // only the key requests.
    button.led = 7;
    driver.ClearSent();
    EXPECT_EQ(Call(HandlePushButton, button, &r), PIPE_STATUS_FAILED);
    EXPECT_EQ(r.state, uint32_t(ADD_REFUSED));
    EXPECT_TRUE(driver.Sent().empty());

    // PUSH_BUTTON_STATUS reports status without starting a watch, so the state stays ADD_NONE.
    button.led = PUSH_BUTTON_STATUS;
    ASSERT_EQ(Call(HandlePushButton, button, &r), PIPE_STATUS_OK);
    EXPECT_EQ(r.mstatus, 0);
    EXPECT_EQ(r.avln_status, 0x08);
    EXPECT_EQ(r.state, uint32_t(ADD_NONE));

    button.led = PUSH_BUTTON_JOIN;
    ASSERT_EQ(Call(HandlePushButton, button, &r), PIPE_STATUS_OK);
    EXPECT_EQ(r.state, uint32_t(ADD_WAITING));
    EXPECT_EQ(r.kind, uint32_t(ADD_KIND_PAIR));
    EXPECT_EQ(r.window_ms, uint32_t(kPairWindowMs));
    ASSERT_EQ(Call(HandleAddWatch, Request(PIPE_CMD_ADD_WATCH), &r), PIPE_STATUS_OK);
    EXPECT_EQ(r.state, uint32_t(ADD_WAITING));

    // The newcomer's button, pressed as a reloaded description presses it.
    plcsim::NetworkSpec fresh;
    std::string error;
    std::string text = Net();
    // Reparses the description with a join press added for newbie, then applies that press at the
    // current fake time.
    const std::string anchor = "[device newbie]\n";
    text.insert(text.find(anchor) + anchor.size(), "button = join\n");
    ASSERT_TRUE(plcsim::ParseDescription(text, "t", &fresh, &error)) << error;
    net->PressButtons(fresh, At(clock.NowMs()));
    ASSERT_EQ(Call(HandleAddWatch, Request(PIPE_CMD_ADD_WATCH), &r), PIPE_STATUS_OK);
    EXPECT_EQ(r.state, uint32_t(ADD_JOINED));
    ASSERT_EQ(r.count, 1);
    EXPECT_EQ(std::memcmp(r.joined[0], kNewbie, 6), 0);

    // A new pairing, ended by the client.
    ASSERT_EQ(Call(HandlePushButton, button, &r), PIPE_STATUS_OK);
    // Cancelling a waiting pairing succeeds. After that, reading the watch fails but keeps the
    // cancelled state.
    EXPECT_EQ(Call(HandleAddCancel, Request(PIPE_CMD_ADD_CANCEL), &r), PIPE_STATUS_OK);
    EXPECT_EQ(r.state, uint32_t(ADD_CANCELLED));
    EXPECT_EQ(Call(HandleAddWatch, Request(PIPE_CMD_ADD_WATCH), &r), PIPE_STATUS_FAILED);
    EXPECT_EQ(r.state, uint32_t(ADD_CANCELLED));
}

TEST_F(AddWatchTest, KeyMoveOutcomes)
{
    PipeReplyMoveKey m;
    // No move is allowed before a scan has taken place.
    EXPECT_EQ(Move(Request(PIPE_CMD_MOVE_KEY, kMember, "MEMBER-PASS-02", "Our own net 2026"), &m), PIPE_STATUS_FAILED);
    EXPECT_EQ(m.outcome, uint32_t(KEY_MOVE_REFUSED));   // no scan yet
    ASSERT_EQ(Scan().count, 3u);
    const Key16 home = KeyOf(kHome), ours = KeyOf("Our own net 2026");

    // A wrong password: the remote stays for its model's settle time, then that is said.
    int64_t start = clock.NowMs();
    // A wrong device password makes the handler wait out the usb model's settle time before it
    // reports the key as not taken; the adapter keeps the home key.
    EXPECT_EQ(Move(Request(PIPE_CMD_MOVE_KEY, kUsb, "USB-WRONG-0003", "Our own net 2026"), &m), PIPE_STATUS_FAILED);
    EXPECT_EQ(m.outcome, uint32_t(KEY_MOVE_NOT_TAKEN));
    EXPECT_EQ(m.settle_ms, 18000u);   // a USB model settles longest
    EXPECT_GE(clock.NowMs() - start, 18000);
    EXPECT_EQ(SimKey(kUsb), home);

    start = clock.NowMs();
    // The move succeeds, and the member is reported gone before its 5000 ms settle time runs out.
    EXPECT_EQ(Move(Request(PIPE_CMD_MOVE_KEY, kMember, "MEMBER-PASS-02", "Our own net 2026"), &m), PIPE_STATUS_OK);
    EXPECT_EQ(m.outcome, uint32_t(KEY_MOVE_MOVED));
    EXPECT_EQ(m.settle_ms, 5000u);
    EXPECT_LT(clock.NowMs() - start, 5000);   // gone at the second reading, not at the end of the settle time
    EXPECT_EQ(SimKey(kMember), ours);

    // Off the network now: gone, and nothing is sent.
    driver.ClearSent();
    // The member now holds another key, so it counts as gone and no request is sent.
    EXPECT_EQ(Move(Request(PIPE_CMD_MOVE_KEY, kMember, "MEMBER-PASS-02", "Our own net 2026"), &m), PIPE_STATUS_FAILED);
    EXPECT_EQ(m.outcome, uint32_t(KEY_MOVE_GONE));
    EXPECT_TRUE(KeysSent().empty());

    // Back onto the key the local adapter holds (the 16 bytes, as a cancel sends them).
    pipe_command back = Request(PIPE_CMD_MOVE_KEY, kMember, "MEMBER-PASS-02");
    // Passes the raw 16-byte key in nmk instead of a network password.
    std::memcpy(back.nmk, home.data(), 16);
    EXPECT_EQ(Move(back, &m), PIPE_STATUS_OK);
    EXPECT_EQ(m.outcome, uint32_t(KEY_MOVE_MOVED));
    EXPECT_EQ(SimKey(kMember), home);
    // Already there: nothing to send.
    driver.ClearSent();
    // Repeating the same move finds the key already in place and sends nothing.
    EXPECT_EQ(Move(back, &m), PIPE_STATUS_OK);
    EXPECT_EQ(m.outcome, uint32_t(KEY_MOVE_ALREADY));
    EXPECT_TRUE(KeysSent().empty());

    // Only to a remote of the last scan, with passwords the rule accepts and a key.
    struct Case {
        const char* what;
        pipe_command request;
    } refused[] = {
        {"the local adapter", Request(PIPE_CMD_MOVE_KEY, kLocal, "MEMBER-PASS-02", "Our own net 2026")},
        {"not in the scan", Request(PIPE_CMD_MOVE_KEY, kLoft, "LOFT-PASS-0009", "Our own net 2026")},
        {"a short device password", Request(PIPE_CMD_MOVE_KEY, kMember, "SHORT", "Our own net 2026")},
        {"a short network password", Request(PIPE_CMD_MOVE_KEY, kMember, "MEMBER-PASS-02", "short")},
        {"no key at all", Request(PIPE_CMD_MOVE_KEY, kMember, "MEMBER-PASS-02")},
    };
    // Every case here is refused before anything is sent, which the check after the loop confirms.
    for (const Case& c : refused) {
        EXPECT_EQ(Move(c.request, &m), PIPE_STATUS_FAILED) << c.what;
        EXPECT_EQ(m.outcome, uint32_t(KEY_MOVE_REFUSED)) << c.what;
    }
    EXPECT_TRUE(KeysSent().empty());
}

}  // namespace
