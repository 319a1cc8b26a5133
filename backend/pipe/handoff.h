// Hand-offs between the pipe server's threads, made visible to ThreadSanitizer.
// Qt's queued signals and QThread::wait() synchronise through Qt's own futex
// based mutexes, which the checker does not see (Qt is not built with it), so
// everything passed along them would be reported as a race. Each hand-off
// names the object it goes through; outside a ThreadSanitizer build these do
// nothing.
#pragma once

#if defined(__SANITIZE_THREAD__)
#define PLEX_TSAN_BUILD 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define PLEX_TSAN_BUILD 1
#endif
#endif

#ifdef PLEX_TSAN_BUILD
#include <sanitizer/tsan_interface.h>
#endif

namespace pipehandoff {

// Everything this thread did so far happens before a later Take(tag).
inline void Give([[maybe_unused]] const void* tag)
{
#ifdef PLEX_TSAN_BUILD
    __tsan_release(const_cast<void*>(tag));
#endif
}

inline void Take([[maybe_unused]] const void* tag)
{
#ifdef PLEX_TSAN_BUILD
    __tsan_acquire(const_cast<void*>(tag));
#endif
}

}  // namespace pipehandoff
