#pragma once

#include "documents/PuzzleFile.h"
#include "platform/files/ShortText.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <cstddef>
#include <string>

// Messages that opening and saving a puzzle file show, in one place for the program and its
// tests.
struct FileMessage {
    QString Prompt;
    QString Title;
};

// The kind of file the program reads and writes, with its format's version: "Quorvalith 2.2".
inline QString PuzzleFileKind() {
    return QStringLiteral("Quorvalith ") +
           QString::fromStdU16String(std::u16string(PuzzleFileFormatVersion));
}

// A file that the puzzle reader rejects: another format's, or damaged.
inline QString RejectedFileMessage() {
    //: %1 is the kind of file with its format's version, "Quorvalith 2.2".
    return QCoreApplication::translate("DocumentFiles", "Not a valid %1 File or file corrupted")
        .arg(PuzzleFileKind());
}

// A file that holds more entries than the reader takes. `atLeast`: the count stopped early.
inline FileMessage EntriesLeftOutMessage(std::size_t entries, bool atLeast) {
    //: %1 is how many entries the file holds, %2 how many of them were read (40).
    return {(atLeast ? QCoreApplication::translate("FileMessages",
                                                   "This file holds at least %1 words. Only the "
                                                   "first %2 were read; saving it will keep only "
                                                   "those.")
                     //: %1 is how many entries the file holds, %2 how many of them were read
                     //: (40).
                     : QCoreApplication::translate("FileMessages",
                                                   "This file holds %1 words. Only the first %2 "
                                                   "were read; saving it will keep only those."))
                .arg(entries)
                .arg(MaxLoadedWords),
            //: The title of a message box.
            QCoreApplication::translate("FileMessages", "Important!")};
}

// A value whose double quotes the file cannot keep, as it will be saved.
struct SavedChange {
    QString Name; // "Title", "Word 3"
    QString Saved;
};

// Shown before such values are saved changed. Each value is shown up to a length that fits a
// message box.
inline FileMessage QuotesChangedMessage(const QList<SavedChange>& changes) {
    constexpr qsizetype Shown = 60;
    //: A list of the values follows, one a line ("Word 3: ...").
    QString prompt =
        QCoreApplication::translate("FileMessages", "A puzzle file cannot keep these double quotes "
                                                    "where they stand, so they will be saved as "
                                                    "single quotes:") +
        QLatin1Char('\n');
    for (const SavedChange& change : changes) {
        prompt +=
            QLatin1Char('\n') + change.Name + QStringLiteral(": ") + ShortText(change.Saved, Shown);
    }
    return {prompt, QCoreApplication::translate("FileMessages", "Important!")};
}

// Why a save failed, and that nothing is lost.
inline QString SaveFailureReason(const QString& reason) {
    //: %1 is why, without a full stop ("The file is read-only").
    return QCoreApplication::translate("FileMessages", "%1. Your puzzle is still open; save it "
                                                       "in another folder with Save As.")
        .arg(reason);
}
