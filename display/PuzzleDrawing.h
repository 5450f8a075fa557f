#pragma once

#include "engine/PuzzleGrid.h"

#include <QString>
#include <QStringList>

#include <cmath>

class TwipsSurface;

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

// The grid as the puzzle window shows it, in the surface's own font.
void DrawPuzzleGrid(TwipsSurface& picture, PuzzleGrid grid);

// The printed page: the title, the words in columns of ten inside a frame, and the grid.
// False when the printer failed to take the page.
bool PrintPuzzlePage(TwipsSurface& printer, const QString& title, const QStringList& words,
                     PuzzleGrid grid);
