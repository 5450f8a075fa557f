#include "display/PuzzleSolving.h"

#include "engine/Directions.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace {
// The largest number of steps from `from` along `step` that stays in 1..side.
int StepsInside(int from, int step, int side) {
    if (step > 0)
        return side - from;
    if (step < 0)
        return from - 1;
    return side;
}

// Whether the selection runs from one end of the word to the other, either way round.
bool SpansWord(const WordSpan& selection, const WordSpan& word) {
    return (selection.First() == word.First() && selection.Last() == word.Last()) ||
           (selection.First() == word.Last() && selection.Last() == word.First());
}

// The grid's letters from the span's first cell to its last; none for a span that is not in
// one of the eight directions.
std::u16string LettersAlong(PuzzleGrid grid, const WordSpan& span) {
    const int rows = span.LastRow - span.FirstRow;
    const int columns = span.LastColumn - span.FirstColumn;
    if (rows != 0 && columns != 0 && std::abs(rows) != std::abs(columns))
        return {};
    const int rowStep = (rows > 0) - (rows < 0);
    const int columnStep = (columns > 0) - (columns < 0);
    std::u16string letters;
    for (int i = 0; i <= std::max(std::abs(rows), std::abs(columns)); ++i)
        letters += grid.Cells[span.FirstRow + rowStep * i][span.FirstColumn + columnStep * i];
    return letters;
}
} // namespace

GridCell SelectionEnd(GridCell start, QPointF towards, int side) {
    const double rows = towards.y() - start.Row;
    const double columns = towards.x() - start.Column;
    if (std::hypot(rows, columns) < 0.5)
        return start;
    // The nearest of the eight directions, an eighth of a turn apart.
    const int octant =
        static_cast<int>(std::lround(std::atan2(rows, columns) / (std::numbers::pi / 4))) & 7;
    // The direction codes of the eighths, turning from the right towards the bottom.
    constexpr int OctantDirection[] = {3, 5, 1, 6, 4, 8, 2, 7};
    const int rowStep = Directions::RowStep[OctantDirection[octant]];
    const int columnStep = Directions::ColumnStep[OctantDirection[octant]];
    // How far the point goes along the direction, in steps from cell to cell.
    const double along = rowStep != 0 && columnStep != 0
                             ? (rows * rowStep + columns * columnStep) / 2
                             : rows * rowStep + columns * columnStep;
    const int steps = std::min({static_cast<int>(std::lround(std::max(along, 0.0))),
                                StepsInside(start.Row, rowStep, side),
                                StepsInside(start.Column, columnStep, side)});
    return {start.Row + rowStep * steps, start.Column + columnStep * steps};
}

PuzzleSolving::PuzzleSolving(std::vector<WordSpan> spans)
    : spans_(std::move(spans)), found_(spans_.size()) {}

void PuzzleSolving::BeginSelection(GridCell start) {
    selection_ = WordSpan::Of(start);
}

void PuzzleSolving::MoveSelection(GridCell end) {
    if (!selection_)
        return;
    selection_->LastRow = end.Row;
    selection_->LastColumn = end.Column;
}

std::optional<std::size_t> PuzzleSolving::EndSelection(PuzzleGrid grid) {
    if (!selection_)
        return std::nullopt;
    const WordSpan selection = *selection_;
    selection_.reset();
    // A word's own letters are read from its cells, which the fill leaves alone. Where the grid
    // spells it elsewhere too, as inside a longer word, it is there to be found as well.
    const std::u16string letters = LettersAlong(grid, selection);
    const std::u16string backwards(letters.rbegin(), letters.rend());
    std::optional<std::size_t> spelled;
    for (std::size_t word = 0; word < spans_.size(); ++word) {
        if (found_[word])
            continue;
        // Two words may have the same letters: the one placed there is found first.
        if (SpansWord(selection, spans_[word])) {
            spelled = word;
            break;
        }
        const std::u16string own = LettersAlong(grid, spans_[word]);
        if (!spelled && (own == letters || own == backwards))
            spelled = word;
    }
    if (spelled) {
        found_[*spelled] = selection;
        found_[*spelled]->Slot = spans_[*spelled].Slot;
    }
    return spelled;
}

std::size_t PuzzleSolving::FoundCount() const {
    return static_cast<std::size_t>(std::count_if(
        found_.begin(), found_.end(), [](const std::optional<WordSpan>& f) { return f; }));
}

bool PuzzleSolving::AllFound() const {
    return !found_.empty() && FoundCount() == found_.size();
}

bool PuzzleSolving::SlotFound(int slot) const {
    return std::any_of(found_.begin(), found_.end(),
                       [slot](const std::optional<WordSpan>& f) { return f && f->Slot == slot; });
}

std::vector<GridMark> PuzzleSolving::Marks() const {
    std::vector<GridMark> marks;
    for (const std::optional<WordSpan>& found : found_)
        if (found)
            marks.push_back({*found, GridMarkKind::Found});
    if (selection_)
        marks.push_back({*selection_, GridMarkKind::Selection});
    if (CursorShown)
        marks.push_back({WordSpan::Of(Cursor), GridMarkKind::Cursor});
    return marks;
}

std::vector<GridMark> PuzzleSolving::AnswerMarks() const {
    std::vector<GridMark> marks;
    for (const WordSpan& span : spans_)
        marks.push_back({span, GridMarkKind::Answer});
    return marks;
}
