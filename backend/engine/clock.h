// The engine's one seam for time: every deadline reads NowMs and every pause
// goes through SleepMs, so tests run the engine's long waits in fake time.
#pragma once

#include <cstdint>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds on a monotonic scale.
    virtual int64_t NowMs() = 0;
    virtual void SleepMs(int64_t ms) = 0;
};

class RealClock final : public Clock {
public:
    int64_t NowMs() override;
    void SleepMs(int64_t ms) override;
};

// Time that moves only when someone sleeps or advances it.
class FakeClock final : public Clock {
public:
    int64_t NowMs() override { return now_; }
    void SleepMs(int64_t ms) override { Advance(ms); }
    void Advance(int64_t ms)
    {
        if (ms > 0)
            now_ += ms;
    }

private:
    int64_t now_ = 0;
};

}  // namespace engine
