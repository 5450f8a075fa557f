#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>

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

// The puzzle window laid out for the screen it fills, where the design's proportions would
// leave the grid far short of the screen's height: the grid's cells as tall as the screen
// allows under the toolbar, and on their left the title over the words, in as many columns as
// they need. The texts are as large as fits there, never larger than the grid's scale, and the
// whole is centred across the screen.
class FullScreenLayout {
public:
    // Round the grid's cells and the texts, in pixels.
    static constexpr int Margin = 16;
    // Left to the texts however tall the screen is, in pixels.
    static constexpr int LeastTextWidth = 160;

    // What the texts measure at a scale of their design sizes.
    struct Texts {
        std::function<QSize(double scale)> Title;
        // The widest of the words shown, and how many there are.
        std::function<int(double scale)> WidestWord;
        int Words = 0;
        // From one word's top to the next one's at the design size.
        int RowHeight = 16;
    };

    // The grid's cells are given as a part of its picture box, whose side is 1.
    FullScreenLayout(QSize screen, const QRectF& cells, const Texts& texts);

    // The grid's picture box.
    QRect Grid() const { return grid_; }
    double GridScale() const { return gridScale_; }
    QRect Title() const { return title_; }
    double TitleScale() const { return titleScale_; }
    double WordScale() const { return wordScale_; }
    // The first word's top left corner, and each word's from it; they run down the columns.
    QPoint Words() const { return words_; }
    QPoint WordPlace(int index) const;

private:
    QRect grid_;
    double gridScale_ = 1;
    QRect title_;
    double titleScale_ = 1;
    double wordScale_ = 1;
    QPoint words_;
    int rows_ = 1;
    int columnStep_ = 0;
    double rowStep_ = 0;
};
