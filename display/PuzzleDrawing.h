#pragma once

#include "display/PuzzleOptions.h"
#include "engine/PuzzleGrid.h"
#include "engine/WordSpans.h"

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <cmath>
#include <optional>
#include <span>

class TwipsSurface;

// Where the ink of a grid's letters lies in a surface's current font: the point a ring is drawn
// through, below the top of a letter's line and across the middle of its width, and how far from
// it the farthest corner of any letter's ink reaches (an accent or a cedilla included).
struct LetterInk {
    double Middle = 0;
    double Reach = 0;
};

// To the nearest whole twip; an exact half goes to the even neighbour.
inline int RoundTwips(double twips) {
    const double down = std::floor(twips);
    if (twips - down != 0.5)
        return static_cast<int>(std::lround(twips));
    return static_cast<int>(std::fmod(down, 2.0) == 0.0 ? down : down + 1.0);
}

// The text a grid cell prints: its letter, or nothing for a free cell.
inline QString CellText(char16_t cell) {
    return cell == PuzzleEngine::EmptyCell ? QString() : QString(QChar(cell));
}

// What a mark on the puzzle window's grid stands for; each has a look of its own.
enum class GridMarkKind {
    Answer,    // a placed word, while the answers are shown
    Found,     // a word the user found
    Selection, // the cells being selected
    Cursor,    // the keyboard's cell
};

struct GridMark {
    WordSpan Span; // the cursor spans its one cell
    GridMarkKind Kind;
};

// Where the puzzle window's grid puts its letters, in the picture's twips and its current font:
// the grid takes four fifths of the picture's width, one step in from its top left corner.
class ScreenGridLayout {
public:
    ScreenGridLayout(const TwipsSurface& picture, PuzzleGrid grid);

    double Step() const { return step_; }
    // The top left corner of the cell's letter, and the middle of its ink.
    QPointF Corner(int row, int column) const;
    QPointF Centre(int row, int column) const;
    // The cell whose letter's middle is nearest, within half a step across and down.
    std::optional<GridCell> CellAt(QPointF point) const;
    // Where the point lies in cells: x counts columns and y rows, whole at a letter's middle.
    QPointF InCells(QPointF point) const;
    // The N × N cells CellAt finds, each a step square round its letter's middle.
    QRectF CellsArea() const;
    double MarkRadius() const { return radius_; }
    int MarkDrawWidth() const { return drawWidth_; }

private:
    const TwipsSurface& picture_;
    PuzzleGrid grid_;
    double step_;
    LetterInk ink_;
    int drawWidth_;
    double radius_;
    QPointF halfLetter_;
};

// The grid as the puzzle window shows it, in the surface's own font.
void DrawPuzzleGrid(TwipsSurface& picture, PuzzleGrid grid);
// Marks round the grid's letters, in their order, measured by the font the letters are in: they
// go on a layer of their own under the letters.
void DrawGridMarks(TwipsSurface& marks, PuzzleGrid grid, std::span<const GridMark> each);

// Which of how many puzzles of one printing a page shows; a count of 1 labels nothing. Every
// answer key, every numbered puzzle and a puzzle printed with its key carry its grid's code
// beside the label, so that a key that does not belong to a sheet shows it at a glance; a puzzle
// printed alone carries none.
struct CopyLabel {
    int Number = 1;
    int Count = 1;
    bool KeyPrinted = false; // the puzzle's answer key is printed with it
};

// Five characters that stand for the grid's side and letters, the same on a puzzle and its key;
// different grids rarely share one. Its characters have no look-alikes (no 0 and O, 1, I and L).
QString GridCode(PuzzleGrid grid);

// The printed page: the title, the words in columns of ten inside a frame, and the grid. With
// answers it is the answer key: each is outlined on the grid and a line under the title says
// so. The options change its letters and what it prints; the defaults print the program's own
// page. Drawing leaves the page open; printing sends it, false when the printer failed.
void DrawPuzzlePage(TwipsSurface& printer, const QString& title, const QStringList& words,
                    PuzzleGrid grid, std::span<const WordSpan> answers = {},
                    const PuzzleOptions& options = {}, CopyLabel copy = {});
bool PrintPuzzlePage(TwipsSurface& printer, const QString& title, const QStringList& words,
                     PuzzleGrid grid, std::span<const WordSpan> answers = {},
                     const PuzzleOptions& options = {}, CopyLabel copy = {});
