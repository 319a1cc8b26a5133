// Runs the extender pauses on the powerline engine's clock, so that the scan
// has one seam for time: install with extender::SetClock(&adapter).
#pragma once

#include "backend/engine/clock.h"
#include "backend/wireless/extender_link.h"

namespace extender {

class EngineClockPauses final : public Clock {
public:
    explicit EngineClockPauses(engine::Clock& clock) : clock_(clock) {}
    void Pause(int ms) override { clock_.SleepMs(ms); }

private:
    engine::Clock& clock_;
};

}  // namespace extender
