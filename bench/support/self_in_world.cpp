/*
 * Starts this same executable again inside world.sh by building one shell command line and running
 * it with std::system.
 */
#include "self_in_world.h"

#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {

int RunSelfInWorld(const std::string& net, const std::string& args, const std::string& env)
{
    char self[4096];
    // readlink writes no terminator, so one byte is kept free for the one set below.
    const ssize_t len = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (len <= 0)
        return 1;
    self[len] = 0;
    // The env words come first so that the shell sets them for world.sh.
    const std::string cmd = (env.empty() ? "" : env + " ") + PLEX_SOURCE_DIR "/tests/netns/world.sh --plcsim "
                            PLEX_BIN_DIR "/plcsim --net " + net + " -- " + self + (args.empty() ? "" : " " + args);
    const int st = std::system(cmd.c_str());
    return WIFEXITED(st) ? WEXITSTATUS(st) : 1;
}

}  // namespace bench
