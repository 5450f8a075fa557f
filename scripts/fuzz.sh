#!/usr/bin/env bash
# Fuzzes the puzzle file reader for the given number of seconds, starting from the test
# fixtures. Any crash, memory fault, leak or hang fails the run; the input that caused it is
# kept in the build folder.
set -euo pipefail
seconds=${1:?usage: scripts/fuzz.sh SECONDS}
cd "$(dirname "$0")/.."
scripts/deps.sh clang libclang-rt-14-dev
build=build/fuzz
CC=clang CXX=clang++ cmake -S fuzz -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQV_WERROR=ON >/dev/null
cmake --build "$build" --target fuzz_puzzlefile
# libFuzzer adds what it finds to its first corpus folder: a copy, never the fixtures.
rm -rf "$build/corpus"
mkdir -p "$build/corpus" "$build/artifacts"
cp tests/documents/fixtures/*.qvl "$build/corpus/"
"$build/fuzz_puzzlefile" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 \
  -max_len=4096 -artifact_prefix="$build/artifacts/" "$build/corpus"
