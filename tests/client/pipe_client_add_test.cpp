// The client calls of the key moves and adds against a scripted backend: each request carries
// its fields where the record has them and nothing else, and a failure's record (which says
// why) reaches the caller.
#include "pipe_client.h"
#include "pipe_client_add.h"
#include "scripted_server.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

const uint8_t kMac[6] = {0x00, 0xB0, 0x52, 0x10, 0x00, 0x03};

// A 2000 ms transfer bound, a single 500 ms connect pass and zero launch passes, set before each
// test.
class PipeClientAddTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PipeClientTimings t;
        t.transferMs = 2000;
        t.connectWaitMs = 500;
        t.connectPasses = 1;
        t.launchPasses = 0;
        SetPipeClientTimings(t);
    }
};

TEST_F(PipeClientAddTest, RequestsCarryTheirFieldsAndFailuresTheirRecord)
{
    ScriptedServer server;
    // Accepts one client and answers at most six requests. Odd-numbered requests get FAILED, so
    // the order is OK, FAILED, OK, FAILED, OK, FAILED.
    server.Run([](ScriptedServer& s) {
        platform::UniqueFd fd = s.Accept();
        pipe_command request;
        for (int i = 0; i < 6; ++i) {
            if (!s.Recv(fd.get(), &request, 1000))
                return;
            // Every other answer is a failure; the record says why either way.
            auto reply = MakeReply(request.code, i % 2 ? PIPE_STATUS_FAILED : PIPE_STATUS_OK);
            // A value unique to each code, e.g. 40 plus the move code. It is written at offset 8,
            // where the calls below read it back as move.outcome or AddWatchRecord state.
            const uint32_t why = 40 + request.code;
            std::memcpy(reply.data() + 8, &why, sizeof why);
            // Add records also get avln_status 0x08, which the push-button check reads back from a
            // failed reply.
            if (request.code != PIPE_CMD_MOVE_KEY)
                reply[8 + offsetof(AddWatchRecord, avln_status)] = 0x08;
            s.Send(fd.get(), reply);
        }
    });
    ASSERT_TRUE(bPipeConnect());
    const uint8_t nmk[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

    PipeReplyMoveKey move;
    // The first request succeeds. The second, sent with a key instead of a network password, gets
    // FAILED, yet its record still fills move.
    EXPECT_TRUE(bPipeMoveKey(kMac, "ABCD-EFGH-IJKL-MNOP", "Our own net 2026", nmk, &move));
    EXPECT_EQ(move.outcome, 40u + PIPE_CMD_MOVE_KEY);
    EXPECT_FALSE(bPipeMoveKey(kMac, "ABCD-EFGH-IJKL-MNOP", nullptr, nmk, &move));
    EXPECT_EQ(PipeLastOutcome(), PipeOutcome::Failed);
    EXPECT_EQ(move.outcome, 40u + PIPE_CMD_MOVE_KEY);   // the failure's record, as it came
    AddWatchRecord r;
    // Join (third request) succeeds, push button fails, watch succeeds and cancel fails, matching
    // the alternation above.
    EXPECT_TRUE(bPipeJoinAdapter(kMac, "ABCD-EFGH-IJKL-MNOP", &r));
    EXPECT_EQ(r.state, 40u + PIPE_CMD_JOIN_ADAPTER);
    EXPECT_FALSE(bPipePushButton(PUSH_BUTTON_STATUS, &r));
    EXPECT_EQ(r.state, 40u + PIPE_CMD_PUSH_BUTTON);
    EXPECT_EQ(r.avln_status, 0x08);
    EXPECT_TRUE(bPipeAddWatch(&r));
    EXPECT_FALSE(bPipeAddCancel(&r));
    EXPECT_EQ(r.state, 40u + PIPE_CMD_ADD_CANCEL);
    vPipeDisconnect();
    server.Join();

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 6u);
    // Builds the same zeroed records as the client should, so memcmp checks every byte, including
    // fields a call must leave empty.
    auto expect = [](uint32_t code) {
        pipe_command r;
        std::memset(&r, 0, sizeof r);
        r.code = code;
        return r;
    };
    pipe_command byPassword = expect(PIPE_CMD_MOVE_KEY);
    std::memcpy(byPassword.mac, kMac, 6);
    std::strcpy(byPassword.device_password, "ABCD-EFGH-IJKL-MNOP");
    // The password form carries the network password and leaves nmk zero. The key form below does
    // the reverse.
    std::strcpy(byPassword.network_password, "Our own net 2026");   // and no key bytes beside it
    pipe_command byKey = expect(PIPE_CMD_MOVE_KEY);
    std::memcpy(byKey.mac, kMac, 6);
    std::strcpy(byKey.device_password, "ABCD-EFGH-IJKL-MNOP");
    std::memcpy(byKey.nmk, nmk, 16);
    pipe_command join = expect(PIPE_CMD_JOIN_ADAPTER);
    std::memcpy(join.mac, kMac, 6);
    std::strcpy(join.device_password, "ABCD-EFGH-IJKL-MNOP");
    pipe_command button = expect(PIPE_CMD_PUSH_BUTTON);
    button.led = PUSH_BUTTON_STATUS;
    const pipe_command want[] = {byPassword, byKey, join, button, expect(PIPE_CMD_ADD_WATCH),
                                 expect(PIPE_CMD_ADD_CANCEL)};
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(std::memcmp(&requests[i], &want[i], sizeof want[i]), 0) << "request " << i;
}

TEST_F(PipeClientAddTest, APasswordThatDoesNotFitIsNeverSent)
{
    ScriptedServer server;
    server.ServeAll();
    ASSERT_TRUE(bPipeConnect());
    // 65 characters exceed the 64 a password field takes, so each call must fail as BadArgument
    // before anything is sent. The server therefore records no requests.
    const std::string long65(65, 'p');
    PipeReplyMoveKey move;
    AddWatchRecord r;
    EXPECT_FALSE(bPipeMoveKey(kMac, long65.c_str(), "Our own net 2026", nullptr, &move));
    EXPECT_EQ(PipeLastOutcome(), PipeOutcome::BadArgument);
    EXPECT_FALSE(bPipeMoveKey(kMac, "ABCD-EFGH-IJKL-MNOP", long65.c_str(), nullptr, &move));
    EXPECT_EQ(PipeLastOutcome(), PipeOutcome::BadArgument);
    EXPECT_FALSE(bPipeJoinAdapter(kMac, long65.c_str(), &r));
    EXPECT_EQ(PipeLastOutcome(), PipeOutcome::BadArgument);
    vPipeDisconnect();
    server.Join();
    EXPECT_TRUE(server.requests().empty());
}

}  // namespace
