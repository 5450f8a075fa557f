#!/usr/bin/env bash
# Builds everything and runs the whole test suite headless.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset default -DQV_WERROR=ON >/dev/null
cmake --build --preset default
# Every test program runs headless: its own main names the offscreen platform.
ctest --preset default -j"$(nproc)" "$@"
