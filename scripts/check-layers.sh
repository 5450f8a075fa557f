#!/usr/bin/env bash
# Fails, naming the file and the include, when a lower layer includes a higher one. From the
# bottom: platform/, then engine/ and the puzzle file codec (documents/PuzzleFile*), then the
# windows (shell/, display/, wordlist/, the rest of documents/ and every generated ui_*.h).
# documents/FileMessages.h builds Qt texts for the commands, so it is of the windows' layer.
# Among the windows, a subsystem takes shell/frmMain.h from the shell and nothing else.
# Usage: scripts/check-layers.sh [TREE]   (the repository this script is in by default)
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

# An include names a folder wherever the folder stands in its path: "display/x.h" as much as
# "../display/x.h" or "src/display/x.h".
any='([^">]*/)?'
windows="${any}(shell|display|wordlist|documents)/|${any}ui_"
failed=0

# sources FOLDER [NAME PATTERN]: every C++ source and header below the folder, sub-folders too.
sources() {
    find "$1" -type f -name "${2:-*}" \( -name '*.h' -o -name '*.hh' -o -name '*.hpp' \
        -o -name '*.hxx' -o -name '*.c' -o -name '*.cc' -o -name '*.cpp' -o -name '*.cxx' \) |
        sort
}

# forbid LAYER PATTERN ALLOWED FILES...: no file of the layer includes a path matching the
# pattern, unless it also matches the allowed one. A layer without files is a mistake of this
# script, not a clean layer.
forbid() {
    local layer=$1 pattern=$2 allowed=$3
    shift 3
    if [ $# -eq 0 ]; then
        printf 'check-layers: no files of %s found\n' "$layer" >&2
        failed=1
        return
    fi
    local line
    while IFS= read -r line; do
        printf '%s   <- %s includes a higher layer\n' "$line" "$layer" >&2
        failed=1
    done < <(grep -HnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<]($pattern)" "$@" |
        grep -vE "include[[:space:]]*[\"<]($allowed)" || true)
}

mapfile -t platform < <(sources platform)
mapfile -t engine < <(sources engine)
mapfile -t codec < <(sources documents 'PuzzleFile*')
mapfile -t subsystems < <(sources display; sources wordlist; sources documents)

forbid platform/ "$windows|${any}engine/" '^$' "${platform[@]}"
forbid engine/ "$windows" '^$' "${engine[@]}"
# The codec includes its own files, and nothing else of documents/.
forbid "the puzzle file codec" "$windows|${any}engine/" "${any}documents/PuzzleFile" "${codec[@]}"
forbid "a window's subsystem" "${any}shell/" "${any}shell/frmMain\\.h[\">]" "${subsystems[@]}"

exit $failed
