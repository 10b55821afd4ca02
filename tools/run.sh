#!/usr/bin/env bash
# Sets up what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh run
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQINGWU_BUILD_TESTS=OFF
cmake --build build -j"$(nproc)" --target qingwu-guali
exec build/ui/qingwu-guali "$@"
