#!/usr/bin/env bash
# Makes the README's pictures of printed pages from the program's own PDFs: a large-print page
# with its large list, a numbered answer key, and a "Words only" key in large print.
# Usage: scripts/readme-pictures.sh [PROGRAM]   (the build's by default)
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
# The key of the "Words only" kind: the placed words' letters alone, in their rings.
"$program" --pdf "$work/words.pdf" --page-size A4 --large-print --answers --key words \
    "$work/Farm Animals.txt"
# The key of the second puzzle is the fifth page: three puzzles, then their keys.
pdftoppm -png -gray -r 40 -singlefile "$work/large.pdf" docs/large-print-page
pdftoppm -png -gray -r 40 -singlefile -f 5 -l 5 "$work/keys.pdf" docs/answer-key-2-of-3
# The key follows its puzzle.
pdftoppm -png -gray -r 40 -singlefile -f 2 -l 2 "$work/words.pdf" docs/words-only-key
