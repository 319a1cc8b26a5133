// The set-key request: its bytes for the local and a remote adapter, the
// refusals, the tries, and what an independent decoder (tshark) reads in it.
#include "settings_fixture.h"

#include <cstdio>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

#include "common/keys.h"
#include "backend/engine/set_key.h"

using namespace engine;
using namespace settingstest;

namespace {

// NMK and DAK use distinct byte runs, so a misplaced or swapped key shows up in the comparison.
const uint8_t kNmk[16] = {0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17,
                          0x18, 0x19, 0x1A, 0x1B, 0x1C, 0x1D, 0x1E, 0x1F};
const uint8_t kDak[16] = {0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7,
                          0xA8, 0xA9, 0xAA, 0xAB, 0xAC, 0xAD, 0xAE, 0xAF};

// The request as the HomePlug AV vendor set-key message lays it out, written
// out byte for byte.
Bytes ExpectedRequest(uint8_t protection, const uint8_t* target, const uint8_t* dak)
{
    Bytes f;
    f.insert(f.end(), kLocalDevice, kLocalDevice + 6);   // to the local adapter
    f.insert(f.end(), kHostMac0, kHostMac0 + 6);         // from the host interface
    // These are the ethertype 0x88E1, MMV 0, MMTYPE 0xA050 low byte first, the three OUI bytes and
    // a constant 0x01. That places the NMK at 21 to 36, the protection byte at 37, the target at
    // 38 to 43 and the DAK at 44 to 59.
    f.insert(f.end(), {0x88, 0xE1, 0x00, 0x50, 0xA0, 0x00, 0xB0, 0x52, 0x01});
    f.insert(f.end(), kNmk, kNmk + 16);
    f.push_back(protection);
    f.insert(f.end(), target, target + 6);
    // Without a DAK the resize leaves bytes 44 to 59 zero. Either way the frame is padded to 64.
    if (dak)
        f.insert(f.end(), dak, dak + 16);
    f.resize(64, 0);
    return f;
}

TEST(SetKeyRequest, BytesForTheLocalAndARemoteAdapter)
{
    uint8_t frame[64];
    // This uses protection 0x0F with the local adapter as target. The DAK passed in is not copied,
    // as the check of bytes 44 to 59 confirms.
    ASSERT_EQ(BuildSetKeyRequest(frame, sizeof frame, kLocalDevice, kHostMac0, kNmk, 0x0F, kLocalDevice, kDak), 64);
    EXPECT_EQ(Bytes(frame, frame + 64), ExpectedRequest(0x0F, kLocalDevice, nullptr));
    EXPECT_EQ(Bytes(frame + 44, frame + 60), Bytes(16, 0));   // no DAK for the local adapter
    ASSERT_EQ(BuildSetKeyRequest(frame, sizeof frame, kLocalDevice, kHostMac0, kNmk, 0x00, kStationA, kDak), 64);
    EXPECT_EQ(Bytes(frame, frame + 64), ExpectedRequest(0x00, kStationA, kDak));
}

TEST(SetKeyRequest, RefusedArguments)
{
    uint8_t frame[64];
    std::memset(frame, 0xEE, sizeof frame);
    int error = 0;
    // These protection values lie next to and beyond 0x00 and 0x0F. The fill is checked only after
    // the loop, so none of the refused calls may write.
    for (uint8_t protection : {0x01, 0x0E, 0x10, 0xFF}) {
        EXPECT_EQ(BuildSetKeyRequest(frame, 64, kLocalDevice, kHostMac0, kNmk, protection, kStationA, kDak, &error), 0);
        EXPECT_EQ(error, 22);
    }
    EXPECT_EQ(Bytes(frame, frame + 64), Bytes(64, 0xEE));   // nothing written
    // A capacity of 63 is one byte short of the 64-byte frame. A null NMK and, for a remote target
    // with protection 0x00, a null DAK share one refusal code.
    EXPECT_EQ(BuildSetKeyRequest(frame, 63, kLocalDevice, kHostMac0, kNmk, 0x0F, kStationA, kDak, &error), 0);
    EXPECT_EQ(error, 34);
    EXPECT_EQ(BuildSetKeyRequest(frame, 64, kLocalDevice, kHostMac0, nullptr, 0x0F, kStationA, kDak, &error), 0);
    EXPECT_EQ(error, 14);
    EXPECT_EQ(BuildSetKeyRequest(frame, 64, kLocalDevice, kHostMac0, kNmk, 0x00, kStationA, nullptr, &error), 0);
    EXPECT_EQ(error, 14);
}

class SetKeyTest : public SettingsTest {};

TEST_F(SetKeyTest, InstallsThroughTheLocalAdapter)
{
    Add(kLocalDevice, {});
    // Both requests go to the local adapter. The flag picks protection 0x0F with the local target
    // and no DAK, or 0x00 with the station as target and its DAK.
    EXPECT_EQ(SetNetworkKey(false, kLocalDevice, kNmk, kDak), 1);
    EXPECT_EQ(SetNetworkKey(true, kStationA, kNmk, kDak), 1);
    const auto sent = SentOf(0xA050);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], ExpectedRequest(0x0F, kLocalDevice, nullptr));
    EXPECT_EQ(sent[1], ExpectedRequest(0x00, kStationA, kDak));
}

TEST_F(SetKeyTest, NonZeroStatusThreeTimesFailsAfterTheThirdTry)
{
    // setKeyStatus makes every fake confirm carry status 1, which the exchange treats as a failure
    // and retries.
    Add(kLocalDevice, {}).setKeyStatus = 0x01;
    const int64_t start = clock.NowMs();
    EXPECT_EQ(SetNetworkKey(true, kStationA, kNmk, kDak), 0);
    EXPECT_EQ(SentOf(0xA050).size(), 3u);
    EXPECT_EQ(clock.NowMs() - start, 3 * 1 + 2 * 1000);   // answered at once, paused between tries

    // A silent adapter never answers, so each try waits out its 1500 ms: 4500 + 2000 = 6500 fake
    // ms.
    adapters[Key(kLocalDevice)].silent = true;
    const int64_t silentStart = clock.NowMs();
    EXPECT_EQ(SetNetworkKey(false, kLocalDevice, kNmk, kDak), 0);
    EXPECT_EQ(clock.NowMs() - silentStart, 3 * 1500 + 2 * 1000);
}

TEST_F(SetKeyTest, NothingIsSentWithoutALocalAdapter)
{
    EngineReset();
    ASSERT_EQ(OpenAllAdapters(), 1);   // open, but no scan has found the adapter
    driver.ClearSent();
    EXPECT_EQ(SetNetworkKey(false, kLocalDevice, kNmk, kDak), 0);
    EXPECT_TRUE(driver.Sent().empty());
}

// --- the independent decoder ---

bool HaveTshark() { return access("/usr/bin/tshark", X_OK) == 0; }

// This uses the same classic pcap layout as the push-button test, in host byte order, with zero
// timestamps and each frame's full size as both captured and original length.
void WritePcap(const std::string& path, const std::vector<Bytes>& frames)
{
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    u32(0xA1B2C3D4);   // classic pcap, microseconds
    u16(2);
    u16(4);
    u32(0);
    u32(0);
    u32(65535);
    u32(1);            // Ethernet
    for (const Bytes& f : frames) {
        u32(0);
        u32(0);
        u32(uint32_t(f.size()));
        u32(uint32_t(f.size()));
        out.write(reinterpret_cast<const char*>(f.data()), long(f.size()));
    }
}

// This collects the command's whole standard output. If popen fails, it returns an empty string,
// which then fails the comparisons.
std::string RunCommand(const std::string& command)
{
    std::string text;
    FILE* p = popen(command.c_str(), "r");
    if (!p)
        return text;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0)
        text.append(buf, n);
    pclose(p);
    return text;
}

TEST_F(SetKeyTest, TsharkDecodesTheRequestsWeSend)
{
    if (!HaveTshark())
        GTEST_SKIP() << "tshark is not installed";
    Add(kLocalDevice, {});
    // The keys of real passwords, as the pipe commands derive them.
    const auto nmk = DeriveNetworkKey("HomePlugAV");
    const auto dak = DeriveDeviceKey("ABCD-EFGH-IJKL-MNOP");
    ASSERT_TRUE(nmk && dak);
    ASSERT_EQ(SetNetworkKey(false, kLocalDevice, nmk->data(), dak->data()), 1);
    ASSERT_EQ(SetNetworkKey(true, kStationA, nmk->data(), dak->data()), 1);
    const auto sent = SentOf(0xA050);
    ASSERT_EQ(sent.size(), 2u);

    char path[] = "/tmp/setkey-XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    close(fd);
    WritePcap(path, sent);
    // -Y homeplug-av keeps only frames decoded as HomePlug AV, and the fields give one
    // '|'-separated line per frame. The verbose run is used only to count message names.
    const std::string fields = RunCommand(std::string("tshark -r ") + path +
                                   " -Y homeplug-av -T fields -E separator='|'"
                                   " -e eth.dst -e eth.src -e homeplug_av.set_key_req.nmk"
                                   " -e homeplug_av.set_key_req.rda -e homeplug_av.set_key_req.dak 2>/dev/null");
    const std::string verbose = RunCommand(std::string("tshark -r ") + path + " -Y homeplug-av -V 2>/dev/null");
    unlink(path);

    // This produces lowercase hex without separators, matching the byte fields in the expected
    // text. b holds two digits and the terminating NUL.
    auto hex = [](const uint8_t* p, size_t n) {
        std::string s;
        char b[3];
        for (size_t i = 0; i < n; ++i) {
            std::snprintf(b, sizeof b, "%02x", p[i]);
            s += b;
        }
        return s;
    };
    const std::string nmkHex = hex(nmk->data(), 16);
    EXPECT_EQ(nmkHex, "50d3e4933f855b7040784df815aa8db7");   // the standard's default NMK
    // In the local request the DAK field is all zeros, 32 hex digits. The remote request names the
    // second station as target and carries the derived DAK. Both go from the host to the local
    // adapter.
    const std::string expected = "00:b0:52:aa:00:01|02:00:00:00:00:10|" + nmkHex + "|00:b0:52:aa:00:01|" +
                                 std::string(32, '0') + "\n" + "00:b0:52:aa:00:01|02:00:00:00:00:10|" + nmkHex +
                                 "|00:b0:52:aa:00:02|" + hex(dak->data(), 16) + "\n";
    EXPECT_EQ(fields, expected);
    size_t requests = 0;
    // This counts every occurrence of the message name in the verbose dump, starting each search
    // one past the last hit; one per frame gives two.
    for (size_t at = verbose.find("SET_KEY.REQ"); at != std::string::npos; at = verbose.find("SET_KEY.REQ", at + 1))
        ++requests;
    EXPECT_EQ(requests, 2u) << verbose;
}

}  // namespace
