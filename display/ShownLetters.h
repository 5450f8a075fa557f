#pragma once

#include "engine/Alphabets.h"
#include "engine/PuzzleGrid.h"
#include "engine/PuzzleOptions.h"

#include <QString>
#include <QStringList>

// How the puzzle's letters are shown: as the engine keeps them, in capitals, or in small letters;
// and the language whose capitals the words take. Only what is drawn changes; the grid, the list
// and the file keep their letters.
struct LetterCase {
    enum Form { Capitals, Small };

    constexpr LetterCase(Form form = Capitals, Language letters = Language::English)
        : Shown(form), Letters(letters) {}

    Form Shown;
    Language Letters;

    friend bool operator==(const LetterCase&, const LetterCase&) = default;
};

LetterCase LetterCaseOf(const PuzzleOptions& options);

// A word as the puzzle shows it, the one place that decides how a letter looks: in small letters
// as the grid holds them made small; in capitals as typed in English, the program's own, and in
// another language as the grid holds it (Straße as STRASSE).
QString ShownText(const QString& text, LetterCase letters);
QStringList ShownWords(const QStringList& words, LetterCase letters);
// The grid's letters as shown, cell by cell; free cells stay free.
PuzzleCells ShownCells(PuzzleGrid grid, LetterCase letters);
