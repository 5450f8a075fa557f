#include "display/GridInput.h"
#include "display/PuzzleSolving.h"
#include "display/WordsToFind.h"
#include "display/frmPuzzle.h"
#include "documents/DocumentTitle.h"
#include "platform/widgets/PictureBox.h"
#include "ui_frmPuzzle.h"

#include <QLabel>

void frmPuzzle::MarkFound(QLabel& label, bool found) {
    QFont font = label.font();
    font.setStrikeOut(found);
    label.setFont(font);
    //: What a screen reader says of a word of the list the user has found in the grid.
    label.setAccessibleDescription(found ? tr("Found") : QString());
}

void frmPuzzle::ListWordsToFind(bool whole) {
    const PuzzleSolving& solving = input_->Solving();
    const bool counted = wordsShown_ == WordsShown::Hidden && !whole;
    QStringList captions = whole ? words_ : WordsToFind(words_, wordsShown_);
    if (counted && solving.FoundCount() > 0)
        captions = {FoundWordsLine(static_cast<int>(solving.Spans().size()),
                                   static_cast<int>(solving.FoundCount()))};
    for (int k = 0; k < WordLabelCount; ++k) {
        const bool found = !counted && solving.SlotFound(k + 1);
        SetWordCaption(k, found ? words_.value(k) : captions.value(k));
        MarkFound(*lblWords[static_cast<std::size_t>(k)], found);
    }
    LayOut();
}

void frmPuzzle::WordFound(std::size_t found) {
    const PuzzleSolving& solving = input_->Solving();
    const int slot = solving.Spans()[found].Slot;
    const QString word = words_.value(slot - 1);
    if (wordsShown_ == WordsShown::Hidden) {
        SetWordCaption(0, FoundWordsLine(static_cast<int>(solving.Spans().size()),
                                         static_cast<int>(solving.FoundCount())));
        LayOut();
    } else if (slot >= 1 && slot <= WordLabelCount) {
        // A hint gives way to the whole word.
        if (wordsShown_ == WordsShown::Hints) {
            SetWordCaption(slot - 1, word);
            LayOut();
        }
        MarkFound(*lblWords[static_cast<std::size_t>(slot - 1)], true);
    }
    const std::size_t count = solving.Spans().size();
    // The grid has the focus while the keys solve it, so a screen reader says its new name:
    // the word found, until the keys move on to another cell and the name is that cell again.
    //: What a screen reader says on the grid when a word is found: %1 is the word, %2 how many
    //: words are found now, %3 how many the puzzle has (2 to 40).
    QString news = tr("%1 found, %2 of %3 words")
                       .arg(word, QString::number(solving.FoundCount()), QString::number(count));
    if (count == 1)
        //: What a screen reader says on the grid when the word of a puzzle of one word is found:
        //: %1 is the word.
        news = tr("%1 found, the only word").arg(word);
    ui->pctPuzzle->setAccessibleName(news);
    if (!solving.AllFound())
        return;
    //: The caption once every word is found: %1 is the caption, "Quorvalith-" and the title.
    setWindowTitle(count == 1 ? tr("%1 — the word found").arg(DocumentCaption(title_))
                              //: The caption once every word is found: %1 is the caption,
                              //: "Quorvalith-" and the title, %n how many words there are (2 to
                              //: 40).
                              : tr("%1 — all %n words found", nullptr, static_cast<int>(count))
                                    .arg(DocumentCaption(title_)));
}
