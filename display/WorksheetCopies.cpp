#include "display/WorksheetCopies.h"

#include "engine/PuzzleEngine.h"
#include "platform/files/PrinterSurface.h"

#include <QCoreApplication>
#include <QSet>

#include <optional>
#include <utility>

namespace {
// A copy whose search ran out of steps is made again with fresh draws, as pressing Create Puzzle
// again would, this many times before the words are refused.
constexpr int RetriesPerCopy = 3;
// A copy whose grid's code another copy of the run has is made again, this many times before
// the run ends: no two sheets of a pile may answer to one key.
constexpr int RemakesPerCopy = 10;

// One puzzle of the words, or none when every try ran out of steps. A fresh engine for each try,
// as the main window's is when it is shown again.
std::optional<Worksheet> MakeWorksheet(const WordSource& words, const PuzzleOptions& options,
                                       RandomSource& random) {
    for (int attempt = 0; attempt <= RetriesPerCopy; ++attempt) {
        PuzzleEngine engine(words, random);
        HandOptions(engine, options);
        if (engine.MakePuzzle() == PuzzleResult::Complete)
            return Worksheet{engine.PuzzleSize, engine.PuzzleArray, PlacedWordSpans(engine)};
    }
    return std::nullopt;
}

// One more copy of the run, whose grid's code is none of `codes`; or why none could be made.
struct NewCopy {
    std::optional<Worksheet> Sheet;
    QString Failure;
};

NewCopy MakeNewCopy(const WordSource& words, const PuzzleOptions& options, RandomSource& random,
                    const QSet<QString>& codes, int copy) {
    for (int remake = 0; remake <= RemakesPerCopy; ++remake) {
        std::optional<Worksheet> sheet = MakeWorksheet(words, options, random);
        if (!sheet)
            //: A command-line failure, after the file's name and a colon: %1 is the side of
            //: the largest grid (30).
            return {std::nullopt,
                    QCoreApplication::translate(
                        "Worksheets", "the words do not fit into a puzzle of %1 by %1 letters")
                        .arg(PuzzleEngine::MaxSide)};
        if (!codes.contains(GridCode(sheet->Grid())))
            return {std::move(sheet), {}};
    }
    // Fresh draws could not make a new grid of these words after all.
    //: A command-line failure, after the file's name and a colon: %1 is the copy's number (2 or
    //: more).
    return {std::nullopt,
            QCoreApplication::translate("Worksheets", "copy %1 could not be made different from "
                                                      "the copies before it")
                .arg(copy + 1)};
}
} // namespace

WorksheetCopies MakeCopies(const WordSource& words, int copies, const PuzzleOptions& options,
                           RandomSource& random) {
    WorksheetCopies made;
    QSet<QString> codes;
    for (int copy = 0; copy < copies; ++copy) {
        NewCopy one = MakeNewCopy(words, options, random, codes, copy);
        if (!one.Sheet) {
            made.Failure = one.Failure;
            return made;
        }
        codes.insert(GridCode(one.Sheet->Grid()));
        made.Puzzles.push_back(std::move(*one.Sheet));
    }
    return made;
}

std::vector<SheetPage> PagesOf(const std::vector<Worksheet>& puzzles, bool answers,
                               PageOrder order) {
    std::vector<SheetPage> pages;
    const int count = static_cast<int>(puzzles.size());
    const auto add = [&](int copy, bool key) {
        pages.push_back(
            {puzzles[static_cast<std::size_t>(copy)], key, CopyLabel{copy + 1, count, answers}});
    };
    for (int copy = 0; copy < count; ++copy) {
        add(copy, false);
        if (answers && order == PageOrder::KeyAfterEach)
            add(copy, true);
    }
    if (answers && order == PageOrder::KeysLast)
        for (int copy = 0; copy < count; ++copy)
            add(copy, true);
    return pages;
}

void DrawSheetPage(PrinterSurface& page, const SheetText& text, const SheetPage& which,
                   const PuzzleOptions& options) {
    DrawPuzzlePage(page, text.Title, text.Words, which.Sheet.Grid(),
                   which.Key ? std::span<const WordSpan>(which.Sheet.Answers)
                             : std::span<const WordSpan>(),
                   options, which.Copy);
}

bool PrintSheetPages(PrinterSurface& page, const SheetText& text,
                     const std::vector<SheetPage>& pages, const PuzzleOptions& options) {
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0 && !page.NewPage())
            return false;
        DrawSheetPage(page, text, pages[i], options);
    }
    return page.EndDoc();
}
