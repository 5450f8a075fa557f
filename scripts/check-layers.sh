#!/usr/bin/env bash
# Fails, naming the file and the include, when a lower layer includes a higher one. From the
# bottom: platform/, then engine/ and the puzzle file codec (documents/PuzzleFile*), then the
# windows (shell/, display/, wordlist/, the rest of documents/ and every generated ui_*.h).
# documents/FileMessages.h builds Qt texts for the commands, so it is of the windows' layer.
set -euo pipefail
cd "$(dirname "$0")/.."

windows='shell/|display/|wordlist/|documents/|([^">]*/)?ui_'
failed=0

# forbid LAYER PATTERN ALLOWED FILES...: no file of the layer includes a path matching the
# pattern, unless it also matches the allowed one.
forbid() {
    local layer=$1 pattern=$2 allowed=$3
    shift 3
    local line
    while IFS= read -r line; do
        printf '%s   <- %s includes a higher layer\n' "$line" "$layer" >&2
        failed=1
    done < <(grep -HnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<]($pattern)" "$@" |
        grep -vE "include[[:space:]]*[\"<]($allowed)" || true)
}

forbid platform/ "$windows|engine/" '^$' platform/*.h platform/*.cpp
forbid engine/ "$windows" '^$' engine/*.h engine/*.cpp
# The codec includes its own files, and nothing else of documents/.
forbid "the puzzle file codec" "$windows|engine/" documents/PuzzleFile \
    documents/PuzzleFile*.h documents/PuzzleFile*.cpp

exit $failed
