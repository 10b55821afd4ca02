#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the engine for longer than CI's minute: each target for MINUTES (default 10), one after the
# other rather than both at once, since the build machine's two cores are shared with others.
# Needs clang and libclang-rt (tools/setup.sh ci). Usage, from anywhere: tools/fuzz.sh [MINUTES]
set -euo pipefail
cd "$(dirname "$0")/.."

minutes=${1:-10}
if ! [[ $minutes =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: tools/fuzz.sh [MINUTES]   (whole minutes per target, default 10)" >&2
  exit 2
fi

# The same build as CI's fuzzing step.
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQINGWU_BUILD_FUZZERS=ON -DQINGWU_BUILD_UI=OFF -DQINGWU_BUILD_TESTS=OFF >/dev/null
cmake --build build-fuzz -j2 >/dev/null

# New inputs go to a scratch folder that is removed at the end; the committed seeds are only read.
# Whatever a target finds is kept in its own folder, named at the end.
scratch=$(mktemp -d)
findings=$(mktemp -d)
trap 'rm -rf "$scratch"; rmdir "$findings" 2>/dev/null || true' EXIT

found=0
for target in forecast numbers; do
  echo "== $target: $minutes min"
  mkdir -p "$scratch/$target"
  log="$scratch/$target.log"
  if ! build-fuzz/fuzz/${target}_fuzzer "$scratch/$target" "fuzz/corpus/$target" \
      -max_total_time=$((minutes * 60)) -max_len=4096 -print_final_stats=1 \
      -artifact_prefix="$findings/$target-" >"$log" 2>&1; then
    found=1
    cp "$log" "$findings/$target.log"
    echo "FOUND something; the fuzzer's last words:"
    grep -E -A8 '^==[0-9]+==.*ERROR|differs from|outside the allowed' "$log" | head -20 || tail -20 "$log"
  fi
  grep -E '^(Done|stat::number_of_executed_units|stat::average_exec_per_sec|stat::new_units_added)' \
    "$log" || true
done

if ((found)); then
  echo "== findings, kept in $findings:"
  ls -l "$findings"
  echo "to replay one: build-fuzz/fuzz/<target>_fuzzer <file>"
  exit 1
fi
echo "== nothing found"
