#include "display/CellMarks.h"
#include "display/PuzzleDrawing.h"
#include "platform/files/TwipsSurface.h"

#include <cmath>

namespace {
struct MarkLook {
    QColor Line;
    QColor Fill;
};

// Found words and the selection lie on pale fillings under the letters; the answers and the
// cursor are rings round them, which leave the fillings to show through.
MarkLook LookOf(GridMarkKind kind) {
    switch (kind) {
    case GridMarkKind::Answer:
        return {QColor(192, 40, 24), Qt::transparent};
    case GridMarkKind::Found:
        return {QColor(40, 130, 60), QColor(196, 232, 196)};
    case GridMarkKind::Selection:
        return {QColor(30, 90, 200), QColor(204, 220, 250)};
    case GridMarkKind::Cursor:
        break;
    }
    return {QColor(30, 90, 200), Qt::transparent};
}

// Marks are drawn two pixels wide, to stand out beside the thin letters, where the letters leave
// room.
constexpr int RingWidth = 2;
} // namespace

ScreenGridLayout::ScreenGridLayout(const TwipsSurface& picture, PuzzleGrid grid)
    : picture_(picture), grid_(grid), step_(0.8 * picture.ScaleWidth() / grid.Side),
      ink_(InkOf(picture, grid, false)), drawWidth_(RingDrawWidth(ink_, step_, RingWidth)),
      radius_(::MarkRadius(picture, ink_, step_, drawWidth_)),
      halfLetter_(picture.TextWidth(QStringLiteral("W")) / 2, ink_.Middle) {}

QPointF ScreenGridLayout::Corner(int row, int column) const {
    return {column * step_, static_cast<double>(RoundTwips(row * step_))};
}

QPointF ScreenGridLayout::Centre(int row, int column) const {
    return LetterCentre(picture_, Corner(row, column), grid_.Cells[row][column], ink_);
}

QPointF ScreenGridLayout::InCells(QPointF point) const {
    return (point - halfLetter_) / step_;
}

QRectF ScreenGridLayout::CellsArea() const {
    const double side = grid_.Side * step_;
    return {halfLetter_ + QPointF(step_, step_) / 2, QSizeF(side, side)};
}

std::optional<GridCell> ScreenGridLayout::CellAt(QPointF point) const {
    const QPointF cells = InCells(point);
    const GridCell cell{static_cast<int>(std::lround(cells.y())),
                        static_cast<int>(std::lround(cells.x()))};
    if (cell.Row < 1 || cell.Row > grid_.Side || cell.Column < 1 || cell.Column > grid_.Side)
        return std::nullopt;
    return cell;
}

void DrawGridMarks(TwipsSurface& marks, PuzzleGrid grid, std::span<const GridMark> each) {
    const ScreenGridLayout layout(marks, grid);
    marks.SetDrawWidth(layout.MarkDrawWidth());
    for (const GridMark& mark : each) {
        const MarkLook look = LookOf(mark.Kind);
        MarkSpan(
            marks, mark.Span,
            [&layout](GridCell cell) { return layout.Centre(cell.Row, cell.Column); },
            layout.MarkRadius(), look.Line, look.Fill);
    }
}

void DrawPuzzleGrid(TwipsSurface& picture, PuzzleGrid grid) {
    const ScreenGridLayout layout(picture, grid);
    for (int row = 1; row <= grid.Side; ++row) {
        for (int column = 1; column <= grid.Side; ++column) {
            const QPointF corner = layout.Corner(row, column);
            picture.SetCurrentX(corner.x());
            picture.SetCurrentY(corner.y());
            picture.Print(CellText(grid.Cells[row][column]));
        }
    }
}
