// The engine on a fake driver whose device answers come from the fuzzer: each
// request sent is answered, 1 ms later, by the next frame of a list cut from
// the input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "backend/engine/channel.h"
#include "backend/engine/clock.h"
#include "backend/engine/engine.h"
#include "platform/host_adapters.h"
#include "platform/packet_driver_fake.h"

namespace fuzz {

using Frames = std::vector<std::vector<uint8_t>>;

// Cuts data[from, size) into frames: a 16-bit little-endian length, then the
// bytes; a length beyond the input takes what is left.
inline Frames SplitFrames(const uint8_t* data, size_t size, size_t from)
{
    Frames frames;
    for (size_t at = from; at + 2 <= size;) {
        const size_t n = data[at] | (data[at + 1] << 8);
        at += 2;
        const size_t take = n < size - at ? n : size - at;
        frames.emplace_back(data + at, data + at + take);
        at += take;
    }
    return frames;
}

// Installs the engine on one interface "eth0" with the host's MAC and opens
// it; uninstalls it again when it goes.
class ScriptedEngine {
public:
    ScriptedEngine(const uint8_t host[6], Frames frames) : frames_(std::move(frames))
    {
        driver_.AddInterface("eth0", host);
        driver_.SetTime([this] { return clock_.NowMs(); }, [this](int64_t ms) { clock_.Advance(ms); });
        driver_.OnSend([this](size_t iface, const std::vector<uint8_t>&) {
            if (next_ < frames_.size())
                driver_.Queue(iface, frames_[next_++], clock_.NowMs() + 1);
        });
        engine::EngineInstall(&driver_, &hosts_, &clock_);
        engine::EngineReset();
        engine::OpenAllAdapters();
    }
    ~ScriptedEngine()
    {
        engine::EngineReset();
        engine::EngineInstall(nullptr, nullptr, nullptr);
    }
    ScriptedEngine(const ScriptedEngine&) = delete;
    ScriptedEngine& operator=(const ScriptedEngine&) = delete;

private:
    engine::FakeClock clock_;
    platform::FakePacketDriver driver_;
    platform::FixedHostAdapters hosts_;
    Frames frames_;
    size_t next_ = 0;
};

}  // namespace fuzz
