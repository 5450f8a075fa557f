#include "display/WordsToFind.h"

#include <QCoreApplication>

QString WordHint(const QString& word) {
    if (word.isEmpty())
        return word;
    QStringList marks{word.left(1)};
    // A space stays a space: between the lines round it, it shows as a gap three wide. A hyphen
    // or an apostrophe takes no cell of the grid either, so it stays as it is: a line is a letter
    // to find.
    for (const QChar character : QStringView(word).mid(1)) {
        const bool noCell =
            character == u' ' || character == u'-' || character == u'\'' || character == u'\u2019';
        marks << (noCell ? QString(character) : QStringLiteral("_"));
    }
    return marks.join(QLatin1Char(' '));
}

QStringList WordsToFind(const QStringList& words, WordsShown shown) {
    switch (shown) {
    case WordsShown::Listed:
        break;
    case WordsShown::Hints: {
        QStringList hints;
        for (const QString& word : words)
            hints << WordHint(word);
        return hints;
    }
    case WordsShown::Hidden:
        return {FindWordsLine(static_cast<int>(words.size()))};
    }
    return words;
}

QString FindWordsLine(int count) {
    // English has no translation to give the singular, so it is a text of its own.
    if (count == 1)
        //: The list of a puzzle whose one word is hidden.
        return QCoreApplication::translate("WordsToFind", "Find 1 word.");
    //: The list of a puzzle whose words are hidden: %n is how many words it has (1 to 40).
    return QCoreApplication::translate("WordsToFind", "Find %n words.", nullptr, count);
}

QString FoundWordsLine(int count, int found) {
    if (count == 1)
        //: The list of a puzzle whose one word is hidden, once it is found.
        return QCoreApplication::translate("WordsToFind", "Find 1 word: found.");
    //: The list of a puzzle whose words are hidden: %n is how many it has (2 to 40), %1 how many
    //: are found.
    return QCoreApplication::translate("WordsToFind", "Find %n words: %1 found.", nullptr, count)
        .arg(found);
}
