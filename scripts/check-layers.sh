#!/usr/bin/env bash
# Fails, naming the file and the include, when a lower layer includes a higher one. From the
# bottom: platform/, then engine/ and the puzzle file codec (documents/PuzzleFile*), then the
# windows (shell/, commandline/, display/, wordlist/, the rest of documents/ and every generated
# ui_*.h).
# platform/ has three rooms, from the bottom: core/ (no Qt at all), files/ (Qt Core and Gui, no
# widgets: no header of Qt Widgets or Qt Print Support), widgets/.
# documents/FileMessages.h builds Qt texts for the commands, so it is of the windows' layer.
# Among the windows, a subsystem takes shell/frmMain.h from the shell and nothing else, and nothing
# of the command line (commandline/), which needs no window: the command line takes nothing of the
# shell, which runs it.
# Usage: scripts/check-layers.sh [TREE]   (the repository this script is in by default)
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

# An include names a folder wherever the folder stands in its path: "display/x.h" as much as
# "../display/x.h" or "src/display/x.h".
any='([^">]*/)?'
windows="${any}(shell|commandline|display|wordlist|documents)/|${any}ui_"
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

# forbidQt LAYER MODULES FILES...: no file of the layer includes a Qt header of the modules
# (QtWidgets QtPrintSupport), by its class's name (<QWidget>) or with the module's (<QtWidgets/...>).
# Which names are a module's, Qt's installed headers tell; without them the rule is not checked
# here (the build, which links the room without those modules, still refuses the include).
qtHeaders=$( (qtpaths6 --query QT_INSTALL_HEADERS || qmake6 -query QT_INSTALL_HEADERS) 2>/dev/null || true)
forbidQt() {
    local layer=$1 modules=$2
    shift 2
    if [ -z "$qtHeaders" ] || [ ! -d "$qtHeaders" ]; then
        printf 'check-layers: no Qt headers installed: the Qt modules of %s are not checked\n' \
            "$layer" >&2
        return
    fi
    local line header module
    while IFS= read -r line; do
        header=$(sed -E 's/.*#[[:space:]]*include[[:space:]]*<([^>]+)>.*/\1/' <<<"$line")
        for module in $modules; do
            if [[ $header == "$module/"* ]] || [ -e "$qtHeaders/$module/$header" ]; then
                printf '%s   <- %s includes Qt'"'"'s %s\n' "$line" "$layer" "$module" >&2
                failed=1
            fi
        done
    done < <(grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' "$@" || true)
}

mapfile -t platform < <(sources platform)
mapfile -t platformCore < <(sources platform/core)
mapfile -t platformFiles < <(sources platform/files)
mapfile -t engine < <(sources engine)
mapfile -t codec < <(sources documents 'PuzzleFile*')
mapfile -t subsystems < <(sources display; sources wordlist; sources documents)
mapfile -t commandLine < <(sources commandline)

forbid platform/ "$windows|${any}engine/" '^$' "${platform[@]}"
forbid platform/core/ "${any}(platform|\.\.)/(files|widgets)/|Q" '^$' "${platformCore[@]}"
forbid platform/files/ "${any}(platform|\.\.)/widgets/" '^$' "${platformFiles[@]}"
forbidQt platform/files/ "QtWidgets QtPrintSupport" "${platformFiles[@]}"
forbid engine/ "$windows" '^$' "${engine[@]}"
# The codec includes its own files, and nothing else of documents/.
forbid "the puzzle file codec" "$windows|${any}engine/" "${any}documents/PuzzleFile" "${codec[@]}"
forbid "a window's subsystem" "${any}(shell|commandline)/" "${any}shell/frmMain\\.h[\">]" \
    "${subsystems[@]}"
forbid "the command line" "${any}shell/" '^$' "${commandLine[@]}"

exit $failed
