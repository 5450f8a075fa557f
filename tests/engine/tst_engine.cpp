#include "ScriptedRandomSource.h"

#include "engine/Directions.h"
#include "engine/PuzzleEngine.h"
#include "engine/SlotMasks.h"
#include "engine/WordSpans.h"
#include "engine/WordsToAvoid.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <set>

namespace {

constexpr char16_t Empty = PuzzleEngine::EmptyCell;

struct Position {
    int Direction = 0;
    int Row = 0;
    int Column = 0;
};

std::vector<std::u16string> Entries(const QStringList& list) {
    std::vector<std::u16string> entries;
    for (const QString& entry : list)
        entries.push_back(entry.toStdU16String());
    return entries;
}

// The draws that give one position at the given side.
void AddPosition(std::vector<double>& draws, Position position, int side) {
    draws.push_back(ScriptedRandomSource::For(position.Direction, 8));
    draws.push_back(ScriptedRandomSource::For(position.Row, side));
    draws.push_back(ScriptedRandomSource::For(position.Column, side));
}

// What the source records for the given number of drawn positions, then the given number of
// fill draws.
QByteArray PositionsThenFill(int positions, int fillDraws) {
    return QByteArray("RDRDD").repeated(positions) + QByteArray(fillDraws, 'D');
}

QByteArray Log(const ScriptedRandomSource& random) {
    return QByteArray::fromStdString(random.Log);
}

QString CellText(char16_t cell) {
    return cell == Empty ? QStringLiteral("<empty>") : QChar(cell);
}

QString SlotText(const PuzzleEngine& engine, int slot) {
    QString text;
    for (int position = 1; position <= PuzzleEngine::MaxLetters; ++position)
        if (engine.WordsArray[slot][position] != Empty)
            text += QChar(engine.WordsArray[slot][position]);
    return text;
}

// The letters along a direction from a cell.
QString Run(const PuzzleEngine& engine, Position from, int length) {
    QString run;
    for (int i = 0; i < length; ++i)
        run +=
            CellText(engine.PuzzleArray[from.Row + i * Directions::RowStep[from.Direction]]
                                       [from.Column + i * Directions::ColumnStep[from.Direction]]);
    return run;
}

void FillGrid(PuzzleEngine& engine, char16_t letter) {
    for (auto& row : engine.PuzzleArray)
        row.fill(letter);
}

// What a finished puzzle must be: one character in every cell within the side and nothing
// beyond it, every word along its direction wholly inside the grid, no two words sharing more
// than one cell. Empty when it is all so.
QString PuzzleFault(const PuzzleEngine& engine) {
    const int side = engine.PuzzleSize;
    if (side < 10 || side > PuzzleEngine::MaxSide)
        return QStringLiteral("side %1").arg(side);
    for (int row = 0; row <= PuzzleEngine::MaxSide; ++row)
        for (int column = 0; column <= PuzzleEngine::MaxSide; ++column) {
            const bool inside = row >= 1 && column >= 1 && row <= side && column <= side;
            if (inside == (engine.PuzzleArray[row][column] == Empty))
                return QStringLiteral("cell (%1, %2) holds %3")
                    .arg(row)
                    .arg(column)
                    .arg(CellText(engine.PuzzleArray[row][column]));
        }

    std::vector<std::set<int>> cells(PuzzleEngine::MaxWords + 1);
    for (int slot = 1; slot <= PuzzleEngine::MaxWords; ++slot) {
        const QString entry = SlotText(engine, slot);
        if (entry.trimmed().isEmpty())
            continue;
        const WordPlacement at = engine.Placements[slot];
        if (at.Direction < 1 || at.Direction > 8)
            return QStringLiteral("slot %1 has direction %2").arg(slot).arg(at.Direction);
        const int dr = Directions::RowStep[at.Direction];
        const int dc = Directions::ColumnStep[at.Direction];
        const auto inGrid = [side](int r, int c) {
            return r >= 1 && c >= 1 && r <= side && c <= side;
        };
        const int last = static_cast<int>(entry.size()) - 1;
        if (!inGrid(at.Row + dr * last, at.Column + dc * last))
            return QStringLiteral("slot %1 would leave the grid").arg(slot);
        int row = at.Row;
        int column = at.Column;
        bool first = true;
        for (const QChar letter : entry) {
            if (letter == u' ')
                continue;
            if (!first) {
                row += dr;
                column += dc;
            }
            first = false;
            if (engine.PuzzleArray[row][column] != letter.unicode())
                return QStringLiteral("slot %1 does not read at (%2, %3)")
                    .arg(slot)
                    .arg(row)
                    .arg(column);
            cells[slot].insert(row * 100 + column);
        }
        for (int other = 1; other < slot; ++other) {
            int shared = 0;
            for (const int cell : cells[slot])
                shared += static_cast<int>(cells[other].count(cell));
            if (shared > 1)
                return QStringLiteral("slots %1 and %2 share %3 cells")
                    .arg(other)
                    .arg(slot)
                    .arg(shared);
        }
    }
    return {};
}

bool GridIsEmpty(const PuzzleEngine& engine) {
    for (const auto& row : engine.PuzzleArray)
        for (const char16_t cell : row)
            if (cell != Empty)
                return false;
    return true;
}

// A list as a file may bring it: letters of either case, spaces, digits, punctuation and
// Windows-1252 letters, now and then beyond the capacity.
std::vector<std::u16string> RandomList(std::mt19937& generator, int maxEntries, int maxLength) {
    static const std::u16string pool =
        u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz    0123456789-'.,&\u00E0\u00E9"
        u"\u00F6\u00FF\u0161\u0153\u017E\u00DF\u00B5\u00F7";
    std::uniform_int_distribution<int> count(0, maxEntries);
    std::uniform_int_distribution<int> length(1, maxLength);
    std::uniform_int_distribution<std::size_t> character(0, pool.size() - 1);
    std::vector<std::u16string> list(static_cast<std::size_t>(count(generator)));
    for (std::u16string& entry : list) {
        entry.resize(static_cast<std::size_t>(length(generator)));
        for (char16_t& c : entry)
            c = pool[character(generator)];
    }
    return list;
}

// Letters written into the grid from a cell along a direction, spaces passed over.
struct Spelling {
    Position At;
    QString Text;
};

void Write(PuzzleEngine& engine, const Spelling& spelling) {
    int row = spelling.At.Row;
    int column = spelling.At.Column;
    for (const QChar letter : spelling.Text) {
        if (letter == u' ')
            continue;
        engine.PuzzleArray[row][column] = letter.unicode();
        row += Directions::RowStep[spelling.At.Direction];
        column += Directions::ColumnStep[spelling.At.Direction];
    }
}

// A finished 10 x 10 puzzle: the words where given, Z in every other cell but the accidental
// letters of the fill.
void LayOut(PuzzleEngine& engine, const QStringList& list, const QList<Position>& placed,
            const QList<Spelling>& fill) {
    engine.LoadWordsArray();
    engine.PuzzleSize = 10;
    for (int row = 1; row <= 10; ++row)
        for (int column = 1; column <= 10; ++column)
            engine.PuzzleArray[row][column] = u'Z';
    for (int slot = 1; slot <= list.size(); ++slot) {
        const Position at = placed[slot - 1];
        engine.Placements[slot] = {at.Row, at.Column, at.Direction};
        Write(engine, {at, list[slot - 1].toUpper()});
    }
    for (const Spelling& letters : fill)
        Write(engine, letters);
}

// The draws that give the letters A to Z in order.
std::vector<double> DrawsOf(const QString& letters) {
    std::vector<double> draws;
    for (const QChar letter : letters)
        draws.push_back(ScriptedRandomSource::For(letter.unicode() - u'A' + 1, 26));
    return draws;
}

QStringList GridRows(const PuzzleEngine& engine) {
    QStringList rows;
    for (int row = 1; row <= engine.PuzzleSize; ++row) {
        QString text;
        for (int column = 1; column <= engine.PuzzleSize; ++column)
            text += CellText(engine.PuzzleArray[row][column]);
        rows << text;
    }
    return rows;
}

struct SecondReadings {
    int Removable = 0;   // take at least one cell of the fill
    int Unavoidable = 0; // lie wholly on placed words
};

// Every place other than its own where a listed word of two letters or more reads in the grid,
// spaces skipped: a one-letter word reads wherever its letter stands. It runs on plain copies of
// the grid and the words: the sanitizer build then keeps it fast.
SecondReadings FindSecondReadings(const PuzzleEngine& engine) {
    constexpr int Side = PuzzleEngine::MaxSide + 1;
    const int side = engine.PuzzleSize;
    char16_t grid[Side][Side] = {};
    bool placed[Side][Side] = {};
    for (int row = 1; row <= side; ++row)
        for (int column = 1; column <= side; ++column)
            grid[row][column] = engine.PuzzleArray[row][column];
    char16_t words[PuzzleEngine::MaxWords + 1][PuzzleEngine::MaxLetters] = {};
    int lengths[PuzzleEngine::MaxWords + 1] = {};
    for (int slot = 1; slot <= PuzzleEngine::MaxWords; ++slot) {
        const WordPlacement at = engine.Placements[slot];
        for (int position = 1; at.Direction != 0 && position <= PuzzleEngine::MaxLetters;
             ++position) {
            const char16_t letter = engine.WordsArray[slot][position];
            if (letter == Empty)
                break;
            if (letter == u' ')
                continue;
            placed[at.Row + lengths[slot] * Directions::RowStep[at.Direction]]
                  [at.Column + lengths[slot] * Directions::ColumnStep[at.Direction]] = true;
            words[slot][lengths[slot]++] = letter;
        }
    }
    SecondReadings readings;
    for (int slot = 1; slot <= PuzzleEngine::MaxWords; ++slot) {
        const WordPlacement own = engine.Placements[slot];
        for (int row = 1; row <= side && lengths[slot] > 1; ++row)
            for (int column = 1; column <= side; ++column) {
                if (grid[row][column] != words[slot][0])
                    continue;
                for (int direction = 1; direction <= 8; ++direction) {
                    if (row == own.Row && column == own.Column && direction == own.Direction)
                        continue;
                    bool reads = true;
                    bool fill = false;
                    for (int i = 0; reads && i < lengths[slot]; ++i) {
                        const int r = row + i * Directions::RowStep[direction];
                        const int c = column + i * Directions::ColumnStep[direction];
                        reads = r >= 1 && c >= 1 && r <= side && c <= side &&
                                grid[r][c] == words[slot][i];
                        fill = fill || (reads && !placed[r][c]);
                    }
                    if (reads)
                        ++(fill ? readings.Removable : readings.Unavoidable);
                }
            }
    }
    return readings;
}

// The words to avoid spelled where they take a cell of the fill: the language's and the
// teacher's, written as the grid writes the words, each reading with its place.
QStringList AvoidedReadings(const PuzzleEngine& engine) {
    const int side = engine.PuzzleSize;
    bool placed[PuzzleEngine::MaxSide + 1][PuzzleEngine::MaxSide + 1] = {};
    for (int slot = 1; slot <= PuzzleEngine::MaxWords; ++slot) {
        const WordPlacement at = engine.Placements[slot];
        int cells = 0;
        for (int position = 1; at.Direction != 0 && position <= PuzzleEngine::MaxLetters;
             ++position) {
            const char16_t letter = engine.WordsArray[slot][position];
            if (letter == Empty)
                break;
            if (letter != u' ') {
                placed[at.Row + cells * Directions::RowStep[at.Direction]]
                      [at.Column + cells * Directions::ColumnStep[at.Direction]] = true;
                ++cells;
            }
        }
    }
    std::vector<std::u16string> avoided(WordsToAvoid(engine.Options().Letters).begin(),
                                        WordsToAvoid(engine.Options().Letters).end());
    avoided.insert(avoided.end(), engine.Options().NeverSpell.begin(),
                   engine.Options().NeverSpell.end());
    QStringList readings;
    for (const std::u16string& typed : avoided) {
        std::u16string word(64, Empty);
        word.resize(static_cast<std::size_t>(engine.Capitals().Write(typed, word)));
        std::erase(word, u' ');
        for (int row = 1; row <= side; ++row)
            for (int column = 1; column <= side; ++column)
                for (int direction = 1; direction <= 8; ++direction) {
                    bool reads = word.size() >= 2;
                    bool fill = false;
                    for (std::size_t i = 0; reads && i < word.size(); ++i) {
                        const int r = row + static_cast<int>(i) * Directions::RowStep[direction];
                        const int c =
                            column + static_cast<int>(i) * Directions::ColumnStep[direction];
                        reads = r >= 1 && c >= 1 && r <= side && c <= side &&
                                engine.PuzzleArray[r][c] == word[i];
                        fill = fill || (reads && !placed[r][c]);
                    }
                    if (reads && fill)
                        readings << QStringLiteral("%1 at (%2, %3) way %4")
                                        .arg(QString::fromStdU16String(word))
                                        .arg(row)
                                        .arg(column)
                                        .arg(direction);
                }
    }
    return readings;
}

// One creation as the create command makes it, after the main window's activation.
PuzzleResult Create(PuzzleEngine& engine) {
    engine.ResetWorkingState();
    return engine.MakePuzzle();
}

// A clock that moves on one tick at every reading.
ClockRandomSource::Clock TickingClock() {
    return [tick = std::uint64_t{0}]() mutable { return tick++; };
}

ClockRandomSource::Clock FixedClock(std::uint64_t reading) {
    return [reading] { return reading; };
}

} // namespace

Q_DECLARE_METATYPE(Position)
Q_DECLARE_METATYPE(Spelling)
Q_DECLARE_METATYPE(DirectionChoice)

class TestEngine : public QObject {
    Q_OBJECT

private slots:
    void sizing_data();
    void sizing();
    void chosenSideIsTheLeast_data();
    void chosenSideIsTheLeast();
    void chosenSideOfTheProgramsOwnDrawsTheSame();
    void chosenSideGrowsOnlyWhereTheWordsNeedIt();
    void loadWordsArray_data();
    void loadWordsArray();
    void sizeComesFromTheCurrentList();
    void clearPuzzleArrayStopsAtTheSide();
    void capacity_data();
    void capacity();

    void directions_data();
    void directions();
    void directionDrawnAmongTheAllowed_data();
    void directionDrawnAmongTheAllowed();
    void wordsRunOnlyTheAllowedWays_data();
    void wordsRunOnlyTheAllowedWays();
    void tenLetterWordFitsOnlyFromItsEdges_data();
    void tenLetterWordFitsOnlyFromItsEdges();
    void dryRun_data();
    void dryRun();
    void spacesTakeNoCell_data();
    void spacesTakeNoCell();
    void iceCreamIsBoundsTestedForNine();
    void everyWordStartsWithNoRejections();
    void failedPasses_data();
    void failedPasses();

    void fillGoesRowByRowWithCapitals();
    void fillLeavesTakenCells();
    void fillStaysWithinTheSide();

    void drawsAreUniform();
    void reseedMixesTheClockIntoTheState();
    void generatorDrawsAsThroughItsInterface_data();
    void generatorDrawsAsThroughItsInterface();

    void randomListsMakeSoundPuzzles();
    void slotMasksAgreeWithTheDryRun();
    void searchFollowsTheSixthFailedPassAtTheLargestSide();
    void searchSpreadsTheWords();
    void placedWordSpans();
    void searchPlacesTheDensestLists_data();
    void searchPlacesTheDensestLists();
    void searchOutOfStepsLeavesNothing();

    void secondReadings_data();
    void secondReadings();
    void secondReadingsStopAfterAHundredRounds();
    void wordsToAvoid_data();
    void wordsToAvoid();
    void wordToAvoidAtTheBoundLeavesTheBestGrid();
    void randomFillsSpellNoWordToAvoid();
    void oneLetterWordKeepsItsLetterInTheFill();
    void puzzleWithoutSecondReadingIsUnchanged();
    void catInsideCaterpillarStays();
    void randomShortListsReadOnce();
};

void TestEngine::sizing_data() {
    QTest::addColumn<int>("totalLetters");
    QTest::addColumn<int>("longestWord");
    QTest::addColumn<int>("side");

    QTest::newRow("empty list") << 0 << 0 << 10;
    QTest::newRow("57 characters: 99.75 rounds to 100") << 57 << 5 << 10;
    QTest::newRow("58 characters: 101.5 rounds to 102") << 58 << 5 << 11;
    QTest::newRow("69 characters: 120.75 rounds to 121") << 69 << 5 << 11;
    QTest::newRow("70 characters: 122.5 rounds to 122") << 70 << 5 << 12;
    QTest::newRow("82 characters: 143.5 rounds to 144") << 82 << 5 << 12;
    QTest::newRow("83 characters: 145.25 rounds to 145") << 83 << 5 << 13;
    QTest::newRow("480 characters: 840") << 480 << 20 << 29;
    QTest::newRow("481 characters: 841.75 rounds to 842") << 481 << 20 << 30;
    QTest::newRow("800 characters") << 800 << 20 << 30;
    QTest::newRow("one 10-letter entry: side equal to it") << 10 << 10 << 10;
    QTest::newRow("one 20-letter entry: side below it") << 20 << 20 << 22;
    QTest::newRow("longest 12 at side 12") << 70 << 12 << 12;
    QTest::newRow("longest 13 above side 12") << 70 << 13 << 15;
}

void TestEngine::sizing() {
    QFETCH(int, totalLetters);
    QFETCH(int, longestWord);
    QFETCH(int, side);
    const VectorWordSource words;
    ScriptedRandomSource random;
    PuzzleEngine engine(words, random);
    engine.TotalLetters = totalLetters;
    engine.LongestWord = longestWord;
    engine.SetPuzzleSize();
    QCOMPARE(engine.PuzzleSize, side);
}

void TestEngine::chosenSideIsTheLeast_data() {
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("totalLetters");
    QTest::addColumn<int>("longestWord");
    QTest::addColumn<int>("side");

    QTest::newRow("automatic") << 0 << 83 << 5 << 13;
    QTest::newRow("larger than the words need") << 25 << 57 << 5 << 25;
    QTest::newRow("the largest") << 30 << 0 << 0 << 30;
    QTest::newRow("smaller than the program's own") << 10 << 480 << 8 << 10;
    QTest::newRow("the longest word the chosen side") << 12 << 70 << 12 << 12;
    QTest::newRow("the longest word above it, as the program's own") << 12 << 70 << 13 << 15;
    QTest::newRow("a 20-letter word in a chosen 10") << 10 << 20 << 20 << 22;
}

void TestEngine::chosenSideIsTheLeast() {
    QFETCH(int, chosen);
    QFETCH(int, totalLetters);
    QFETCH(int, longestWord);
    QFETCH(int, side);
    const VectorWordSource words;
    ScriptedRandomSource random;
    PuzzleEngine engine(words, random);
    EngineOptions options;
    options.GridSide = chosen;
    engine.TakeOptions(options, false);
    engine.TotalLetters = totalLetters;
    engine.LongestWord = longestWord;
    engine.SetPuzzleSize();
    QCOMPARE(engine.PuzzleSize, side);
}

// The side chosen where it is the program's own: the same draws, the same grid, so that only
// the sizing follows the option.
void TestEngine::chosenSideOfTheProgramsOwnDrawsTheSame() {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::mt19937 generator(seed);
        const VectorWordSource words(RandomList(generator, 25, 12));
        // The side the program chooses before its passes grow it.
        ScriptedRandomSource noDraws;
        PuzzleEngine sizer(words, noDraws);
        sizer.LoadWordsArray();
        sizer.SetPuzzleSize();
        ClockRandomSource automaticRandom(FixedClock(seed));
        PuzzleEngine automatic(words, automaticRandom);
        QCOMPARE(Create(automatic), PuzzleResult::Complete);

        ClockRandomSource chosenRandom(FixedClock(seed));
        PuzzleEngine chosen(words, chosenRandom);
        EngineOptions options;
        options.GridSide = sizer.PuzzleSize;
        chosen.TakeOptions(options, false);
        QCOMPARE(Create(chosen), PuzzleResult::Complete);
        QCOMPARE(chosen.PuzzleSize, automatic.PuzzleSize);
        QVERIFY2(chosen.PuzzleArray == automatic.PuzzleArray, qPrintable(QString::number(seed)));
    }
}

// A side too small for the words grows by the passes, as the program's own does: the puzzle is
// whole, at least the chosen side, and no larger than the program's largest.
void TestEngine::chosenSideGrowsOnlyWhereTheWordsNeedIt() {
    int grown = 0;
    for (unsigned seed = 1; seed <= 30; ++seed) {
        std::mt19937 generator(seed);
        const VectorWordSource words(RandomList(generator, 40, 9));
        ClockRandomSource random(FixedClock(seed));
        PuzzleEngine engine(words, random);
        EngineOptions options;
        options.GridSide = 10;
        engine.TakeOptions(options, false);
        const PuzzleResult result = Create(engine);
        if (result != PuzzleResult::Complete)
            continue;
        QVERIFY2(PuzzleFault(engine).isEmpty(), qPrintable(PuzzleFault(engine)));
        QVERIFY(engine.PuzzleSize >= 10);
        grown += engine.PuzzleSize > 10;
    }
    QVERIFY(grown > 0);
    // A short list stays at a large side chosen, filled to its edges.
    const VectorWordSource fruits({u"FIG", u"PEAR"});
    ClockRandomSource random(FixedClock(7));
    PuzzleEngine engine(fruits, random);
    EngineOptions options;
    options.GridSide = 27;
    engine.TakeOptions(options, false);
    QCOMPARE(Create(engine), PuzzleResult::Complete);
    QCOMPARE(engine.PuzzleSize, 27);
    QCOMPARE(PuzzleFault(engine), QString());
}

void TestEngine::loadWordsArray_data() {
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QStringList>("slotTexts");
    QTest::addColumn<int>("totalLetters");
    QTest::addColumn<int>("longestWord");

    QTest::newRow("empty list") << QStringList{} << QStringList{} << 0 << 0;
    QTest::newRow("typed case becomes capitals")
        << QStringList{u"Apple"_qs, u"kiwi"_qs} << QStringList{u"APPLE"_qs, u"KIWI"_qs} << 9 << 5;
    QTest::newRow("a space is a character")
        << QStringList{u"ice cream"_qs} << QStringList{u"ICE CREAM"_qs} << 9 << 9;
    QTest::newRow("Windows-1252 letters and others")
        << QStringList{u"\u00E0\u00E9\u00FE\u00F7\u00FF\u0161\u0153\u017E\u00DF\u00B5 1-'z"_qs}
        << QStringList{u"\u00C0\u00C9\u00DE\u00F7\u0178\u0160\u0152\u017D\u00DF\u00B5 1  Z"_qs}
        << 15 << 15;
    QTest::newRow("the first empty entry ends the list")
        << QStringList{u"AB"_qs, QString(), u"CD"_qs} << QStringList{u"AB"_qs} << 2 << 2;
}

void TestEngine::loadWordsArray() {
    QFETCH(QStringList, list);
    QFETCH(QStringList, slotTexts);
    QFETCH(int, totalLetters);
    QFETCH(int, longestWord);
    const VectorWordSource words(Entries(list));
    ScriptedRandomSource random;
    PuzzleEngine engine(words, random);
    engine.LoadWordsArray();
    for (int slot = 1; slot <= PuzzleEngine::MaxWords; ++slot)
        QCOMPARE(SlotText(engine, slot), slotTexts.value(slot - 1));
    for (int i = 0; i <= PuzzleEngine::MaxLetters; ++i)
        QCOMPARE(engine.WordsArray[0][i], Empty);
    for (int i = 0; i <= PuzzleEngine::MaxWords; ++i)
        QCOMPARE(engine.WordsArray[i][0], Empty);
    QCOMPARE(engine.TotalLetters, totalLetters);
    QCOMPARE(engine.LongestWord, longestWord);
}

void TestEngine::sizeComesFromTheCurrentList() {
    VectorWordSource words({u"ABCDEFGHIJKLMNOPQRST"});
    ClockRandomSource random(FixedClock(1));
    PuzzleEngine engine(words, random);
    engine.LoadWordsArray();
    QCOMPARE(engine.LoadPuzzleArray(), PuzzleResult::Complete);
    QCOMPARE(engine.PuzzleSize, 22);

    // As the main window does on its activation, then a creation from short words.
    engine.ClearWordsArray();
    engine.ClearPuzzleArray();
    words = VectorWordSource({u"FIG", u"PEAR"});
    engine.LoadWordsArray();
    QCOMPARE(engine.LongestWord, 4);
    QCOMPARE(engine.LoadPuzzleArray(), PuzzleResult::Complete);
    QCOMPARE(engine.PuzzleSize, 10);
    QCOMPARE(SlotText(engine, 1), u"FIG"_qs);
    QCOMPARE(SlotText(engine, 2), u"PEAR"_qs);
    QCOMPARE(SlotText(engine, 3), QString());
    QCOMPARE(PuzzleFault(engine), QString());
}

void TestEngine::clearPuzzleArrayStopsAtTheSide() {
    const VectorWordSource words;
    ScriptedRandomSource random;
    PuzzleEngine engine(words, random);
    FillGrid(engine, u'X');
    engine.ClearPuzzleArray(); // side 0: before the first puzzle
    QCOMPARE(engine.PuzzleArray[1][1], u'X');

    engine.PuzzleSize = 15;
    engine.ClearPuzzleArray();
    for (int row = 0; row <= PuzzleEngine::MaxSide; ++row)
        for (int column = 0; column <= PuzzleEngine::MaxSide; ++column) {
            const bool cleared = row >= 1 && column >= 1 && row <= 15 && column <= 15;
            QCOMPARE(engine.PuzzleArray[row][column], cleared ? Empty : u'X');
        }
}

void TestEngine::capacity_data() {
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QList<int>>("extraPositions");
    QTest::addColumn<QList<int>>("longPositions");

    const QString twenty(20, u'W');
    QTest::newRow("empty list") << QStringList{} << QList<int>{} << QList<int>{};
    QTest::newRow("40 entries of 20 characters")
        << QStringList(40, twenty) << QList<int>{} << QList<int>{};
    QTest::newRow("41 entries") << QStringList(41, u"OWL"_qs) << QList<int>{40} << QList<int>{};
    QStringList longOne(5, u"OWL"_qs);
    longOne[3] = twenty + u'X';
    QTest::newRow("an entry of 21 characters") << longOne << QList<int>{} << QList<int>{3};
    QStringList both(44, u"OWL"_qs);
    both[0] = twenty + twenty;
    both[42] = twenty + u' ';
    QTest::newRow("too many and too long")
        << both << QList<int>{40, 41, 42, 43} << QList<int>{0, 42};
}

void TestEngine::capacity() {
    QFETCH(QStringList, list);
    QFETCH(QList<int>, extraPositions);
    QFETCH(QList<int>, longPositions);
    const VectorWordSource words(Entries(list));
    ScriptedRandomSource random;
    PuzzleEngine engine(words, random);

    const CapacityReport report = engine.CheckCapacity();
    QCOMPARE(report.EntryCount, list.size());
    QList<int> extra;
    for (const CapacityEntry& entry : report.ExtraEntries) {
        extra << entry.Position;
        QCOMPARE(QString::fromStdU16String(entry.Text), list[entry.Position]);
    }
    QList<int> tooLong;
    for (const CapacityEntry& entry : report.LongEntries) {
        tooLong << entry.Position;
        QCOMPARE(QString::fromStdU16String(entry.Text), list[entry.Position]);
    }
    QCOMPARE(extra, extraPositions);
    QCOMPARE(tooLong, longPositions);
    QCOMPARE(report.TooManyEntries(), !extraPositions.isEmpty());
    QCOMPARE(report.EntriesTooLong(), !longPositions.isEmpty());

    // A list beyond the capacity is refused before any draw; the grid stays as it was.
    engine.LoadWordsArray();
    const PuzzleResult result = engine.LoadPuzzleArray();
    if (report.WithinCapacity()) {
        QCOMPARE(result, PuzzleResult::Complete);
        QCOMPARE(PuzzleFault(engine), QString());
    } else {
        QCOMPARE(result, PuzzleResult::BeyondCapacity);
        QCOMPARE(Log(random), QByteArray());
        QVERIFY(GridIsEmpty(engine));
    }
}

void TestEngine::directions_data() {
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("rowOfB");
    QTest::addColumn<int>("columnOfB");

    QTest::newRow("1 down") << 1 << 6 << 5;
    QTest::newRow("2 up") << 2 << 4 << 5;
    QTest::newRow("3 right") << 3 << 5 << 6;
    QTest::newRow("4 left") << 4 << 5 << 4;
    QTest::newRow("5 down right") << 5 << 6 << 6;
    QTest::newRow("6 down left") << 6 << 6 << 4;
    QTest::newRow("7 up right") << 7 << 4 << 6;
    QTest::newRow("8 up left") << 8 << 4 << 4;
}

void TestEngine::directions() {
    QFETCH(int, direction);
    QFETCH(int, rowOfB);
    QFETCH(int, columnOfB);
    const VectorWordSource words({u"ab"});
    std::vector<double> draws;
    AddPosition(draws, {direction, 5, 5}, 10);
    ScriptedRandomSource random(draws);
    PuzzleEngine engine(words, random);
    engine.LoadWordsArray();

    QCOMPARE(engine.LoadPuzzleArray(), PuzzleResult::Complete);
    QCOMPARE(engine.PuzzleSize, 10);
    QCOMPARE(CellText(engine.PuzzleArray[5][5]), u"A"_qs);
    QCOMPARE(CellText(engine.PuzzleArray[rowOfB][columnOfB]), u"B"_qs);
    QCOMPARE(Log(random), PositionsThenFill(1, 98));
    QCOMPARE(PuzzleFault(engine), QString());
}

void TestEngine::directionDrawnAmongTheAllowed_data() {
    QTest::addColumn<DirectionChoice>("choice");
    QTest::addColumn<int>("drawn"); // which of the allowed directions, from 1
    QTest::addColumn<int>("direction");

    QTest::newRow("all: the first of eight") << DirectionChoice::All << 1 << 1;
    QTest::newRow("all: the sixth of eight") << DirectionChoice::All << 6 << 6;
    QTest::newRow("forward: the first of four") << DirectionChoice::Forward << 1 << 1;
    QTest::newRow("forward: the second of four") << DirectionChoice::Forward << 2 << 3;
    QTest::newRow("forward: the third of four") << DirectionChoice::Forward << 3 << 5;
    QTest::newRow("forward: the last of four") << DirectionChoice::Forward << 4 << 7;
    QTest::newRow("across and down: the first of two") << DirectionChoice::AcrossDown << 1 << 1;
    QTest::newRow("across and down: the second of two") << DirectionChoice::AcrossDown << 2 << 3;
}

void TestEngine::directionDrawnAmongTheAllowed() {
    QFETCH(DirectionChoice, choice);
    QFETCH(int, drawn);
    QFETCH(int, direction);
    const VectorWordSource words({u"ab"});
    const int count = static_cast<int>(AllowedCodes(choice).size());
    ScriptedRandomSource random({ScriptedRandomSource::For(drawn, count),
                                 ScriptedRandomSource::For(5, 10),
                                 ScriptedRandomSource::For(5, 10)});
    PuzzleEngine engine(words, random);
    engine.TakeOptions({choice}, false);
    engine.LoadWordsArray();

    QCOMPARE(engine.LoadPuzzleArray(), PuzzleResult::Complete);
    QCOMPARE(engine.Placements[1].Direction, direction);
    // One draw for the direction whatever the choice: the same draws as with all eight.
    QCOMPARE(Log(random), PositionsThenFill(1, 98));
}

void TestEngine::wordsRunOnlyTheAllowedWays_data() {
    QTest::addColumn<DirectionChoice>("choice");
    QTest::addColumn<bool>("dense"); // 40 words of 20 letters: the search places them

    for (const auto& [name, choice] :
         {std::pair{"all", DirectionChoice::All}, std::pair{"forward", DirectionChoice::Forward},
          std::pair{"across and down", DirectionChoice::AcrossDown}}) {
        QTest::addRow("%s, ordinary lists", name) << choice << false;
        QTest::addRow("%s, the densest lists", name) << choice << true;
    }
}

void TestEngine::wordsRunOnlyTheAllowedWays() {
    QFETCH(DirectionChoice, choice);
    QFETCH(bool, dense);
    const std::span<const int> allowed = AllowedCodes(choice);
    std::set<int> seen;
    for (unsigned seed = 1; seed <= (dense ? 4u : 60u); ++seed) {
        std::mt19937 generator(seed);
        std::vector<std::u16string> list;
        if (dense) {
            std::uniform_int_distribution<int> letter(0, 25);
            list.assign(40, std::u16string(20, u'A'));
            for (std::u16string& entry : list)
                for (char16_t& c : entry)
                    c = static_cast<char16_t>(u'A' + letter(generator));
        } else {
            list = RandomList(generator, 40, 20);
        }
        const VectorWordSource words(list);
        ClockRandomSource random(FixedClock(seed));
        PuzzleEngine engine(words, random);
        engine.TakeOptions({choice}, false);
        const QString context = QStringLiteral("seed %1").arg(seed);
        const PuzzleResult result = Create(engine);
        if (!engine.CheckCapacity().WithinCapacity())
            continue;
        QVERIFY2(result == PuzzleResult::Complete, qPrintable(context));
        if (dense)
            QVERIFY(engine.Searched);
        QVERIFY2(PuzzleFault(engine).isEmpty(),
                 qPrintable(context + u": "_qs + PuzzleFault(engine)));
        for (const WordPlacement& placement : engine.Placements) {
            if (placement.Direction == 0)
                continue;
            QVERIFY2(
                std::ranges::find(allowed, placement.Direction) != allowed.end(),
                qPrintable(context + QStringLiteral(": direction %1").arg(placement.Direction)));
            seen.insert(placement.Direction);
        }
    }
    // Every allowed way is taken somewhere: a choice narrows the directions, it does not pin one.
    if (!dense)
        QCOMPARE(seen.size(), allowed.size());
}

void TestEngine::tenLetterWordFitsOnlyFromItsEdges_data() {
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("onlyRow"); // 0: any row
    QTest::addColumn<int>("onlyColumn");

    QTest::newRow("1 from row 1") << 1 << 1 << 0;
    QTest::newRow("2 from row 10") << 2 << 10 << 0;
    QTest::newRow("3 from column 1") << 3 << 0 << 1;
    QTest::newRow("4 from column 10") << 4 << 0 << 10;
    QTest::newRow("5 from (1, 1)") << 5 << 1 << 1;
    QTest::newRow("6 from (1, 10)") << 6 << 1 << 10;
    QTest::newRow("7 from (10, 1)") << 7 << 10 << 1;
    QTest::newRow("8 from (10, 10)") << 8 << 10 << 10;
}

void TestEngine::tenLetterWordFitsOnlyFromItsEdges() {
    QFETCH(int, direction);
    QFETCH(int, onlyRow);
    QFETCH(int, onlyColumn);
    const VectorWordSource words;
    ScriptedRandomSource random;
    PuzzleEngine engine(words, random);
    engine.PuzzleSize = 10;
    engine.WordLength = 10;
    engine.Direction = direction;
    for (int row = 1; row <= 10; ++row)
        for (int column = 1; column <= 10; ++column) {
            engine.CurrentRow = row;
            engine.CurrentColumn = column;
            engine.TestWordForFit();
            const bool expected =
                (onlyRow == 0 || row == onlyRow) && (onlyColumn == 0 || column == onlyColumn);
            QVERIFY2(engine.WordFits == expected,
                     qPrintable(QStringLiteral("from (%1, %2)").arg(row).arg(column)));
        }
}

void TestEngine::dryRun_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("row1"); // '.' is a free cell
    QTest::addColumn<bool>("accepted");

    QTest::newRow("free cells") << u"CAT"_qs << u".........."_qs << true;
    QTest::newRow("one shared cell with its letter") << u"CAT"_qs << u".A........"_qs << true;
    QTest::newRow("two shared cells, every letter agreeing")
        << u"CAT"_qs << u"C.T......."_qs << false;
    QTest::newRow("its own copy") << u"CAT"_qs << u"CAT......."_qs << false;
    QTest::newRow("another letter") << u"CAT"_qs << u"..X......."_qs << false;
    QTest::newRow("a shared cell, then another letter") << u"CAT"_qs << u"CX........"_qs << false;
    QTest::newRow("a space is not free") << u"CAT"_qs << u". ........"_qs << false;
    QTest::newRow("one-letter word on its letter") << u"A"_qs << u"A........."_qs << true;
    QTest::newRow("the cell after the word is not examined")
        << u"CAT"_qs << u"...X......"_qs << true;
    QTest::newRow("the entry's space takes no cell") << u"C AT"_qs << u"...X......"_qs << true;
}

void TestEngine::dryRun() {
    QFETCH(QString, entry);
    QFETCH(QString, row1);
    QFETCH(bool, accepted);
    const VectorWordSource words({entry.toStdU16String()});
    ScriptedRandomSource random;
    PuzzleEngine engine(words, random);
    engine.LoadWordsArray();
    engine.PuzzleSize = 10;
    for (int column = 1; column <= 10; ++column)
        if (row1[column - 1] != u'.')
            engine.PuzzleArray[1][column] = row1[column - 1].unicode();
    const auto before = engine.PuzzleArray;
    engine.CurrentRow = 7;
    engine.CurrentColumn = 8;
    engine.Direction = 3;
    engine.PseudoWordIndex = 1;
    engine.PseudoRow = 1;
    engine.PseudoColumn = 1;

    engine.PseudoLoadPuzzleArray();
    QCOMPARE(engine.PlacementOK, accepted);
    QVERIFY(engine.PuzzleArray == before);
    QCOMPARE(engine.CurrentRow, 7);
    QCOMPARE(engine.CurrentColumn, 8);
    QCOMPARE(Log(random), QByteArray());
}

void TestEngine::spacesTakeNoCell_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<Position>("start");
    QTest::addColumn<int>("side");

    QTest::newRow("leading space") << u" AB"_qs << Position{3, 5, 5} << 10;
    QTest::newRow("space inside, downwards") << u"in lay"_qs << Position{1, 2, 4} << 10;
    QTest::newRow("space in the 20th position, bounds-tested for 20")
        << u"ABCDEFGHIJKLMNOPQRS "_qs << Position{3, 1, 3} << 22;
}

void TestEngine::spacesTakeNoCell() {
    QFETCH(QString, entry);
    QFETCH(Position, start);
    QFETCH(int, side);
    const VectorWordSource words({entry.toStdU16String()});
    std::vector<double> draws;
    AddPosition(draws, start, side);
    ScriptedRandomSource random(draws);
    PuzzleEngine engine(words, random);
    engine.LoadWordsArray();

    QCOMPARE(engine.LoadPuzzleArray(), PuzzleResult::Complete);
    QCOMPARE(engine.PuzzleSize, side);
    const QString letters = entry.toUpper().remove(u' ');
    QCOMPARE(Run(engine, start, static_cast<int>(letters.size())), letters);
    QCOMPARE(Log(random), PositionsThenFill(1, side * side - static_cast<int>(letters.size())));
}

void TestEngine::iceCreamIsBoundsTestedForNine() {
    const VectorWordSource words({u"ice cream"});
    std::vector<double> draws;
    AddPosition(draws, {3, 1, 3}, 10); // eight letters would fit from column 3, nine do not
    AddPosition(draws, {3, 1, 2}, 10);
    ScriptedRandomSource random(draws);
    PuzzleEngine engine(words, random);
    engine.LoadWordsArray();
    engine.PuzzleArray[1][10] = u'Q'; // the ninth cell from column 2

    QCOMPARE(engine.LoadPuzzleArray(), PuzzleResult::Complete);
    QCOMPARE(Run(engine, {3, 1, 2}, 9), u"ICECREAMQ"_qs);
    QCOMPARE(Log(random), PositionsThenFill(2, 91));
}

void TestEngine::everyWordStartsWithNoRejections() {
    // Each of two words is rejected 49 times: neither pass is restarted.
    const VectorWordSource words({u"AB", u"CD", u"EF"});
    std::vector<double> draws;
    AddPosition(draws, {3, 1, 1}, 10);
    for (const Position last : {Position{3, 5, 5}, Position{3, 7, 7}}) {
        for (int i = 0; i < 49; ++i)
            AddPosition(draws, {3, 1, 1}, 10);
        AddPosition(draws, last, 10);
    }
    ScriptedRandomSource random(draws);
    PuzzleEngine engine(words, random);
    engine.LoadWordsArray();

    QCOMPARE(engine.LoadPuzzleArray(), PuzzleResult::Complete);
    QCOMPARE(Run(engine, {3, 1, 1}, 2), u"AB"_qs);
    QCOMPARE(Run(engine, {3, 5, 5}, 2), u"CD"_qs);
    QCOMPARE(Run(engine, {3, 7, 7}, 2), u"EF"_qs);
    QCOMPARE(Log(random), PositionsThenFill(101, 94));
}

void TestEngine::failedPasses_data() {
    QTest::addColumn<int>("failedPasses");
    QTest::addColumn<int>("side");

    QTest::newRow("none") << 0 << 10;
    QTest::newRow("one restart") << 1 << 10;
    QTest::newRow("five restarts") << 5 << 10;
    QTest::newRow("six: one larger") << 6 << 11;
    QTest::newRow("eleven") << 11 << 11;
    QTest::newRow("twelve: two larger") << 12 << 12;
}

void TestEngine::failedPasses() {
    QFETCH(int, failedPasses);
    QFETCH(int, side);
    // A pass fails when CD meets AB's first cell 50 times; the last pass puts AB elsewhere
    // and CD into the last cells of the grown grid.
    const VectorWordSource words({u"AB", u"CD"});
    std::vector<double> draws;
    for (int pass = 0; pass < failedPasses; ++pass)
        for (int i = 0; i < 51; ++i)
            AddPosition(draws, {3, 1, 1}, 10 + pass / 6);
    AddPosition(draws, {3, 3, 3}, side);
    AddPosition(draws, {3, side, side - 1}, side);
    draws.insert(draws.end(), static_cast<std::size_t>(side * side), 0.999); // fills with Z
    ScriptedRandomSource random(draws);
    PuzzleEngine engine(words, random);
    engine.LoadWordsArray();

    QCOMPARE(engine.LoadPuzzleArray(), PuzzleResult::Complete);
    QCOMPARE(engine.PuzzleSize, side);
    QCOMPARE(Run(engine, {3, 3, 3}, 2), u"AB"_qs);
    QCOMPARE(Run(engine, {3, side, side - 1}, 2), u"CD"_qs);
    QCOMPARE(Run(engine, {3, 1, 1}, 2), u"ZZ"_qs); // emptied at the restart, then filled
    QCOMPARE(Log(random), PositionsThenFill(failedPasses * 51 + 2, side * side - 4));
    QCOMPARE(PuzzleFault(engine), QString());
}

void TestEngine::fillGoesRowByRowWithCapitals() {
    std::vector<double> draws{0.0, std::nextafter(1.0, 0.0)};
    for (int letter = 1; letter <= 26; ++letter)
        draws.push_back(ScriptedRandomSource::For(letter, 26));
    const VectorWordSource words;
    ScriptedRandomSource random(draws);
    PuzzleEngine engine(words, random);
    engine.PuzzleSize = 10;

    engine.FillPuzzle();
    const auto expected = [](int cell) {
        const int draw = cell % 28;
        return QChar(draw == 0 ? u'A' : draw == 1 ? u'Z' : u'A' + (draw - 2));
    };
    for (int cell = 0; cell < 100; ++cell)
        QCOMPARE(CellText(engine.PuzzleArray[cell / 10 + 1][cell % 10 + 1]), expected(cell));
    QCOMPARE(Log(random), QByteArray(100, 'D'));
}

void TestEngine::fillLeavesTakenCells() {
    const VectorWordSource words;
    ScriptedRandomSource random;
    PuzzleEngine engine(words, random);
    engine.PuzzleSize = 10;
    FillGrid(engine, u' ');
    engine.FillPuzzle();
    QCOMPARE(Log(random), QByteArray());
    QCOMPARE(CellText(engine.PuzzleArray[4][4]), u" "_qs);

    engine.PuzzleArray[4][4] = Empty;
    engine.FillPuzzle();
    QCOMPARE(Log(random), QByteArray("D"));
    QCOMPARE(CellText(engine.PuzzleArray[4][4]), u"A"_qs);
    QCOMPARE(CellText(engine.PuzzleArray[4][5]), u" "_qs);
}

void TestEngine::fillStaysWithinTheSide() {
    const VectorWordSource words;
    ClockRandomSource random(FixedClock(3));
    PuzzleEngine engine(words, random);
    engine.PuzzleSize = 12;
    engine.FillPuzzle();
    for (int row = 0; row <= PuzzleEngine::MaxSide; ++row)
        for (int column = 0; column <= PuzzleEngine::MaxSide; ++column) {
            const char16_t cell = engine.PuzzleArray[row][column];
            if (row >= 1 && column >= 1 && row <= 12 && column <= 12)
                QVERIFY(cell >= u'A' && cell <= u'Z');
            else
                QCOMPARE(cell, Empty);
        }
}

void TestEngine::drawsAreUniform() {
    ClockRandomSource random(FixedClock(12345));
    std::array<int, 8> buckets{};
    for (int i = 0; i < 80000; ++i) {
        if (i % 3 == 0)
            random.Reseed();
        const double draw = random.Draw();
        QVERIFY(draw >= 0.0 && draw < 1.0);
        ++buckets[static_cast<std::size_t>(draw * 8)];
    }
    for (const int count : buckets)
        QVERIFY2(std::abs(count - 10000) < 400, qPrintable(QString::number(count)));
}

void TestEngine::reseedMixesTheClockIntoTheState() {
    // Within one clock tick every reseed still leads to a new draw.
    ClockRandomSource oneTick(FixedClock(77));
    std::set<double> draws;
    for (int i = 0; i < 1000; ++i) {
        oneTick.Reseed();
        draws.insert(oneTick.Draw());
    }
    QCOMPARE(draws.size(), std::size_t{1000});

    // A fixed clock makes every draw known; the reading changes what follows a reseed.
    std::uint64_t reading = 5;
    const ClockRandomSource::Clock clock = [&reading] { return reading; };
    ClockRandomSource first(clock);
    ClockRandomSource second(clock);
    first.Reseed();
    second.Reseed();
    QCOMPARE(first.Draw(), second.Draw());
    first.Reseed();
    reading = 6;
    second.Reseed();
    QVERIFY(first.Draw() != second.Draw());

    // A second reseed in the same tick does not undo the first.
    ClockRandomSource once(clock);
    ClockRandomSource twice(clock);
    once.Reseed();
    twice.Reseed();
    twice.Reseed();
    QVERIFY(once.Draw() != twice.Draw());
}

void TestEngine::generatorDrawsAsThroughItsInterface_data() {
    QTest::addColumn<int>("words");
    QTest::addColumn<int>("letters");

    QTest::newRow("12 words of 6: one pass or a few") << 12 << 6;
    QTest::newRow("40 words of 8: restarts and growth") << 40 << 8;
    QTest::newRow("40 words of 14: the search") << 40 << 14;
    QTest::newRow("40 words of 20: the search at its densest") << 40 << 20;
}

void TestEngine::generatorDrawsAsThroughItsInterface() {
    QFETCH(int, words);
    QFETCH(int, letters);
    // The engine draws from the program's generator without calls through the interface; the
    // same clock readings through the interface alone give the same puzzle, and leave the
    // generator at the same place.
    class ThroughInterface final : public RandomSource {
    public:
        explicit ThroughInterface(ClockRandomSource::Clock clock) : generator(std::move(clock)) {}
        void Reseed() override { generator.Reseed(); }
        double Draw() override { return generator.Draw(); }
        ClockRandomSource generator;
    };
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::mt19937 generator(seed);
        std::uniform_int_distribution<int> letter(0, 25);
        std::vector<std::u16string> list(static_cast<std::size_t>(words));
        for (std::u16string& entry : list)
            for (int i = 0; i < letters; ++i)
                entry += static_cast<char16_t>(u'A' + letter(generator));
        const VectorWordSource source(list);
        ClockRandomSource direct(TickingClock());
        ThroughInterface wrapped(TickingClock());
        PuzzleEngine directEngine(source, direct);
        PuzzleEngine wrappedEngine(source, wrapped);
        for (PuzzleEngine* engine : {&directEngine, &wrappedEngine})
            QCOMPARE(Create(*engine), PuzzleResult::Complete);
        const QString context = QStringLiteral("seed %1").arg(seed);
        QVERIFY2(GridRows(directEngine) == GridRows(wrappedEngine), qPrintable(context));
        QVERIFY2(direct.Draw() == wrapped.Draw(), qPrintable(context));
    }
}

void TestEngine::randomListsMakeSoundPuzzles() {
    for (unsigned seed = 1; seed <= 300; ++seed) {
        std::mt19937 generator(seed);
        const bool mayExceed = seed % 4 == 0;
        const VectorWordSource words(
            RandomList(generator, mayExceed ? 44 : 40, mayExceed ? 24 : 20));
        ClockRandomSource random(FixedClock(seed));
        PuzzleEngine engine(words, random);
        // A few tries of the search, so that some dense lists run out of them.
        engine.SearchSteps = 200;
        const bool within = engine.CheckCapacity().WithinCapacity();
        // Two creations, the arrays emptied before each as on the main window's activation.
        for (int creation = 0; creation < 2; ++creation) {
            const PuzzleResult result = Create(engine);
            const QString context = QStringLiteral("seed %1").arg(seed);
            if (!within) {
                QVERIFY2(result == PuzzleResult::BeyondCapacity, qPrintable(context));
                QVERIFY2(GridIsEmpty(engine), qPrintable(context));
            } else if (result == PuzzleResult::WordsDoNotFit) {
                QVERIFY2(GridIsEmpty(engine), qPrintable(context));
            } else {
                QVERIFY2(result == PuzzleResult::Complete, qPrintable(context));
                const QString fault = PuzzleFault(engine);
                QVERIFY2(fault.isEmpty(), qPrintable(context + u": "_qs + fault));
            }
        }
    }
}

void TestEngine::searchPlacesTheDensestLists_data() {
    QTest::addColumn<int>("spaces"); // in 27 characters

    QTest::newRow("800 letters") << 0;
    QTest::newRow("a space now and then: the bounds test counts it") << 1;
}

void TestEngine::searchPlacesTheDensestLists() {
    QFETCH(int, spaces);
    // 40 entries of 20 characters: the random passes cannot pack them, the search must.
    for (unsigned seed = 1; seed <= 6; ++seed) {
        std::mt19937 generator(seed);
        std::uniform_int_distribution<int> character(0, 26);
        std::vector<std::u16string> list(40, std::u16string(20, u' '));
        for (std::u16string& entry : list)
            for (char16_t& c : entry) {
                const int pick = character(generator);
                c = pick < spaces ? u' ' : static_cast<char16_t>(u'A' + pick % 26);
            }
        const VectorWordSource words(list);
        ClockRandomSource random(FixedClock(seed));
        PuzzleEngine engine(words, random);
        engine.LoadWordsArray();
        QCOMPARE(engine.LoadPuzzleArray(), PuzzleResult::Complete);
        QVERIFY(engine.Searched);
        QCOMPARE(engine.PuzzleSize, 30);
        QCOMPARE(PuzzleFault(engine), QString());
    }
}

void TestEngine::searchOutOfStepsLeavesNothing() {
    // The budget runs out part way through a try: what that try wrote goes too.
    const VectorWordSource words(std::vector<std::u16string>(40, u"ABCDEFGHIJKLMNOPQRST"));
    ClockRandomSource random(FixedClock(9));
    PuzzleEngine engine(words, random);
    engine.SearchSteps = 10;
    engine.LoadWordsArray();
    QCOMPARE(engine.LoadPuzzleArray(), PuzzleResult::WordsDoNotFit);
    QCOMPARE(engine.PuzzleSize, 30);
    QVERIFY(GridIsEmpty(engine));
    for (const WordPlacement& placement : engine.Placements)
        QCOMPARE(placement.Direction, 0);
}

void TestEngine::slotMasksAgreeWithTheDryRun() {
    // The search's slots, kept up to date word by word, are exactly the positions that the
    // bounds test and the dry run accept on the grid as it stands. Three letters and the odd
    // space make words that cross and share cells often.
    for (unsigned seed = 1; seed <= 24; ++seed) {
        std::mt19937 generator(seed);
        const int side = std::array{10, 13, 30}[seed % 3];
        std::uniform_int_distribution<int> count(2, 10);
        std::uniform_int_distribution<int> length(1, std::min(side, PuzzleEngine::MaxLetters));
        std::uniform_int_distribution<int> character(0, 7);
        SlotMasks::Words words{};
        const int wordCount = count(generator);
        for (int slot = 1; slot <= wordCount; ++slot) {
            auto& word = words[static_cast<std::size_t>(slot)];
            word.Characters = length(generator);
            for (int i = 0; i < word.Characters; ++i)
                if (const int pick = character(generator); pick < 7)
                    word.Text[static_cast<std::size_t>(word.Length++)] =
                        static_cast<char16_t>(u'A' + pick % 3);
        }
        PuzzleCells grid;
        for (auto& row : grid)
            row.fill(Empty);
        SlotMasks masks(words, side, AllowedCodes(DirectionChoice::All));
        masks.Reset();
        std::set<int> open;
        for (int slot = 1; slot <= wordCount; ++slot)
            open.insert(slot);

        while (!open.empty()) {
            for (const int slot : open) {
                const auto& word = words[static_cast<std::size_t>(slot)];
                int total = 0;
                for (int direction = 1; direction <= 8; ++direction) {
                    // Each start: accepted by the dry run, kept by the masks.
                    std::array<std::array<int, PuzzleEngine::MaxSide + 1>,
                               PuzzleEngine::MaxSide + 1>
                        starts{};
                    int accepted = 0;
                    for (int row = 1; row <= side; ++row)
                        for (int column = 1; column <= side; ++column)
                            if (WordInside(direction, row, column, word.Characters, side) &&
                                WordFitsAt(grid, word, row, column, direction, Empty)) {
                                starts[row][column] = 1;
                                ++accepted;
                            }
                    const QString context = QStringLiteral("seed %1, slot %2, direction %3")
                                                .arg(seed)
                                                .arg(slot)
                                                .arg(direction);
                    QVERIFY2(masks.Count(slot, direction) == accepted, qPrintable(context));
                    for (int n = 0; n < accepted; ++n) {
                        const WordPlacement at = masks.Start(slot, direction, n);
                        QCOMPARE(at.Direction, direction);
                        QVERIFY2(++starts[at.Row][at.Column] == 2, qPrintable(context));
                    }
                    total += accepted;
                }
                QCOMPARE(masks.Count(slot), total);
            }
            const int fewest = masks.FewestSlots();
            QVERIFY(open.count(fewest));
            for (const int slot : open)
                QVERIFY(masks.Count(fewest) <= masks.Count(slot));
            if (masks.Count(fewest) == 0)
                break;
            // Any valid slot of that word, in any direction that has one.
            std::vector<WordPlacement> candidates;
            for (int direction = 1; direction <= 8; ++direction)
                for (int n = 0; n < masks.Count(fewest, direction); ++n)
                    candidates.push_back(masks.Start(fewest, direction, n));
            const WordPlacement at = candidates[std::uniform_int_distribution<std::size_t>(
                0, candidates.size() - 1)(generator)];
            masks.Take(fewest, at, grid);
            WriteWordAt(grid, words[static_cast<std::size_t>(fewest)], at.Row, at.Column,
                        at.Direction);
            open.erase(fewest);
        }
    }
}

void TestEngine::searchFollowsTheSixthFailedPassAtTheLargestSide() {
    // 520 characters: side 30 from the start. The one-letter A entries all share the first
    // cell; B meets it 50 times in every pass, so all six fail, and the search places them.
    const std::u16string spaces(19, u' ');
    std::vector<std::u16string> list(25, u"A" + spaces);
    list.push_back(u"B" + spaces);
    const VectorWordSource words(list);
    std::vector<double> draws;
    AddPosition(draws, {3, 1, 1}, 30);
    ScriptedRandomSource random(draws);
    PuzzleEngine engine(words, random);
    engine.LoadWordsArray();

    QCOMPARE(engine.LoadPuzzleArray(), PuzzleResult::Complete);
    QCOMPARE(engine.PuzzleSize, 30);
    QVERIFY(engine.Searched);
    QCOMPARE(PuzzleFault(engine), QString());
    // The passes drew as every pass does; the search reseeds nothing.
    const QByteArray log = Log(random);
    const QByteArray passes = PositionsThenFill(6 * 75, 0);
    QCOMPARE(log.left(passes.size()), passes);
    QVERIFY(!log.mid(passes.size()).contains('R'));
}

void TestEngine::placedWordSpans() {
    // A space takes no cell, so a span covers the letters only; an entry of spaces alone
    // covers no cell and has no span.
    const VectorWordSource source(Entries({"ICE CREAM", "  ", "CAT", "A"}));
    for (unsigned seed = 1; seed <= 20; ++seed) {
        ClockRandomSource random(FixedClock(seed));
        PuzzleEngine engine(source, random);
        engine.LoadWordsArray();
        QCOMPARE(engine.LoadPuzzleArray(), PuzzleResult::Complete);
        const std::vector<WordSpan> spans = PlacedWordSpans(engine);
        QCOMPARE(spans.size(), std::size_t(3));
        const QStringList letters = {"ICECREAM", "CAT", "A"};
        const int wordSlots[] = {1, 3, 4};
        for (std::size_t i = 0; i < spans.size(); ++i) {
            const WordSpan& span = spans[i];
            QCOMPARE(span.Slot, wordSlots[i]);
            const WordPlacement at = engine.Placements[span.Slot];
            QVERIFY((GridCell{span.FirstRow, span.FirstColumn} == GridCell{at.Row, at.Column}));
            const int length = static_cast<int>(letters[static_cast<qsizetype>(i)].size());
            QCOMPARE(Run(engine, {at.Direction, span.FirstRow, span.FirstColumn}, length),
                     letters[static_cast<qsizetype>(i)]);
            QCOMPARE(span.LastRow,
                     span.FirstRow + (length - 1) * Directions::RowStep[at.Direction]);
            QCOMPARE(span.LastColumn,
                     span.FirstColumn + (length - 1) * Directions::ColumnStep[at.Direction]);
        }
    }
}

void TestEngine::searchSpreadsTheWords() {
    // 40 words of 14 letters rarely fit in six passes, and the search places them. It takes
    // each direction with room alike: a diagonal word has fewer positions than a straight one,
    // yet about a third of the words run diagonally, every direction has its share, and the
    // middle of the grid holds its share of the letters.
    int searched = 0;
    int words = 0;
    std::array<int, 9> directions{};
    int letters = 0;
    int central = 0;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        std::mt19937 generator(seed);
        std::uniform_int_distribution<int> letter(0, 25);
        std::vector<std::u16string> list(40);
        for (std::u16string& entry : list)
            for (int i = 0; i < 14; ++i)
                entry += static_cast<char16_t>(u'A' + letter(generator));
        const VectorWordSource source(list);
        ClockRandomSource random(FixedClock(seed));
        PuzzleEngine engine(source, random);
        engine.LoadWordsArray();
        QCOMPARE(engine.LoadPuzzleArray(), PuzzleResult::Complete);
        QCOMPARE(PuzzleFault(engine), QString());
        searched += engine.Searched;
        for (int slot = 1; slot <= 40; ++slot) {
            const WordPlacement at = engine.Placements[slot];
            ++words;
            ++directions[static_cast<std::size_t>(at.Direction)];
            for (int i = 0; i < 14; ++i) {
                const int row = at.Row + i * Directions::RowStep[at.Direction];
                const int column = at.Column + i * Directions::ColumnStep[at.Direction];
                ++letters;
                central += row >= 8 && row <= 22 && column >= 8 && column <= 22;
            }
        }
    }
    QVERIFY2(searched >= 10, qPrintable(QString::number(searched)));
    QString shares;
    for (int direction = 1; direction <= 8; ++direction)
        shares += QStringLiteral(" %1").arg(directions[static_cast<std::size_t>(direction)]);
    const int diagonal = directions[5] + directions[6] + directions[7] + directions[8];
    QVERIFY2(diagonal * 10 >= words * 3, qPrintable(shares));
    for (int direction = 1; direction <= 8; ++direction)
        QVERIFY2(directions[static_cast<std::size_t>(direction)] * 16 >= words, qPrintable(shares));
    QVERIFY2(central * 5 >= letters,
             qPrintable(QStringLiteral("%1 of %2").arg(central).arg(letters)));
}

void TestEngine::secondReadings_data() {
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QList<Position>>("placed");
    QTest::addColumn<QList<Spelling>>("fill");    // accidental letters of the fill
    QTest::addColumn<QString>("redraws");         // the letters drawn, in order
    QTest::addColumn<QList<Spelling>>("redrawn"); // where they end up

    const QStringList cat{u"CAT"_qs};
    const QList<Position> catAtTop{{3, 1, 1}};
    QTest::newRow("the word again in the fill")
        << cat << catAtTop << QList<Spelling>{{{3, 5, 4}, u"CAT"_qs}} << u"QRS"_qs
        << QList<Spelling>{{{3, 5, 4}, u"QRS"_qs}};
    QTest::newRow("backwards") << cat << catAtTop << QList<Spelling>{{{4, 7, 9}, u"CAT"_qs}}
                               << u"QRS"_qs << QList<Spelling>{{{4, 7, 9}, u"QRS"_qs}};
    QTest::newRow("through the placed C, diagonally")
        << cat << catAtTop << QList<Spelling>{{{5, 2, 2}, u"AT"_qs}} << u"QR"_qs
        << QList<Spelling>{{{5, 2, 2}, u"QR"_qs}};
    QTest::newRow("new letters that spell it again are drawn again")
        << cat << catAtTop << QList<Spelling>{{{1, 4, 8}, u"CAT"_qs}} << u"CATQRS"_qs
        << QList<Spelling>{{{1, 4, 8}, u"QRS"_qs}};
    QTest::newRow("a space takes no cell")
        << QStringList{u"ice cream"_qs} << QList<Position>{{1, 1, 1}}
        << QList<Spelling>{{{3, 10, 2}, u"ICECREAM"_qs}} << u"QRSTUVWX"_qs
        << QList<Spelling>{{{3, 10, 2}, u"QRSTUVWX"_qs}};
    QTest::newRow("a one-letter word: its letter stays in the fill")
        << QStringList{u"Q"_qs} << QList<Position>{{3, 1, 1}}
        << QList<Spelling>{{{3, 6, 6}, u"Q"_qs}} << QString() << QList<Spelling>{};
    QTest::newRow("inside another word: stays")
        << QStringList{u"CAT"_qs, u"BOBCAT"_qs} << QList<Position>{{3, 1, 1}, {3, 3, 1}}
        << QList<Spelling>{} << QString() << QList<Spelling>{};
    QTest::newRow("a word and its reverse: stay")
        << QStringList{u"CAT"_qs, u"TAC"_qs} << QList<Position>{{3, 1, 1}, {1, 4, 5}}
        << QList<Spelling>{} << QString() << QList<Spelling>{};
    QTest::newRow("no second reading: no draw")
        << cat << catAtTop << QList<Spelling>{} << QString() << QList<Spelling>{};
}

void TestEngine::secondReadings() {
    QFETCH(QStringList, list);
    QFETCH(QList<Position>, placed);
    QFETCH(QList<Spelling>, fill);
    QFETCH(QString, redraws);
    QFETCH(QList<Spelling>, redrawn);
    const VectorWordSource words(Entries(list));
    ScriptedRandomSource random(DrawsOf(redraws));
    PuzzleEngine engine(words, random);
    LayOut(engine, list, placed, fill);
    PuzzleEngine expected(words, random);
    expected.PuzzleSize = 10;
    expected.PuzzleArray = engine.PuzzleArray;
    for (const Spelling& letters : redrawn)
        Write(expected, letters);

    engine.RemoveSecondOccurrences();
    QCOMPARE(GridRows(engine), GridRows(expected));
    QCOMPARE(Log(random), QByteArray(redraws.size(), 'D'));
    QCOMPARE(FindSecondReadings(engine).Removable, 0);
}

void TestEngine::secondReadingsStopAfterAHundredRounds() {
    // EE lies in the first two cells of the top row, every other cell holds an E and every draw
    // is an E: each cell starts a second reading whatever it is given. Each round redraws the
    // fill cells of the first reading from each cell, downwards (upwards from the bottom row):
    // two draws, but one from each of the word's own cells. A hundred rounds do that, then the
    // puzzle is left as it is.
    const VectorWordSource words({u"EE"});
    ScriptedRandomSource random({ScriptedRandomSource::For(5, 26)}); // always E
    PuzzleEngine engine(words, random);
    engine.LoadWordsArray();
    engine.PuzzleSize = 10;
    for (int row = 1; row <= 10; ++row)
        for (int column = 1; column <= 10; ++column)
            engine.PuzzleArray[row][column] = u'E';
    engine.Placements[1] = {1, 1, 3};

    engine.RemoveSecondOccurrences();
    QCOMPARE(Log(random), QByteArray(100 * (98 * 2 + 2), 'D'));
    for (int row = 1; row <= 10; ++row)
        QCOMPARE(Run(engine, {3, row, 1}, 10), u"EEEEEEEEEE"_qs);
}

void TestEngine::wordsToAvoid_data() {
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QList<Position>>("placed");
    QTest::addColumn<QStringList>("neverSpell");
    QTest::addColumn<QList<Spelling>>("fill");
    QTest::addColumn<QString>("redraws");
    QTest::addColumn<QList<Spelling>>("redrawn");

    const QStringList cat{u"CAT"_qs};
    const QList<Position> catAtTop{{3, 1, 1}};
    QTest::newRow("the language's word in the fill")
        << cat << catAtTop << QStringList() << QList<Spelling>{{{3, 5, 4}, u"ARSE"_qs}}
        << u"QRSU"_qs << QList<Spelling>{{{3, 5, 4}, u"QRSU"_qs}};
    QTest::newRow("backwards, upwards")
        << cat << catAtTop << QStringList() << QList<Spelling>{{{2, 9, 7}, u"TWAT"_qs}}
        << u"QRSU"_qs << QList<Spelling>{{{2, 9, 7}, u"QRSU"_qs}};
    QTest::newRow("through a placed letter, diagonally: the fill's cells only")
        << cat << catAtTop << QStringList() << QList<Spelling>{{{5, 1, 2}, u"ASS"_qs}} << u"QR"_qs
        << QList<Spelling>{{{5, 2, 3}, u"QR"_qs}};
    QTest::newRow("the teacher's word, written as the grid writes it")
        << cat << catAtTop << QStringList{u"mo-p"_qs} << QList<Spelling>{{{1, 4, 4}, u"MOP"_qs}}
        << u"QRS"_qs << QList<Spelling>{{{1, 4, 4}, u"QRS"_qs}};
    QTest::newRow("new letters that spell one again are drawn again")
        << cat << catAtTop << QStringList() << QList<Spelling>{{{3, 8, 2}, u"SEX"_qs}}
        << u"ASSQRS"_qs << QList<Spelling>{{{3, 8, 2}, u"QRS"_qs}};
    QTest::newRow("one of the puzzle's words where it is that word: stays")
        << QStringList{u"ASS"_qs} << QList<Position>{{3, 4, 4}} << QStringList()
        << QList<Spelling>{} << QString() << QList<Spelling>{};
    QTest::newRow("inside a placed word: stays")
        << QStringList{u"GRASS"_qs} << QList<Position>{{1, 1, 6}} << QStringList()
        << QList<Spelling>{} << QString() << QList<Spelling>{};
    QTest::newRow("a one-letter word of the teacher's is no word")
        << cat << catAtTop << QStringList{u"Q"_qs} << QList<Spelling>{{{3, 6, 6}, u"Q"_qs}}
        << QString() << QList<Spelling>{};
}

void TestEngine::wordsToAvoid() {
    QFETCH(QStringList, list);
    QFETCH(QList<Position>, placed);
    QFETCH(QStringList, neverSpell);
    QFETCH(QList<Spelling>, fill);
    QFETCH(QString, redraws);
    QFETCH(QList<Spelling>, redrawn);
    const VectorWordSource words(Entries(list));
    ScriptedRandomSource random(DrawsOf(redraws));
    PuzzleEngine engine(words, random);
    engine.TakeOptions({.NeverSpell = Entries(neverSpell)}, false);
    LayOut(engine, list, placed, fill);
    PuzzleEngine expected(words, random);
    expected.PuzzleSize = 10;
    expected.PuzzleArray = engine.PuzzleArray;
    for (const Spelling& letters : redrawn)
        Write(expected, letters);

    engine.RemoveSecondOccurrences();
    QCOMPARE(GridRows(engine), GridRows(expected));
    QCOMPARE(Log(random), QByteArray(redraws.size(), 'D'));
    QCOMPARE(AvoidedReadings(engine), QStringList());
}

void TestEngine::wordToAvoidAtTheBoundLeavesTheBestGrid() {
    // CAT reads again in the fill, and every draw is a Q, the teacher's word to avoid twice
    // over: each redraw spells QQ again, a hundred rounds long. The grid left is the best of
    // the rounds, the first: CAT twice is better than a word to avoid.
    const VectorWordSource words({u"CAT"});
    ScriptedRandomSource random(DrawsOf(u"Q"_qs));
    PuzzleEngine engine(words, random);
    engine.TakeOptions({.NeverSpell = {u"QQ"}}, false);
    LayOut(engine, {u"CAT"_qs}, {{3, 1, 1}}, {{{3, 5, 4}, u"CAT"_qs}});
    const QStringList before = GridRows(engine);

    engine.RemoveSecondOccurrences();
    QVERIFY(Log(random).size() > 100);
    QCOMPARE(GridRows(engine), before);
    QCOMPARE(AvoidedReadings(engine), QStringList());
}

void TestEngine::randomFillsSpellNoWordToAvoid() {
    // Short words in every language, now and then one of the language's words to avoid among
    // them and a teacher's word of two letters; bench_quality measures ten thousand fills.
    const auto alphabets = Alphabets();
    for (unsigned seed = 1; seed <= 1000; ++seed) {
        std::mt19937 generator(seed);
        std::uniform_int_distribution<int> count(1, 12);
        std::uniform_int_distribution<int> letter(0, 25);
        const Language language = alphabets[seed % alphabets.size()].Id;
        std::vector<std::u16string> list(static_cast<std::size_t>(count(generator)));
        for (std::u16string& entry : list)
            for (int i = 0; i < 4; ++i)
                entry += static_cast<char16_t>(u'A' + letter(generator));
        if (seed % 3 == 0)
            list.push_back(std::u16string(WordsToAvoid(language)[seed % 7 % 3]));
        const VectorWordSource words(list);
        ClockRandomSource random(FixedClock(seed));
        PuzzleEngine engine(words, random);
        engine.TakeOptions({.Letters = language, .NeverSpell = {u"EA"}}, false);
        QCOMPARE(Create(engine), PuzzleResult::Complete);
        QVERIFY2(
            AvoidedReadings(engine).isEmpty(),
            qPrintable(
                QStringLiteral("seed %1: %2").arg(seed).arg(AvoidedReadings(engine).join(u", "))));
        QVERIFY2(FindSecondReadings(engine).Removable == 0,
                 qPrintable(QStringLiteral("seed %1").arg(seed)));
    }
}

void TestEngine::oneLetterWordKeepsItsLetterInTheFill() {
    // Its letter turns up in the fill as often as any other, and the longer words still read
    // once only.
    const VectorWordSource words({u"A", u"BISON", u"OTTER", u"MOOSE"});
    int fillCells = 0;
    int fillHoldingA = 0;
    for (unsigned seed = 1; seed <= 200; ++seed) {
        ClockRandomSource random(FixedClock(seed));
        PuzzleEngine engine(words, random);
        QCOMPARE(Create(engine), PuzzleResult::Complete);
        QCOMPARE(FindSecondReadings(engine).Removable, 0);
        std::set<std::pair<int, int>> placed;
        for (const WordSpan& span : PlacedWordSpans(engine))
            for (int i = 0;; ++i) {
                const WordPlacement at = engine.Placements[span.Slot];
                const int row = span.FirstRow + i * Directions::RowStep[at.Direction];
                const int column = span.FirstColumn + i * Directions::ColumnStep[at.Direction];
                placed.insert({row, column});
                if (row == span.LastRow && column == span.LastColumn)
                    break;
            }
        for (int row = 1; row <= engine.PuzzleSize; ++row)
            for (int column = 1; column <= engine.PuzzleSize; ++column)
                if (!placed.count({row, column})) {
                    ++fillCells;
                    fillHoldingA += engine.PuzzleArray[row][column] == u'A';
                }
    }
    // One in 26 is expected; far fewer means the fill was kept clear of A.
    QVERIFY2(fillHoldingA * 40 >= fillCells,
             qPrintable(QStringLiteral("%1 of %2").arg(fillHoldingA).arg(fillCells)));
}

void TestEngine::puzzleWithoutSecondReadingIsUnchanged() {
    // The same draws make the same grid when no word reads twice and no word to avoid is
    // spelled; where one is, only the fill changes and none is after.
    const VectorWordSource words(
        {u"BAT", u"CAT", u"COW", u"DOG", u"EMU", u"FOX", u"HEN", u"OWL", u"PIG", u"RAT"});
    int unchanged = 0;
    int mended = 0;
    for (unsigned seed = 1; seed <= 200; ++seed) {
        ClockRandomSource random(FixedClock(seed));
        PuzzleEngine engine(words, random);
        engine.LoadWordsArray();
        QCOMPARE(engine.LoadPuzzleArray(), PuzzleResult::Complete);
        const auto filled = engine.PuzzleArray;
        const bool readsTwice =
            FindSecondReadings(engine).Removable > 0 || !AvoidedReadings(engine).isEmpty();
        engine.RemoveSecondOccurrences();
        if (!readsTwice) {
            QVERIFY(engine.PuzzleArray == filled);
            ++unchanged;
        } else {
            QCOMPARE(FindSecondReadings(engine).Removable, 0);
            QCOMPARE(AvoidedReadings(engine), QStringList());
            QCOMPARE(PuzzleFault(engine), QString());
            ++mended;
        }
    }
    QVERIFY(unchanged > 20 && mended > 20);
}

void TestEngine::catInsideCaterpillarStays() {
    const VectorWordSource words({u"CAT", u"CATERPILLAR"});
    for (unsigned seed = 1; seed <= 100; ++seed) {
        ClockRandomSource random(FixedClock(seed));
        PuzzleEngine engine(words, random);
        QCOMPARE(Create(engine), PuzzleResult::Complete);
        const SecondReadings readings = FindSecondReadings(engine);
        QCOMPARE(readings.Removable, 0);
        QVERIFY(readings.Unavoidable >= 1);
        QCOMPARE(PuzzleFault(engine), QString());
    }
}

void TestEngine::randomShortListsReadOnce() {
    // Short words turn up in the fill by chance most often.
    for (unsigned seed = 1; seed <= 10000; ++seed) {
        std::mt19937 generator(seed);
        std::uniform_int_distribution<int> count(1, 12);
        std::uniform_int_distribution<int> length(3, 5);
        std::uniform_int_distribution<int> letter(0, 25);
        std::vector<std::u16string> list(static_cast<std::size_t>(count(generator)));
        for (std::u16string& entry : list) {
            for (int i = length(generator); i > 0; --i)
                entry += static_cast<char16_t>(u'A' + letter(generator));
            if (letter(generator) == 0) // now and then two words in one entry
                entry.insert(1, 1, u' ');
        }
        const VectorWordSource words(list);
        ClockRandomSource random(FixedClock(seed));
        PuzzleEngine engine(words, random);
        QCOMPARE(Create(engine), PuzzleResult::Complete);
        QVERIFY2(FindSecondReadings(engine).Removable == 0,
                 qPrintable(QStringLiteral("seed %1").arg(seed)));
    }
}

QTEST_APPLESS_MAIN(TestEngine)
#include "tst_engine.moc"
