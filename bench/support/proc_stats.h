// What a benchmark reads about a process it measures, from /proc.
#pragma once

#include <sys/types.h>

namespace bench {

// utime + stime of a process, in clock ticks; -1 when unreadable.
long CpuTicks(pid_t pid);

// Run time of all of a process's threads in nanoseconds (scheduler statistics),
// finer than the clock ticks of /proc/<pid>/stat.
long long RunNs(pid_t pid);

// A "Key:   N kB" line of /proc/<pid>/status (key with its colon, e.g. "VmHWM:"); -1 when absent.
long StatusKb(pid_t pid, const char* key);

}  // namespace bench
