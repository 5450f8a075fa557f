#include "display/frmPuzzle.h"
#include "platform/files/ShortText.h"
#include "platform/widgets/PlatformServices.h"
#include "shell/frmMain.h"
#include "ui_frmMain.h"
#include "wordlist/TextListMessage.h"

#include <QCoreApplication>
#include <QLabel>

#include <algorithm>

namespace {
// A message box lists this many entries at most, each cut to this many characters, so that
// it fits the screen whatever a file brought into the list.
constexpr qsizetype ListedEntries = 10;
constexpr qsizetype ShownCharacters = 30;

QString Shown(const std::u16string& entry) {
    return QuotedEntry(ShortText(QString::fromStdU16String(entry), ShownCharacters));
}

QString TooManyWords(const CapacityReport& report) {
    //: %1 is how many words the list has, %2 the most a puzzle holds (40), %3 how many to delete.
    return QCoreApplication::translate(
               "CreatePuzzle", "The word list has %1 words, but a puzzle holds at most %2.\n"
                               "Delete %3 of them.")
        .arg(report.EntryCount)
        .arg(PuzzleEngine::MaxWords)
        .arg(report.ExtraEntries.size());
}

// `withoutAccents`: the grid writes the words without their accents, Ä as AE.
QString WordsTooLong(const CapacityReport& report, bool withoutAccents) {
    QString text =
        QCoreApplication::translate(
            "CreatePuzzle", "A word of a puzzle has at most %1 characters. Shorten or delete "
                            "these words:")
            .arg(PuzzleEngine::MaxLetters);
    const qsizetype listed = std::min<qsizetype>(ListedEntries, report.LongEntries.size());
    for (qsizetype i = 0; i < listed; ++i) {
        const CapacityEntry& entry = report.LongEntries[static_cast<std::size_t>(i)];
        // A word that is too long only once its ß became SS says why.
        QString line;
        if (entry.LongOnlyInCapitals(PuzzleEngine::MaxLetters) && withoutAccents) {
            //: %1 is a word of the list in quotes, %2 how many letters it has in the grid (more
            //: than 20), where each Ä became AE, each Œ OE.
            line = QCoreApplication::translate(
                "CreatePuzzle", "%1 (%2 letters without accents, as \u00C4 becomes AE)");
        } else if (entry.LongOnlyInCapitals(PuzzleEngine::MaxLetters)) {
            //: %1 is a word of the list in quotes, %2 how many letters it has in capitals (more
            //: than 20), where each ß became SS.
            line = QCoreApplication::translate("CreatePuzzle",
                                               "%1 (%2 letters in capitals, as ß becomes SS)");
        } else {
            //: %1 is a word of the list in quotes, %2 how many characters it has (more than 20).
            line = QCoreApplication::translate("CreatePuzzle", "%1 (%2 characters)");
        }
        text += QLatin1Char('\n') + line.arg(Shown(entry.Text)).arg(entry.Length);
    }
    if (report.LongEntries.size() > static_cast<std::size_t>(listed))
        //: After the ten words a message names: how many more there are.
        text += QLatin1Char('\n') + QCoreApplication::translate("CreatePuzzle", "and %1 more.")
                                        .arg(report.LongEntries.size() - listed);
    return text;
}

QString CapacityRefusal(const CapacityReport& report, bool withoutAccents) {
    QStringList parts;
    if (report.TooManyEntries())
        parts << TooManyWords(report);
    if (report.EntriesTooLong())
        parts << WordsTooLong(report, withoutAccents);
    parts << QCoreApplication::translate("CreatePuzzle", "Then press Create Puzzle again.");
    return parts.join(QStringLiteral("\n\n"));
}

QString DoNotFitRefusal() {
    //: %1 is the side of the largest grid (30).
    return QCoreApplication::translate(
               "CreatePuzzle", "The words do not fit into a puzzle of %1 by %1 letters.\n\n"
                               "Pressing Create Puzzle again may place them; if not, delete some "
                               "words or shorten them.")
        .arg(PuzzleEngine::MaxSide);
}
// Why the grid is larger than the side the user chose.
QString GrownSideNote(int chosen, int side) {
    //: %1 is the grid's side as made, %2 the side chosen in Puzzle Options ("Grid size:").
    return QCoreApplication::translate("CreatePuzzle",
                                       "The words need a larger grid than the chosen size: the "
                                       "puzzle is %1 by %1 letters, not %2 by %2.")
        .arg(side)
        .arg(chosen);
}
} // namespace

void frmMain::cmdCreatePuzzle_Click() {
    // The save question comes first; whatever the answer, the puzzle is made.
    CheckForSave();

    // A list from a file can break the limits that typing keeps; it is refused before anything
    // is loaded, and stays as it is so the user can mend it.
    const CapacityReport capacity = Engine.CheckCapacity();
    if (!capacity.WithinCapacity()) {
        Platform.MsgBox(this, CapacityRefusal(capacity, Engine.Capitals().LeavesOutAccents()),
                        MsgBoxButtons::OK, MsgBoxResult::OK, ProgramTitle);
        return;
    }

    TellOfMissingFonts(this);
    if (!PuzzleWindow)
        PuzzleWindow = new frmPuzzle(*this);
    PuzzleWindow->SetLetterCase(LetterCaseOf(options_));
    PuzzleWindow->SetWordsShown(options_.WordsToFind);
    PuzzleWindow->SetKeyShown(options_.Key);
    // Labels are set after the load, which empties them.
    PuzzleWindow->ShowPuzzleText(ui->lblBigTitle->text(), ListedWords());

    if (Engine.MakePuzzle() != PuzzleResult::Complete) {
        // The window was never shown, so there is nothing to go back from: it goes. The engine
        // has emptied its arrays for the next try, as going back would.
        delete PuzzleWindow;
        Platform.MsgBox(this, DoNotFitRefusal(), MsgBoxButtons::OK, MsgBoxResult::OK, ProgramTitle);
        return;
    }

    hide();
    DrawToPictureBox();
    PuzzleWindow->show();
    // Said once, over the puzzle it is about.
    if (const int chosen = Engine.Options().GridSide; chosen > 0 && Engine.PuzzleSize > chosen)
        Platform.MsgBox(PuzzleWindow, GrownSideNote(chosen, Engine.PuzzleSize), MsgBoxButtons::OK,
                        MsgBoxResult::OK, ProgramTitle);
}
