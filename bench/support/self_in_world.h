// Running the benchmark program itself again inside a namespace world of its
// own (tests/netns/world.sh) with plcsim on a given network.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace bench {

// Runs "<env> world.sh --plcsim plcsim --net <net> -- <this program> <args>" and
// returns the program's exit code inside the world; 1 when it did not run or
// did not exit normally. env is a list of NAME=VALUE words, or empty.
int RunSelfInWorld(const std::string& net, const std::string& args, const std::string& env = "");

// The main() of a benchmark that runs once per simulated network: inside a
// world (envVar names the network there) it runs inside(network); outside it
// needs root and starts itself in one world per network, or only in the one
// argv[1] names. Each network has a name and a file relative to sourceDir.
template <class Network, size_t N, class Inside>
int MainPerNetwork(const char* program, const char* envVar, const char* sourceDir,
                   const Network (&networks)[N], Inside inside, int argc, char** argv)
{
    setvbuf(stdout, nullptr, _IOLBF, 0);
    if (const char* name = std::getenv(envVar); name && std::getenv("PLX_IFACE")) {
        for (const Network& n : networks)
            if (std::strcmp(n.name, name) == 0)
                return inside(n);
        return 2;
    }
    if (::geteuid() != 0) {
        std::fprintf(stderr, "%s: needs root (network namespaces)\n", program);
        return 77;
    }
    int rc = 0;
    for (const Network& n : networks) {
        if (argc > 1 && std::strcmp(argv[1], n.name) != 0)
            continue;
        if (RunSelfInWorld(std::string(sourceDir) + "/" + n.file, "",
                           std::string(envVar) + "=" + n.name) != 0)
            rc = 1;
    }
    return rc;
}

}  // namespace bench
