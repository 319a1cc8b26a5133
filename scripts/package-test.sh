#!/bin/bash
# The package's test, as CI runs it on a clean Debian machine (root; it installs and purges the
# package "lineview" on this machine):
#
#   sudo bash scripts/package-test.sh [BUILD_DIR]     # default build-pkg/
#
# Builds the package (scripts/package.sh), checks its contents and lintian (no errors), installs it
# with dpkg -i, checks Plexard's file capability and every program's version, scans the simulated
# demo network with the installed plexctl and Plexard as an unprivileged user inside a namespace
# world (tests/netns/world.sh), starts the installed Lineview offscreen there and checks the picture
# it writes and that it read its installed assets, then purges the package and checks that nothing
# of it is left.
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$repo/build-pkg}
user=nobody    # unprivileged, present on every Debian system
lib=/usr/lib/lineview
share=/usr/share/lineview

say() { echo "package-test: $*"; }
fail() { echo "package-test: FAIL: $*" >&2; exit 1; }
[ "$(id -u)" = 0 ] || { echo "package-test: needs root (dpkg, namespaces)" >&2; exit 77; }
if dpkg-query -W -f='${Status}' lineview 2>/dev/null | grep -q 'installed'; then
    fail "the package lineview is already installed here; purge it first (dpkg --purge lineview)"
fi

work=$(mktemp -d /tmp/plx-package-test.XXXXXX)
chmod 755 "$work"
installed=0
cleanup() {
    local rc=$?
    # A failure half-way must not leave the package on the machine.
    if [ $installed = 1 ]; then dpkg --purge lineview >/dev/null 2>&1 || true; fi
    rm -rf "$work"
    exit $rc
}
trap cleanup EXIT

# ---- build, contents, lintian -------------------------------------------------------------------
deb=$(bash "$repo/scripts/package.sh" "$build" | tail -n 1)
[ -f "$deb" ] || fail "scripts/package.sh made no package"
say "built $(basename "$deb")"
version=$(dpkg-deb -f "$deb" Version)
program_version=${version%-*}
depends=$(dpkg-deb -f "$deb" Depends)
for dep in libqt6widgets6 libqt6core6 libcurl4 libssl3 libc6 libcap2-bin fonts-liberation libsqlite3-0; do
    [[ "$depends" == *"$dep"* ]] || fail "Depends lacks $dep: $depends"
done
dpkg-deb -c "$deb" | awk '{ print $6 $7 $8 }' | sed 's|^\./|/|' >"$work/contents"
for path in $lib/Lineview $lib/Plexard $lib/plexctl $lib/libOrbxAdapterUpdate.so \
            /usr/bin/Lineview-\>../lib/lineview/Lineview /usr/bin/plexctl-\>../lib/lineview/plexctl \
            $share/setup.ini $share/stringtable.dat $share/qss/Orbanex.qss $share/res/PLC.png \
            $share/res/KLB6100-ON-L.png $share/Language/lineview_v3_guid_de.qm \
            /usr/share/applications/lineview.desktop \
            /usr/share/icons/hicolor/64x64/apps/lineview.png /usr/share/man/man1/plexctl.1.gz \
            /usr/share/man/man1/Lineview.1.gz /usr/share/doc/lineview/copyright \
            /usr/lib/systemd/user/plexard.service; do
    grep -qxF -- "$path" "$work/contents" || fail "the package lacks $path"
done
if grep -v '^/usr/' "$work/contents" | grep -vqx '/'; then fail "files outside /usr: $(grep -v '^/usr/' "$work/contents")"; fi
if grep -q 'plcsim\|/tests/\|/bench' "$work/contents"; then fail "test programs in the package"; fi
say "contents: $(grep -vc '/$' "$work/contents") files and links; Depends: $depends"
lintian_status=0
lintian --fail-on error "$deb" >"$work/lintian" 2>&1 || lintian_status=$?
sed 's/^/    /' "$work/lintian"
[ $lintian_status = 0 ] || fail "lintian reports errors"
say "lintian: no errors ($(grep -c '^W:' "$work/lintian" || true) warnings, $(grep -c '^I:' "$work/lintian" || true) infos)"

# ---- install, capability, versions --------------------------------------------------------------
dpkg -i "$deb" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg -i failed"; }
installed=1
getcap $lib/Plexard | grep -q 'cap_net_raw[=+]ep' || fail "Plexard lacks cap_net_raw+ep: $(getcap $lib/Plexard)"
say "getcap: $(getcap $lib/Plexard)"
grep -qx "ExecStart=$lib/Plexard --monitor" /usr/lib/systemd/user/plexard.service ||
    fail "the user unit does not start $lib/Plexard --monitor"
[ "$(readlink -f /usr/bin/Lineview)" = $lib/Lineview ] || fail "/usr/bin/Lineview does not lead to $lib"
for check in "plexctl --version=plexctl" "Lineview --version=Lineview" "$lib/Plexard --version=Plexard"; do
    out=$(runuser -u $user -- ${check%%=*})
    [ "$out" = "${check#*=} $program_version" ] || fail "${check%%=*} says '$out', the package is $version"
done
grep -qx "InstalledVersion=$program_version" $share/setup.ini || fail "setup.ini's InstalledVersion is not $program_version"
say "versions: $(runuser -u $user -- plexctl --version), Lineview, Plexard and setup.ini agree"

# ---- the demo network, as an unprivileged user --------------------------------------------------
# Runs in the PC's namespace of the world: plexctl starts the installed Plexard beside its real
# file, Lineview another one in a runtime directory of its own; every process of the package that
# is still running there is ended by pid before the world goes.
cat >"$work/inside.sh" <<'INSIDE'
set -u
work=$1 user=$2
end_package_processes() {
    for pid in $(ip netns pids "$PLX_PC_NS"); do
        case "$(readlink "/proc/$pid/exe" 2>/dev/null)" in /usr/lib/lineview/*) kill -TERM "$pid" 2>/dev/null ;; esac
    done
}
trap end_package_processes EXIT
for d in rt-scan rt-gui data; do install -d -m 700 -o "$user" "$work/$d"; done
runuser -u "$user" -- env PLEXARD_RUNTIME_DIR="$work/rt-scan" plexctl scan >"$work/scan.txt" || exit 1
# Lineview traced (by root, so that the Plexard it starts keeps its file capability) for the files
# it opens: the installed pictures and style sheet, not files beside it or nowhere.
strace -f -qq -e trace=openat,execve -e signal=none -o "$work/lineview.trace" -u "$user" \
    -E PLEXARD_RUNTIME_DIR="$work/rt-gui" -E XDG_RUNTIME_DIR="$work/rt-gui" -E LINEVIEW_DATA_DIR="$work/data" \
    -E HOME="$work/data" -E QT_QPA_PLATFORM=offscreen -E LINEVIEW_TIME_SCALE=0.01 \
    /usr/bin/Lineview --screenshot "$work/data/lineview.png" >"$work/lineview.log" 2>&1
INSIDE
net_status=0
timeout 180 bash "$repo/tests/netns/world.sh" --net "$repo/sim/networks/demo.net" --plcsim "$build/bin/plcsim" \
    -- bash "$work/inside.sh" "$work" "$user" || net_status=$?
[ $net_status = 0 ] || { cat "$work/scan.txt" "$work/lineview.log" 2>/dev/null; fail "the world run failed ($net_status)"; }
sed 's/^/    /' "$work/scan.txt"
for mac in 00:B0:52:10:00:01 00:B0:52:10:00:02; do
    grep -q "$mac" "$work/scan.txt" || fail "plexctl scan does not list $mac of the demo network"
done
say "scan: $(($(wc -l <"$work/scan.txt") - 1)) devices found by the installed plexctl and Plexard as $user"

shot=$work/data/lineview.png
[ -s "$shot" ] || { cat "$work/lineview.log"; fail "Lineview wrote no picture"; }
read -r width height < <(identify -format '%w %h\n' "$shot")
size=$(stat -c %s "$shot")
[ "$width" -ge 400 ] && [ "$height" -ge 300 ] && [ "$size" -ge 10000 ] \
    || fail "Lineview's picture is tiny: ${width}x${height}, $size bytes"
trace=$work/lineview.trace
grep -q "execve(\"$lib/Plexard\"" "$trace" || fail "Lineview did not start the installed Plexard"
grep -Eq "openat\(.*\"$share/res/[^\"]+\.png\".* = [0-9]+" "$trace" || fail "Lineview read no installed picture"
grep -Eq "openat\(.*\"$share/qss/Orbanex.qss\".* = [0-9]+" "$trace" || fail "Lineview did not read its style sheet"
if grep -E "\"$share/[^\"]*\".* = -1 ENOENT" "$trace" | grep -v '/Language/'; then fail "Lineview missed installed assets"; fi
if grep -E "\"$lib/(res|qss)/" "$trace" | grep -Eq ' = [0-9]+'; then fail "assets read from beside the program"; fi
say "Lineview: ${width}x${height} picture of $size bytes; read $(grep -Ec "\"$share/res/.* = [0-9]+" "$trace") installed pictures and its style sheet, started $lib/Plexard"

# ---- purge --------------------------------------------------------------------------------------
dpkg --purge lineview >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg --purge failed"; }
installed=0
dpkg-query -W -f='${Status}' lineview 2>/dev/null | grep -q 'installed' && fail "lineview still known to dpkg"
left=$(grep -v '/$' "$work/contents" | sed 's/->.*//' | while read -r f; do [ -e "$f" ] || [ -L "$f" ] && echo "$f"; done || true)
for dir in $lib $share /usr/share/doc/lineview; do [ -e "$dir" ] && left+=" $dir"; done
[ -z "$left" ] || fail "left after purge: $left"
say "purge: nothing of the package is left"
say "PASS"
