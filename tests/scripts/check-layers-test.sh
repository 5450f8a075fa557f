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
    for folder in scripts platform engine documents display wordlist shell commandline; do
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
plant platform/widgets/Forms.cpp '"../display/frmPuzzle.h"'
plant platform/widgets/Forms.cpp '<display/frmPuzzle.h>'
plant platform/widgets/WindowLook.h '"ui_frmMain.h"'
plant platform/core/Cp1252.cpp '"engine/PuzzleEngine.h"'
# The platform's rooms: core takes no Qt and neither room above it; files takes no widget.
plant platform/core/Cp1252.cpp '<QString>'
plant platform/core/RandomSource.h '"platform/files/SafeFileWriter.h"'
plant platform/core/sub/Planted.h '"../widgets/PictureBox.h"'
plant platform/files/GreyPng.cpp '"platform/widgets/PictureBox.h"'
if [ -n "$( (qtpaths6 --query QT_INSTALL_HEADERS || qmake6 -query QT_INSTALL_HEADERS) 2>/dev/null)" ]; then
    plant platform/files/SafeFileWriter.cpp '<QWidget>'
    plant platform/files/PageImage.cpp '<QPrinter>'
    plant platform/files/Planted.h '<QtWidgets/QLabel>'
fi
plant engine/sub/Planted.h '"display/frmPuzzle.h"'
plant engine/Planted.hpp '"shell/frmMain.h"'
plant engine/PuzzleEngine.cpp '"src/wordlist/WordRules.h"'
plant documents/PuzzleFile.cpp '"documents/FileMessages.h"'
plant documents/PuzzleFileReader.h '"../engine/PuzzleEngine.h"'
plant display/Planted.cpp '"shell/Worksheets.h"'
plant wordlist/WordEntry.cpp '"../shell/CommandLine.h"'
# The command line needs no window: no window's subsystem takes it, and it takes nothing of the
# shell, frmMain.h included.
plant display/PuzzleCommands.cpp '"commandline/Worksheets.h"'
plant wordlist/sub/Planted.h '<../commandline/CommandLine.h>'
plant documents/FileRead.cpp '"src/commandline/WorksheetWords.h"'
plant engine/Planted.h '"commandline/DirectionWords.h"'
plant platform/files/Planted.cpp '"commandline/WindowDisplay.h"'
plant commandline/Worksheets.cpp '"shell/frmMain.h"'
plant commandline/sub/Planted.h '"../shell/OptionSettings.h"'

# A layer whose files are not found is not a clean layer.
fresh
rm -rf "$work/tree/engine"
mkdir "$work/tree/engine"
if "$work/tree/scripts/check-layers.sh" 2>/dev/null; then
    echo "not caught: a layer without files" >&2
    failures=1
fi
exit $failures
