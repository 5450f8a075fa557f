#pragma once

#include "display/PuzzleDrawing.h"
#include "engine/WordSpans.h"
#include "platform/files/TwipsSurface.h"

#include <QColor>
#include <QPointF>

// The ink of the grid's letters in the grid's font (Courier New, bold or not) at the surface's
// current size.
LetterInk InkOf(const TwipsSurface& surface, PuzzleGrid grid, bool bold);

// The middle of a letter's ink printed with its top left corner at `corner`.
inline QPointF LetterCentre(const TwipsSurface& surface, QPointF corner, char16_t cell,
                            const LetterInk& ink) {
    return corner + QPointF(surface.TextWidth(CellText(cell)) / 2, ink.Middle);
}

// The largest radius of a mark drawn `drawWidth` wide round letters `step` apart: its outer edge
// short of half the distance between neighbouring parallel diagonals (step x sqrt(2) / 2, about
// 0.354 steps), so that the marks of neighbouring words stay apart in every direction.
double WidestMark(double step, int drawWidth);

// Whether a mark of that width round letters `step` apart keeps its inner edge half a line's
// width clear of every letter's ink.
bool MarkClearsInk(const LetterInk& ink, double step, int drawWidth);

// The width of the rings round the letters: `drawWidth` where it clears their ink, the thin line
// where only that does.
int RingDrawWidth(const LetterInk& ink, double step, int drawWidth);

// The radius of a mark round the letters: a little over them where there is room (three
// quarters of a line), never closer to their ink than MarkClearsInk asks, and never wider than
// WidestMark; where the letters are too large for both, the widest.
double MarkRadius(const TwipsSurface& surface, const LetterInk& ink, double step, int drawWidth);

// A capsule from the middle of the span's first letter to the middle of its last.
template <typename Centre>
void MarkSpan(TwipsSurface& surface, const WordSpan& span, Centre centre, double radius,
              const QColor& line, const QColor& fill) {
    const QPointF first = centre(span.First());
    const QPointF last = centre(span.Last());
    surface.Capsule(first.x(), first.y(), last.x(), last.y(), radius, line, fill);
}
