/*
 * Turns version texts into a chip class, a firmware number and a layout generation, and asks
 * devices for their version through the message layer. Every query sends a version request and
 * waits for a 0xA001 confirm. The local device's text and class go into the engine state. Remote
 * stations are taken one by one from the current interface's table, and only those that are in the
 * latest list and pass the chip-number check are marked in use. The text checks read fixed
 * character positions, so a short or malformed text gives -1 and falls to the default branches.
 */
#include "backend/engine/identification.h"

#include <cstring>

#include "backend/engine/channel.h"
#include "backend/engine/discovery.h"
#include "backend/engine/engine_state.h"
#include "backend/engine/messages.h"
#include "common/mac_text.h"
#include "common/pipe_records.h"

namespace engine {

namespace {

bool StartsWith(std::string_view text, std::string_view prefix)
{
    // substr clamps to the text's length, so a text shorter than the prefix simply compares
    // unequal.
    return text.substr(0, prefix.size()) == prefix;
}

// Two decimal digits at positions a and b; -1 when either is missing or not a digit.
int TwoDigits(std::string_view text, size_t a, size_t b)
{
    if (a >= text.size() || b >= text.size())
        return -1;
    const char x = text[a], y = text[b];
    if (x < '0' || x > '9' || y < '0' || y > '9')
        return -1;
    return (x - '0') * 10 + (y - '0');
}

// Four decimal digits at pos; -1 when any is missing or not a digit.
int FourDigits(std::string_view text, size_t pos)
{
    if (pos + 4 > text.size())
        return -1;
    int n = 0;
    for (size_t i = pos; i < pos + 4; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        n = n * 10 + (text[i] - '0');
    }
    return n;
}

// Waits up to timeoutMs for a version confirm from mac itself with status 0.
bool WaitVersionFrom(const uint8_t mac[6], int timeoutMs, char outVersion[65])
{
    ConfirmInfo c;
    // Confirms from another MAC or with a nonzero status keep the wait going, so only the asked
    // station's own successful answer ends it before the deadline.
    const bool got = PollFramesUntil(NowMs() + timeoutMs, [&](const uint8_t* frame, size_t length) {
        return ParseVendorConfirm0(frame, length, &c, nullptr) == 0 && c.mmtype == 0xA001 &&
               std::memcmp(c.source, mac, 6) == 0 && c.status == 0;
    });
    if (!got)
        return false;
    // The parser has made sure the 64-byte text is all there.
    std::memcpy(outVersion, c.frame + wire::kVersionText, wire::kVersionTextSize);
    outVersion[wire::kVersionTextSize] = 0;
    return true;
}

constexpr int kIdentifyWaitMs = 100;
constexpr int kNewChipTries = 3;
constexpr int kNewChipPauseMs = 1000;
constexpr size_t kIdentifyNudgeSize = 64;

}  // namespace

std::string_view VersionTextView(const char* text, size_t size)
{
    if (!text)
        return {};
    return std::string_view(text, strnlen(text, size));
}

int FirmwareNumber(std::string_view version)
{
    // AR and MAC-QCA texts take the digits at positions 11 and 13, skipping the character between
    // them; every other text is read one position later, at 12 and 14.
    if (StartsWith(version, "AR") || StartsWith(version, "MAC-QCA"))
        return TwoDigits(version, 11, 13);
    return TwoDigits(version, 12, 14);
}

uint8_t ChipClassOf(std::string_view version, bool localDevice)
{
    // Order matters: the 7420 prefixes are tested before the 7400 ones and before the local-only
    // MAC-QCA rule, so a text starting "MAC-QCA7420" is class 7420 whether or not it is the local
    // device.
    for (std::string_view p : {"MAC-QCA7420", "QCA7420", "INT7420", "AR7420"})
        if (StartsWith(version, p))
            return CHIP_CLASS_7420;
    for (std::string_view p : {"INT7400", "AR7400"})
        if (StartsWith(version, p))
            return CHIP_CLASS_7400;
    if (localDevice && StartsWith(version, "MAC-QCA"))
        return CHIP_CLASS_7400;
    for (std::string_view p : {"INT6400", "AR6405", "INT6000", "AR6400"}) {
        if (!StartsWith(version, p))
            continue;
        const int number = FirmwareNumber(version);
        // For example, number 44 gives CHIP_CLASS_6400_42, and an unreadable number (-1) falls
        // through to the old class.
        if (number >= 45)
            return CHIP_CLASS_6400_45;
        if (number >= 42)
            return CHIP_CLASS_6400_42;
        return CHIP_CLASS_6400_OLD;   // 41 or less, or unreadable
    }
    return CHIP_CLASS_6400_OLD;
}

int ParameterLayoutGeneration(std::string_view version, uint8_t chipClass)
{
    if (chipClass == CHIP_CLASS_7420)
        return 5;
    if (StartsWith(version, "INT"))
        version.remove_prefix(1);
    // Example: major 45 gives 3; major 50 with build 00 or 01 gives 2; major 50 with build 02 or
    // an unreadable build gives 4, as does any major of 51 or more.
    const int major = TwoDigits(version, 11, 13);
    const int build = TwoDigits(version, 20, 21);
    if (major < 0)
        return 4;   // unreadable: the catch-all generation
    if (major <= 33)
        return 0;
    if (major <= 41)
        return 1;
    if (major <= 49)
        return 3;
    if (major == 50 && build >= 0 && build <= 1)
        return 2;
    return 4;
}

int IdentifyLocalDevice()
{
    EngineState& s = State();
    // Failing to send, or getting no confirm within the 100 ms version deadline, returns 0 and
    // leaves the stored text and class as they were.
    if (!SendVendorRequest(LocalDeviceMac(), MMTYPE_GET_VERSION))
        return 0;
    ConfirmInfo c;
    if (!WaitVendorConfirm(MMTYPE_GET_VERSION, &c))
        return 0;
    // The parser has made sure the 64-byte text is all there.
    std::memset(s.localVersion, 0, sizeof s.localVersion);
    std::memcpy(s.localVersion, c.frame + wire::kVersionText, wire::kVersionTextSize);
    s.localChipClass = ChipClassOf(VersionTextView(s.localVersion), true);
    return 1;
}

const char* LocalVersionText()
{
    return State().localVersion;
}

}  // namespace engine

namespace engine {

int IdentifyStation(const uint8_t mac[6], char outVersion[65], uint8_t* outClass)
{
    char version[65] = {};
    if (!SendVendorRequest(mac, MMTYPE_GET_VERSION) || !WaitVersionFrom(mac, kIdentifyWaitMs, version))
        return 0;
    const std::string_view text = VersionTextView(version);
    // The chip number is four digits right after "MAC-QCA" or after a three-character prefix. For
    // example, "MAC-QCA7420" gives 7420 and passes, while non-digits give -1 and fail either
    // threshold.
    const int number = StartsWith(text, "MAC-QCA") ? FourDigits(text, 7) : FourDigits(text, 3);
    const int least = StartsWith(text, "MAC-QCA") ? 7420 : 6000;
    if (number < least)
        return 0;
    std::memcpy(outVersion, version, sizeof version);
    *outClass = ChipClassOf(text, false);
    return 1;
}

void IdentifyStations()
{
    NetworkRecord& net = MutableNetwork(CurrentAdapter());
    for (StationEntry& e : net.stations) {
        if (MacIsZero(e.mac))
            continue;
        char version[65] = {};
        uint8_t chip = 0;
        // The short-circuit order means stations missing from the latest list get no request at
        // all. The local device, tested last, is still asked for its version before it is marked
        // not in use.
        if (!StationInLatestList(e.mac) || !IdentifyStation(e.mac, version, &chip) ||
            std::memcmp(e.mac, LocalDeviceMac(), 6) == 0) {
            e.inUse = 0;
            continue;
        }
        std::memcpy(e.version, version, sizeof e.version);
        e.chipClass = chip;
        e.inUse = 1;
        // A little IPv4-type traffic keeps the link to the station measured.
        uint8_t frame[kIdentifyNudgeSize] = {};
        std::memcpy(frame + wire::kDest, e.mac, 6);
        std::memcpy(frame + wire::kSource, CurrentHostMac(), 6);
        frame[wire::kEthertype] = 0x08;
        frame[wire::kEthertype + 1] = 0x00;
        frame[wire::kEthernetHeader] = 0x45;
        SendFrame(CurrentAdapter(), frame, sizeof frame);
    }
}

int IsNewChip(const uint8_t mac[6], char outVersion[65])
{
    // A retry happens only when the send fails or no answer comes within 100 ms; any answer ends
    // the loop with its verdict.
    for (int attempt = 0; attempt < kNewChipTries; ++attempt) {
        if (attempt > 0)
            PauseMs(kNewChipPauseMs);
        char version[65] = {};
        if (!SendVendorRequest(mac, MMTYPE_GET_VERSION) || !WaitVersionFrom(mac, kIdentifyWaitMs, version))
            continue;
        const std::string_view text = VersionTextView(version);
        int number = -1;
        // A text with none of these prefixes keeps -1 and so returns 0 at once.
        if (StartsWith(text, "MAC-QCA"))
            number = FourDigits(text, 7);
        else if (StartsWith(text, "AR"))
            number = FourDigits(text, 2);
        else if (StartsWith(text, "INT") || StartsWith(text, "QCA"))
            number = FourDigits(text, 3);
        if (number <= 5999)
            return 0;   // it answered: a chip of the old generation, or an unknown text
        std::memcpy(outVersion, version, sizeof version);
        return 1;
    }
    return 0;
}

}  // namespace engine
