#include "display/PuzzleDrawing.h"
#include "platform/TwipsSurface.h"

void DrawPuzzleGrid(TwipsSurface& picture, PuzzleGrid grid) {
    const int size = grid.Side;
    // The grid takes four fifths of the picture's width, one step in from its top left corner.
    const double step = 0.8 * picture.ScaleWidth() / size;
    for (int row = 1; row <= size; ++row) {
        const int y = RoundTwips(row * step);
        for (int column = 1; column <= size; ++column) {
            picture.SetCurrentX(column * step);
            picture.SetCurrentY(y);
            picture.Print(CellText(grid.Cells[row][column]));
        }
    }
}
