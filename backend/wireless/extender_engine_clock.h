// Runs the extender pauses on the powerline engine's clock (whichever one the
// engine has installed), so that the scan has one seam for time: install with
// extender::SetClock(&adapter).
#pragma once

#include "backend/engine/channel.h"
#include "backend/wireless/extender_link.h"

namespace extender {

class EngineClockPauses final : public Clock {
public:
    void Pause(int ms) override { engine::PauseMs(ms); }
};

}  // namespace extender
