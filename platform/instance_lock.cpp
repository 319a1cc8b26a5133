/*
 * Takes the single-instance lock. It opens or creates the file without following a symlink, then
 * tries a non-blocking exclusive flock, retrying on EINTR. Only on success does the descriptor
 * move into *holder; otherwise it is closed on return.
 */
#include "instance_lock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

LockResult AcquireInstanceLock(const std::string& path, UniqueFd* holder, std::string* error)
{
    UniqueFd fd(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (!fd.valid()) {
        if (error) *error = path + ": " + std::strerror(errno);
        return LockResult::Error;
    }
    while (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR)
            continue;
        if (errno == EWOULDBLOCK)
            return LockResult::HeldElsewhere;
        if (error) *error = path + ": " + std::strerror(errno);
        return LockResult::Error;
    }
    *holder = std::move(fd);
    return LockResult::Acquired;
}

}  // namespace platform
