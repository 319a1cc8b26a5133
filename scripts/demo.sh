#!/bin/bash
# The demo: the simulated powerline network, as a person without adapters sees it.
#
#   sudo bash scripts/demo.sh                    # Lineview on your display (the table without one)
#   sudo bash scripts/demo.sh --table            # the device table (plexctl scan)
#   sudo bash scripts/demo.sh --json             # the same table as JSON (plexctl scan --json)
#   sudo bash scripts/demo.sh --screenshot F.png # Lineview headless under Xvfb: a PNG of the window
#   options: --net FILE (another network description), --build-dir DIR (default build/)
#
# Lineview runs as the person behind sudo, never as root; the Plexard it starts gets CAP_NET_RAW
# from the file capability this script sets on the build's binary, as an installed system does.
# Installs the Debian packages when something is missing, builds Plexard, plexctl and plcsim when
# they are not built or out of date, then builds a private network world (two network namespaces
# and a veth pair, tests/netns/world.sh): plcsim plays the demo network on one end, Plexard runs on
# the other with a runtime directory of its own, and `plexctl scan` asks it for the device table.
# Everything it starts and creates is removed again on every way out. Needs root for the
# namespaces; started as another user it asks sudo for it.
set -uo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
json=0
mode=auto
shot=
net=$repo/sim/networks/demo.net
build=${BUILD_DIR:-$repo/build}
inside=0
args=("$@")
while [ $# -gt 0 ]; do
    case "$1" in
        --json) json=1; mode=table; shift ;;
        --table) mode=table; shift ;;
        --screenshot) shot=${2:?--screenshot needs a file}; mode=shot; shift 2 ;;
        --gui) mode=gui; shift ;;      # internal: the inner part shows Lineview
        --net) net=${2:?--net needs a file}; shift 2 ;;
        --build-dir) build=${2:?--build-dir needs a directory}; shift 2 ;;
        --inside) inside=1; shift ;;   # internal: the part that runs in the pc namespace
        -h|--help) sed -n '2,19p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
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

    if [ "$mode" = gui ] || [ "$mode" = shot ]; then
        # Lineview as the person who asked: its runtime and data directories are theirs, and the
        # Plexard it starts beside itself is the only one (ended by Lineview when it closes).
        user=${PLX_DEMO_USER:-root}
        chown "$user:" "$rt"
        data=$PLX_WORK_DIR/lineview-data
        install -d -m 700 -o "$user" "$data"
        env_vars=(PLEXARD_RUNTIME_DIR="$rt" LINEVIEW_DATA_DIR="$data" XDG_RUNTIME_DIR="$rt")
        trap 'rc=$?; pkill -TERM --ns $$ --nslist net -x Plexard 2>/dev/null; exit $rc' EXIT
        if [ "$mode" = shot ]; then
            out=$PLX_WORK_DIR/lineview.png
            install -d -m 700 -o "$user" "$PLX_WORK_DIR/shot"
            out=$PLX_WORK_DIR/shot/lineview.png
            runuser -u "$user" -- env "${env_vars[@]}" QT_QPA_PLATFORM=xcb \
                xvfb-run -a -s "-screen 0 1024x768x24" "$bin/Lineview" --screenshot "$out"
            rc=$?
            [ $rc = 0 ] && [ -s "$out" ] || { say "Lineview did not write its picture (exit $rc)"; exit 1; }
            cp "$out" "$PLX_DEMO_SHOT" && chown "$user:" "$PLX_DEMO_SHOT"
            say "wrote $PLX_DEMO_SHOT"
            exit 0
        fi
        say "Lineview is starting on your display; close it to end the demo."
        runuser -u "$user" -- env "${env_vars[@]}" DISPLAY="${DISPLAY:-}" XAUTHORITY="${XAUTHORITY:-}" \
            WAYLAND_DISPLAY="${WAYLAND_DISPLAY:-}" "$bin/Lineview"
        exit $?
    fi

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
packages=(qt6-base-dev libssl-dev libcurl4-openssl-dev libgtest-dev libbenchmark-dev xvfb libcap2-bin fonts-liberation)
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
if [ "$mode" = auto ]; then
    if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then mode=gui; else mode=table; fi
fi
targets=(Plexard plexctl plcsim)
[ "$mode" = table ] || targets+=(Lineview)
if ! as_user cmake --build "$build" --target "${targets[@]}" >"$build_log" 2>&1; then
    say "the build failed:"
    tail -n 40 "$build_log" >&2
    exit 1
fi
for prog in "${targets[@]}"; do
    [ -x "$build/bin/$prog" ] || { say "$build/bin/$prog is missing after the build"; exit 1; }
done

inner=(bash "$repo/scripts/demo.sh" --inside --build-dir "$build")
[ $json = 1 ] && inner+=(--json)
if [ "$mode" != table ]; then
    # The one right Plexard needs to see raw frames: CAP_NET_RAW on its file, as the package sets.
    # Taken back when the demo ends: a build whose Plexard keeps it cannot start that Plexard
    # where a test takes the capability away (exec refuses a file capability it cannot grant).
    if ! getcap "$build/bin/Plexard" 2>/dev/null | grep -q cap_net_raw; then
        setcap cap_net_raw+ep "$build/bin/Plexard" || { say "setcap failed (package libcap2-bin)"; exit 1; }
        gave_cap=1
    fi
    export PLX_DEMO_USER=${SUDO_USER:-root}
    if [ "$mode" = shot ]; then
        case "$shot" in /*) ;; *) shot=$PWD/$shot ;; esac
        export PLX_DEMO_SHOT=$shot
        inner+=(--screenshot "$shot")
    else
        inner+=(--gui)
    fi
fi
rm -f "$build_log"
trap - EXIT
# world.sh removes the namespaces, the veth pair, the simulator and its work directory on every
# way out, and stops the inner part (which stops Plexard) first. A signal sent to the demo is
# passed on to it; once it has ended, the capability given above is taken back.
bash "$repo/tests/netns/world.sh" --plcsim "$build/bin/plcsim" --net "$net" -- "${inner[@]}" &
world=$!
trap 'kill -TERM $world 2>/dev/null' TERM INT HUP
rc=0
wait $world || rc=$?
# A trapped signal ends the first wait early; the world is still ending then.
while kill -0 $world 2>/dev/null; do rc=0; wait $world || rc=$?; done
[ "${gave_cap:-0}" = 1 ] && setcap -r "$build/bin/Plexard"
exit $rc
