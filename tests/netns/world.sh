#!/bin/bash
# The namespace test world: a "pc" and a "powerline" network namespace joined by a veth pair,
# plcsim on the powerline end, one command run on the pc end. Everything it creates carries this
# shell's pid in its name and is removed on every way out.
#
#   world.sh --net FILE [--sim-args "..."] [--state-dir DIR] [--plcsim PATH] -- COMMAND ARGS...
#   world.sh --net FILE --shell          # a person's shell in the pc namespace, sim verbose
#   world.sh --no-sim -- COMMAND ...     # the namespaces only (a test starts its own sim)
#
# The exit code is the command's. See tests/netns/README.md.
set -uo pipefail

usage() {
    sed -n '2,12p' "$0" | sed 's/^# \{0,1\}//' >&2
    exit 2
}

here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)

net_file=
sim_args=
state_dir=
plcsim=${PLCSIM:-}
shell_mode=0
no_sim=0
keep=0
while [ $# -gt 0 ]; do
    case "$1" in
        --net) net_file=${2:?--net needs a file}; shift 2 ;;
        --sim-args) sim_args=${2-}; shift 2 ;;
        --state-dir) state_dir=${2:?--state-dir needs a directory}; shift 2 ;;
        --plcsim) plcsim=${2:?--plcsim needs a path}; shift 2 ;;
        --shell) shell_mode=1; shift ;;
        --no-sim) no_sim=1; shift ;;
        --keep) keep=1; shift ;;
        --) shift; break ;;
        -h|--help) usage ;;
        *) echo "world.sh: unknown option $1" >&2; usage ;;
    esac
done
if [ $shell_mode = 0 ] && [ $# -eq 0 ]; then
    echo "world.sh: no command given (use -- COMMAND ARGS, or --shell)" >&2
    exit 2
fi
if [ "$(id -u)" -ne 0 ]; then
    echo "world.sh: needs root (network namespaces)" >&2
    exit 77
fi
if [ $no_sim = 0 ]; then
    [ -n "$net_file" ] || { echo "world.sh: --net FILE is required (or --no-sim)" >&2; exit 2; }
    [ -r "$net_file" ] || { echo "world.sh: cannot read network file $net_file" >&2; exit 2; }
    net_file=$(cd "$(dirname "$net_file")" && pwd)/$(basename "$net_file")
    [ -n "$plcsim" ] || plcsim=$repo/build/bin/plcsim
    [ -n "$plcsim" ] && [ -x "$plcsim" ] || {
        echo "world.sh: plcsim not found; build it or pass --plcsim PATH (or PLCSIM=...)" >&2
        exit 2
    }
fi

id=$$
pc_ns=plx-pc-$id
pl_ns=plx-pl-$id
pc_if=vpc$id          # at most 3 + 7 characters: within IFNAMSIZ
pl_if=vpl$id
# A private test subnet that exists only inside these namespaces.
subnet_prefix=${PLX_SUBNET_PREFIX:-192.168.77}
pc_addr=$subnet_prefix.10
sim_addr=$subnet_prefix.2
work=$(mktemp -d "/tmp/plx-world-$id.XXXXXX")
sim_log=$work/plcsim.log
[ -n "$state_dir" ] || state_dir=$work/state
mkdir -p -m 0700 "$state_dir"   # the simulator keeps keys there
sim_pid=
cmd_pid=

cleanup() {
    local rc=$?
    trap - EXIT INT TERM
    if [ -n "$cmd_pid" ] && kill -0 "$cmd_pid" 2>/dev/null; then
        kill -TERM "$cmd_pid" 2>/dev/null
        wait "$cmd_pid" 2>/dev/null
    fi
    if [ -n "$sim_pid" ] && kill -0 "$sim_pid" 2>/dev/null; then
        kill -TERM "$sim_pid" 2>/dev/null
        for _ in $(seq 1 50); do kill -0 "$sim_pid" 2>/dev/null || break; sleep 0.1; done
        kill -KILL "$sim_pid" 2>/dev/null
        wait "$sim_pid" 2>/dev/null
    fi
    # Deleting a namespace deletes the veth end inside it, and with it the pair.
    ip netns del "$pc_ns" 2>/dev/null
    ip netns del "$pl_ns" 2>/dev/null
    if [ $keep = 1 ]; then
        echo "world.sh: kept $work" >&2
    else
        rm -rf "$work"
    fi
    exit $rc
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

fail() { echo "world.sh: $*" >&2; exit 1; }

ip netns add "$pc_ns" || fail "cannot create namespace $pc_ns"
ip netns add "$pl_ns" || fail "cannot create namespace $pl_ns"
ip link add "$pc_if" netns "$pc_ns" type veth peer name "$pl_if" netns "$pl_ns" \
    || fail "cannot create veth pair"
ip -n "$pc_ns" link set lo up
ip -n "$pl_ns" link set lo up
ip -n "$pc_ns" link set "$pc_if" up || fail "cannot bring $pc_if up"
ip -n "$pl_ns" link set "$pl_if" up || fail "cannot bring $pl_if up"
ip -n "$pc_ns" addr add "$pc_addr/24" dev "$pc_if"
ip -n "$pl_ns" addr add "$sim_addr/24" dev "$pl_if"
# No IPv6 chatter (router solicitations, DAD) on the link: the test frames stay the only traffic.
ip netns exec "$pc_ns" sysctl -qw "net.ipv6.conf.$pc_if.disable_ipv6=1" 2>/dev/null
ip netns exec "$pl_ns" sysctl -qw "net.ipv6.conf.$pl_if.disable_ipv6=1" 2>/dev/null

if [ $no_sim = 0 ]; then
    verbose=
    [ $shell_mode = 1 ] && verbose=--verbose
    # shellcheck disable=SC2086  # sim_args is a list of words by design
    ip netns exec "$pl_ns" "$plcsim" --iface "$pl_if" --net "$net_file" --state-dir "$state_dir" \
        $verbose $sim_args >"$sim_log" 2>&1 &
    sim_pid=$!
    ready=0
    for _ in $(seq 1 100); do
        if grep -q '^plcsim: ready' "$sim_log" 2>/dev/null; then ready=1; break; fi
        kill -0 "$sim_pid" 2>/dev/null || break
        sleep 0.05
    done
    if [ $ready = 0 ]; then
        echo "world.sh: plcsim did not start; its log:" >&2
        cat "$sim_log" >&2
        exit 1
    fi
fi

export PLX_IFACE=$pc_if PLX_PC_NS=$pc_ns PLX_PL_NS=$pl_ns PLX_SIM_IFACE=$pl_if \
       PLX_SIM_PID=$sim_pid PLX_SIM_LOG=$sim_log PLX_PC_ADDR=$pc_addr PLX_SIM_ADDR=$sim_addr \
       PLX_STATE_DIR=$state_dir PLX_WORK_DIR=$work PLX_NET_FILE=$net_file

if [ $shell_mode = 1 ]; then
    cat >&2 <<EOF
world.sh: pc namespace $pc_ns, interface $pc_if ($pc_addr)
          plcsim pid $sim_pid on $pl_if ($sim_addr) in $pl_ns; log $sim_log
          state $state_dir
          e.g.  tail -f \$PLX_SIM_LOG   |   tshark -i \$PLX_IFACE -Y homeplug-av
          leave the shell to remove everything.
EOF
    ip netns exec "$pc_ns" "${SHELL:-/bin/bash}" -i
    exit $?
fi

# In the background and waited for, so that a signal to this shell runs the cleanup at once
# (bash holds traps until a foreground child ends); stdin stays the caller's.
exec 3<&0
ip netns exec "$pc_ns" "$@" <&3 3<&- &
cmd_pid=$!
wait "$cmd_pid"
rc=$?
cmd_pid=
if [ $rc -ne 0 ] && [ $no_sim = 0 ] && [ -s "$sim_log" ]; then
    echo "world.sh: command failed ($rc); last lines of the plcsim log:" >&2
    tail -n 30 "$sim_log" >&2
fi
exit $rc
