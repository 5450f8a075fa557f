#include "display/CellMarks.h"

#include <QFont>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// The grid's font is measured once at this size; its outlines scale with the size, so the ink at
// the surface's size is the same share of a line.
constexpr int ReferencePixels = 1000;

struct Box {
    double Left, Top, Right, Bottom; // from the middle of the advance and the baseline
};

std::vector<Box> LetterBoxes(const QFontMetricsF& metrics, PuzzleGrid grid) {
    std::vector<char16_t> letters;
    for (int row = 1; row <= grid.Side; ++row)
        for (int column = 1; column <= grid.Side; ++column)
            if (grid.Cells[row][column] != PuzzleEngine::EmptyCell)
                letters.push_back(grid.Cells[row][column]);
    std::sort(letters.begin(), letters.end());
    letters.erase(std::unique(letters.begin(), letters.end()), letters.end());
    std::vector<Box> boxes;
    for (const char16_t letter : letters) {
        const QRectF ink = metrics.boundingRect(QChar(letter));
        const double half = metrics.horizontalAdvance(QChar(letter)) / 2;
        boxes.push_back({ink.left() - half, ink.top(), ink.right() - half, ink.bottom()});
    }
    return boxes;
}

// How far the farthest corner of any box reaches from a point `middle` above the baseline.
double ReachFrom(const std::vector<Box>& boxes, double middle) {
    double reach = 0;
    for (const Box& box : boxes) {
        const double across = std::max(-box.Left, box.Right);
        const double down = std::max(std::abs(box.Top - middle), std::abs(box.Bottom - middle));
        reach = std::max(reach, std::hypot(across, down));
    }
    return reach;
}
} // namespace

LetterInk InkOf(const TwipsSurface& surface, PuzzleGrid grid, bool bold) {
    QFont font(QStringLiteral("Courier New"));
    font.setPixelSize(ReferencePixels);
    font.setBold(bold);
    const QFontMetricsF metrics(font);
    const std::vector<Box> boxes = LetterBoxes(metrics, grid);
    if (boxes.empty())
        return {surface.TextHeight() / 2, 0};
    double top = 0;
    double bottom = 0;
    for (const Box& box : boxes) {
        top = std::min(top, box.Top);
        bottom = std::max(bottom, box.Bottom);
    }
    // The point nearest to every corner: capitals alone want it halfway up a capital, a grid
    // with accents and descenders somewhat lower.
    double middle = (top + bottom) / 2;
    double reach = ReachFrom(boxes, middle);
    for (double at = top; at <= bottom; at += 1) {
        const double from = ReachFrom(boxes, at);
        if (from < reach) {
            reach = from;
            middle = at;
        }
    }
    const double twips = surface.TextHeight() / metrics.lineSpacing();
    return {(metrics.ascent() + middle) * twips, reach * twips};
}

double WidestMark(double step, int drawWidth) {
    constexpr double OuterEdge = 0.32;
    return OuterEdge * step - drawWidth * TwipsSurface::TwipsPerDrawWidth / 2;
}

namespace {
// The least radius whose inner edge stays half a line's width clear of the ink.
double Closest(const LetterInk& ink, int drawWidth) {
    return ink.Reach + drawWidth * TwipsSurface::TwipsPerDrawWidth;
}
} // namespace

bool MarkClearsInk(const LetterInk& ink, double step, int drawWidth) {
    return Closest(ink, drawWidth) <= WidestMark(step, drawWidth);
}

int RingDrawWidth(const LetterInk& ink, double step, int drawWidth) {
    return MarkClearsInk(ink, step, drawWidth) ? drawWidth : 1;
}

double MarkRadius(const TwipsSurface& surface, const LetterInk& ink, double step, int drawWidth) {
    return std::min(WidestMark(step, drawWidth),
                    std::max(0.75 * surface.TextHeight(), Closest(ink, drawWidth)));
}
