/*
 * Fits the design below the toolbar into a window by the tighter of the two directions, then maps
 * design points and rectangles through that one scale and origin.
 */
#include "display/PuzzleScale.h"

#include <algorithm>
#include <cmath>

PuzzleScale::PuzzleScale(QSize window) {
    const QSize below(Design.width(), Design.height() - ToolbarHeight);
    const double fits =
        std::min(static_cast<double>(window.width()) / below.width(),
                 static_cast<double>(window.height() - ToolbarHeight) / below.height());
    // Rounding down keeps the grid within the fit: a 1000 by 700 window fits 1.163 times, so 605.8
    // pixels become 605 and the scale 605/521. The floor of one pixel keeps the scale positive in
    // tiny windows.
    scale_ = std::max(1.0, std::floor(fits * GridSide)) / GridSide;
    // The design's top rows lie under the toolbar, as they do at the design size.
    origin_ = QPointF((window.width() - below.width() * scale_) / 2,
                      ToolbarHeight * (1 - scale_) +
                          (window.height() - ToolbarHeight - below.height() * scale_) / 2);
}

QPoint PuzzleScale::Place(QPoint design) const {
    const QPointF placed = origin_ + QPointF(design) * scale_;
    return {static_cast<int>(std::lround(placed.x())), static_cast<int>(std::lround(placed.y()))};
}

// The size is rounded apart from the corner, so the grid's width stays whole wherever the origin
// falls.
QRect PuzzleScale::Place(const QRect& design) const {
    return {Place(design.topLeft()),
            QSize(static_cast<int>(std::lround(design.width() * scale_)),
                  static_cast<int>(std::lround(design.height() * scale_)))};
}
