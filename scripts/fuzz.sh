#!/bin/bash
# Runs every fuzz target of a fuzz build for a few seconds each, on its corpus.
# usage: scripts/fuzz.sh BUILD_DIR [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:?build dir}; SECONDS_EACH=${2:-5}
shopt -s nullglob
status=0
for target in "$BUILD"/fuzz/*; do
  [ -f "$target" ] && [ -x "$target" ] || continue
  name=$(basename "$target")
  corpus=fuzz/corpus/$name
  mkdir -p "$corpus"
  work=$(mktemp -d)
  echo "fuzz $name (${SECONDS_EACH}s)"
  # New inputs go to a scratch directory; the kept corpus only holds seeds and findings.
  if ! "$target" -max_total_time="$SECONDS_EACH" -artifact_prefix="$work/" "$work" "$corpus" >"$work/log" 2>&1; then
    echo "FINDING in $name:"; tail -40 "$work/log"; ls "$work"; status=1
  fi
  rm -rf "$work"
done
exit $status
