#pragma once

#include "RecordingSurface.h"
#include "engine/PuzzleGrid.h"

#include <QFont>
#include <QFontInfo>
#include <QPrinter>

#include <vector>

// A finished grid of side `size` whose letters tell their cell: row r, column c holds the
// letter (r * 7 + c) mod 26.
struct LetterGrid {
    int Side = 0;
    PuzzleCells Cells{};

    PuzzleGrid View() const { return {Side, Cells}; }
};

inline LetterGrid GridOfSide(int size) {
    LetterGrid grid;
    grid.Side = size;
    for (int row = 1; row <= size; ++row)
        for (int column = 1; column <= size; ++column)
            grid.Cells[row][column] = static_cast<char16_t>(u'A' + (row * 7 + column) % 26);
    return grid;
}

inline std::vector<RecordedOperation> Prints(const RecordingSurface& surface) {
    return surface.OperationsOf(RecordedOperation::Kind::Print);
}

// The point size a printer gives a font asked for at `points`.
inline double ReportedPoints(QPrinter& printer, const QString& family, double points) {
    QFont font(family);
    font.setPointSizeF(points);
    return QFontInfo(QFont(font, &printer)).pointSizeF();
}
