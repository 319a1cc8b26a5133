// The local adapter per interface (code 50) in the scan's fake world: what the
// last scan's search found on each interface, read through the handler's record.
#include "tests/scan/scan_fixture.h"

#include "backend/handlers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using scantest::ScanTest;
using scantest::Text;

const uint8_t kHostMac1[6] = {0x02, 0x00, 0x00, 0x00, 0x00, 0x11};

const char* kLocalOnly = R"(
[device local]
role = local
mac = 00:B0:52:AA:00:01
version = INT6400-MAC-4-1-4102-00-2837-20100511-FINAL-B
model = ORBANEX KLB3710-A-01
)";

// Answers to the search on eth0: the first three must not count as an adapter
// there; a whole version confirm from a stranger does (it shows that what eth0
// hears reaches the search).
enum class Eth0 { Silent, ShortAnswer, BroadcastSource, FullAnswer };

class LocalAdaptersTest : public ScanTest, public ::testing::WithParamInterface<Eth0> {
protected:
    // eth0 first, then eth1 with the adapter; eth0 hears only what `eth0` says.
    void World(Eth0 eth0)
    {
        driver.AddInterface("eth1", kHostMac1);
        Load(kLocalOnly);
        driver.OnSend([this, eth0](size_t iface, const std::vector<uint8_t>& f) {
            const bool search = f.size() >= 17 && f[15] == 0x00 && f[16] == 0xA0;
            if (iface == 0) {
                if (search && eth0 != Eth0::Silent)
                    driver.Queue(0, HostileAnswer(eth0), clock.NowMs() + 5);
                return;
            }
            std::vector<plcsim::Outgoing> out;
            net->HandleFrame(f.data(), f.size(), At(clock.NowMs()), out);
            for (const plcsim::Outgoing& o : out)
                if (o.kind == plcsim::Outgoing::Raw)
                    driver.Queue(1, o.bytes,
                                 std::chrono::duration_cast<std::chrono::milliseconds>(o.due - base).count());
        });
    }

    static std::vector<uint8_t> HostileAnswer(Eth0 kind)
    {
        // A version confirm's vendor header: dst, src, 88E1, MMV 0, 0xA001, OUI.
        std::vector<uint8_t> f(88, 0);
        std::memcpy(f.data(), scantest::kHostMac, 6);
        const uint8_t stranger[6] = {0x00, 0xB0, 0x52, 0xEE, 0x00, 0x09};
        std::memset(f.data() + 6, 0xFF, 6);
        if (kind == Eth0::ShortAnswer)
            std::memcpy(f.data() + 6, stranger, 6);
        const uint8_t head[] = {0x88, 0xE1, 0x00, 0x01, 0xA0, 0x00, 0xB0, 0x52};
        std::memcpy(f.data() + 12, head, sizeof head);
        if (kind == Eth0::ShortAnswer)
            f.resize(18);   // ends inside the vendor header
        if (kind == Eth0::FullAnswer) {
            std::memcpy(f.data() + 6, stranger, 6);
            const std::string text = "INT6400-MAC-4-1-4102";   // status 0 at 20, the text from 23
            f[22] = uint8_t(text.size());
            std::memcpy(f.data() + 23, text.data(), text.size());
        }
        return f;
    }

    PipeReplyLocalAdapters Read(uint32_t* status)
    {
        pipe_command request {};
        request.code = PIPE_CMD_LOCAL_ADAPTERS;
        std::vector<uint8_t> bytes(PipeReplySize(request.code), 0);
        const Handler handler = HandlerFor(request.code);
        EXPECT_NE(handler, nullptr);
        *status = handler ? handler(request, bytes) : 0;
        PipeReplyLocalAdapters reply;
        std::memcpy(&reply, bytes.data(), sizeof reply);
        return reply;
    }
};

TEST_F(LocalAdaptersTest, BeforeAnyScanTheRecordSaysSoAndListsNothing)
{
    uint32_t status = 0;
    const PipeReplyLocalAdapters r = Read(&status);
    EXPECT_EQ(status, PIPE_STATUS_FAILED);
    EXPECT_EQ(r.table.reason, uint32_t(LOCAL_ADAPTERS_NO_SCAN));
    EXPECT_EQ(r.table.count, 0u);
    EXPECT_TRUE(driver.Sent().empty());   // it never searches itself
}

TEST_P(LocalAdaptersTest, EachInterfaceInSearchOrderWithTheAdapterWhereItAnswered)
{
    {
        World(GetParam());
        ASSERT_EQ(Scan().count, 1u);
        const size_t sent = driver.Sent().size();

        uint32_t status = 0;
        const PipeReplyLocalAdapters r = Read(&status);
        EXPECT_EQ(driver.Sent().size(), sent);   // read from the scan's search, nothing sent
        EXPECT_EQ(status, PIPE_STATUS_OK);
        EXPECT_EQ(r.table.reason, uint32_t(LOCAL_ADAPTERS_OK));
        ASSERT_EQ(r.table.count, 2u);

        const LocalInterfaceEntry& none = r.table.interfaces[0];
        EXPECT_EQ(TEXT(none.ifname), "eth0");
        EXPECT_EQ(FormatMac(none.if_mac), "02:00:00:00:00:10");
        EXPECT_EQ(none.answered, 0);
        EXPECT_EQ(none.answering, 0);   // a short answer or a broadcast source is no adapter
        EXPECT_TRUE(MacIsZero(none.adapter_mac));
        EXPECT_EQ(TEXT(none.model), "");

        const LocalInterfaceEntry& found = r.table.interfaces[1];
        EXPECT_EQ(TEXT(found.ifname), "eth1");
        EXPECT_EQ(FormatMac(found.if_mac), "02:00:00:00:00:11");
        EXPECT_EQ(found.answered, 1);
        EXPECT_EQ(found.answering, 1);
        EXPECT_EQ(FormatMac(found.adapter_mac), "00:B0:52:AA:00:01");
        EXPECT_EQ(TEXT(found.model), "KLB3710");
        EXPECT_EQ(TEXT(found.firmware), "INT6400-MAC-4-1-4102-00-2837-20100511-FINAL-B");

        const LocalInterfaceEntry zero {};
        EXPECT_EQ(std::memcmp(&r.table.interfaces[2], &zero, sizeof zero), 0);
    }
}

// The control of the cases above: the same search on eth0 answered in full by
// a stranger counts it there, with its MAC.
TEST_F(LocalAdaptersTest, AWholeAnswerOnEth0IsCountedThere)
{
    World(Eth0::FullAnswer);
    Scan();
    uint32_t status = 0;
    const PipeReplyLocalAdapters r = Read(&status);
    EXPECT_EQ(status, PIPE_STATUS_OK);
    ASSERT_GE(r.table.count, 1u);
    const LocalInterfaceEntry& eth0 = r.table.interfaces[0];
    EXPECT_EQ(TEXT(eth0.ifname), "eth0");
    EXPECT_EQ(eth0.answered, 1);
    EXPECT_EQ(eth0.answering, 1);
    EXPECT_EQ(FormatMac(eth0.adapter_mac), "00:B0:52:EE:00:09");
}

INSTANTIATE_TEST_SUITE_P(Eth0Answers, LocalAdaptersTest,
                         ::testing::Values(Eth0::Silent, Eth0::ShortAnswer, Eth0::BroadcastSource));

}  // namespace
