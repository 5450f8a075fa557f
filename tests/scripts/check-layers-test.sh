#!/usr/bin/env bash
# The layer check fails on every wrong-way include planted in a copy of the tree, and passes
# the tree as it is. Usage: check-layers-test.sh SOURCE_TREE
set -euo pipefail
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fresh() {
    rm -rf "$work/tree"
    mkdir -p "$work/tree"
    for folder in scripts platform engine documents display wordlist shell; do
        cp -r "$source/$folder" "$work/tree/"
    done
}

fresh
"$work/tree/scripts/check-layers.sh" || { echo "the tree as it is fails the check" >&2; exit 1; }

failures=0
# plant FILE INCLUDE: the check must fail and name the file.
plant() {
    fresh
    mkdir -p "$(dirname "$work/tree/$1")"
    printf '#include %s\n' "$2" >>"$work/tree/$1"
    if said=$("$work/tree/scripts/check-layers.sh" 2>&1); then
        echo "not caught: $2 in $1" >&2
        failures=1
    elif [[ $said != *"$1"* ]]; then
        echo "caught, but the file is not named: $2 in $1: $said" >&2
        failures=1
    fi
}
plant platform/Forms.cpp '"../display/frmPuzzle.h"'
plant platform/Forms.cpp '<display/frmPuzzle.h>'
plant platform/WindowLook.h '"ui_frmMain.h"'
plant platform/Cp1252.cpp '"engine/PuzzleEngine.h"'
plant engine/sub/Planted.h '"display/frmPuzzle.h"'
plant engine/Planted.hpp '"shell/frmMain.h"'
plant engine/PuzzleEngine.cpp '"src/wordlist/WordRules.h"'
plant documents/PuzzleFile.cpp '"documents/FileMessages.h"'
plant documents/PuzzleFileReader.h '"../engine/PuzzleEngine.h"'
plant display/Planted.cpp '"shell/Worksheets.h"'
plant wordlist/WordEntry.cpp '"../shell/CommandLine.h"'

# A layer whose files are not found is not a clean layer.
fresh
rm -rf "$work/tree/engine"
mkdir "$work/tree/engine"
if "$work/tree/scripts/check-layers.sh" 2>/dev/null; then
    echo "not caught: a layer without files" >&2
    failures=1
fi
exit $failures
