#!/usr/bin/env bash
# Builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
# The program is a desktop window. Without a display Qt aborts with a hint about reinstalling,
# so say what is missing before installing or building anything.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "run.sh: no display (DISPLAY and WAYLAND_DISPLAY are unset): the program needs a desktop session; scripts/test.sh runs without one." >&2
  exit 1
fi
scripts/deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target quorvalith
exec build/default/shell/quorvalith "$@"
