#include "engine/PuzzleEngine.h"

#include "engine/Draws.h"

template <typename Source> void PuzzleEngine::FillWith(Source& random) {
    // Continues the sequence of the placement's last reseed: one draw per free cell.
    for (int row = 1; row <= PuzzleSize; ++row)
        for (int column = 1; column <= PuzzleSize; ++column)
            if (PuzzleArray[row][column] == EmptyCell)
                PuzzleArray[row][column] = ::DrawLetter(random);
}

void PuzzleEngine::FillPuzzle() {
    if (clockRandom_)
        FillWith(*clockRandom_);
    else
        FillWith(random_);
}
