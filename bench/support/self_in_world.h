// Running the benchmark program itself again inside a namespace world of its
// own (tests/netns/world.sh) with plcsim on a given network.
#pragma once

#include <string>

namespace bench {

// Runs "<env> world.sh --plcsim plcsim --net <net> -- <this program> <args>" and
// returns the program's exit code inside the world; 1 when it did not run or
// did not exit normally. env is a list of NAME=VALUE words, or empty.
int RunSelfInWorld(const std::string& net, const std::string& args, const std::string& env = "");

}  // namespace bench
