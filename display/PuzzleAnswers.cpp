#include "display/GridInput.h"
#include "display/PuzzleDrawing.h"
#include "display/ShownLetters.h"
#include "display/frmPuzzle.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/PictureSurface.h"
#include "ui_frmPuzzle.h"

#include <QAction>

void frmPuzzle::DrawAnswers(PuzzleGrid grid) {
    static_assert(AnswersLayer < PictureBox::DrawingLayer);
    // The answers are drawn once, and shown or hidden by the button.
    PictureBox& box = *ui->pctPuzzle;
    box.Cls(AnswersLayer);
    PictureSurface answers(box, AnswersLayer);
    DrawGridMarks(answers, grid, input_->Solving().AnswerMarks());
    ShowAnswers(AnswersShown());
}

void frmPuzzle::SetKeyShown(KeyShown key) {
    key_ = key;
}

void frmPuzzle::cmdShowAnswers_Click() {
    ShowAnswers(btnAnswers->isChecked());
}

void frmPuzzle::ShowAnswers(bool shown) {
    PictureBox& box = *ui->pctPuzzle;
    box.ShowLayer(AnswersLayer, shown);
    // The key lists every word, whether the solver is given hints or only their number.
    if (wordsShown_ != WordsShown::Listed)
        ListWordsToFind(shown);
    if (key_ != KeyShown::WordsOnly)
        return;
    // "Words only" leaves the filler out while the answers are shown, as the printed key does.
    const PuzzleGrid grid{shownSide_, shownCells_};
    const PuzzleCells wordsOnly = WordsOnly(grid, input_->Solving().Spans());
    box.Cls();
    PictureSurface letters(box);
    DrawPuzzleGrid(letters, shown ? PuzzleGrid{grid.Side, wordsOnly} : grid);
}

bool frmPuzzle::AnswersShown() const {
    return btnAnswers->isChecked();
}
