#include "TestMain.h"
#include "engine/Alphabets.h"
#include "platform/widgets/WordListBox.h"
#include "wordlist/ListOrder.h"

#include <QTest>

#include <algorithm>

Q_DECLARE_METATYPE(Language)

// The list's order in each language, also where the process's locale is C: the collation comes
// from the language, never from the environment.
class TestListOrder : public QObject {
    Q_OBJECT

private slots:
    void languagesSort_data();
    void languagesSort();
    void plainWordsKeepTheListsOwnOrder_data();
    void plainWordsKeepTheListsOwnOrder();
};

void TestListOrder::languagesSort_data() {
    QTest::addColumn<Language>("letters");
    QTest::addColumn<QStringList>("sorted");
    QTest::newRow("French: \u00E9 with e, \u0153 with oe")
        << Language::French
        << QStringList{u"\u00E0 bient\u00F4t"_qs, u"C\u0153ur"_qs, u"cr\u00E8me"_qs,
                       u"\u00E9l\u00E8ve"_qs,     u"\u0153uf"_qs,  u"p\u00E8re"_qs};
    QTest::newRow("German: \u00E4 with a")
        << Language::German
        << QStringList{u"\u00C4pfel"_qs, u"\u00D6l"_qs, u"Stra\u00DFe"_qs, u"T\u00FCr"_qs,
                       u"\u00DCbung"_qs};
    QTest::newRow("Spanish: \u00F1 after n")
        << Language::Spanish << QStringList{u"\u00E1rbol"_qs, "nube", u"\u00D1and\u00FA"_qs, "oso"};
    QTest::newRow("Swedish: \u00E5 \u00E4 \u00F6 after z")
        << Language::Swedish
        << QStringList{"apa", "zebra", u"\u00C5ska"_qs, u"\u00E4ra"_qs, u"\u00F6ga"_qs};
    QTest::newRow("Danish: \u00E6 \u00F8 \u00E5 after z, as aa")
        << Language::DanishNorwegian
        << QStringList{"bil", "zebra", u"\u00E6ble"_qs, u"\u00F8je"_qs, u"\u00E5l"_qs, "Aalborg"};
    QTest::newRow("hyphens and apostrophes")
        << Language::French << QStringList{u"aujourd'hui"_qs, u"l\u00E0-bas"_qs, "lac"};
}

void TestListOrder::languagesSort() {
    QFETCH(Language, letters);
    QFETCH(QStringList, sorted);
    const ListOrder order(letters);
    for (qsizetype i = 0; i < sorted.size(); ++i)
        for (qsizetype j = 0; j < sorted.size(); ++j)
            QVERIFY2(order(sorted[i], sorted[j]) == (i < j),
                     qPrintable(sorted[i] + QStringLiteral(" / ") + sorted[j]));
}

void TestListOrder::plainWordsKeepTheListsOwnOrder_data() {
    QTest::addColumn<Language>("letters");
    for (const Alphabet& alphabet : Alphabets())
        if (alphabet.Id != Language::DanishNorwegian)
            QTest::newRow(alphabet.Code.data()) << alphabet.Id;
}

void TestListOrder::plainWordsKeepTheListsOwnOrder() {
    // Words of A to Z and spaces among the language's own: they stand as the list always put
    // them, and every word is in order with every other, so a sorted add finds one place.
    QFETCH(Language, letters);
    const QStringList plain = {"ant",  "Ant",  "AN T", "an",    "van", "Wal", "w", "NEW YORK",
                               "NEWT", "newt", "Aal",  "zebra", "Z Z", "ij",  "y", "vw"};
    QStringList words = plain;
    for (const char16_t letter : AlphabetOf(letters).Letters)
        words << QString(QChar(letter)) + QStringLiteral("ber")
              << QStringLiteral("n") + QChar(letter);
    const ListOrder order(letters);
    std::stable_sort(words.begin(), words.end(), order);
    for (qsizetype i = 0; i < words.size(); ++i)
        for (qsizetype j = i + 1; j < words.size(); ++j)
            QVERIFY2(!order(words[j], words[i]), qPrintable(words[i] + u" / "_qs + words[j]));
    QStringList kept;
    for (const QString& word : words)
        if (plain.contains(word))
            kept << word;
    QStringList own = plain;
    std::stable_sort(own.begin(), own.end(), &WordListBox::ComesBefore);
    QCOMPARE(kept, own);
}

QV_TEST_GUILESS_MAIN(TestListOrder)
#include "tst_listorder.moc"
