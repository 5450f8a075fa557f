#include "display/GridInput.h"

#include "display/PuzzleAccessible.h"
#include "display/PuzzleDrawing.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/PictureSurface.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTouchEvent>

#include <algorithm>

GridInput::GridInput(PictureBox& box, int marksLayer, std::function<void(std::size_t)> wordFound)
    : box_(box), marksLayer_(marksLayer), wordFound_(std::move(wordFound)) {
    box.installEventFilter(this);
    // A finger drags as the mouse does, on a touch screen or an interactive board.
    box.setAttribute(Qt::WA_AcceptTouchEvents);
}

void GridInput::Start(PuzzleGrid grid, std::vector<WordSpan> spans) {
    grid_.emplace(grid);
    solving_ = PuzzleSolving(std::move(spans));
    NameGrid();
    DrawSolving();
}

bool GridInput::eventFilter(QObject*, QEvent* event) {
    // Nothing is solved before the grid is shown.
    if (!grid_)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        GridMouse(*static_cast<QMouseEvent*>(event));
        return false;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        GridTouch(*static_cast<QTouchEvent*>(event));
        return true;
    case QEvent::ShortcutOverride:
        // Escape gives up a selection before it goes back.
        if (solving_.Selecting() && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            event->accept();
            return true;
        }
        return false;
    case QEvent::KeyPress:
        return GridKey(*static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        solving_.CursorShown = event->type() == QEvent::FocusIn;
        NameGrid();
        DrawSolving();
        return false;
    default:
        return false;
    }
}

std::optional<GridCell> GridInput::CellUnder(QPointF pixels, QPointF* inCells) const {
    PictureSurface picture(box_);
    const ScreenGridLayout layout(picture, *grid_);
    const QPointF twips = box_.TwipsAt(pixels);
    if (inCells)
        *inCells = layout.InCells(twips);
    return layout.CellAt(twips);
}

void GridInput::GridMouse(const QMouseEvent& event) {
    DragStep step = DragStep::Move;
    if (event.type() == QEvent::MouseButtonPress) {
        if (event.button() != Qt::LeftButton)
            return;
        step = DragStep::Press;
    } else if (event.type() == QEvent::MouseButtonRelease && event.button() == Qt::LeftButton) {
        step = DragStep::Release;
    }
    Drag(step, event.position());
}

void GridInput::GridTouch(QTouchEvent& event) {
    // Taken, so that Qt makes no mouse events of it as well.
    event.accept();
    if (event.type() == QEvent::TouchCancel) {
        if (solving_.Selecting()) {
            solving_.CancelSelection();
            DrawSolving();
        }
        return;
    }
    // The first finger drags; others laid on the board beside it do not.
    const QEventPoint& finger = event.points().first();
    const DragStep step = event.type() == QEvent::TouchBegin ? DragStep::Press
                          : event.type() == QEvent::TouchEnd ? DragStep::Release
                                                             : DragStep::Move;
    Drag(step, finger.position());
}

void GridInput::Drag(DragStep step, QPointF pixels) {
    QPointF inCells;
    const std::optional<GridCell> cell = CellUnder(pixels, &inCells);
    const bool released = step == DragStep::Release;
    if (step == DragStep::Press) {
        if (!cell)
            return;
        solving_.BeginSelection(*cell);
    } else if (!solving_.Selecting()) {
        return;
    } else if (!cell) {
        // Off the grid the band stays where the pointer left it, and follows it again when it
        // comes back: words along the edges are dragged past them. Letting go there finds
        // nothing.
        if (!released)
            return;
        solving_.CancelSelection();
    } else {
        solving_.MoveSelection(SelectionEnd(solving_.SelectionStart(), inCells, grid_->Side));
        if (released) {
            EndSelection();
            return;
        }
    }
    DrawSolving();
}

bool GridInput::GridKey(const QKeyEvent& event) {
    if (event.modifiers() & ~Qt::KeypadModifier)
        return false;
    GridCell& cursor = solving_.Cursor;
    const int side = grid_->Side;
    switch (event.key()) {
    case Qt::Key_Left:
        cursor.Column = std::max(1, cursor.Column - 1);
        break;
    case Qt::Key_Right:
        cursor.Column = std::min(side, cursor.Column + 1);
        break;
    case Qt::Key_Up:
        cursor.Row = std::max(1, cursor.Row - 1);
        break;
    case Qt::Key_Down:
        cursor.Row = std::min(side, cursor.Row + 1);
        break;
    case Qt::Key_Space:
        if (!solving_.Selecting()) {
            solving_.BeginSelection(cursor);
            DrawSolving();
        } else {
            EndSelection();
        }
        return true;
    case Qt::Key_Escape:
        if (!solving_.Selecting())
            return false;
        solving_.CancelSelection();
        DrawSolving();
        return true;
    default:
        return false;
    }
    // The selection follows the cursor along the nearest line.
    if (solving_.Selecting())
        solving_.MoveSelection(
            SelectionEnd(solving_.SelectionStart(), QPointF(cursor.Column, cursor.Row), side));
    NameGrid();
    DrawSolving();
    return true;
}

void GridInput::EndSelection() {
    if (const std::optional<std::size_t> word = solving_.EndSelection(*grid_))
        wordFound_(*word);
    DrawSolving();
}

void GridInput::NameGrid() {
    box_.setAccessibleName(
        GridName(*grid_, solving_.CursorShown ? std::optional(solving_.Cursor) : std::nullopt));
}

void GridInput::DrawSolving() {
    box_.Cls(marksLayer_);
    PictureSurface marks(box_, marksLayer_);
    DrawGridMarks(marks, *grid_, solving_.Marks());
}
