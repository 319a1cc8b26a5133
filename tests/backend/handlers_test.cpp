/*
 * Tests the pipe command handler table: which codes have a handler, that installing rejects an
 * undefined code or a null function, and what two handlers write into their replies. RunHandler
 * looks up the handler for a request's code, gives it a zeroed reply buffer sized by PipeReplySize
 * and returns the handler's status together with those bytes.
 */
#include "backend/handlers.h"

#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace {

struct Reply {
    uint32_t status;
    std::vector<uint8_t> bytes;
};

Reply RunHandler(const pipe_command& request)
{
    const Handler handler = HandlerFor(request.code);
    // EXPECT rather than ASSERT, so a missing handler is reported and status 0 comes back with the
    // untouched zeroed buffer.
    EXPECT_NE(handler, nullptr);
    std::vector<uint8_t> bytes(PipeReplySize(request.code), 0);
    const uint32_t status = handler ? handler(request, bytes) : 0;
    return {status, bytes};
}

pipe_command Request(uint32_t code)
{
    pipe_command r;
    // Zeroing the whole struct leaves every text field empty and terminated unless a test fills
    // it.
    std::memset(&r, 0, sizeof r);
    r.code = code;
    return r;
}

TEST(Handlers, TableCoversExactlyTheDefinedCodes)
{
    for (uint32_t code : {0u, 10u, 12u, 15u, 26u, 39u, 46u, 49u, 51u, 0xFFFFFFFFu})
        EXPECT_EQ(HandlerFor(code), nullptr) << code;
    for (uint32_t code = 1; code <= 64; ++code)
        EXPECT_EQ(HandlerFor(code) != nullptr, PipeCommandDefined(code)) << code;
    // 12 is among the undefined codes checked above, so installing there must fail, as must a null
    // handler for a defined code.
    EXPECT_FALSE(InstallHandler(12, HandleScan));
    EXPECT_FALSE(InstallHandler(PIPE_CMD_SCAN, nullptr));
}

// A client may fill a text field to its last byte; the handler must stop at the
// field's end instead of reading into the next field.
TEST(Handlers, FullFieldsAreReadToTheirWidthOnly)
{
    pipe_command wep = Request(PIPE_CMD_MAKE_WEP128_KEY);
    std::memset(wep.wep_passphrase, 'a', sizeof wep.wep_passphrase);
    wep.led = 'z';   // the byte right after the passphrase field
    const Reply r = RunHandler(wep);
    EXPECT_EQ(r.status, PIPE_STATUS_OK);
    EXPECT_STREQ(reinterpret_cast<const char*>(r.bytes.data() + offsetof(PipeReplyWep128, key)),
                 "014842D480B571495A4A036379");

    pipe_command check = Request(PIPE_CMD_CHECK_PASSWORD);
    // Only the field's 65 bytes may be counted, one over the 64 limit, so the check fails with
    // this message.
    std::memset(check.network_password, 'p', sizeof check.network_password);   // 65 characters
    testing::internal::CaptureStdout();
    EXPECT_EQ(RunHandler(check).status, PIPE_STATUS_FAILED);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Password length illegal, use 8-64 chars\n");
}

TEST(Handlers, Wep64KeysLandInTheirFields)
{
    pipe_command r = Request(PIPE_CMD_MAKE_WEP64_KEYS);
    std::strcpy(r.wep_passphrase, "abcde");
    const Reply reply = RunHandler(r);
    EXPECT_EQ(reply.status, PIPE_STATUS_OK);
    const char* expected[] = {"1167739413", "E2C1B3E03B", "AE3A9A6184", "23E3BB1DAB"};
    for (size_t k = 0; k < 4; ++k)
        EXPECT_STREQ(reinterpret_cast<const char*>(reply.bytes.data() + 8 + 30 * k), expected[k]);
}

}  // namespace
