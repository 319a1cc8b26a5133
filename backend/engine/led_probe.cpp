// The LED-option probe: each parameter-layout generation keeps the option in
// another place, so each asks its own way.
#include <cstring>

#include "backend/engine/channel.h"
#include "backend/engine/frame_cursor.h"
#include "backend/engine/identification.h"
#include "backend/engine/messages.h"

namespace engine {

namespace {

// Up to three sends, each waited on for 2 s with 1 s between them, so one probe can take about 8
// s.
constexpr int kProbeTries = 3;
constexpr int kProbeWaitMs = 2000;
constexpr int kProbePauseMs = 1000;

// Generation 0: read 1024 bytes at 7930 of the parameter module.
constexpr uint32_t kGen0Offset = 7930;
constexpr size_t kGen0OffsetEcho = 28;               // answer echoes 0xFA 0x1E
constexpr size_t kGen0Words[3] = {36, 38, 44};       // u16 LE
// Generation 1: memory read of 32 bytes at 0x00183000.
constexpr uint32_t kGen1Address = 0x00183000;
constexpr size_t kGen1AddressEcho = 22;              // answer echoes 0x30 0x18
constexpr size_t kGen1Word = 30;                     // u16 LE
// Generations 2-5: named parameter "Gpio" "Info".
constexpr size_t kGenNamedValue36 = 36;
constexpr size_t kGenNamedValue37 = 37;

// Passed by reference into the poll predicate: mac and confirmLow select the frame, generation
// picks the decoding, and Judge writes result.
struct Probe {
    const uint8_t* mac;
    uint8_t confirmLow;
    int generation;
    int result;
};

// Reads the answer's LED option; false when the frame is not the answer.
bool Judge(Probe& p, const uint8_t* frame, size_t length)
{
    const FrameCursor c(frame, length);
    uint8_t low, high;
    // The confirm is recognised by its type bytes alone: high byte 0xA0 and the low byte the
    // request's type with bit 0 set. No ethertype or OUI check is made here.
    if (!c.U8(wire::kMmtypeLow, &low) || !c.U8(wire::kMmtypeHigh, &high) || low != p.confirmLow || high != 0xA0)
        return false;
    if (!c.Has(wire::kSource, 6) || std::memcmp(frame + wire::kSource, p.mac, 6) != 0)
        return false;   // only the device's own answers count
    switch (p.generation) {
    case 0: {
        uint8_t echo[2];
        uint16_t w[3];
        // 7930 is 0x1EFA, so the echoed offset in little-endian order reads 0xFA 0x1E.
        if (!c.Bytes(kGen0OffsetEcho, 2, echo) || echo[0] != 0xFA || echo[1] != 0x1E)
            return false;
        for (int i = 0; i < 3; ++i)
            if (!c.U16Le(kGen0Words[i], &w[i]))
                return false;
        // Any zero word gives 1 and all three 0x00FF give 2. Any other mix still ends the wait,
        // but with result 0, the same value the caller sees for no answer.
        if (w[0] == 0 || w[1] == 0 || w[2] == 0)
            p.result = 1;
        else if (w[0] == 0x00FF && w[1] == 0x00FF && w[2] == 0x00FF)
            p.result = 2;
        else
            p.result = 0;
        return true;
    }
    case 1: {
        uint8_t echo[2];
        uint16_t w;
        // 0x30 and 0x18 are the middle two bytes of kGen1Address in little-endian order.
        if (!c.Bytes(kGen1AddressEcho, 2, echo) || echo[0] != 0x30 || echo[1] != 0x18 || !c.U16Le(kGen1Word, &w))
            return false;
        p.result = (w == 5 || w == 1) ? 2 : 1;
        return true;
    }
    default: {
        uint8_t v;
        // Generation 5 reads byte 36 and all others byte 37; generations 2 and 4 share the 6-or-7
        // rule below.
        const size_t at = p.generation == 5 ? kGenNamedValue36 : kGenNamedValue37;
        if (!c.U8(at, &v))
            return false;
        if (p.generation == 3)
            p.result = (v == 5 || v == 1) ? 2 : 1;
        else if (p.generation == 5)
            p.result = (v == 0xB5 || v == 0xB1) ? 2 : 1;
        else
            p.result = (v == 6 || v == 7) ? 2 : 1;
        return true;
    }
    }
}

int BuildProbe(uint8_t frame[64], const uint8_t mac[6], int generation, uint8_t* confirmLow)
{
    uint16_t type;
    if (generation == 0)
        type = MMTYPE_READ_MODULE;
    else if (generation == 1)
        type = MMTYPE_MEMORY_READ;
    else
        type = MMTYPE_NAMED_PARAMETER;
    // StartVendorRequest0 zeroes the frame and writes the Ethernet and version-0 vendor headers;
    // the probe fields below fill the payload from offset 20.
    if (StartVendorRequest0(frame, wire::kRequestFrame, mac, type) == 0)
        return 0;
    uint8_t* p = frame + wire::kPayload0;
    if (generation == 0) {
        p[0] = 2;                              // 20 module
        PutU16Le(p + 2, 1024);                 // 22-23 length
        PutU32Le(p + 4, kGen0Offset);          // 24-27 offset
    } else if (generation == 1) {
        PutU32Le(p, kGen1Address);             // 20-23 address
        PutU32Le(p + 4, 32);                   // 24-27 length
    } else {
        PutU32Le(p, 1);                        // 20-23
        // Only generation 2 uses the other value at offsets 32-35; generations 3-5 send the same
        // request.
        PutU32Le(p + 12, generation == 2 ? 0x08000000u : 8u);   // 32-35
        std::memcpy(p + 16, "Gpio", 4);        // 36-39
        std::memcpy(p + 20, "Info", 4);        // 40-43
    }
    *confirmLow = uint8_t((type | 1) & 0xFF);
    return static_cast<int>(wire::kRequestFrame);
}

}  // namespace

int ProbeLedState(const uint8_t mac[6], int generation)
{
    // Bad arguments return 0, which the caller cannot tell apart from no answer.
    if (!mac || generation < 0 || generation > 5)
        return 0;
    uint8_t request[wire::kRequestFrame];
    Probe probe{mac, 0, generation, 0};
    if (BuildProbe(request, mac, generation, &probe.confirmLow) == 0)
        return 0;
    for (int attempt = 0; attempt < kProbeTries; ++attempt) {
        if (attempt > 0)
            PauseMs(kProbePauseMs);
        // SendRequestFrame drops frames already delivered, so a late answer to an earlier try that
        // arrives before the resend is discarded. A failed send moves on to the next try after the
        // pause.
        if (!SendRequestFrame(request, sizeof request))
            continue;
        // Judge returns true only for the device's answer, so the result comes from the first such
        // frame; any other frame keeps the poll going until the 2 s deadline.
        if (PollFramesUntil(NowMs() + kProbeWaitMs,
                            [&](const uint8_t* frame, size_t length) { return Judge(probe, frame, length); }))
            return probe.result;
    }
    return 0;
}

}  // namespace engine
