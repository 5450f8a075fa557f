#include "display/GridInput.h"
#include "display/PuzzleDrawing.h"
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
    box.ShowLayer(AnswersLayer, AnswersShown());
}

void frmPuzzle::cmdShowAnswers_Click() {
    ShowAnswers(btnAnswers->isChecked());
}

void frmPuzzle::ShowAnswers(bool shown) {
    ui->pctPuzzle->ShowLayer(AnswersLayer, shown);
}

bool frmPuzzle::AnswersShown() const {
    return btnAnswers->isChecked();
}
