#include "display/PuzzleDrawing.h"
#include "platform/TwipsSurface.h"

#include <algorithm>

namespace {
constexpr int TitleTop = 720;
constexpr int WordsLeft = 720;
constexpr int WordsTop = 1800;
constexpr int WordsPerColumn = 10;
constexpr int ColumnGap = 1080;
constexpr double FrameLeft = 504;
constexpr double FrameTop = 1584;
constexpr int GridGapBelowWords = 288;
// Six inches: the width a grid of more than 15 columns takes.
constexpr double GridWidth = 8640;
constexpr double LargestGridPoints = 14;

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

// Sets the word-list font and gives its line height, from the size the printer really took.
int SetWordFont(TwipsSurface& printer) {
    printer.SetFontSize(11);
    printer.SetFontBold(false);
    printer.SetFontItalic(false);
    return RoundTwips(printer.FontSize() * 1.5 * 20);
}

// Columns of ten, each starting beyond the widest word of the column before.
void PrintWords(TwipsSurface& printer, const QStringList& words, int lineHeight) {
    int row = 1;
    double x = WordsLeft;
    double y = WordsTop;
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (row > WordsPerColumn) {
            row = 1;
            y = WordsTop;
            int widest = 0;
            for (qsizetype j = i - WordsPerColumn; j < i; ++j)
                widest = std::max(widest, RoundTwips(printer.TextWidth(words[j])));
            x += widest + ColumnGap;
        }
        printer.SetCurrentX(x);
        printer.SetCurrentY(y);
        printer.Print(words[i]);
        y += lineHeight;
        ++row;
    }
}

// The frame has the same size whatever the number of words; each side starts where the one
// before ended.
void DrawFrame(TwipsSurface& printer, int lineHeight) {
    printer.SetDrawWidth(1);
    const double across = printer.ScaleWidth() - 1440 + 432;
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

void PrintGrid(TwipsSurface& printer, const PuzzleEngine& engine, int lineHeight, int step) {
    const int size = engine.PuzzleSize;
    const int left = RoundTwips((printer.ScaleWidth() - size * step) / 2.0);
    int y = RoundTwips(11 * lineHeight + WordsTop + GridGapBelowWords - step);
    for (int row = 1; row <= size; ++row) {
        y += step;
        for (int column = 1; column <= size; ++column) {
            printer.SetCurrentX((column - 1) * step + left);
            printer.SetCurrentY(y);
            printer.Print(CellText(engine.PuzzleArray[row][column]));
        }
    }
}
} // namespace

bool PrintPuzzlePage(TwipsSurface& printer, const QString& title, const QStringList& words,
                     const PuzzleEngine& engine) {
    PrintTitle(printer, title);
    const int lineHeight = SetWordFont(printer);
    PrintWords(printer, words, lineHeight);
    DrawFrame(printer, lineHeight);
    const int step = SetGridFont(printer, engine.PuzzleSize);
    PrintGrid(printer, engine, lineHeight, step);
    return printer.EndDoc();
}
