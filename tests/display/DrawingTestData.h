#pragma once

#include "RecordingSurface.h"
#include "engine/PuzzleGrid.h"
#include "engine/WordSpans.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPrinter>

#include <cmath>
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

// Words of four letters from the middle of a grid of `size` in each of the eight directions,
// and one from corner to corner.
inline std::vector<WordSpan> SpansInEveryDirection(int size) {
    const int middle = size / 2;
    std::vector<WordSpan> spans;
    int slot = 1;
    for (int rowStep : {-1, 0, 1})
        for (int columnStep : {-1, 0, 1})
            if (rowStep != 0 || columnStep != 0)
                spans.push_back(
                    {slot++, middle, middle, middle + 3 * rowStep, middle + 3 * columnStep});
    spans.push_back({slot, 1, 1, size, size});
    return spans;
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

// Whether a mark's end goes through the ink of a capital printed at `print`: across the middle
// of its advance (100 twips a letter on the recording surface), and between the capital's top
// and its baseline.
inline bool ThroughCapital(QPointF end, const RecordedOperation& print) {
    QFont font(print.font.name);
    font.setPixelSize(1000);
    const QFontMetricsF metrics(font);
    const double twips = print.font.size * 20 / metrics.lineSpacing();
    const double baseline = print.from.y() + metrics.ascent() * twips;
    const double top = baseline - metrics.boundingRect(QChar(u'E')).height() * twips;
    return end.x() == print.from.x() + 50 && end.y() > top && end.y() < baseline;
}
