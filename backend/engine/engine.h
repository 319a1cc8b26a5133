// Installing what the engine runs on: the packet driver, the host-adapter
// source and the clock. Everything else of the engine is in the headers of
// its parts (channel, messages, discovery, identification).
#pragma once

namespace platform {
class PacketDriver;
class HostAdapterSource;
}

namespace engine {

class Clock;

// Installs the engine's platform. Null arguments select the real ones
// (AF_PACKET, the system's adapter list, the monotonic clock). Closes any
// open adapters first; the objects must outlive their use by the engine.
void EngineInstall(platform::PacketDriver* driver, platform::HostAdapterSource* hosts, Clock* clock);

// Closes the adapters and returns every table of the engine to its start state
// (the installed platform stays). Tests use it between cases.
void EngineReset();

}  // namespace engine
