#include "commandline/WorksheetWords.h"

#include "documents/DocumentTitle.h"
#include "documents/FileMessages.h"
#include "documents/FileRead.h"
#include "wordlist/TextList.h"

#include <QCoreApplication>

#include <algorithm>

namespace {
// A reason of the file's readers as a command's message says it: "It is a folder." reads "it is
// a folder".
QString AsPartOfLine(QString reason) {
    if (reason.endsWith(QLatin1Char('.')))
        reason.chop(1);
    if (!reason.isEmpty())
        reason[0] = reason[0].toLower();
    return reason;
}

// A file that could not be read, whether as a puzzle file or as a list, and whatever found it.
QString CannotBeRead(const QString& reason) {
    //: A command-line failure, after the file's name and a colon; %1 is why.
    return QCoreApplication::translate("WorksheetWords", "cannot be read: %1")
        .arg(AsPartOfLine(reason));
}

// A file's text, judged entry by entry; its title is the file's name without its suffix.
WorksheetWords FromTextList(const WordListFileRead& read, const QString& title, Language letters,
                            bool smallLetters) {
    WorksheetWords list;
    if (!read.Failure.isEmpty()) {
        list.Failure = CannotBeRead(read.Failure);
        return list;
    }
    list.Title = title;
    // In the order the window lists the same words, so the page is the same either way.
    const SortedTextList sorted = ReadSortedTextList(read.Text, letters, smallLetters);
    for (const QString& word : sorted.Words)
        list.Contents.Words.push_back(word.toStdU16String());
    list.Notes = sorted.Notes;
    if (list.Contents.Words.empty())
        //: A command-line failure, after the file's name and a colon.
        list.Failure = QCoreApplication::translate("WorksheetWords", "holds no word to hide");
    return list;
}
} // namespace

WorksheetWords ReadWorksheetWords(const QString& fileName, Language letters, bool smallLetters) {
    const bool fromInput = fileName == QLatin1String("-");
    const FileRead file = fromInput ? ReadStandardInput() : ReadFile(fileName);
    WorksheetWords words;
    if (file.Missing) {
        //: A command-line failure, after the file's name and a colon.
        words.Failure = QCoreApplication::translate("WorksheetWords", "no such file");
        return words;
    }
    if (!file.Failure.isEmpty()) {
        words.Failure = CannotBeRead(file.Failure);
        return words;
    }
    if (file.WordList) {
        return FromTextList(*file.WordList, fromInput ? NewPuzzleTitle() : ListTitle(fileName),
                            letters, smallLetters);
    }
    const PuzzleFileContents& contents = file.Contents;
    // Another version's file, or a damaged one, as the window tells of it.
    if (contents.Version == PuzzleFileVersion::Rejected) {
        words.Failure = AsPartOfLine(RejectedFileMessage());
        return words;
    }
    words.Contents = contents;
    words.Title = contents.HasTitle ? QString::fromStdU16String(contents.Title) : NewPuzzleTitle();
    if (contents.Words.empty())
        words.Failure = QCoreApplication::translate("WorksheetWords", "holds no words");
    else if (std::ranges::all_of(contents.Words, [](const std::u16string& word) {
                 return word.find_first_not_of(u' ') == std::u16string::npos;
             }))
        words.Failure = QCoreApplication::translate("WorksheetWords", "holds no word to hide");
    return words;
}
