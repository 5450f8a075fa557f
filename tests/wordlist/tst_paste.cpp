#include "wordlist/TextList.h"

#include <QTest>

namespace {
const QString TwentyLetters = QStringLiteral("ABCDEFGHIJKLMNOPQRST");

// Distinct words of letters only: WORDAA, WORDAB, ...
QString NthWord(int n) {
    return QStringLiteral("WORD") + QChar(u'A' + n / 26) + QChar(u'A' + n % 26);
}
} // namespace

class TestPaste : public QObject {
    Q_OBJECT

private slots:
    void entriesOfAList_data();
    void entriesOfAList();
};

void TestPaste::entriesOfAList_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QStringList>("words"); // what the filter keeps of each entry
    QTest::addColumn<QList<EntryNote>>("notes");

    using N = EntryNote;
    QStringList full;
    for (int n = 0; n < 39; ++n)
        full << NthWord(n);
    QTest::newRow("every separator")
        << "ant\nbee\r\ncat\rdog,elk;fox\tgnu" << QStringList()
        << QStringList{"ant", "bee", "cat", "dog", "elk", "fox", "gnu"} << QList<N>(7, N::None);
    QTest::newRow("trimmed, blank entries are none")
        << "  ant  \n\n , ;\t\n NEW YORK \n"
        << QStringList() << QStringList{"ant", "NEW YORK"} << QList<N>{N::None, N::None};
    QTest::newRow("characters left out, case kept")
        << "kiwi!, rock-n-roll, R2D2, café" << QStringList()
        << QStringList{"kiwi", "rocknroll", "RD", "caf"} << QList<N>(4, N::CharactersLeftOut);
    QTest::newRow("no space left before what was left out")
        << "kiwi !,- fig" << QStringList() << QStringList{"kiwi", "fig"}
        << QList<N>{N::CharactersLeftOut, N::CharactersLeftOut};
    QTest::newRow("nothing to keep")
        << "123, --, ☺" << QStringList() << QStringList{"", "", ""} << QList<N>(3, N::NoLetters);
    QTest::newRow("20 characters, and 21")
        << TwentyLetters + "," + TwentyLetters + "U, NEW YORK NEW YORK NEW" << QStringList()
        << QStringList{TwentyLetters, TwentyLetters + "U", "NEW YORK NEW YORK NEW"}
        << QList<N>{N::None, N::TooLong, N::TooLong};
    QTest::newRow("20 letters once the filter is through")
        << "ABCDEFGHIJ-KLMNOPQRST" << QStringList() << QStringList{TwentyLetters}
        << QList<N>{N::CharactersLeftOut};
    QTest::newRow("listed before, letter case counts")
        << "apple, Apple, apple!" << QStringList{"apple"} << QStringList{"apple", "Apple", "apple"}
        << QList<N>{N::AlreadyListed, N::None, N::AlreadyListed};
    QTest::newRow("twice in the text")
        << "pear, fig, pear" << QStringList() << QStringList{"pear", "fig", "pear"}
        << QList<N>{N::None, N::None, N::AlreadyListed};
    QTest::newRow("the 40th is taken, the 41st is not")
        << "fig, pear, " + full.first() << full << QStringList{"fig", "pear", full.first()}
        << QList<N>{N::None, N::ListFull, N::AlreadyListed};
    QTest::newRow("a loaded list beyond 40")
        << "fig" << full + full.mid(0, 5) << QStringList{"fig"} << QList<N>{N::ListFull};
}

void TestPaste::entriesOfAList() {
    QFETCH(QString, text);
    QFETCH(QStringList, listed);
    QFETCH(QStringList, words);
    QFETCH(QList<EntryNote>, notes);
    const QList<TextEntry> entries = TextListEntries(text, listed);
    QStringList kept;
    QList<EntryNote> noted;
    for (const TextEntry& entry : entries) {
        kept << entry.Word;
        noted << entry.Note;
    }
    QCOMPARE(kept, words);
    QCOMPARE(noted, notes);
}

QTEST_MAIN(TestPaste)
#include "tst_paste.moc"
