// What a teacher sees in the puzzles of dense lists: how often the search had to place the
// words, how many words run diagonally, how much of the words lies in the middle of the grid,
// and how long a creation takes; then, for short words, how often a word can be read twice.

#include "BenchLists.h"

#include "engine/Directions.h"
#include "engine/PuzzleEngine.h"
#include "engine/WordsToAvoid.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using ListMaker = std::function<std::vector<std::u16string>(std::mt19937&)>;

constexpr int Creations = 100;
constexpr int ShortListCreations = 2000;
constexpr int AvoidingFills = 10000;

// The share of each letter A to Z in English text, in hundredths of a percent.
const std::vector<int> EnglishShare = {817, 149, 278, 425, 1270, 223, 202, 609, 697,
                                       15,  77,  403, 241, 675,  751, 193, 10,  599,
                                       633, 906, 276, 98,  236,  15,  197, 7};
const std::vector<int> EvenShare(26, 1);

// A list of words of drawn letters, each letter with the given share.
std::vector<std::u16string> DrawnList(std::mt19937& generator, int words, int length,
                                      const std::vector<int>& share) {
    std::discrete_distribution<int> letter(share.begin(), share.end());
    std::vector<std::u16string> list(static_cast<std::size_t>(words));
    for (std::u16string& word : list)
        for (int i = 0; i < length; ++i)
            word += static_cast<char16_t>(u'A' + letter(generator));
    return list;
}

struct Figures {
    int Complete = 0;
    int Searched = 0;
    int Words = 0;
    int Diagonal = 0;
    int Letters = 0;
    int Central = 0;
    std::vector<double> Milliseconds;
};

// The letters of a slot as placed: spaces take no cell.
std::u16string Letters(const PuzzleEngine& engine, int slot) {
    std::u16string letters;
    for (int position = 1; position <= PuzzleEngine::MaxLetters; ++position) {
        const char16_t c = engine.WordsArray[slot][position];
        if (c == PuzzleEngine::EmptyCell)
            break;
        if (c != u' ')
            letters += c;
    }
    return letters;
}

// One creation as the main window makes it, timed from the loading of the words to the end
// of the uniqueness pass.
double Create(PuzzleEngine& engine, PuzzleResult& result) {
    const auto start = std::chrono::steady_clock::now();
    engine.ResetWorkingState();
    result = engine.MakePuzzle();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

void Count(const PuzzleEngine& engine, Figures& figures) {
    // The middle half of the side each way: rows and columns 8..22 of 30.
    const int half = engine.PuzzleSize / 2;
    const int first = (engine.PuzzleSize - half) / 2 + 1;
    const auto central = [&](int i) { return i >= first && i < first + half; };
    for (int slot = 1; slot <= PuzzleEngine::MaxWords; ++slot) {
        const WordPlacement at = engine.Placements[slot];
        const int length = static_cast<int>(Letters(engine, slot).size());
        if (at.Direction == 0 || length == 0)
            continue;
        ++figures.Words;
        figures.Diagonal += at.Direction >= 5;
        for (int i = 0; i < length; ++i) {
            const int row = at.Row + Directions::RowStep[at.Direction] * i;
            const int column = at.Column + Directions::ColumnStep[at.Direction] * i;
            ++figures.Letters;
            figures.Central += central(row) && central(column);
        }
    }
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double Percent(int part, int whole) {
    return whole == 0 ? 0.0 : 100.0 * part / whole;
}

void MeasureDenseList(const char* name, const ListMaker& makeList) {
    std::mt19937 generator(20261218);
    VectorWordSource words;
    ClockRandomSource random(ClockRandomSource::SystemClock());
    PuzzleEngine engine(words, random);
    Figures figures;
    for (int creation = 0; creation < Creations; ++creation) {
        words = VectorWordSource(makeList(generator));
        PuzzleResult result{};
        figures.Milliseconds.push_back(Create(engine, result));
        if (result != PuzzleResult::Complete)
            continue;
        ++figures.Complete;
        figures.Searched += engine.Searched;
        Count(engine, figures);
    }
    std::printf("| %s | %d of %d | %.0f %% | %.0f %% | %.0f %% | %.1f ms | %.1f ms |\n", name,
                figures.Complete, Creations, Percent(figures.Searched, Creations),
                Percent(figures.Diagonal, figures.Words), Percent(figures.Central, figures.Letters),
                Median(figures.Milliseconds),
                *std::max_element(figures.Milliseconds.begin(), figures.Milliseconds.end()));
}

enum class SecondReading { None, Unavoidable, Removable };

// Whether some listed word reads anywhere but at its own placement, and whether such a
// reading takes a cell the words left to the fill.
SecondReading FindSecondReading(const PuzzleEngine& engine) {
    const int side = engine.PuzzleSize;
    std::vector<std::vector<bool>> placed(side + 1, std::vector<bool>(side + 1, false));
    for (int slot = 1; slot <= PuzzleEngine::MaxWords; ++slot) {
        const WordPlacement at = engine.Placements[slot];
        if (at.Direction == 0)
            continue;
        for (int i = 0; i < static_cast<int>(Letters(engine, slot).size()); ++i)
            placed[at.Row + Directions::RowStep[at.Direction] * i]
                  [at.Column + Directions::ColumnStep[at.Direction] * i] = true;
    }
    SecondReading found = SecondReading::None;
    for (int slot = 1; slot <= PuzzleEngine::MaxWords; ++slot) {
        const std::u16string word = Letters(engine, slot);
        const WordPlacement own = engine.Placements[slot];
        if (word.empty() || own.Direction == 0)
            continue;
        for (int row = 1; row <= side; ++row)
            for (int column = 1; column <= side; ++column)
                for (int direction = 1; direction <= 8; ++direction) {
                    if (row == own.Row && column == own.Column && direction == own.Direction)
                        continue;
                    bool reads = true;
                    bool fill = false;
                    for (int i = 0; reads && i < static_cast<int>(word.size()); ++i) {
                        const int r = row + Directions::RowStep[direction] * i;
                        const int c = column + Directions::ColumnStep[direction] * i;
                        reads = r >= 1 && r <= side && c >= 1 && c <= side &&
                                engine.PuzzleArray[r][c] == word[static_cast<std::size_t>(i)];
                        fill = fill || (reads && !placed[r][c]);
                    }
                    if (reads && fill)
                        return SecondReading::Removable;
                    if (reads)
                        found = SecondReading::Unavoidable;
                }
    }
    return found;
}

void MeasureShortList(const char* name, const std::vector<std::u16string>& list) {
    const VectorWordSource words(list);
    ClockRandomSource random(ClockRandomSource::SystemClock());
    PuzzleEngine engine(words, random);
    int before = 0;
    int removable = 0;
    int unavoidable = 0;
    for (int creation = 0; creation < ShortListCreations; ++creation) {
        // The steps one by one, to count the second readings before they are redrawn.
        engine.ResetWorkingState();
        engine.LoadWordsArray();
        engine.LoadPuzzleArray();
        before += FindSecondReading(engine) == SecondReading::Removable;
        engine.RemoveSecondOccurrences();
        const SecondReading reading = FindSecondReading(engine);
        removable += reading == SecondReading::Removable;
        unavoidable += reading == SecondReading::Unavoidable;
    }
    std::printf("| %s | %d | %.1f %% | %.2f %% | %.2f %% |\n", name, ShortListCreations,
                Percent(before, ShortListCreations), Percent(removable, ShortListCreations),
                Percent(unavoidable, ShortListCreations));
}

// How many readings of the words to avoid take a cell the words left to the fill: the
// language's, written as the grid writes the words.
int CountAvoided(const PuzzleEngine& engine) {
    const int side = engine.PuzzleSize;
    std::vector<std::vector<bool>> placed(side + 1, std::vector<bool>(side + 1, false));
    for (int slot = 1; slot <= PuzzleEngine::MaxWords; ++slot) {
        const WordPlacement at = engine.Placements[slot];
        if (at.Direction == 0)
            continue;
        for (int i = 0; i < static_cast<int>(Letters(engine, slot).size()); ++i)
            placed[at.Row + Directions::RowStep[at.Direction] * i]
                  [at.Column + Directions::ColumnStep[at.Direction] * i] = true;
    }
    int count = 0;
    for (const std::u16string_view typed : WordsToAvoid(engine.Options().Letters)) {
        std::u16string word(typed.size() * 2, PuzzleEngine::EmptyCell);
        word.resize(static_cast<std::size_t>(engine.Capitals().Write(typed, word)));
        for (int row = 1; row <= side; ++row)
            for (int column = 1; column <= side; ++column)
                for (int direction = 1; direction <= 8; ++direction) {
                    bool reads = true;
                    bool fill = false;
                    for (int i = 0; reads && i < static_cast<int>(word.size()); ++i) {
                        const int r = row + Directions::RowStep[direction] * i;
                        const int c = column + Directions::ColumnStep[direction] * i;
                        reads = r >= 1 && r <= side && c >= 1 && c <= side &&
                                engine.PuzzleArray[r][c] == word[static_cast<std::size_t>(i)];
                        fill = fill || (reads && !placed[r][c]);
                    }
                    count += reads && fill;
                }
    }
    return count;
}

// Ten thousand fills of short lists, the languages in turn: how many spell a word to avoid
// straight after the fill, and how many still do after the redraws.
void MeasureWordsToAvoid() {
    std::mt19937 generator(20270104);
    std::uniform_int_distribution<int> count(1, 15);
    std::uniform_int_distribution<int> length(3, 6);
    const auto alphabets = Alphabets();
    int before = 0;
    int after = 0;
    for (int fill = 0; fill < AvoidingFills; ++fill) {
        std::vector<std::u16string> list =
            DrawnList(generator, count(generator), length(generator), EnglishShare);
        const VectorWordSource words(list);
        ClockRandomSource random(ClockRandomSource::SystemClock());
        PuzzleEngine engine(words, random);
        engine.TakeOptions({.Letters = alphabets[fill % alphabets.size()].Id}, false);
        engine.ResetWorkingState();
        engine.LoadWordsArray();
        if (engine.LoadPuzzleArray() != PuzzleResult::Complete)
            continue;
        before += CountAvoided(engine) > 0;
        engine.RemoveSecondOccurrences();
        after += CountAvoided(engine) > 0;
    }
    std::printf("| %d | %d (%.1f %%) | %d |\n", AvoidingFills, before,
                Percent(before, AvoidingFills), after);
}

} // namespace

int main() {
    std::printf("Dense lists, %d creations each (a new list for each creation where the letters "
                "are drawn).\nTargets: every word placed, diagonal words >= 20 %%, word letters in "
                "the middle 15 x 15 >= 20 %%, median <= 50 ms, every creation <= 1 s.\n\n",
                Creations);
    std::printf("| list | every word placed | needed the search | diagonal words | letters in "
                "the middle | median | max |\n|---|---|---|---|---|---|---|\n");
    const std::pair<const char*, ListMaker> denseLists[] = {
        {"40 x 13 letters, English frequencies",
         [](std::mt19937& g) { return DrawnList(g, 40, 13, EnglishShare); }},
        {"40 x 14 letters, English frequencies",
         [](std::mt19937& g) { return DrawnList(g, 40, 14, EnglishShare); }},
        {"40 x 20 random letters", [](std::mt19937& g) { return DrawnList(g, 40, 20, EvenShare); }},
        {"30 x 10 random letters", [](std::mt19937& g) { return DrawnList(g, 30, 10, EvenShare); }},
        {"40 science words, 479 letters", [](std::mt19937&) { return BenchLists::Science; }},
    };
    for (const auto& [name, makeList] : denseLists)
        MeasureDenseList(name, makeList);

    std::printf("\nA word readable a second time, target 0 %% apart from readings made of placed "
                "words alone.\n\n| list | creations | with a second reading straight after the "
                "fill | with one after the new letters | with only readings of placed words "
                "|\n|---|---|---|---|---|\n");
    MeasureShortList("ten 3-letter animals", BenchLists::ShortAnimals);
    MeasureShortList("12 fruits (list A)", BenchLists::A);

    std::printf("\nWords to avoid, the languages in turn, target 0 after the redraws.\n\n| "
                "fills | spelling one straight after the fill | spelling one after the "
                "redraws |\n|---|---|---|\n");
    MeasureWordsToAvoid();
    return 0;
}
