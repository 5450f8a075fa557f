#pragma once

#include "display/PuzzleOptions.h"
#include "engine/Alphabets.h"
#include "engine/PuzzleGrid.h"
#include "engine/WordSpans.h"

#include <QString>
#include <QStringList>

#include <span>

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

// The grid's text as the puzzle shows it: made small with small letters, as the grid holds it
// in capitals.
QString ShownText(const QString& text, LetterCase letters);
// A listed word as the puzzle shows it, the one place that decides how the list looks: as typed
// in English and with small letters in every language (a German noun keeps its capital); in
// another language's capitals as the language writes it (Straße as STRASSE, là-bas as LÀ-BAS),
// accents kept even where the grid leaves them out.
QString ShownWord(const QString& word, LetterCase letters);
QStringList ShownWords(const QStringList& words, LetterCase letters);
// The grid's letters as shown, cell by cell; free cells stay free.
PuzzleCells ShownCells(PuzzleGrid grid, LetterCase letters);
// The answer key's letters with "Words only": the placed words' cells keep theirs, the filler's
// are left free.
PuzzleCells WordsOnly(PuzzleGrid grid, std::span<const WordSpan> answers);
