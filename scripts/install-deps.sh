#!/bin/bash
# Installs every Debian package the build, the tests and the demo need.
set -euo pipefail
if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends \
  build-essential cmake ninja-build pkg-config ccache \
  qt6-base-dev qt6-charts-dev libqt6opengl6-dev qt6-l10n-tools qt6-tools-dev fonts-liberation libssl-dev libcurl4-openssl-dev openssl \
  xvfb xauth xdotool imagemagick dbus-daemon \
  libgtest-dev libgmock-dev libbenchmark-dev \
  clang-14 libclang-rt-14-dev \
  iproute2 tshark tcpdump procps util-linux libcap2-bin \
  miniupnpd-nftables nftables \
  dpkg-dev file lintian strace \
  libsqlite3-dev sqlite3 prometheus \
  >/dev/null
