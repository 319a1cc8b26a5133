#!/bin/bash
# The demo: a scan of the simulated powerline network, as a person without adapters sees it.
#
#   sudo bash scripts/demo.sh            # the device table
#   sudo bash scripts/demo.sh --json     # the same table as JSON (plexctl scan --json)
#   options: --net FILE (another network description), --build-dir DIR (default build/)
#
# Installs the Debian packages when something is missing, builds Plexard, plexctl and plcsim when
# they are not built or out of date, then builds a private network world (two network namespaces
# and a veth pair, tests/netns/world.sh): plcsim plays the demo network on one end, Plexard runs on
# the other with a runtime directory of its own, and `plexctl scan` asks it for the device table.
# Everything it starts and creates is removed again on every way out. Needs root for the
# namespaces; started as another user it asks sudo for it.
set -uo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
json=0
net=$repo/sim/networks/demo.net
build=${BUILD_DIR:-$repo/build}
inside=0
args=("$@")
while [ $# -gt 0 ]; do
    case "$1" in
        --json) json=1; shift ;;
        --net) net=${2:?--net needs a file}; shift 2 ;;
        --build-dir) build=${2:?--build-dir needs a directory}; shift 2 ;;
        --inside) inside=1; shift ;;   # internal: the part that runs in the pc namespace
        -h|--help) sed -n '2,13p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
        *) echo "demo.sh: unknown option $1 (see --help)" >&2; exit 2 ;;
    esac
done

say() { echo "demo.sh: $*" >&2; }

# ---------------------------------------------------------------------------------------------
# Inside the pc namespace: Plexard, one scan, and Plexard gone again whatever happens.
# ---------------------------------------------------------------------------------------------
if [ $inside = 1 ]; then
    [ -n "${PLX_WORK_DIR:-}" ] || { say "--inside runs only inside tests/netns/world.sh"; exit 2; }
    bin=$build/bin
    rt=$PLX_WORK_DIR/plexard-runtime
    mkdir -p "$rt" && chmod 700 "$rt"
    export PLEXARD_RUNTIME_DIR=$rt
    plexard_pid=
    stop_plexard() {
        if [ -n "$plexard_pid" ] && kill -0 "$plexard_pid" 2>/dev/null; then
            kill -TERM "$plexard_pid" 2>/dev/null
            for _ in $(seq 1 50); do kill -0 "$plexard_pid" 2>/dev/null || break; sleep 0.1; done
            kill -KILL "$plexard_pid" 2>/dev/null
            wait "$plexard_pid" 2>/dev/null
        fi
        plexard_pid=
    }
    trap 'rc=$?; stop_plexard; exit $rc' EXIT
    trap 'exit 143' TERM
    trap 'exit 130' INT

    "$bin/Plexard" >"$PLX_WORK_DIR/plexard.log" 2>&1 &
    plexard_pid=$!
    for _ in $(seq 1 100); do
        [ -S "$rt/PLC_Pipe_Server" ] && break
        kill -0 "$plexard_pid" 2>/dev/null || break
        sleep 0.05
    done
    if [ ! -S "$rt/PLC_Pipe_Server" ]; then
        say "Plexard did not start; its output:"
        cat "$PLX_WORK_DIR/plexard.log" >&2
        exit 1
    fi
    if [ $json = 1 ]; then
        "$bin/plexctl" scan --json
        exit $?
    fi
    echo "Scanning the powerline network seen from interface $PLX_IFACE ($PLX_PC_ADDR)..."
    start=$(date +%s%N)
    table=$("$bin/plexctl" scan)
    rc=$?
    took=$(( ($(date +%s%N) - start) / 1000000 ))
    [ $rc = 0 ] || exit $rc
    if [ -z "$table" ]; then
        echo "No powerline device answered."
        exit 0
    fi
    echo
    echo "$table"
    echo
    echo "$(( $(echo "$table" | wc -l) - 1 )) devices, scan took $(( took / 1000 )).$(( took % 1000 / 100 )) s."
    echo "TX/RX: PHY rates between the local adapter and each remote one. KEY: whether the local"
    echo "adapter still uses the default network key. EXTENDER/SSID: the address and wireless network"
    echo "of adapters with a Wi-Fi side (moved into this PC's subnet when found outside it)."
    exit 0
fi

# ---------------------------------------------------------------------------------------------
# Outside: root, packages, build, then the world.
# ---------------------------------------------------------------------------------------------
if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
        say "network namespaces need root; asking sudo"
        exec sudo -- bash "$0" "${args[@]}"
    fi
    say "needs root for network namespaces: run it as root (no sudo found)"
    exit 1
fi

[ -r "$net" ] || { say "cannot read network file $net"; exit 2; }

# Work that makes files in the tree runs as the person who asked for the demo, so that their
# checkout does not fill with files owned by root.
as_user() {
    if [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ]; then
        sudo -u "$SUDO_USER" -- "$@"
    else
        "$@"
    fi
}

missing=0
for tool in cmake ninja g++ ip; do
    command -v "$tool" >/dev/null 2>&1 || missing=1
done
packages=(qt6-base-dev libssl-dev libcurl4-openssl-dev libgtest-dev libbenchmark-dev)
installed=$(dpkg-query -W -f='${Status}\n' "${packages[@]}" 2>/dev/null | grep -c 'install ok installed')
[ "$installed" = "${#packages[@]}" ] || missing=1
if [ $missing = 1 ]; then
    say "installing the Debian packages (scripts/install-deps.sh)..."
    bash "$repo/scripts/install-deps.sh" || { say "package installation failed"; exit 1; }
fi

if [ ! -f "$build/CMakeCache.txt" ]; then
    say "configuring the build in $build..."
    as_user cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null \
        || { say "cmake failed"; exit 1; }
fi
# Up to date in a second when nothing changed.
build_log=$(mktemp /tmp/plx-demo-build.XXXXXX)
trap 'rm -f "$build_log"' EXIT
if ! as_user cmake --build "$build" --target Plexard plexctl plcsim >"$build_log" 2>&1; then
    say "the build failed:"
    tail -n 40 "$build_log" >&2
    exit 1
fi
for prog in Plexard plexctl plcsim; do
    [ -x "$build/bin/$prog" ] || { say "$build/bin/$prog is missing after the build"; exit 1; }
done

inner=(bash "$repo/scripts/demo.sh" --inside --build-dir "$build")
[ $json = 1 ] && inner+=(--json)
rm -f "$build_log"
trap - EXIT
# world.sh removes the namespaces, the veth pair, the simulator and its work directory on every
# way out, and stops the inner part (which stops Plexard) first. It takes this process's place, so
# that a signal sent to the demo reaches it directly.
exec bash "$repo/tests/netns/world.sh" --plcsim "$build/bin/plcsim" --net "$net" -- "${inner[@]}"
