#include "display/CellMarks.h"
#include "display/PuzzleDrawing.h"
#include "platform/TwipsSurface.h"

#include <algorithm>
#include <vector>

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
// The answer key's outlines: a grey that stays clear of the letters in black and white too.
const QColor AnswerLine(110, 110, 110);
constexpr int AnswerDrawWidth = 2;
constexpr double AnswerKeyPoints = 10;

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

// A small line under the title, centred as it is, in the rest of the title's height above the
// frame.
void PrintAnswerKeyLine(TwipsSurface& printer) {
    const QString line = QStringLiteral("Answer Key");
    printer.SetFontSize(AnswerKeyPoints);
    printer.SetFontBold(false);
    printer.SetCurrentX((printer.ScaleWidth() - printer.TextWidth(line)) / 2);
    printer.Print(line);
}

// Sets the word-list font at its design size and gives its line height, from the size the
// printer really took.
int SetWordFont(TwipsSurface& printer) {
    printer.SetFontSize(WordPoints);
    printer.SetFontBold(false);
    printer.SetFontItalic(false);
    return RoundTwips(printer.FontSize() * 1.5 * 20);
}

// The frame's width: it stands FrameLeft in from both sides of the printable area.
double FrameAcross(const TwipsSurface& printer) {
    return printer.ScaleWidth() - 1440 + 432;
}

// The left edges of the columns of ten, and where the widest word of the last one ends.
struct WordColumns {
    std::vector<double> Lefts;
    double Right = WordsLeft;
};

// Columns of ten in the current font, each starting `gap` beyond the widest word of the column
// before.
WordColumns LayOutColumns(const TwipsSurface& printer, const QStringList& words, int gap) {
    WordColumns columns;
    double x = WordsLeft;
    for (qsizetype first = 0; first < words.size(); first += WordsPerColumn) {
        columns.Lefts.push_back(x);
        int widest = 0;
        double widestExact = 0;
        for (qsizetype i = first; i < std::min(first + WordsPerColumn, words.size()); ++i) {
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

// Words 1 to 10 in the first column, 11 to 20 in the second, and so on, top to bottom.
void PrintWords(TwipsSurface& printer, const QStringList& words, const WordColumns& columns,
                int lineHeight) {
    for (qsizetype i = 0; i < words.size(); ++i) {
        printer.SetCurrentX(columns.Lefts[static_cast<std::size_t>(i / WordsPerColumn)]);
        printer.SetCurrentY(WordsTop + static_cast<double>(i % WordsPerColumn) * lineHeight);
        printer.Print(words[i]);
    }
}

// The frame has the same size whatever the number of words; each side starts where the one
// before ended.
void DrawFrame(TwipsSurface& printer, int lineHeight) {
    printer.SetDrawWidth(1);
    const double across = FrameAcross(printer);
    const double down = 11 * lineHeight + 0.3;
    const double moves[4][2] = {{across, 0}, {0, down}, {-across, 0}, {0, -down}};
    double x = FrameLeft;
    double y = FrameTop;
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

// The grid stands centred across the page, a gap below the frame.
void PrintGrid(TwipsSurface& printer, PuzzleGrid grid, int lineHeight, int step,
               std::span<const WordSpan> answers) {
    const int size = grid.Side;
    const int left = RoundTwips((printer.ScaleWidth() - size * step) / 2.0);
    const int top = RoundTwips(11 * lineHeight + WordsTop + GridGapBelowWords - step);
    const auto corner = [=](int row, int column) {
        return QPointF((column - 1) * step + left, top + row * step);
    };
    if (!answers.empty()) {
        printer.SetDrawWidth(AnswerDrawWidth);
        const double radius = MarkRadius(printer, step, AnswerDrawWidth);
        for (const WordSpan& span : answers)
            MarkSpan(
                printer, span,
                [&](GridCell cell) {
                    return LetterCentre(printer, corner(cell.Row, cell.Column),
                                        grid.Cells[cell.Row][cell.Column]);
                },
                radius, AnswerLine, Qt::transparent);
    }
    for (int row = 1; row <= size; ++row) {
        for (int column = 1; column <= size; ++column) {
            const QPointF at = corner(row, column);
            printer.SetCurrentX(at.x());
            printer.SetCurrentY(at.y());
            printer.Print(CellText(grid.Cells[row][column]));
        }
    }
}
} // namespace

void DrawPuzzlePage(TwipsSurface& printer, const QString& title, const QStringList& words,
                    PuzzleGrid grid, std::span<const WordSpan> answers,
                    [[maybe_unused]] const PuzzleOptions& options,
                    [[maybe_unused]] CopyLabel copy) {
    PrintTitle(printer, title);
    if (!answers.empty())
        PrintAnswerKeyLine(printer);
    // The rows stay as far apart as at the design size, however small the words: the frame and
    // the grid below it stand where they stand for any list.
    const int lineHeight = SetWordFont(printer);
    PrintWords(printer, words, FitWordColumns(printer, words), lineHeight);
    DrawFrame(printer, lineHeight);
    const int step = SetGridFont(printer, grid.Side);
    PrintGrid(printer, grid, lineHeight, step, answers);
}

bool PrintPuzzlePage(TwipsSurface& printer, const QString& title, const QStringList& words,
                     PuzzleGrid grid, std::span<const WordSpan> answers,
                     const PuzzleOptions& options, CopyLabel copy) {
    DrawPuzzlePage(printer, title, words, grid, answers, options, copy);
    return printer.EndDoc();
}
