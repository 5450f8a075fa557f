#include "display/PuzzleScale.h"

#include <algorithm>
#include <cmath>
#include <functional>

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

namespace {
// The smallest scale the texts are given; below it they would not be read from the back of a
// classroom anyway.
constexpr double LeastTextScale = 0.25;

// The largest scale up to `most` at which `fits` holds, to a thousandth; the least one when it
// holds at none.
double LargestFitting(double most, const std::function<bool(double)>& fits) {
    if (fits(most))
        return most;
    double low = LeastTextScale;
    double high = most;
    while (high - low > 0.001) {
        const double middle = (low + high) / 2;
        (fits(middle) ? low : high) = middle;
    }
    return low;
}

// The gap between two columns of words, and between the title and the words, at a scale.
int WordGap(const FullScreenLayout::Texts& texts, double scale) {
    return static_cast<int>(std::lround(texts.RowHeight * scale));
}

struct WordColumns {
    int Rows = 0;
    int Width = 0;
};

// The words in columns of no more than `height` pixels at a scale, each column as full as the
// last one lets them be.
WordColumns ColumnsOf(const FullScreenLayout::Texts& texts, double scale, int height) {
    const int most = static_cast<int>(std::floor(height / (texts.RowHeight * scale)));
    if (texts.Words == 0 || most < 1)
        return {std::max(most, 1), 0};
    const int columns = (texts.Words + most - 1) / most;
    const int rows = (texts.Words + columns - 1) / columns;
    return {rows, columns * texts.WidestWord(scale) + (columns - 1) * WordGap(texts, scale)};
}
} // namespace

FullScreenLayout::FullScreenLayout(QSize screen, const QRectF& cells, const Texts& texts) {
    // The grid's cells reach from under the toolbar to the screen's bottom, each a margin away;
    // the paper round them may run under the toolbar and off the screen.
    const int top = PuzzleScale::ToolbarHeight + Margin;
    const int bottom = screen.height() - Margin;
    const int widest = screen.width() - 3 * Margin - LeastTextWidth;
    const int side = std::max(1, static_cast<int>(std::floor(std::min(
                                     (bottom - top) / cells.height(), widest / cells.width()))));
    gridScale_ = static_cast<double>(side) / PuzzleScale::GridSide;
    const int cellsWidth = static_cast<int>(std::ceil(cells.width() * side));
    // The texts stand clear of the grid's paper too, which lies under them in the window.
    const int paper = static_cast<int>(std::ceil(cells.left() * side));
    const int gap = std::max(Margin, paper);
    const int room = screen.width() - 2 * Margin - gap - cellsWidth;
    const double titleFits = LargestFitting(
        gridScale_, [&](double scale) { return texts.Title(scale).width() <= room; });
    // The title stands no larger beside the words than the design has it.
    const auto titleAt = [&](double wordScale) { return std::min(wordScale, titleFits); };
    const auto wordsTop = [&](double wordScale) {
        return top + texts.Title(titleAt(wordScale)).height() + 2 * WordGap(texts, wordScale);
    };
    wordScale_ = LargestFitting(gridScale_, [&](double scale) {
        const int height = bottom - wordsTop(scale);
        return height >= texts.RowHeight * scale && ColumnsOf(texts, scale, height).Width <= room;
    });
    titleScale_ = titleAt(wordScale_);
    const WordColumns columns = ColumnsOf(texts, wordScale_, bottom - wordsTop(wordScale_));
    rows_ = columns.Rows;
    columnStep_ = texts.WidestWord(wordScale_) + WordGap(texts, wordScale_);
    rowStep_ = texts.RowHeight * wordScale_;

    // The texts' block is as wide as the wider of the title and the words, and centred with the
    // grid across the screen.
    const QSize titleSize = texts.Title(titleScale_);
    const int block = std::min(room, std::max(titleSize.width(), columns.Width));
    const int left = std::max(Margin, (screen.width() - block - gap - cellsWidth) / 2);
    title_ = QRect(left, top, block, titleSize.height());
    words_ = QPoint(left, wordsTop(wordScale_));
    grid_ = QRect(
        QPoint(left + block + gap - paper, top - static_cast<int>(std::lround(cells.top() * side))),
        QSize(side, side));
}

QPoint FullScreenLayout::WordPlace(int index) const {
    return {index / rows_ * columnStep_, static_cast<int>(std::lround(index % rows_ * rowStep_))};
}
