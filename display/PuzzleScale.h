#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the puzzle window's controls go at a size other than the design's. The toolbar keeps
// its height along the top; the design under it grows or shrinks as one, centred in the rest
// of the window, at a scale that makes the grid a whole number of pixels across.
class PuzzleScale {
public:
    // The design's client area, and the toolbar's height along its top.
    static constexpr QSize Design{860, 553};
    static constexpr int ToolbarHeight = 24;
    // The grid's side at the design size, in pixels.
    static constexpr int GridSide = 521;

    explicit PuzzleScale(QSize window);

    // Pixels of the window to a design pixel: 1 at the design size.
    double Scale() const { return scale_; }
    QPoint Place(QPoint design) const;
    QRect Place(const QRect& design) const;

private:
    double scale_;
    QPointF origin_;
};
