// What /proc tells about another process: its effective capabilities and user,
// and the program it runs. Used to explain why a backend cannot see the network.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace platform {

constexpr int CAP_NET_RAW_BIT = 13;

struct ProcCredentials {
    uint64_t capEff = 0;   // effective capability set
    uid_t euid = 0;
    bool hasCapability(int bit) const { return bit >= 0 && bit < 64 && ((capEff >> bit) & 1u) != 0; }
};

// Reads CapEff (hex) and the effective uid (second field of Uid) from the text
// of /proc/<pid>/status. nullopt when either is missing or malformed: a guess
// could tell a user that a working backend is broken.
std::optional<ProcCredentials> ParseProcStatus(std::string_view text);

// ParseProcStatus of /proc/<pid>/status; nullopt when it cannot be read.
std::optional<ProcCredentials> ReadProcCredentials(pid_t pid);

// The program /proc/<pid>/exe points at ("" when it cannot be read).
std::string ProcessProgramPath(pid_t pid);

}  // namespace platform
