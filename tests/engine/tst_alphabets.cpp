#include "ScriptedRandomSource.h"
#include "TestMain.h"

#include "documents/PuzzleFile.h"
#include "engine/Alphabets.h"
#include "engine/Directions.h"
#include "engine/PuzzleEngine.h"
#include "engine/UpperCase.h"
#include "engine/WordSpans.h"
#include "platform/core/Cp1252.h"

#include <QTest>

#include <algorithm>
#include <map>
#include <set>

namespace {

constexpr char16_t Empty = PuzzleEngine::EmptyCell;
const QString AToZ = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");

std::vector<std::u16string> Entries(const QStringList& list) {
    std::vector<std::u16string> entries;
    for (const QString& entry : list)
        entries.push_back(entry.toStdU16String());
    return entries;
}

// The engine takes the letters of a language, as the window hands them with the page's letters.
void TakeLetters(PuzzleEngine& engine, Language letters, bool smallLetters = false,
                 bool leaveOutAccents = false) {
    EngineOptions options;
    options.Letters = letters;
    options.LeaveOutAccents = leaveOutAccents;
    engine.TakeOptions(options, smallLetters);
}

QString SlotText(const PuzzleEngine& engine, int slot) {
    QString text;
    for (int position = 1; position <= PuzzleEngine::MaxLetters; ++position)
        if (engine.WordsArray[slot][position] != Empty)
            text += QChar(engine.WordsArray[slot][position]);
    return text;
}

std::set<char16_t> CharactersOf(const QString& text) {
    std::set<char16_t> characters;
    for (const QChar c : text)
        characters.insert(c.unicode());
    return characters;
}

// The characters of the cells no placed word takes.
QString FillCharacters(const PuzzleEngine& engine) {
    std::set<std::pair<int, int>> placed;
    for (const WordSpan& span : PlacedWordSpans(engine)) {
        const int direction = engine.Placements[span.Slot].Direction;
        for (int row = span.FirstRow, column = span.FirstColumn;;
             row += Directions::RowStep[direction], column += Directions::ColumnStep[direction]) {
            placed.insert({row, column});
            if (row == span.LastRow && column == span.LastColumn)
                break;
        }
    }
    QString fill;
    for (int row = 1; row <= engine.PuzzleSize; ++row)
        for (int column = 1; column <= engine.PuzzleSize; ++column)
            if (!placed.count({row, column}))
                fill += QChar(engine.PuzzleArray[row][column]);
    return fill;
}

ClockRandomSource::Clock FixedClock(std::uint64_t reading) {
    return [reading] { return reading; };
}

} // namespace

Q_DECLARE_METATYPE(Language)

class TestAlphabets : public QObject {
    Q_OBJECT

private slots:
    void alphabets_data();
    void alphabets();
    void choiceOrderAndCodes();

    void capitals_data();
    void capitals();
    void capacityCountsAsLoaded_data();
    void capacityCountsAsLoaded();
    void withoutAccents_data();
    void withoutAccents();
    void fillLooksLikeTheLanguage_data();
    void fillLooksLikeTheLanguage();

    void fillLetters_data();
    void fillLetters();
    void fillOverManyCreations_data();
    void fillOverManyCreations();
    void letterOfAFileJoinsTheFill();
};

void TestAlphabets::alphabets_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("holds");   // some of its letters, small and capital
    QTest::addColumn<QString>("refuses"); // letters of other alphabets, and no letters

    QTest::newRow("English") << Language::English << "en"
                             << "English"
                             << "AZaz" << u"\u00E9\u00C9\u00DF\u00F1 1-\u00F7"_qs;
    QTest::newRow("Fran\u00E7ais")
        << Language::French << "fr" << u"Fran\u00E7ais"_qs
        << u"\u00E9\u00C9\u00E7\u00C7\u0153\u0152\u00FF\u0178"_qs << u"\u00DF\u00F1\u00E5"_qs;
    QTest::newRow("Deutsch") << Language::German << "de"
                             << "Deutsch" << u"\u00E4\u00C4\u00F6\u00D6\u00FC\u00DC\u00DF"_qs
                             << u"\u00E9\u00F1\u00E5"_qs;
    QTest::newRow("Espa\u00F1ol") << Language::Spanish << "es" << u"Espa\u00F1ol"_qs
                                  << u"\u00F1\u00D1\u00E1\u00C1\u00FC\u00DC"_qs
                                  << u"\u00E0\u00E7\u00DF"_qs;
    QTest::newRow("Italiano") << Language::Italian << "it"
                              << "Italiano" << u"\u00E0\u00C0\u00E8\u00C8\u00F2\u00D2"_qs
                              << u"\u00F1\u00E4\u00E7"_qs;
    QTest::newRow("Portugu\u00EAs")
        << Language::Portuguese << "pt" << u"Portugu\u00EAs"_qs
        << u"\u00E3\u00C3\u00F5\u00D5\u00E7\u00C7"_qs << u"\u00F1\u00E4\u00DF"_qs;
    QTest::newRow("Nederlands") << Language::Dutch << "nl"
                                << "Nederlands" << u"\u00EB\u00CB\u00EF\u00CF\u00E9\u00C9"_qs
                                << u"\u00F1\u00E5\u00DF"_qs;
    QTest::newRow("Svenska") << Language::Swedish << "sv"
                             << "Svenska" << u"\u00E5\u00C5\u00E4\u00C4\u00F6\u00D6"_qs
                             << u"\u00F8\u00E6\u00FC"_qs;
    QTest::newRow("Dansk/Norsk") << Language::DanishNorwegian << "da"
                                 << "Dansk/Norsk" << u"\u00E6\u00C6\u00F8\u00D8\u00E5\u00C5"_qs
                                 << u"\u00E4\u00F6\u00FC"_qs;
    QTest::newRow("Suomi") << Language::Finnish << "fi"
                           << "Suomi" << u"\u00E5\u00C5\u00E4\u00C4\u0161\u0160\u017E\u017D"_qs
                           << u"\u00F8\u00FC\u00E9"_qs;
}

void TestAlphabets::alphabets() {
    QFETCH(Language, language);
    QFETCH(QString, code);
    QFETCH(QString, name);
    QFETCH(QString, holds);
    QFETCH(QString, refuses);
    const Alphabet& alphabet = AlphabetOf(language);
    QCOMPARE(alphabet.Id, language);
    QCOMPARE(QString::fromLatin1(alphabet.Code), code);
    QCOMPARE(QString::fromStdU16String(std::u16string(alphabet.Name)), name);
    QCOMPARE(FindAlphabet(code.toStdString()), &alphabet);

    for (const QChar c : QString(AToZ + AToZ.toLower() + holds))
        QVERIFY2(alphabet.Holds(c.unicode()), qPrintable(QString(c)));
    for (const QChar c : refuses)
        QVERIFY2(!alphabet.Holds(c.unicode()), qPrintable(QString(c)));

    // Each letter beyond a to z: small, once, within the file's set, and so is its capital,
    // which Qt's case mapping agrees with both ways; without a capital in the set (ß) it keeps
    // its small form.
    const QString letters = QString::fromStdU16String(std::u16string(alphabet.Letters));
    for (const QChar letter : letters) {
        const QString context = QString(letter);
        QVERIFY2(letter.isLetter() && letter.isLower(), qPrintable(context));
        QVERIFY2(letter.unicode() > u'z', qPrintable(context));
        QCOMPARE(letters.count(letter), 1);
        QVERIFY2(Cp1252CanEncode(letter.unicode()), qPrintable(context));
        const char16_t capital = UpperCase1252(letter.unicode());
        QVERIFY2(Cp1252CanEncode(capital), qPrintable(context));
        QVERIFY2(alphabet.Holds(capital), qPrintable(context));
        if (Cp1252CanEncode(letter.toUpper().unicode()))
            QCOMPARE(QChar(capital), letter.toUpper());
        else
            QCOMPARE(QChar(capital), letter);
        QCOMPARE(QChar(capital).toLower(), letter);
    }
}

void TestAlphabets::choiceOrderAndCodes() {
    QStringList names;
    for (const Alphabet& alphabet : Alphabets())
        names << QString::fromStdU16String(std::u16string(alphabet.Name));
    QCOMPARE(names, (QStringList{u"English"_qs, u"Fran\u00E7ais"_qs, u"Deutsch"_qs,
                                 u"Espa\u00F1ol"_qs, u"Italiano"_qs, u"Portugu\u00EAs"_qs,
                                 u"Nederlands"_qs, u"Svenska"_qs, u"Dansk/Norsk"_qs, u"Suomi"_qs}));
    QCOMPARE(QString::fromStdString(AlphabetCodes()), u"en, fr, de, es, it, pt, nl, sv, da, fi"_qs);
    for (const char* unknown : {"", "EN", "english", "xx", "en "})
        QVERIFY2(!FindAlphabet(unknown), unknown);
    // The engine's default is English.
    const VectorWordSource words;
    ScriptedRandomSource random;
    QCOMPARE(PuzzleEngine(words, random).Options().Letters, Language::English);
}

void TestAlphabets::capitals_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<bool>("smallLetters");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("loaded");

    QTest::newRow("German: \u00DF in capitals is SS")
        << Language::German << false << u"Stra\u00DFe"_qs << "STRASSE";
    QTest::newRow("German with small letters: \u00DF stays")
        << Language::German << true << u"Stra\u00DFe"_qs << u"STRA\u00DFE"_qs;
    QTest::newRow("English: \u00DF stays, as ever")
        << Language::English << false << u"stra\u00DFe"_qs << u"STRA\u00DFE"_qs;
    QTest::newRow("French: \u00FF has its capital in the set")
        << Language::French << false << u"L'Ha\u00FF"_qs << u"L HA\u0178"_qs;
    QTest::newRow("French: \u0153")
        << Language::French << false << u"c\u0153ur"_qs << u"C\u0152UR"_qs;
    QTest::newRow("Finnish: \u0161 and \u017E")
        << Language::Finnish << false << u"\u0161akki \u017Eeta"_qs << u"\u0160AKKI \u017DETA"_qs;
    QTest::newRow("Danish: \u00F8 and \u00E5")
        << Language::DanishNorwegian << false << u"sm\u00F8rrebr\u00F8d p\u00E5"_qs
        << u"SM\u00D8RREBR\u00D8D P\u00C5"_qs;
    QTest::newRow("Spanish: \u00F1")
        << Language::Spanish << false << u"ni\u00F1o"_qs << u"NI\u00D1O"_qs;
    QTest::newRow("no capital in the set: \u00B5 stays small")
        << Language::German << false << u"\u00B5m"_qs << u"\u00B5M"_qs;
}

void TestAlphabets::capitals() {
    QFETCH(Language, language);
    QFETCH(bool, smallLetters);
    QFETCH(QString, entry);
    QFETCH(QString, loaded);
    const VectorWordSource words(Entries({entry, u"fig"_qs}));
    ScriptedRandomSource random;
    PuzzleEngine engine(words, random);
    TakeLetters(engine, language, smallLetters);
    engine.LoadWordsArray();
    QCOMPARE(SlotText(engine, 1), loaded);
    QCOMPARE(SlotText(engine, 2), u"FIG"_qs);
    // The sizing counts the characters as loaded.
    QCOMPARE(engine.LongestWord, std::max(loaded.size(), qsizetype{3}));
    QCOMPARE(engine.TotalLetters, loaded.size() + 3);
}

void TestAlphabets::capacityCountsAsLoaded_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<bool>("smallLetters");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("tooLong");

    const QString twenty = u"Fu\u00DFballweltmeisterin"_qs; // 20, and 21 with SS
    const QString eighteen = u"Fu\u00DFballweltmeister"_qs;
    QTest::newRow("German: 20 characters, 21 in capitals")
        << Language::German << false << twenty << true;
    QTest::newRow("German: 19 in capitals") << Language::German << false << eighteen << false;
    QTest::newRow("German with small letters: 20") << Language::German << true << twenty << false;
    QTest::newRow("English: 20, \u00DF is one") << Language::English << false << twenty << false;
}

void TestAlphabets::capacityCountsAsLoaded() {
    QFETCH(Language, language);
    QFETCH(bool, smallLetters);
    QFETCH(QString, entry);
    QFETCH(bool, tooLong);
    const VectorWordSource words(Entries({u"owl"_qs, entry}));
    ClockRandomSource random(FixedClock(7));
    PuzzleEngine engine(words, random);
    TakeLetters(engine, language, smallLetters);

    const CapacityReport report = engine.CheckCapacity();
    QCOMPARE(report.EntriesTooLong(), tooLong);
    if (tooLong) {
        QCOMPARE(report.LongEntries.size(), std::size_t{1});
        QCOMPARE(report.LongEntries[0].Position, 1);
        QCOMPARE(QString::fromStdU16String(report.LongEntries[0].Text), entry);
        QCOMPARE(report.LongEntries[0].Length, 21);
    }
    engine.LoadWordsArray();
    QCOMPARE(engine.LoadPuzzleArray(),
             tooLong ? PuzzleResult::BeyondCapacity : PuzzleResult::Complete);
}

void TestAlphabets::withoutAccents_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("loaded"); // the slot's 20 characters at most
    QTest::addColumn<bool>("fits");

    QTest::newRow("French: the base letters, \u0152 as OE")
        << Language::French << u"\u00C9l\u00E8ve c\u0153ur No\u00EBl \u00E7a"_qs
        << "ELEVE COEUR NOEL CA" << true;
    QTest::newRow("French: hyphens and apostrophes take no cell")
        << Language::French << u"l\u00E0-bas aujourd'hui"_qs << "LA BAS AUJOURD HUI" << true;
    QTest::newRow("German: \u00C4 as AE, \u00DF as SS")
        << Language::German << u"\u00C4pfel \u00D6l \u00DCbung"_qs << "AEPFEL OEL UEBUNG" << true;
    QTest::newRow("German: \u00DF as SS")
        << Language::German << u"Stra\u00DFe"_qs << "STRASSE" << true;
    QTest::newRow("German: 20 characters, 21 without accents")
        << Language::German << u"\u00DCbungsaufgabenhefter"_qs << "UEBUNGSAUFGABENHEFTE" << false;
    QTest::newRow("German: a French word by the base letter")
        << Language::German << u"Caf\u00E9"_qs << "CAFE" << true;
    QTest::newRow("Spanish keeps \u00D1")
        << Language::Spanish << u"\u00D1and\u00FA ping\u00FCino \u00E1rbol"_qs
        << u"\u00D1ANDU PINGUINO ARBOL"_qs << true;
    QTest::newRow("Portuguese") << Language::Portuguese << u"cora\u00E7\u00E3o"_qs << "CORACAO"
                                << true;
    QTest::newRow("Dutch") << Language::Dutch << u"\u00E9\u00E9n ge\u00EFnd"_qs << "EEN GEIND"
                           << true;
    QTest::newRow("English: a file's accents by the base letter")
        << Language::English << u"na\u00EFve \u00C6sop"_qs << "NAIVE AESOP" << true;
    QTest::newRow("Swedish has no such rule")
        << Language::Swedish << u"\u00E5ska \u00E4ra"_qs << u"\u00C5SKA \u00C4RA"_qs << true;
    QTest::newRow("Danish has no such rule")
        << Language::DanishNorwegian << u"\u00E6ble \u00F8"_qs << u"\u00C6BLE \u00D8"_qs << true;
    QTest::newRow("Finnish has no such rule")
        << Language::Finnish << u"p\u00E4iv\u00E4"_qs << u"P\u00C4IV\u00C4"_qs << true;
}

void TestAlphabets::withoutAccents() {
    QFETCH(Language, language);
    QFETCH(QString, entry);
    QFETCH(QString, loaded);
    QFETCH(bool, fits);
    const VectorWordSource words(Entries({entry}));
    ScriptedRandomSource random;
    PuzzleEngine engine(words, random);
    TakeLetters(engine, language, false, true);
    engine.LoadWordsArray();
    QCOMPARE(SlotText(engine, 1), loaded);
    // The capacity counts the word as it goes in: a German word of 20 gets longer.
    QCOMPARE(engine.CheckCapacity().WithinCapacity(), fits);
}

void TestAlphabets::fillLooksLikeTheLanguage_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<double>("least"); // of the fill beyond A to Z, in percent
    QTest::addColumn<double>("most");

    const QStringList french = {
        u"\u00E9l\u00E8ve"_qs, u"for\u00EAt"_qs, "maison", "jardin", "livre", "cahier", "stylo"};
    // É È Ê are the words' own, half an A to Z letter each at least; the others as French text.
    QTest::newRow("French") << Language::French << french << 4.5 << 9.0;
    QTest::newRow("German") << Language::German << QStringList{"Haus", "Garten", "Buch", "Tisch"}
                            << 1.2 << 3.0;
    QTest::newRow("Swedish") << Language::Swedish << QStringList{"hus", "bok", "bord", "stol"}
                             << 3.0 << 6.0;
}

void TestAlphabets::fillLooksLikeTheLanguage() {
    QFETCH(Language, language);
    QFETCH(QStringList, list);
    QFETCH(double, least);
    QFETCH(double, most);
    const VectorWordSource words(Entries(list));
    qsizetype cells = 0;
    qsizetype beyond = 0;
    std::map<char16_t, qsizetype> each;
    for (unsigned seed = 1; seed <= 200; ++seed) {
        ClockRandomSource random(FixedClock(seed));
        PuzzleEngine engine(words, random);
        TakeLetters(engine, language);
        engine.ResetWorkingState();
        QCOMPARE(engine.MakePuzzle(), PuzzleResult::Complete);
        for (const QChar c : FillCharacters(engine)) {
            ++cells;
            ++each[c.unicode()];
            if (c < u'A' || c > u'Z')
                ++beyond;
        }
    }
    const double share = 100.0 * static_cast<double>(beyond) / static_cast<double>(cells);
    QVERIFY2(share >= least && share <= most, qPrintable(QString::number(share)));
    // A to Z alike among themselves, give or take.
    const auto [fewest, most_] = std::minmax_element(
        each.begin(), each.find(u'Z') == each.end() ? each.end() : std::next(each.find(u'Z')),
        [](const auto& a, const auto& b) { return a.second < b.second; });
    QVERIFY(fewest->second * 3 > most_->second * 2);
}

void TestAlphabets::fillLetters_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("letters"); // what the fill draws from, in order

    QTest::newRow("English, A to Z: floor(26 r) letters on from A")
        << Language::English << "cat" << AToZ;
    QTest::newRow("Dutch, whose text's own letters have no figure: A to Z alike")
        << Language::Dutch << "fiets" << AToZ;
}

void TestAlphabets::fillLetters() {
    QFETCH(Language, language);
    QFETCH(QString, word);
    QFETCH(QString, letters);
    // The word runs right from the top left corner of a 10 x 10 grid; then each fill draw
    // r = (k - 0.5) / n in turn, k = 1..n, gives the k-th letter.
    const int count = static_cast<int>(letters.size());
    std::vector<double> draws{ScriptedRandomSource::For(3, 8), ScriptedRandomSource::For(1, 10),
                              ScriptedRandomSource::For(1, 10)};
    for (int cell = 0; cell < 100; ++cell)
        draws.push_back(ScriptedRandomSource::For(cell % count + 1, count));
    const VectorWordSource words(Entries({word}));
    ScriptedRandomSource random(draws);
    PuzzleEngine engine(words, random);
    TakeLetters(engine, language);
    engine.LoadWordsArray();
    QCOMPARE(engine.LoadPuzzleArray(), PuzzleResult::Complete);
    QCOMPARE(engine.PuzzleSize, 10);

    QString expected;
    for (int cell = 0; expected.size() < 100 - engine.LongestWord; ++cell)
        expected += letters[cell % count];
    QCOMPARE(FillCharacters(engine), expected);
    QCOMPARE(QByteArray::fromStdString(random.Log),
             "RDRDD" + QByteArray(100 - engine.LongestWord, 'D'));
}

void TestAlphabets::fillOverManyCreations_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<bool>("smallLetters");
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QString>("beyondAToZ"); // what the fill draws besides A to Z, at least
    QTest::addColumn<QString>("mayDraw");    // and what else it may draw, rarely

    QTest::newRow("English, A to Z")
        << Language::English << false << QStringList{"Badger", "OTTER", "owl"} << QString()
        << QString();
    QTest::newRow("French") << Language::French << false
                            << QStringList{u"\u00E9l\u00E9phant"_qs, u"ch\u00E8vre"_qs}
                            << u"\u00C0\u00C8\u00C9"_qs
                            << u"\u00C2\u00C7\u00CA\u00CB\u00CE\u00CF\u00D4\u00D9\u00DB\u0152"_qs;
    QTest::newRow("German") << Language::German << false
                            << QStringList{u"Stra\u00DFe"_qs, u"B\u00E4r"_qs}
                            << u"\u00C4\u00D6\u00DC"_qs << QString();
    QTest::newRow("German with small letters keeps \u00DF")
        << Language::German << true << QStringList{u"Stra\u00DFe"_qs, u"B\u00E4r"_qs}
        << u"\u00C4\u00D6\u00DC\u00DF"_qs << QString();
    QTest::newRow("Finnish, with letters of other languages")
        << Language::Finnish << false << QStringList{u"\u0161akki"_qs, u"caf\u00E9"_qs, "R2D2"}
        << u"2\u00C4\u00C9\u00D6\u0160"_qs << u"\u00C5\u017D"_qs;
    QTest::newRow("German without accents: A to Z alone")
        << Language::German << false << QStringList{u"Stra\u00DFe"_qs, u"B\u00E4r"_qs} << QString()
        << QString();
    QTest::newRow("Spanish without accents keeps \u00D1")
        << Language::Spanish << false << QStringList{u"ni\u00F1o"_qs, u"\u00E1rbol"_qs}
        << u"\u00D1"_qs << QString();
}

void TestAlphabets::fillOverManyCreations() {
    QFETCH(Language, language);
    QFETCH(bool, smallLetters);
    QFETCH(QStringList, list);
    QFETCH(QString, beyondAToZ);
    QFETCH(QString, mayDraw);
    // The fill and the redraws of second readings draw every letter of the words and the
    // language's common ones, and nothing but the language's and the words' letters.
    const VectorWordSource words(Entries(list));
    std::set<char16_t> drawn;
    for (unsigned seed = 1; seed <= 100; ++seed) {
        ClockRandomSource random(FixedClock(seed));
        PuzzleEngine engine(words, random);
        TakeLetters(engine, language, smallLetters,
                    QByteArray(QTest::currentDataTag()).contains("without accents"));
        engine.ResetWorkingState();
        QCOMPARE(engine.MakePuzzle(), PuzzleResult::Complete);
        for (const QChar c : FillCharacters(engine))
            drawn.insert(c.unicode());
    }
    for (const char16_t c : CharactersOf(AToZ + beyondAToZ))
        QVERIFY2(drawn.count(c), qPrintable(QString(QChar(c))));
    const std::set<char16_t> allowed = CharactersOf(AToZ + beyondAToZ + mayDraw);
    for (const char16_t c : drawn)
        QVERIFY2(allowed.count(c), qPrintable(QString(QChar(c))));
}

void TestAlphabets::letterOfAFileJoinsTheFill() {
    // A puzzle file's É under English: the grid's other É's are the fill's, not the word's.
    const PuzzleFileContents file = ReadPuzzleFile("\"2.2\"\r\n\"Caf\xE9s\"\r\n\"caf\xE9\"\r\n");
    QCOMPARE(file.Words.size(), std::size_t{1});
    const VectorWordSource words(file.Words);
    int fillCells = 0;
    int fillHoldingE = 0;
    for (unsigned seed = 1; seed <= 100; ++seed) {
        ClockRandomSource random(FixedClock(seed));
        PuzzleEngine engine(words, random);
        engine.ResetWorkingState();
        QCOMPARE(engine.MakePuzzle(), PuzzleResult::Complete);
        QCOMPARE(SlotText(engine, 1), u"CAF\u00C9"_qs);
        const QString fill = FillCharacters(engine);
        fillCells += static_cast<int>(fill.size());
        fillHoldingE += static_cast<int>(fill.count(u'\u00C9'));
    }
    // Half as often as each of A to Z, give or take: É is no letter of English texts.
    QVERIFY2(fillHoldingE * 53 > fillCells / 2 && fillHoldingE * 53 < fillCells * 2,
             qPrintable(QStringLiteral("%1 of %2").arg(fillHoldingE).arg(fillCells)));
}

QV_TEST_GUILESS_MAIN(TestAlphabets)
#include "tst_alphabets.moc"
