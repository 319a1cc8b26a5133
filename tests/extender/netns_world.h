// Two network namespaces of the test's own joined by a veth pair, with IPv4
// addresses on a private test subnet inside them only. Removed on every path.
#pragma once

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

class NetnsWorld {
public:
    NetnsWorld()
    {
        static int serial = 0;
        const std::string tag = std::to_string(::getpid()) + "x" + std::to_string(serial++);
        nsA = "plx-ext-a-" + tag;
        nsB = "plx-ext-b-" + tag;
        ifA = "pxa" + tag;
        ifB = "pxb" + tag;
        Remove();
        ok = Run("ip netns add " + nsA) && Run("ip netns add " + nsB) &&
             Run("ip link add " + ifA + " netns " + nsA + " type veth peer name " + ifB + " netns " + nsB) &&
             Run(In(nsA) + "ip link set lo up") && Run(In(nsB) + "ip link set lo up") &&
             Run(In(nsA) + "ip addr add " + addrA + "/24 dev " + ifA) &&
             Run(In(nsB) + "ip addr add " + addrB + "/24 dev " + ifB) &&
             Run(In(nsA) + "ip link set " + ifA + " up") && Run(In(nsB) + "ip link set " + ifB + " up") &&
             WaitUp(nsA, ifA) && WaitUp(nsB, ifB);
    }
    ~NetnsWorld() { Remove(); }
    NetnsWorld(const NetnsWorld&) = delete;
    NetnsWorld& operator=(const NetnsWorld&) = delete;

    // Moves the calling thread into namespace name; returns the fd of the
    // namespace it left (for Leave), or -1.
    static int Enter(const std::string& name)
    {
        const int old = ::open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
        const int target = ::open(("/var/run/netns/" + name).c_str(), O_RDONLY | O_CLOEXEC);
        const bool entered = old >= 0 && target >= 0 && ::setns(target, CLONE_NEWNET) == 0;
        if (target >= 0)
            ::close(target);
        if (!entered) {
            if (old >= 0)
                ::close(old);
            return -1;
        }
        return old;
    }
    static void Leave(int old)
    {
        if (old >= 0) {
            ::setns(old, CLONE_NEWNET);
            ::close(old);
        }
    }

    bool ok = false;
    std::string nsA, nsB, ifA, ifB;
    const std::string addrA = "10.231.0.1";
    const std::string addrB = "10.231.0.2";

private:
    static std::string In(const std::string& ns) { return "ip netns exec " + ns + " "; }
    static bool Run(const std::string& cmd) { return std::system((cmd + " >/dev/null 2>&1").c_str()) == 0; }
    // A veth drops what it is given until the kernel has seen its carrier and
    // given it a real queue; wait for that rather than lose the first datagrams.
    static bool WaitUp(const std::string& ns, const std::string& ifname)
    {
        for (int i = 0; i < 500; ++i) {
            if (Run(In(ns) + "sh -c 'ip link show dev " + ifname + " | grep -q \"state UP\" && "
                    "! ip link show dev " + ifname + " | grep -q \"qdisc noop\"'"))
                return true;
            ::usleep(10000);
        }
        return false;
    }
    void Remove()
    {
        Run("ip netns del " + nsA);
        Run("ip netns del " + nsB);
    }
};
