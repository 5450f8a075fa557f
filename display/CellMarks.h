#pragma once

#include "display/PuzzleDrawing.h"
#include "engine/WordSpans.h"
#include "platform/files/TwipsSurface.h"

#include <QColor>
#include <QPointF>

#include <algorithm>

// The middle of a letter printed with its top left corner at `corner`, in the surface's
// current font: the centre of its line box.
inline QPointF LetterCentre(const TwipsSurface& surface, QPointF corner, char16_t cell) {
    return corner + QPointF(surface.TextWidth(CellText(cell)) / 2, surface.TextHeight() / 2);
}

// The radius of a mark drawn `drawWidth` wide round letters `step` apart in the surface's
// current font: a little over the letters where there is room, and its outer edge always short
// of half the distance between neighbouring parallel diagonals (step x sqrt(2) / 2, about 0.354
// steps), so that the marks of neighbouring words stay apart in every direction.
inline double MarkRadius(const TwipsSurface& surface, double step, int drawWidth) {
    constexpr double OuterEdge = 0.32;
    return std::min(OuterEdge * step - drawWidth * TwipsSurface::TwipsPerDrawWidth / 2,
                    0.75 * surface.TextHeight());
}

// A capsule from the middle of the span's first letter to the middle of its last.
template <typename Centre>
void MarkSpan(TwipsSurface& surface, const WordSpan& span, Centre centre, double radius,
              const QColor& line, const QColor& fill) {
    const QPointF first = centre(span.First());
    const QPointF last = centre(span.Last());
    surface.Capsule(first.x(), first.y(), last.x(), last.y(), radius, line, fill);
}
