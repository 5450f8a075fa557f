#pragma once

#include "documents/PuzzleFile.h"
#include "platform/ShortText.h"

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

// A file that holds more entries than the reader takes. `atLeast`: the count stopped early.
inline FileMessage EntriesLeftOutMessage(std::size_t entries, bool atLeast) {
    return {QStringLiteral("This file holds ") +
                (atLeast ? QStringLiteral("at least ") : QString()) + QString::number(entries) +
                QStringLiteral(" words. Only the first %1 were read; saving it will keep only "
                               "those.")
                    .arg(MaxLoadedWords),
            QStringLiteral("Important!")};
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
    QString prompt = QStringLiteral("A puzzle file cannot keep these double quotes where they "
                                    "stand, so they will be saved as single quotes:\n");
    for (const SavedChange& change : changes) {
        prompt +=
            QLatin1Char('\n') + change.Name + QStringLiteral(": ") + ShortText(change.Saved, Shown);
    }
    return {prompt, QStringLiteral("Important!")};
}

// Why a save failed, and that nothing is lost.
inline QString SaveFailureReason(const QString& reason) {
    return reason + QStringLiteral(". Your puzzle is still open; save it in another folder with "
                                   "Save As.");
}
