/*
 * Builds and tears down the two-namespace test LAN by running the ip tool through the shell, and
 * runs code inside a namespace on a short-lived thread. The constructor joins every setup command
 * with &&, so the first failing step stops the rest and leaves ok_ false. The destructor deletes
 * both namespaces whatever was built. Sh and ShOut are the shell helpers that the tests also call
 * directly.
 */
#include "netns_world.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sched.h>
#include <thread>
#include <unistd.h>

namespace upnp::test {
namespace {
// Combined with the pid, this keeps names distinct when one process builds several worlds.
std::atomic<int> counter{0};
}

bool Sh(const std::string& command)
{
    // Output is thrown away and only the exit status counts; a shell that cannot be started also
    // gives a nonzero result.
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

std::string ShOut(const std::string& command)
{
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buf[4096];
    std::size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
    pclose(pipe);
    return out;
}

NetnsWorld::NetnsWorld(bool multicastRoute)
{
    // For example, pid 4242 building its third world gets id "4242_2", so its gateway interface is
    // "ug4242_2".
    const std::string id = std::to_string(getpid()) + "_" + std::to_string(counter++);
    gateway_ = "upnpgw" + id;
    client_ = "upnpcl" + id;
    gatewayIf_ = "ug" + id;  // interface names stay under 16 characters
    clientIf_ = "uc" + id;
    extIf_ = "ux" + id;
    extPeer_ = "uy" + id;
    const std::string gw = "ip -n " + gateway_ + " ";
    const std::string cl = "ip -n " + client_ + " ";
    // The external veth pair stays wholly inside the gateway namespace; it only gives the gateway
    // an up interface to report as extIf.
    ok_ = Sh("ip netns add " + gateway_) && Sh("ip netns add " + client_) &&
          Sh("ip link add " + gatewayIf_ + " netns " + gateway_ + " type veth peer name " + clientIf_ +
             " netns " + client_) &&
          Sh(gw + "link add " + extIf_ + " type veth peer name " + extPeer_) &&
          Sh(gw + "addr add " + kGatewayAddress + "/24 dev " + gatewayIf_) &&
          Sh(cl + "addr add " + kClientAddress + "/24 dev " + clientIf_) &&
          Sh(gw + "link set lo up") && Sh(cl + "link set lo up") &&
          Sh(gw + "link set " + gatewayIf_ + " up") && Sh(cl + "link set " + clientIf_ + " up") &&
          Sh(gw + "link set " + extIf_ + " up") && Sh(gw + "link set " + extPeer_ + " up") &&
          (!multicastRoute || Sh(cl + "route add 239.0.0.0/8 dev " + clientIf_));
}

NetnsWorld::~NetnsWorld()
{
    // Deleting a namespace removes its interfaces, rules and sockets' routes.
    Sh("ip netns del " + client_);
    Sh("ip netns del " + gateway_);
}

bool RunIn(const std::string& ns, const std::function<void()>& fn)
{
    bool entered = false;
    std::thread worker([&] {
        // Relies on the namespace file that "ip netns add" creates under /run/netns.
        const int fd = open(("/run/netns/" + ns).c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return;
        // setns changes only the calling thread, so fn runs on a fresh thread and the caller keeps
        // its own namespace. If open or setns fails, fn is skipped, so false also means fn never
        // ran.
        entered = setns(fd, CLONE_NEWNET) == 0;
        close(fd);
        if (entered) fn();
    });
    worker.join();
    return entered;
}

}  // namespace upnp::test
