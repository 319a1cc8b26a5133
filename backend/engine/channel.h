// Raw Ethernet channel: the host interfaces the engine has open, sending one
// frame, taking received HomePlug frames, and the host's IP configuration.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/packet_driver.h"

namespace engine {

constexpr int kMaxAdapters = 8;
constexpr size_t kMaxFrame = platform::kMaxEthernetFrame;
constexpr size_t kMinFrame = platform::kMinEthernetFrame;
constexpr uint16_t kEthertypeHomePlug = 0x887B;
constexpr uint16_t kEthertypeHomePlugAv = 0x88E1;

// Packet filter values, as the driver's promiscuous switch takes them.
constexpr uint32_t kPacketFilterPromiscuous = 0x20;
constexpr uint32_t kPacketFilterNone = 0;

// One opened host interface.
struct AdapterEntry {
    int handle = -1;              // driver handle; -1 when not open
    uint8_t mac[6] = {};          // the host interface's own MAC
    uint8_t recordHead[4] = {};   // first bytes of the driver's interface record (its index), kept only
    int devicePresent = 0;        // a powerline device answered on this interface
    uint8_t deviceMac[6] = {};    // that local powerline device's MAC
    int deviceKind = 0;           // 4 when it answered the HomePlug AV version request
    uint32_t framesReceived = 0;
    uint32_t bytesReceived = 0;
    uint32_t framesSent = 0;
    uint32_t bytesSent = 0;
    uint32_t echoesSeen = 0;      // own-echo waits that saw the echo
    uint32_t echoesMissed = 0;    // own-echo waits that ran out
    uint32_t echoesAwaited = 0;   // own sends of the echo-wait kind not yet seen coming back
    int devicesAnswering = 0;     // distinct MACs that answered the local-management search
    char name[16] = {};           // the interface's name as the driver listed it
};

// The host's IP settings of one interface, as the system lists them.
struct HostAdapterInfo {
    uint8_t address[8] = {};      // the first 6 bytes are the MAC
    char ip[16] = {};
    char mask[16] = {};
    char gateway[16] = {};
};

// A frame taken from a slot; valid until RepostReceive.
struct TakenFrame {
    int adapter = -1;
    int slot = -1;
    const uint8_t* data = nullptr;
    size_t length = 0;
};

int OpenAllAdapters();
int CloseAllAdapters();

// Sends one frame (destination first, no FCS) on an adapter. Frames longer
// than 1514 bytes are refused (0); shorter than 60 are padded with zeros.
int SendFrame(int adapterIndex, const uint8_t* frame, size_t length);

// Takes one delivered frame from the first adapter that has one. Returns 1
// when a frame was taken; only HomePlug frames (0x887B, 0x88E1) that fit are
// copied into buffer, with *outLength set (0 when nothing was copied).
int ReceiveAnyFrame(uint8_t* buffer, size_t capacity, size_t* outLength);

// Drops every frame already delivered on every open adapter (and any the echo
// wait kept): whatever arrived before a request left cannot answer it.
void DiscardDeliveredFrames();

bool TakeDeliveredFrame(int adapterIndex, TakenFrame* out);
void RepostReceive(const TakenFrame& frame);

int QueryAdapterMac(int adapterIndex, uint8_t out[6]);
int SetPacketFilter(int adapterIndex, uint32_t value);

void SnapshotHostAdapters();
// 1-based index of the first host adapter whose MAC is the current
// interface's MAC; 0 when none is.
int HostAdapterIndexOfCurrent();

// Waits for frames on every open adapter until accept returns true for one
// (true) or the deadline of the engine's clock passes (false). Between frames
// it blocks in the driver's poll, never in a sleep loop. Only answers to the
// last request reach accept (IsAnswerToRequest, messages.h).
using FrameAcceptor = bool (*)(void* context, const uint8_t* frame, size_t length);
bool PollFramesUntil(int64_t deadlineMs, FrameAcceptor accept, void* context);

template <typename F>
bool PollFramesUntil(int64_t deadlineMs, F&& accept)
{
    return PollFramesUntil(
        deadlineMs,
        [](void* c, const uint8_t* f, size_t n) { return (*static_cast<F*>(c))(f, n); },
        &accept);
}

// Accessors.
int AdapterCount();
int CurrentAdapter();
void SetCurrentAdapter(int index);
int LastReceiveAdapter();
const AdapterEntry& Adapter(int index);   // index must be below kMaxAdapters
int HostAdapterCount();
const HostAdapterInfo& HostAdapter(int index);
const uint8_t* CurrentHostMac();          // the source address of every frame we send
const uint8_t* LocalDeviceMac();          // the powerline device on the current interface
int64_t NowMs();                          // the engine's clock
void PauseMs(int64_t ms);                 // the engine's one pause

// Kernel receive time (CLOCK_REALTIME, ns) of the last frame handed out by
// ReceiveAnyFrame; 0 when the driver gives none. For latency measurements.
int64_t LastReceiveTimestampNs();

}  // namespace engine
