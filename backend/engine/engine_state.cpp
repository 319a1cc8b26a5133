/*
 * Holds the engine's one state object and resolves what it runs on. Each accessor returns the
 * installed driver, adapter source or clock, and on first use with none installed it stores a
 * function-local static real one. EngineInstall and EngineReset both close open adapters first.
 * Reset rebuilds every table from EngineState's defaults but carries the three platform pointers
 * over.
 */
#include "backend/engine/engine_state.h"

#include <memory>

#include "backend/engine/clock.h"
#include "backend/engine/engine.h"
#include "platform/host_adapters.h"
#include "platform/packet_driver_linux.h"

namespace engine {

namespace {
// The one engine of the process: called from the backend's main thread only.
EngineState g_state;
}  // namespace

EngineState& State()
{
    return g_state;
}

platform::PacketDriver& Driver()
{
    // A null passed to EngineInstall also lands here, so null selects the real driver on first
    // use.
    if (!g_state.driver) {
        static platform::LinuxPacketDriver real;
        g_state.driver = &real;
    }
    return *g_state.driver;
}

platform::HostAdapterSource& Hosts()
{
    if (!g_state.hosts) {
        static platform::SystemHostAdapters real;
        g_state.hosts = &real;
    }
    return *g_state.hosts;
}

Clock& EngineClock()
{
    if (!g_state.clock) {
        static RealClock real;
        g_state.clock = &real;
    }
    return *g_state.clock;
}

void EngineInstall(platform::PacketDriver* driver, platform::HostAdapterSource* hosts, Clock* clock)
{
    if (g_state.adaptersOpen)
        CloseAllAdapters();
    g_state.driver = driver;
    g_state.hosts = hosts;
    g_state.clock = clock;
}

void EngineReset()
{
    if (g_state.adaptersOpen)
        CloseAllAdapters();
    platform::PacketDriver* driver = g_state.driver;
    platform::HostAdapterSource* hosts = g_state.hosts;
    Clock* clock = g_state.clock;
    // The pointers saved just above are restored below, so only the tables return to their start
    // values.
    g_state = EngineState{};
    g_state.driver = driver;
    g_state.hosts = hosts;
    g_state.clock = clock;
}

}  // namespace engine
