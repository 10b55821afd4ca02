#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the engine's speed, and the program's start-up against two references: a bare Qt widget
# (Qt's own cost) and the baseline, a window with the same faces and pictures (so that what the main
# window costs beyond it is the program's own). Needs: libbenchmark-dev, hyperfine, time, xvfb,
# xauth, python3 (tools/setup.sh ci brings the first; the rest: apt-get install hyperfine time xvfb
# xauth python3). Run from anywhere; RUNS (default 40) sets the timed runs of each program.
# "tools/bench.sh windows" times the same start-up programs built for Windows, under wine on Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${RUNS:-40}

if [ "${1:-}" = windows ]; then
  tools/windows.sh bench >/dev/null
  tmp=$(mktemp -d)
  check=bench
  # shellcheck source=tools/checks/x_session.sh
  . tools/checks/x_session.sh
  use_wine "$tmp/wine"
  trap 'timeout 20 "$wineserver" -k 2>/dev/null; stop_processes; rm -rf "$tmp"' EXIT
  start_xvfb
  timeout 300 "$wine" wineboot -i >/dev/null 2>&1
  # No window manager runs on Xvfb: without this, wine waits for one for about two seconds at the
  # window's showing, which would be most of every figure.
  timeout 60 "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
  # A wineserver that stays between runs, as on a Windows desktop the system is already up.
  timeout 60 "$wineserver" -w
  timeout 20 "$wineserver" -p
  commands=()
  for program in startup_bare_widget startup_baseline startup_main_window; do
    commands+=("$wine build-windows-bench/bench/$program.exe")
  done
  hyperfine --warmup 3 --runs "$runs" --shell=none --export-json "$tmp/times.json" "${commands[@]}"
  python3 - "$tmp/times.json" <<'PY'
import json, statistics, sys
times = {r["command"].rsplit("/", 1)[1]: r["times"] for r in json.load(open(sys.argv[1]))["results"]}
for p, t in times.items():
    print(f"{p:<28}{statistics.median(t) * 1e3:>10.1f} ms median{min(t) * 1e3:>10.1f} ms min")
main, bare = times["startup_main_window.exe"], times["startup_bare_widget.exe"]
print(f"main window / bare widget under wine: {statistics.median(main) / statistics.median(bare):.2f}x median")
PY
  exit 0
fi
rounds=4  # the programs take turns, so that a busy spell of the machine does not fall on one alone
memory_runs=9

cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DQINGWU_BUILD_BENCHMARKS=ON \
  -DQINGWU_BUILD_TESTS=OFF >/dev/null
cmake --build build-bench -j2 >/dev/null

echo "== engine"
build-bench/bench/engine_benchmark --benchmark_min_time=1

echo "== start-up to the first painted frame, under Xvfb"
tmp=$(mktemp -d)
cleanup() {
  if [ -n "${xvfb:-}" ]; then kill "$xvfb" 2>/dev/null || true; fi
  rm -rf "$tmp"
}
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
  # A free display number, so that runs by others on the same machine do not collide.
  Xvfb -displayfd 3 -screen 0 1024x768x24 3>"$tmp/display" >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 50); do [ -s "$tmp/display" ] && break; sleep 0.1; done
  export DISPLAY=":$(cat "$tmp/display")"
fi
export XDG_RUNTIME_DIR="$tmp"  # quiets Qt's warning about a missing one

# A font cache of our own, looked in first: on a shared machine the system's cache can be rewritten
# by others every few seconds in a form stale to us, and a start that finds it stale rescans every
# font, several times the cost of the start itself. The first start that finds it stale fills ours.
mkdir "$tmp/fontconfig"
printf '%s\n' '<?xml version="1.0"?>' '<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">' \
  "<fontconfig><cachedir>$tmp/fontconfig</cachedir>" \
  '<include ignore_missing="no">/etc/fonts/fonts.conf</include></fontconfig>' >"$tmp/fonts.conf"
export FONTCONFIG_FILE="$tmp/fonts.conf"

programs=(startup_bare_widget startup_baseline startup_main_window)
paths=()
for program in "${programs[@]}"; do paths+=("build-bench/bench/$program"); done
for round in $(seq "$rounds"); do
  hyperfine --warmup 3 --runs $((runs / rounds)) --shell=none --style none \
    --export-json "$tmp/times$round.json" "${paths[@]}"
done

# Peak resident memory varies little from run to run: the median of a few runs.
for program in "${programs[@]}"; do
  for _ in $(seq "$memory_runs"); do
    /usr/bin/time -f '%M' -o "$tmp/rss" "build-bench/bench/$program" >/dev/null 2>&1
    cat "$tmp/rss"
  done >"$tmp/$program.rss"
done

python3 - "$tmp" "$rounds" "$memory_runs" "${programs[@]}" <<'PY'
import collections, json, statistics, sys
tmp, rounds, memory_runs, programs = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4:]
times = collections.defaultdict(list)  # seconds, every round's runs together
for r in range(1, rounds + 1):
    for result in json.load(open(f"{tmp}/times{r}.json"))["results"]:
        times[result["command"].rsplit("/", 1)[1]] += result["times"]
median = {p: statistics.median(times[p]) * 1e3 for p in programs}
least = {p: min(times[p]) * 1e3 for p in programs}
rss = {p: statistics.median(int(l) for l in open(f"{tmp}/{p}.rss")) / 1024 for p in programs}
print(f"{'program':<22}{'median ms':>10}{'min ms':>9}{'peak MiB':>10}"
      f"   ({len(times[programs[0]])} timed runs in {rounds} rounds, {memory_runs} for memory)")
for p in programs:
    print(f"{p:<22}{median[p]:>10.1f}{least[p]:>9.1f}{rss[p]:>10.1f}")
main, base = "startup_main_window", "startup_baseline"
print(f"main window / baseline: {median[main] / median[base]:.2f}x median, "
      f"{least[main] / least[base]:.2f}x min, {rss[main] - rss[base]:+.1f} MiB peak memory")
PY
