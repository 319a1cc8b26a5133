#!/bin/bash
# Every benchmark in one go, and one table: each figure next to its floor or
# reference, as a ratio, with the goal beside it and whether it was met.
#
#   sudo bench/run_all.sh [BUILD_DIR]       (default: build; configured and built as needed)
#
# Needs root: the benchmarks that scan run inside network namespaces (the
# simulator's world from tests/netns/world.sh, or an empty namespace for the
# pipe figures, so that no scan ever touches the machine's own network).
# Environment:
#   RUN_ALL_ROUNDS=N   discovery rounds per network (default 5)
#   RUN_ALL_SCANS=N    scans in a row for the stability run in the demo world
#                      (default 20, about a minute; 1000 takes about 45 minutes)
#   RUN_ALL_GUI=0      leave out Lineview's figures (about 75 s in real time)
#   RUN_ALL_KEEP=1     keep the benchmarks' own output (printed at the end)
# Exit code: 0 when every goal was met, 1 when one was not or a benchmark failed,
# 77 without root.
set -uo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
BUILD=${1:-${BUILD_DIR:-build}}
ROUNDS=${RUN_ALL_ROUNDS:-5}
SCANS=${RUN_ALL_SCANS:-20}

if [ "$(id -u)" -ne 0 ]; then
    echo "run_all.sh: needs root (network namespaces)" >&2
    exit 77
fi

targets="Plexard plcsim pipe_roundtrip_bench plexard_idle_bench engine_discovery_bench pipe_stability_bench"
[ -f bench/scan/CMakeLists.txt ] && targets="$targets scan_bench"
[ -f bench/status/CMakeLists.txt ] && targets="$targets link_status_bench"
GUI=${RUN_ALL_GUI:-1}
[ "$GUI" = 1 ] && targets="$targets Lineview lineview_bench"
if [ ! -f "$BUILD/build.ninja" ] && [ ! -f "$BUILD/Makefile" ]; then
    cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null || exit 1
fi
echo "building: $targets" >&2
# shellcheck disable=SC2086  # a list of targets
cmake --build "$BUILD" -j"$(nproc)" --target $targets >/dev/null || { echo "run_all.sh: build failed" >&2; exit 1; }
bench=$(cd "$BUILD" && pwd)/bench
bin=$(cd "$BUILD" && pwd)/bin

logs=$(mktemp -d /tmp/plx-run-all.XXXXXX)
ns=plx-bench-$$
cleanup() {
    ip netns del "$ns" 2>/dev/null
    if [ "${RUN_ALL_KEEP:-0}" = 1 ]; then echo "outputs kept in $logs" >&2; else rm -rf "$logs"; fi
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
# An empty namespace (loopback only): a scan there finds no adapter at once.
ip netns add "$ns" && ip -n "$ns" link set lo up || { echo "run_all.sh: cannot create $ns" >&2; exit 1; }

run() {   # run NAME COMMAND...: output to $logs/NAME
    local name=$1; shift
    echo "running $name ..." >&2
    "$@" >"$logs/$name" 2>&1
    echo $? >"$logs/$name.rc"
}

run roundtrip ip netns exec "$ns" "$bench/pipe_roundtrip_bench" --benchmark_filter='^$'
run idle ip netns exec "$ns" "$bench/plexard_idle_bench" 10
run discovery "$bench/engine_discovery_bench" "$ROUNDS"
[ -x "$bench/scan_bench" ] && run scan "$bench/scan_bench"
[ -x "$bench/link_status_bench" ] && run status "$bench/link_status_bench"
[ "$GUI" = 1 ] && run gui "$bench/lineview_bench"
run stability ip netns exec "$ns" "$bench/pipe_stability_bench"
if [ "$SCANS" -gt 0 ]; then
    run stability_scans tests/netns/world.sh --plcsim "$bin/plcsim" --net sim/networks/demo.net -- \
        "$bench/pipe_stability_bench" --exchanges 0 --clients 0 --scans "$SCANS"
fi

# ---------------------------------------------------------------------------
# The table
failures=0
rows=()
row() {   # row BENCH FIGURE MEASURED REFERENCE RATIO GOAL RESULT
    rows+=("$(printf '%-10s | %-34s | %-19s | %-17s | %-7s | %-22s | %s' "$@")")
    [ "$7" = FAIL ] && failures=$((failures + 1))
}
num() { sed -nE "$1" "$logs/$2" | head -n 1; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2fx", a / b; else print "-" }'; }
le() { awk -v a="$1" -v b="$2" 'BEGIN { print (a <= b) ? "pass" : "FAIL" }'; }
broken() { row "$1" "$2" "(no figure: exit $(cat "$logs/$3.rc" 2>/dev/null))" - - "$4" FAIL; }

# Pipe round trip: 1432 -> 20684 bytes through Plexard against a bare echo.
# The bench's own ratio is the median of per-batch ratios, not a ratio of medians.
# The pipe's own share (its server with a scan handler doing no engine work)
# carries the goal; a real Plexard's scan exchange adds the look at the host's
# adapters, reported beside it.
q=$(num 's/^pipe exchange.*: ([0-9.]+) us, bare echo.*/\1/p' roundtrip)
e=$(num 's/^pipe exchange.*bare echo ([0-9.]+) us.*/\1/p' roundtrip)
r=$(num 's/^pipe exchange.*ratio ([0-9.]+)x.*/\1/p' roundtrip)
if [ -n "$q" ] && [ -n "$e" ] && [ -n "$r" ]; then
    row pipe "scan-size exchange, pipe only" "$q us" "bare echo $e us" "${r}x" "<= 2.00x echo" "$(le "$r" 2.0)"
else
    broken pipe "scan-size exchange, pipe only" roundtrip "<= 2.00x echo"
fi
q=$(num 's/^pipe exchange with every thread on CPU [0-9]+: ([0-9.]+) us.*/\1/p' roundtrip)
e1=$(num 's/^pipe exchange with every thread on CPU.*bare echo ([0-9.]+) us.*/\1/p' roundtrip)
r=$(num 's/^pipe exchange with every thread on CPU.*ratio ([0-9.]+)x.*/\1/p' roundtrip)
if [ -n "$q" ] && [ -n "$e1" ] && [ -n "$r" ]; then
    row pipe "the same, every thread on one CPU" "$q us" "bare echo $e1 us" "${r}x" "(reported)" info
fi
p=$(num 's/^scan exchange through Plexard: ([0-9.]+) us.*/\1/p' roundtrip)
r=$(num 's/^scan exchange through Plexard.*ratio ([0-9.]+)x.*/\1/p' roundtrip)
a=$(num 's/.*adapter snapshot ([0-9.]+) us.*/\1/p' roundtrip)
if [ -n "$p" ] && [ -n "$r" ] && [ -n "$a" ]; then
    row pipe "scan exchange, Plexard, no adapter" "$p us" "bare echo $e us" "${r}x" "(adapters: $a us)" info
else
    broken pipe "scan exchange, Plexard, no adapter" roundtrip "(reported)"
fi

# Idle wake-ups: voluntary context switches over 10 idle seconds.
for state in "client connected" "client gone"; do
    line=$(grep "idle, $state:" "$logs/idle" | head -n 1)
    if [ -n "$line" ]; then
        b=$(sed -nE 's/.*switches ([0-9]+) -> ([0-9]+).*/\1/p' <<<"$line")
        a=$(sed -nE 's/.*switches ([0-9]+) -> ([0-9]+).*/\2/p' <<<"$line")
        row pipe "idle wake-ups, $state" "+$((a - b)) in 10 s" "0 (no timer)" "-" "no growth" \
            "$([ "$a" = "$b" ] && echo pass || echo FAIL)"
    else
        broken pipe "idle wake-ups, $state" idle "no growth"
    fi
done
# Monitoring on: one wake-up of the timer and one of the writer thread per sample, nothing between.
line=$(grep "idle, monitoring every 5 s:" "$logs/idle" | head -n 1)
n=$(sed -nE 's/.* ([0-9]+) per sample: .*/\1/p' <<<"$line")
if [ -n "$n" ]; then
    row pipe "idle wake-ups, monitoring every 5 s" "$n per sample" "2 (timer, writer)" "-" "at most 2 per sample" \
        "$([ "$n" -le 2 ] && echo pass || echo FAIL)"
else
    broken pipe "idle wake-ups, monitoring every 5 s" idle "at most 2 per sample"
fi

# Discovery: wall time against the floor of the engine's own pauses.
for n in 1 15; do
    line=$(grep -E "^ *$n remote\(s\):" "$logs/discovery" | head -n 1)
    if [ -n "$line" ]; then
        w=$(sed -nE 's/.*wall median +([0-9.]+) ms.*/\1/p' <<<"$line")
        f=$(sed -nE 's/.*, floor +([0-9.]+) ms,.*/\1/p' <<<"$line")
        g=$(sed -nE 's/.*\(goal <= ([0-9.]+)\).*/\1/p' <<<"$line")
        cpu=$(sed -nE 's/.*CPU ([0-9.]+) % of wall.*/\1/p' <<<"$line")
        lat=$(sed -nE 's/.*confirm-to-return median ([0-9.]+) us.*/\1/p' <<<"$line")
        over=$(awk -v a="$w" -v b="$f" 'BEGIN { printf "%.1f", a - b }')
        row engine "discovery wall, $n remote(s)" "$w ms" "floor $f ms" "$(ratio "$w" "$f")" \
            "floor + <= $g ms" "$(le "$over" "$g")"
        row engine "discovery CPU, $n remote(s)" "$cpu % of wall" "wall" "-" "(reported)" info
        row engine "confirm to return, $n remote(s)" "$lat us" "-" "-" "(reported)" info
    else
        broken engine "discovery, $n remote(s)" discovery "floor x1.05 + 20 ms"
    fi
done

# Scan through Plexard: wall time against the floor of the scan's pauses, CPU, peak RSS.
if [ -f "$logs/scan" ]; then
    for net in demo sixteen; do
        line=$(grep -E "^$net +records" "$logs/scan" | head -n 1)
        cline=$(grep -E "^$net +CPU" "$logs/scan" | head -n 1)
        if [ -n "$line" ] && [ -n "$cline" ]; then
            w=$(sed -nE 's/.*wall +([0-9.]+) ms.*/\1/p' <<<"$line")
            f=$(sed -nE 's/.*floor +([0-9.]+) ms.*/\1/p' <<<"$line")
            rec=$(sed -nE 's/.*records +([0-9]+).*/\1/p' <<<"$line")
            allowed=$(awk -v f="$f" 'BEGIN { printf "%.0f", f * 1.05 + 50 }')
            row scan "scan wall, $net ($rec records)" "$w ms" "floor $f ms" "$(ratio "$w" "$f")" \
                "<= floor x1.05 + 50 ms" "$(le "$w" "$allowed")"
            cpu=$(sed -nE 's/.*= ([0-9.]+) % \(.*/\1/p' <<<"$cline")
            row scan "scan CPU share, $net" "$cpu %" "wall" "-" "< 2 %" "$(le "$cpu" 1.9999)"
            hwm=$(sed -nE 's/.*peak RSS ([0-9]+) kB.*/\1/p' <<<"$cline")
            row scan "Plexard peak RSS, $net" "$hwm KiB" "20480 KiB" "$(ratio "$hwm" 20480)" "< 20 MB" \
                "$(le "$hwm" 20479)"
        else
            broken scan "scan, $net" scan "floor x1.05 + 50 ms"
        fi
    done
fi

# The fast status through Plexard: wall time against its floor (the same station-list exchange
# from a raw socket of the benchmark's own, alternating with the readings), and Plexard's CPU.
if [ -f "$logs/status" ]; then
    for net in demo sixteen full; do
        line=$(grep -E "^$net +status wall" "$logs/status" | head -n 1)
        cline=$(grep -E "^$net +status CPU" "$logs/status" | head -n 1)
        if [ -n "$line" ] && [ -n "$cline" ]; then
            w=$(sed -nE 's/.*wall median ([0-9.]+) ms.*/\1/p' <<<"$line")
            f=$(sed -nE 's/.*floor median ([0-9.]+) ms.*/\1/p' <<<"$line")
            st=$(sed -nE 's/.*readings of ([0-9]+) stations.*/\1/p' <<<"$line")
            failed=$(sed -nE 's/.*, ([0-9]+) failed.*/\1/p' <<<"$line")
            over=$(awk -v a="$w" -v b="$f" 'BEGIN { printf "%.3f", a - b }')
            result=$(le "$over" 2)
            [ "$failed" = 0 ] || result=FAIL
            row status "fast status, $net ($st stations)" "$w ms" "floor $f ms" "$(ratio "$w" "$f")" \
                "<= floor + 2 ms" "$result"
            us=$(sed -nE 's/.*CPU ([0-9.]+) us per reading.*/\1/p' <<<"$cline")
            pct=$(sed -nE 's/.*= ([0-9.]+) % of its wall.*/\1/p' <<<"$cline")
            row status "fast status CPU, $net" "$us us/reading" "wall" "$pct %" "(reported)" info
        else
            broken status "fast status, $net" status "<= floor + 2 ms"
        fi
    done
fi

# Lineview on the demo network, real time: the real program's CPU, wake-ups and
# memory; start, refresh and rename of the same windows driven in-process.
if [ -f "$logs/gui" ]; then
    v=$(num 's/^windows: start to first frame ([0-9.]+) ms.*/\1/p' gui)
    if [ -n "$v" ]; then
        row gui "start to first painted frame" "$v ms" "launch pause 350 ms" "$(ratio "$v" 350)" "(reported)" info
    else
        broken gui "start to first painted frame" gui "(reported)"
    fi
    w=$(num 's/^windows: refresh wall ([0-9.]+) ms.*/\1/p' gui)
    f=$(num 's/^windows: refresh wall .*, floor ([0-9.]+) ms.*/\1/p' gui)
    if [ -n "$w" ] && [ -n "$f" ]; then
        row gui "refresh wall, demo" "$w ms" "floor $f ms" "$(ratio "$w" "$f")" "(reported)" info
    else
        broken gui "refresh wall, demo" gui "(reported)"
    fi
    t=$(num 's/^windows: timers after the refresh ([0-9]+).*/\1/p' gui)
    if [ -n "$t" ]; then
        row gui "timers running after a refresh" "$t" "0" "-" "none" "$([ "$t" = 0 ] && echo pass || echo FAIL)"
    else
        broken gui "timers running after a refresh" gui "none"
    fi
    n=$(num 's/^Lineview idle: wake-ups ([0-9]+) in.*/\1/p' gui)
    c=$(num 's/^Lineview idle: .* CPU [0-9]+ ms = ([0-9.]+) %.*/\1/p' gui)
    if [ -n "$n" ] && [ -n "$c" ]; then
        row gui "idle wake-ups after a refresh" "+$n in 5 s" "0 (no timer)" "-" "0 per second" \
            "$([ "$n" = 0 ] && echo pass || echo FAIL)"
        row gui "CPU while idle" "$c %" "one core" "-" "(reported)" info
    else
        broken gui "idle wake-ups after a refresh" gui "0 per second"
    fi
    c=$(num 's/^Lineview busy: CPU .* = ([0-9.]+) % of one core.*/\1/p' gui)
    if [ -n "$c" ]; then
        row gui "CPU while busy (first refresh)" "$c %" "one core" "-" "< 5 %" "$(le "$c" 4.9999)"
    else
        broken gui "CPU while busy (first refresh)" gui "< 5 %"
    fi
    hwm=$(num 's/^Lineview peak RSS ([0-9]+) kB.*/\1/p' gui)
    if [ -n "$hwm" ]; then
        row gui "Lineview peak RSS" "$hwm KiB" "61440 KiB" "$(ratio "$hwm" 61440)" "< 60 MB" "$(le "$hwm" 61439)"
    else
        broken gui "Lineview peak RSS" gui "< 60 MB"
    fi
    w=$(num 's/^windows: rename OK to new name ([0-9.]+) ms.*/\1/p' gui)
    f=$(num 's/^windows: rename .*, floor ([0-9.]+) ms.*/\1/p' gui)
    if [ -n "$w" ] && [ -n "$f" ]; then
        row gui "rename: OK to new name on the map" "$w ms" "floor $f ms" "$(ratio "$w" "$f")" "(reported)" info
    else
        broken gui "rename: OK to new name on the map" gui "(reported)"
    fi
fi

# Stability: growth over long runs against fixed bounds.
stat_rows() {   # stat_rows LOG PHASE LABEL
    local found=0 phase figure before after bound ok
    while read -r _ phase figure before after bound ok; do
        found=1
        local unit=""
        [ "$figure" = rss_kb ] && unit=" KiB"
        row stable "$3: $figure" "$before -> $after$unit" "start $before$unit" "$(ratio "$after" "$before")" \
            "growth <= $bound$unit" "$([ "$ok" = ok ] && echo pass || echo FAIL)"
    done < <(grep -E "^STAT $2 " "$logs/$1")
    [ $found = 1 ] || broken stable "$3" "$1" "no growth"
}
stat_rows stability exchanges "10000 exchanges"
stat_rows stability clients "1000 clients"
if [ -f "$logs/stability_scans" ]; then
    stat_rows stability_scans scans "$SCANS scans (demo)"
fi

echo
printf '%-10s | %-34s | %-19s | %-17s | %-7s | %-22s | %s\n' benchmark figure measured "floor / reference" ratio goal result
printf '%s\n' "-----------+------------------------------------+---------------------+-------------------+---------+------------------------+-------"
printf '%s\n' "${rows[@]}"
echo "floors: discovery = 50 ms pause per listed station + the local-management search's 100 ms window,"
echo "        heard out whole (any host on the segment may answer first);"
echo "        scan = the specified pauses (50 ms per listed station, 10 ms per record, the extender"
echo "        protocol's 500 + 300 ms discovery and 1000 ms command pauses) + the listening windows"
echo "        (the search's 100 ms; with wireless devices 500 ms on after every device answered,"
echo "        to hear a forged reply) + ARP tries of a free address + the simulator's reply delays"
echo
if [ "${RUN_ALL_KEEP:-0}" = 1 ]; then
    for f in "$logs"/*; do case $f in *.rc) continue ;; esac; echo "== $(basename "$f")"; cat "$f"; done
fi
if [ $failures -gt 0 ]; then
    echo "$failures figure(s) missed their goal or could not be measured"
    exit 1
fi
echo "every goal met"
