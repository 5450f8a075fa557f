#!/usr/bin/env bash
# Makes the README's pictures of printed pages from the program's own PDFs: a large-print page
# and a numbered answer key. Usage: scripts/readme-pictures.sh [PROGRAM]   (the build's by default)
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/default/shell/quorvalith}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '%s\n' horse cow pig sheep goat duck chicken turkey donkey rabbit goose llama \
    > "$work/Farm Animals.txt"
"$program" --pdf "$work/large.pdf" --page-size A4 --large-print --name-line --instructions \
    --directions forward --lowercase "$work/Farm Animals.txt"
"$program" --pdf "$work/keys.pdf" --page-size A4 --copies 3 --answers "$work/Farm Animals.txt"
# The key of the second puzzle is the fifth page: three puzzles, then their keys.
pdftoppm -png -gray -r 40 -singlefile "$work/large.pdf" docs/large-print-page
pdftoppm -png -gray -r 40 -singlefile -f 5 -l 5 "$work/keys.pdf" docs/answer-key-2-of-3
