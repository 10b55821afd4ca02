#!/usr/bin/env bash
# Measures the engine's speed and the program's start-up against a bare Qt widget.
# Needs: libbenchmark-dev, hyperfine, time, xvfb (tools/setup.sh ci brings the first; the rest:
# apt-get install hyperfine time xvfb xauth). Run from the repository root.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DQINGWU_BUILD_BENCHMARKS=ON \
  -DQINGWU_BUILD_TESTS=OFF >/dev/null
cmake --build build-bench -j"$(nproc)" >/dev/null

echo "== engine"
build-bench/bench/engine_benchmark --benchmark_min_time=1

echo "== start-up, under Xvfb"
if [ -z "${DISPLAY:-}" ]; then
  Xvfb :97 -screen 0 1024x768x24 >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill $xvfb' EXIT
  export DISPLAY=:97
  sleep 1
fi
hyperfine --warmup 5 --runs 40 --shell=none \
  build-bench/bench/startup_bare_widget build-bench/bench/startup_main_window
for program in startup_bare_widget startup_main_window; do
  peak=$(/usr/bin/time -v "build-bench/bench/$program" 2>&1 >/dev/null | awk -F': ' '/Maximum resident/ {print $2}')
  echo "$program: peak resident memory ${peak} KiB"
done
