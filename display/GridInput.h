#pragma once

#include "display/PuzzleSolving.h"
#include "engine/PuzzleGrid.h"

#include <QObject>
#include <QPointF>

#include <functional>
#include <optional>
#include <vector>

class PictureBox;
class QKeyEvent;
class QMouseEvent;
class QTouchEvent;

// Solving on the puzzle window's grid: a drag along the letters, by the mouse or a finger, or
// the arrow keys and Space, selects them. It takes the picture box's events, draws what the solving
// marks into one layer of it, and keeps the box's name on the keyboard's cell.
class GridInput final : public QObject {
public:
    // wordFound hears of each word found, by its index among the spans.
    GridInput(PictureBox& box, int marksLayer, std::function<void(std::size_t)> wordFound);

    // The finished grid and its placed words, to be solved afresh.
    void Start(PuzzleGrid grid, std::vector<WordSpan> spans);
    const PuzzleSolving& Solving() const { return solving_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class DragStep { Press, Move, Release };
    void GridMouse(const QMouseEvent& event);
    void GridTouch(QTouchEvent& event);
    void Drag(DragStep step, QPointF pixels);
    bool GridKey(const QKeyEvent& event);
    // The cell under a point of the picture box, in its pixels, and where it lies in cells.
    std::optional<GridCell> CellUnder(QPointF pixels, QPointF* inCells) const;
    void EndSelection();
    void NameGrid();
    // Draws what the solving marks on the grid afresh.
    void DrawSolving();

    PictureBox& box_;
    int marksLayer_;
    std::function<void(std::size_t)> wordFound_;
    std::optional<PuzzleGrid> grid_;
    PuzzleSolving solving_;
};
