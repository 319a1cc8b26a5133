// The engine's module-level state, in one place. Only the engine's own source
// files include this header; everything outside reaches the state through the
// engine's functions.
#pragma once

#include <cstdint>

#include "backend/engine/channel.h"
#include "backend/engine/discovery.h"

namespace platform {
class PacketDriver;
class HostAdapterSource;
}

namespace engine {

class Clock;

constexpr size_t kParamBlockMax = 20480;   // largest parameter block the engine accepts
constexpr int kHeldFrames = 32;            // frames the echo wait keeps for the next wait

struct EngineState {
    // --- what the engine runs on (installed by EngineInstall) ---
    platform::PacketDriver* driver = nullptr;        // raw Ethernet access
    platform::HostAdapterSource* hosts = nullptr;    // the host's IP configuration
    Clock* clock = nullptr;                          // every deadline and pause

    // --- raw Ethernet channel ---
    AdapterEntry adapters[kMaxAdapters];   // opened interfaces, filled from index 0
    int adapterCount = 0;                  // valid entries in adapters
    bool adaptersOpen = false;             // between OpenAllAdapters and CloseAllAdapters
    int currentAdapter = 0;                // every send goes out here; its device is the local device
    int lastReceiveAdapter = -1;           // adapter of the last HomePlug frame handed out
    int64_t lastReceiveTimestampNs = 0;    // kernel time of that frame
    bool inEchoWait = false;               // the own-echo wait runs; frames it takes start no new one
    // Frames the echo wait took, handed out before the rings' next ones.
    struct HeldFrame {
        int adapter = -1;
        size_t length = 0;
        uint8_t data[kMaxFrame] = {};
    } held[kHeldFrames];
    int heldFirst = 0;                     // the oldest held frame
    int heldCount = 0;
    HostAdapterInfo hostAdapters[kMaxAdapters];   // snapshot of the host's IP settings
    int hostAdapterCount = 0;

    // --- message layer ---
    bool answered = false;                 // a version-0 confirm wait succeeded
    bool requestSent = false;              // a request left; the waits take answers to it only
    uint8_t requestDest[6] = {};           // where it went: a station answers from this MAC

    // --- discovery ---
    NetworkRecord networks[kMaxAdapters];  // per interface, same index as adapters
    LatestStations latest;                 // the last station list received
    bool avDevice = false;                 // the local device answered on the interface current before the search
    uint8_t localChipClass = 0;            // chip class of the local device
    char localVersion[65] = {};            // its version text, as the last identification read it

    // --- identification ---
    uint8_t paramBlock[kParamBlockMax] = {};   // the last parameter block read
    size_t paramBlockLength = 0;               // its length as the device gave it (bounded)
};

EngineState& State();

// Resolves the installed platform, falling back to the real one.
platform::PacketDriver& Driver();
platform::HostAdapterSource& Hosts();
Clock& EngineClock();

}  // namespace engine
