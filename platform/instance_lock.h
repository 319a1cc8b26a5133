// Single instance of the backend: an flock on a file in the runtime directory.
// The kernel drops the lock when the holder dies, even by SIGKILL.
#pragma once

#include "local_socket.h"

#include <string>

namespace platform {

enum class LockResult { Acquired, HeldElsewhere, Error };

// On Acquired, *holder keeps the lock for as long as it lives.
LockResult AcquireInstanceLock(const std::string& path, UniqueFd* holder, std::string* error);

}  // namespace platform
