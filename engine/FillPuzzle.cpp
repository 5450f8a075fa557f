#include "engine/PuzzleEngine.h"

void PuzzleEngine::FillPuzzle() {
    // Continues the sequence of the placement's last reseed: one draw per free cell.
    for (int row = 1; row <= PuzzleSize; ++row)
        for (int column = 1; column <= PuzzleSize; ++column)
            if (PuzzleArray[row][column] == EmptyCell)
                PuzzleArray[row][column] = DrawLetter();
}
