/*
 * Implements RealClock on the POSIX monotonic clock and nanosleep.
 */
#include "backend/engine/clock.h"

#include <cerrno>
#include <ctime>

namespace engine {

int64_t RealClock::NowMs()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    // Example: 5 s and 250000000 ns give 5250 ms.
    return int64_t(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

void RealClock::SleepMs(int64_t ms)
{
    if (ms <= 0)
        return;
    timespec ts{static_cast<time_t>(ms / 1000), static_cast<long>((ms % 1000) * 1000000)};
    // An interrupted sleep resumes with the remainder that nanosleep wrote back into ts.
    while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
    }
}

}  // namespace engine
