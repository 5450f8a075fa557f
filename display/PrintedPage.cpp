#include "display/CellMarks.h"
#include "display/PuzzleDrawing.h"
#include "display/ShownLetters.h"
#include "display/WordsToFind.h"
#include "platform/files/TwipsSurface.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <vector>

#include <QCoreApplication>

namespace {
constexpr int TitleTop = 720;
constexpr int WordsLeft = 720;
constexpr int WordsTop = 1800;
constexpr int WordsPerColumn = 10;
// At the design size of the words; it shrinks with them.
constexpr double ColumnGap = 1080;
constexpr double WordPoints = 11;
constexpr double SmallestWordPoints = 5;
constexpr double WordPointsStep = 0.5;
constexpr double FrameLeft = 504;
constexpr double FrameTop = 1584;
constexpr int GridGapBelowWords = 288;
// Six inches: the width a grid of more than 15 columns takes.
constexpr double GridWidth = 8640;
constexpr double LargestGridPoints = 14;
// The answer key's outlines: a grey that stays clear of the letters in black and white too, two
// pixels wide where the letters leave room.
const QColor AnswerLine(110, 110, 110);
constexpr int AnswerDrawWidth = 2;
// The lines under the title: the answer key's or the copy's label in the title's italic, then
// the instructions and the name line upright, each a gap below the one before.
constexpr double LabelPoints = 10;
constexpr double InstructionsPoints = 11;
constexpr double NamePoints = 12;
constexpr double InstructionsGap = 72;
// Large print: the list, the lines under the title and the labels no smaller than a reader with
// weak sight reads. Its list's lines are closer, and its columns two of its letters apart, so
// that forty long words leave the grid its room.
constexpr double LargePoints = 16;
constexpr double LargeLineSpacing = 1.25;
constexpr double LargeColumnGap = 2 * LargePoints * 20;
// Room above the name line's blanks to write in.
constexpr double NameGap = 144;

void PrintTitle(TwipsSurface& printer, const QString& title) {
    printer.SetFontName(QStringLiteral("Times New Roman"));
    printer.SetFontSize(26);
    printer.SetFontBold(true);
    printer.SetFontItalic(true);
    // Both halves in single precision, and the difference left unrounded.
    const float halfPage = static_cast<float>(printer.ScaleWidth()) / 2.0f;
    const float halfTitle = static_cast<float>(printer.TextWidth(title)) / 2.0f;
    printer.SetCurrentX(halfPage - halfTitle);
    printer.SetCurrentY(TitleTop);
    printer.Print(title);
}

struct TitleLine {
    QString Text;
    double Points;
    bool Italic;
    double GapAbove;
};

// Whether the page says anything under the title before the options' lines: a key, one of
// several puzzles, or a puzzle with its key.
bool Labelled(bool answerKey, CopyLabel copy) {
    return answerKey || copy.Count > 1 || copy.KeyPrinted;
}

// The label alone: on a key that it is one, and on each of several puzzles which one.
QString LabelText(bool answerKey, CopyLabel copy) {
    if (copy.Count <= 1 && answerKey)
        return QCoreApplication::translate("PrintedPage", "Answer Key");
    if (copy.Count <= 1) {
        //: Under the title of a puzzle printed with its answer key, before the grid's code.
        return QCoreApplication::translate("PrintedPage", "Puzzle");
    }
    if (answerKey) {
        //: Under the title of the key of one of several puzzles: %1 is its number, %2 how many
        //: there are ("Answer Key 2 of 30").
        return QCoreApplication::translate("PrintedPage", "Answer Key %1 of %2")
            .arg(copy.Number)
            .arg(copy.Count);
    }
    //: Under the title of one of several puzzles: %1 is its number, %2 how many there are
    //: ("Puzzle 2 of 30").
    return QCoreApplication::translate("PrintedPage", "Puzzle %1 of %2")
        .arg(copy.Number)
        .arg(copy.Count);
}

// The line under the title: the label and the grid's code.
QString LabelLine(bool answerKey, CopyLabel copy, PuzzleGrid grid) {
    //: Under the title of an answer key or a numbered puzzle: %1 is the label ("Answer Key 2 of
    //: 30"), %2 the code of its grid ("K7HFM"), the same on a puzzle and its key.
    return QCoreApplication::translate("PrintedPage", "%1 · %2")
        .arg(LabelText(answerKey, copy), GridCode(grid));
}

// Where the words may run, in the words of a worksheet; with `hiddenWords` (2 or more), the page
// lists no words, and the line says how many there are.
QString InstructionsLine(DirectionChoice directions, int hiddenWords) {
    if (hiddenWords > 1) {
        //: The instructions line of a page whose words are hidden: %n is how many there are.
        switch (directions) {
        case DirectionChoice::Forward:
            return QCoreApplication::translate(
                "PrintedPage",
                "Find %n words: they go across, down and diagonally, always forwards.", nullptr,
                hiddenWords);
        case DirectionChoice::AcrossDown:
            return QCoreApplication::translate(
                "PrintedPage", "Find %n words: they go across and down.", nullptr, hiddenWords);
        case DirectionChoice::All:
            break;
        }
        return QCoreApplication::translate(
            "PrintedPage",
            "Find %n words: they go across, down and diagonally, forwards and backwards.", nullptr,
            hiddenWords);
    }
    switch (directions) {
    case DirectionChoice::Forward:
        return QCoreApplication::translate(
            "PrintedPage", "Find the words: they go across, down and diagonally, always "
                           "forwards.");
    case DirectionChoice::AcrossDown:
        return QCoreApplication::translate("PrintedPage",
                                           "Find the words: they go across and down.");
    case DirectionChoice::All:
        break;
    }
    return QCoreApplication::translate(
        "PrintedPage", "Find the words: they go across, down and diagonally, forwards and "
                       "backwards.");
}

std::vector<TitleLine> LinesUnderTitle(bool answerKey, const PuzzleOptions& options, CopyLabel copy,
                                       PuzzleGrid grid, int hiddenWords) {
    const auto points = [&](double design) { return options.LargePrint ? LargePoints : design; };
    std::vector<TitleLine> lines;
    if (Labelled(answerKey, copy))
        lines.push_back({LabelLine(answerKey, copy, grid), points(LabelPoints), true, 0});
    if (options.InstructionsLine)
        lines.push_back({InstructionsLine(options.Directions, hiddenWords),
                         points(InstructionsPoints), false, InstructionsGap});
    if (options.NameLine)
        lines.push_back(
            //: A line to write in on the printed page; keep the lines of underscores.
            {QCoreApplication::translate("PrintedPage", "Name: ________  Date: ________"),
             points(NamePoints), false, NameGap});
    return lines;
}

// The line as it fits across the page, broken between words where it is wider: a large line
// under the title may be.
QStringList Broken(const TwipsSurface& printer, const QString& text) {
    if (printer.TextWidth(text) <= printer.ScaleWidth())
        return {text};
    QStringList lines;
    QString line;
    for (const QString& word : text.split(u' ')) {
        const QString longer = line.isEmpty() ? word : line + u' ' + word;
        if (!line.isEmpty() && printer.TextWidth(longer) > printer.ScaleWidth()) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    return lines << line;
}

// The small lines under the title, each centred as it is. They stand in the rest of the title's
// height above the frame as long as they fit; where they need more, the frame, the list and the
// grid move down by the whole twips this gives, the last line keeping its gap above the frame.
int PrintLinesUnderTitle(TwipsSurface& printer, const std::vector<TitleLine>& lines) {
    for (const TitleLine& line : lines) {
        printer.SetFontSize(line.Points);
        printer.SetFontBold(false);
        printer.SetFontItalic(line.Italic);
        printer.SetCurrentY(printer.CurrentY() + line.GapAbove);
        for (const QString& part : Broken(printer, line.Text)) {
            printer.SetCurrentX((printer.ScaleWidth() - printer.TextWidth(part)) / 2);
            printer.Print(part);
        }
    }
    const double gapBelow = lines.empty() ? 0 : lines.back().GapAbove;
    return static_cast<int>(std::max(0.0, std::ceil(printer.CurrentY() + gapBelow - FrameTop)));
}

// Sets the word-list font at its design size (or large print's) and gives its line height, from
// the size the printer really took.
int SetWordFont(TwipsSurface& printer, double points, double spacing) {
    printer.SetFontSize(points);
    printer.SetFontBold(false);
    printer.SetFontItalic(false);
    return RoundTwips(printer.FontSize() * spacing * 20);
}

// The frame's width: it stands FrameLeft in from both sides of the printable area.
double FrameAcross(const TwipsSurface& printer) {
    return printer.ScaleWidth() - 1440 + 432;
}

// The left edges of the columns, how many words each holds, and where the widest word of the
// last one ends.
struct WordColumns {
    std::vector<double> Lefts;
    double Right = WordsLeft;
    qsizetype Rows = WordsPerColumn;
};

// Columns of `rows` words in the current font, each starting `gap` beyond the widest word of the
// column before.
WordColumns LayOutColumns(const TwipsSurface& printer, const QStringList& words, int gap,
                          qsizetype rows = WordsPerColumn) {
    WordColumns columns;
    columns.Rows = rows;
    double x = WordsLeft;
    for (qsizetype first = 0; first < words.size(); first += rows) {
        columns.Lefts.push_back(x);
        int widest = 0;
        double widestExact = 0;
        for (qsizetype i = first; i < std::min(first + rows, words.size()); ++i) {
            const double width = printer.TextWidth(words[i]);
            widest = std::max(widest, RoundTwips(width));
            widestExact = std::max(widestExact, width);
        }
        columns.Right = x + widestExact;
        x += widest + gap;
    }
    return columns;
}

// Columns that would reach past the frame shrink with their words, half a point at a time,
// until the last one ends inside it; the gap keeps its share of the font, by the sizes the
// printer gives. Words never get smaller than SmallestWordPoints, to stay readable: there the
// columns still keep their gaps and the last ones run past the frame.
WordColumns FitWordColumns(TwipsSurface& printer, const QStringList& words) {
    const double designPoints = printer.FontSize();
    const double frameRight = FrameLeft + FrameAcross(printer);
    for (double points = WordPoints;; points -= WordPointsStep) {
        if (points < WordPoints)
            printer.SetFontSize(points);
        const int gap = RoundTwips(ColumnGap * printer.FontSize() / designPoints);
        WordColumns columns = LayOutColumns(printer, words, gap);
        if (columns.Right <= frameRight || points <= SmallestWordPoints)
            return columns;
    }
}

// Large print keeps its size: the columns grow longer, a row at a time, until they fit across
// the frame (or hold every word in one).
WordColumns LargeWordColumns(const TwipsSurface& printer, const QStringList& words) {
    const double frameRight = FrameLeft + FrameAcross(printer);
    const int gap = RoundTwips(LargeColumnGap * printer.FontSize() / LargePoints);
    for (qsizetype rows = WordsPerColumn;; ++rows) {
        WordColumns columns = LayOutColumns(printer, words, gap, rows);
        if (columns.Right <= frameRight || rows >= words.size())
            return columns;
    }
}

// Words 1 to 10 in the first column, 11 to 20 in the second, and so on, top to bottom (in large
// print as many to a column as it holds).
void PrintWords(TwipsSurface& printer, const QStringList& words, const WordColumns& columns,
                int lineHeight, int lowered) {
    for (qsizetype i = 0; i < words.size(); ++i) {
        printer.SetCurrentX(columns.Lefts[static_cast<std::size_t>(i / columns.Rows)]);
        printer.SetCurrentY(WordsTop + lowered +
                            static_cast<double>(i % columns.Rows) * lineHeight);
        printer.Print(words[i]);
    }
}

// The frame has the same size whatever the number of words (large print's as long as its
// columns); each side starts where the one before ended.
void DrawFrame(TwipsSurface& printer, int lineHeight, qsizetype rows, int lowered) {
    printer.SetDrawWidth(1);
    const double across = FrameAcross(printer);
    const double down = static_cast<double>(rows + 1) * lineHeight + 0.3;
    const double moves[4][2] = {{across, 0}, {0, down}, {-across, 0}, {0, -down}};
    double x = FrameLeft;
    double y = FrameTop + lowered;
    for (const auto& move : moves) {
        printer.Line(x, y, x + move[0], y + move[1]);
        x += move[0];
        y += move[1];
    }
}

// Sets the grid font and gives the step between letters: six inches over the grid, with the
// letters no larger than 14 points.
int SetGridFont(TwipsSurface& printer, int size) {
    printer.SetFontName(QStringLiteral("Courier New"));
    const int step = RoundTwips(GridWidth / size);
    printer.SetFontSize(step / 2.0 / 20.0);
    if (printer.FontSize() <= LargestGridPoints)
        return step;
    printer.SetFontSize(LargestGridPoints);
    const double points = printer.FontSize();
    return RoundTwips((points + points) * 20);
}

// A grid that would run past the bottom of the page steps closer, its letters keeping their
// share of the step.
int HoldGridToPage(TwipsSurface& printer, int size, int step, double room) {
    if (size * step <= room)
        return step;
    // Even on a page too short for anything but the list, a letter keeps a twip of its own.
    const int held = std::max(1, static_cast<int>(room / size));
    printer.SetFontSize(held / 2.0 / 20.0);
    return held;
}

// Large print: the grid as wide as the frame, as far as the page's height allows, and its
// letters bold, as large as a cell holds them across and down.
int SetLargeGridFont(TwipsSurface& printer, int size, double room) {
    printer.SetFontName(QStringLiteral("Courier New"));
    printer.SetFontBold(true);
    const int step = std::max(1, static_cast<int>(std::min(FrameAcross(printer), room) / size));
    printer.SetFontSize(step / 20.0);
    const double fits =
        std::min(step / printer.TextHeight(), step / printer.TextWidth(QStringLiteral("W")));
    printer.SetFontSize(printer.FontSize() * fits);
    return step;
}

// On the answer key the rings go thin where their width would touch the letters, and letters
// that even a thin ring would touch are made smaller, a step at a time, until it clears the ink
// of every one (however small the cells, a letter keeps some size).
LetterInk FitLettersInRings(TwipsSurface& printer, PuzzleGrid grid, double step, bool bold) {
    constexpr double SmallestPoints = 1;
    constexpr int Thin = 1;
    // The size asked for, not the one read back: a device that rounds sizes to its pixels would
    // give back the size before a small step down.
    double points = printer.FontSize();
    for (;;) {
        const LetterInk ink = InkOf(printer, grid, bold);
        if (MarkClearsInk(ink, step, Thin) || points <= SmallestPoints)
            return ink;
        const double room = WidestMark(step, Thin) - Thin * TwipsSurface::TwipsPerDrawWidth;
        points = std::max(SmallestPoints, points * std::clamp(room / ink.Reach, 0.5, 0.98));
        printer.SetFontSize(points);
    }
}

// The grid stands centred across the page, its first row at `top`; `printed` is what each cell
// shows. On the answer key the rings go through the middles of the letters' ink, and letters
// made smaller to stay clear of them keep their middles where the puzzle has them.
void PrintGrid(TwipsSurface& printer, PuzzleGrid grid, const PuzzleCells& printed, int top,
               int step, std::span<const WordSpan> answers, bool bold) {
    const int size = grid.Side;
    const int left = RoundTwips((printer.ScaleWidth() - size * step) / 2.0);
    const auto corner = [=](int row, int column) {
        return QPointF((column - 1) * step + left, top + (row - 1) * step);
    };
    std::vector<QPointF> corners;
    for (int row = 1; row <= size; ++row)
        for (int column = 1; column <= size; ++column)
            corners.push_back(corner(row, column));
    if (!answers.empty()) {
        const LetterInk ink = InkOf(printer, grid, bold);
        std::vector<QPointF> centres;
        for (int row = 1; row <= size; ++row)
            for (int column = 1; column <= size; ++column)
                centres.push_back(
                    LetterCentre(printer, corner(row, column), grid.Cells[row][column], ink));
        const auto centreOf = [&](GridCell cell) {
            return centres[static_cast<std::size_t>((cell.Row - 1) * size + cell.Column - 1)];
        };
        const double points = printer.FontSize();
        const LetterInk fitted = FitLettersInRings(printer, grid, step, bold);
        const int width = RingDrawWidth(fitted, step, AnswerDrawWidth);
        printer.SetDrawWidth(width);
        const double radius = MarkRadius(printer, fitted, step, width);
        for (const WordSpan& span : answers)
            MarkSpan(printer, span, centreOf, radius, AnswerLine, Qt::transparent);
        if (printer.FontSize() != points) {
            for (int row = 1; row <= size; ++row) {
                for (int column = 1; column <= size; ++column) {
                    const QString letter = CellText(grid.Cells[row][column]);
                    corners[static_cast<std::size_t>((row - 1) * size + column - 1)] =
                        centreOf({row, column}) -
                        QPointF(printer.TextWidth(letter) / 2, fitted.Middle);
                }
            }
        }
    }
    for (int row = 1; row <= size; ++row) {
        for (int column = 1; column <= size; ++column) {
            const QPointF at = corners[static_cast<std::size_t>((row - 1) * size + column - 1)];
            printer.SetCurrentX(at.x());
            printer.SetCurrentY(at.y());
            printer.Print(CellText(printed[row][column]));
        }
    }
}

} // namespace

QString GridCode(PuzzleGrid grid) {
    // 64-bit FNV-1a over the side and the letters, row by row, spread over five characters.
    std::uint64_t hash = 0xCBF29CE484222325u;
    const auto mix = [&](std::uint64_t value) {
        hash ^= value;
        hash *= 0x100000001B3u;
    };
    mix(static_cast<std::uint64_t>(grid.Side));
    for (int row = 1; row <= grid.Side; ++row)
        for (int column = 1; column <= grid.Side; ++column)
            mix(grid.Cells[row][column]);
    // Every bit of the hash reaches the low ones the characters are taken from.
    hash ^= hash >> 33;
    hash *= 0xFF51AFD7ED558CCDu;
    hash ^= hash >> 33;
    static constexpr char16_t Characters[] = u"34679ACDEFGHJKMNPRTWXY";
    constexpr std::uint64_t Count = std::size(Characters) - 1;
    QString code;
    for (int i = 0; i < 5; ++i) {
        code += QChar(Characters[hash % Count]);
        hash /= Count;
    }
    return code;
}

void DrawPuzzlePage(TwipsSurface& printer, const QString& title, const QStringList& words,
                    PuzzleGrid grid, std::span<const WordSpan> answers,
                    const PuzzleOptions& options, CopyLabel copy) {
    // The title stays as typed; the list and the grid show their letters in the chosen case.
    const LetterCase letters = LetterCaseOf(options);
    // A key lists every word, whatever the puzzle shows of them.
    const WordsShown wordsShown = answers.empty() ? options.WordsToFind : WordsShown::Listed;
    const QStringList shownWords = WordsToFind(ShownWords(words, letters), wordsShown);
    const int hiddenWords = wordsShown == WordsShown::Hidden ? static_cast<int>(words.size()) : 0;
    const PuzzleCells shownCells = ShownCells(grid, letters);
    PrintTitle(printer, title);
    const int lowered = PrintLinesUnderTitle(
        printer, LinesUnderTitle(!answers.empty(), options, copy, grid, hiddenWords));
    // The rows stay as far apart as at the design size, however small the words: the frame and
    // the grid below it stand where they stand for any list.
    const int lineHeight = options.LargePrint ? SetWordFont(printer, LargePoints, LargeLineSpacing)
                                              : SetWordFont(printer, WordPoints, 1.5);
    const WordColumns columns = options.LargePrint ? LargeWordColumns(printer, shownWords)
                                                   : FitWordColumns(printer, shownWords);
    PrintWords(printer, shownWords, columns, lineHeight, lowered);
    DrawFrame(printer, lineHeight, columns.Rows, lowered);
    const int top =
        static_cast<int>(columns.Rows + 1) * lineHeight + WordsTop + GridGapBelowWords + lowered;
    const double room = printer.ScaleHeight() - top;
    int step = 0;
    if (options.LargePrint) {
        step = SetLargeGridFont(printer, grid.Side, room);
    } else {
        step = SetGridFont(printer, grid.Side);
        // The program's own page stays as it always was; one that the lines under the title
        // move down stays on the paper.
        if (lowered > 0)
            step = HoldGridToPage(printer, grid.Side, step, room);
    }
    const PuzzleGrid shown{grid.Side, shownCells};
    const bool wordsOnly = !answers.empty() && options.Key == KeyShown::WordsOnly;
    PrintGrid(printer, shown, wordsOnly ? WordsOnly(shown, answers) : shownCells, top, step,
              answers, options.LargePrint);
}

bool PrintPuzzlePage(TwipsSurface& printer, const QString& title, const QStringList& words,
                     PuzzleGrid grid, std::span<const WordSpan> answers,
                     const PuzzleOptions& options, CopyLabel copy) {
    DrawPuzzlePage(printer, title, words, grid, answers, options, copy);
    return printer.EndDoc();
}
