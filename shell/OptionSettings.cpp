#include "shell/OptionSettings.h"

#include "commandline/DirectionWords.h"
#include "commandline/FailureLine.h"
#include "commandline/OptionWords.h"
#include "platform/files/SettingsStore.h"

#include <QCoreApplication>
#include <QStringList>

#include <array>
#include <optional>
#include <utility>

namespace {
const QString DirectionsKey = QStringLiteral("Puzzle/Directions");
const QString LettersKey = QStringLiteral("Puzzle/Letters");

// The options that are on or off, by their keys.
struct Switch {
    QString Key;
    bool PuzzleOptions::*Option;
};
const auto Switches = std::to_array<Switch>({
    {QStringLiteral("Puzzle/SmallLetters"), &PuzzleOptions::SmallLetters},
    {QStringLiteral("Puzzle/LeaveOutAccents"), &PuzzleOptions::LeaveOutAccents},
    {QStringLiteral("Puzzle/LargePrint"), &PuzzleOptions::LargePrint},
    {QStringLiteral("Puzzle/NameLine"), &PuzzleOptions::NameLine},
    {QStringLiteral("Puzzle/InstructionsLine"), &PuzzleOptions::InstructionsLine},
});
const QString On = QStringLiteral("true");
const QString Off = QStringLiteral("false");

const QString WordsToFindKey = QStringLiteral("Puzzle/WordsToFind");
const QString AnswerKeyKey = QStringLiteral("Puzzle/AnswerKey");
const QString GridSizeKey = QStringLiteral("Puzzle/GridSize");
const QString NeverSpellKey = QStringLiteral("Puzzle/NeverSpell");
const QString AutomaticSize = QStringLiteral("automatic");
// Between the words never to spell, as the dialog's line shows them.
const QString NeverSpellSeparator = QStringLiteral(", ");

template <typename T, std::size_t N>
QString WordOf(const std::array<NamedChoice<T>, N>& choices, T value) {
    for (const auto& [word, each] : choices)
        if (each == value)
            return word;
    return choices.front().Name;
}

template <typename T, std::size_t N>
std::optional<T> ValueOfWord(const std::array<NamedChoice<T>, N>& choices, const QString& word) {
    for (const auto& [each, value] : choices)
        if (each == word)
            return value;
    return std::nullopt;
}

template <typename T, std::size_t N>
QStringList WordsOf(const std::array<NamedChoice<T>, N>& choices) {
    QStringList words;
    for (const auto& [word, each] : choices)
        words << word;
    return words;
}

QString GridSizeWord(int side) {
    return side == 0 ? AutomaticSize : QString::number(side);
}

std::optional<int> GridSideOfWord(const QString& word) {
    if (word == AutomaticSize)
        return 0;
    bool number = false;
    const int side = word.toInt(&number);
    if (number && side >= SmallestGridSide && side <= LargestGridSide &&
        word == QString::number(side))
        return side;
    return std::nullopt;
}

// The options the values give; or why they give none, a value being no option's.
struct ReadValues {
    PuzzleOptions Options;
    QString Refusal;
};

QString CodeOf(Language language) {
    const std::string_view code = AlphabetOf(language).Code;
    return QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size()));
}

ReadValues OptionsOf(const QHash<QString, QString>& values) {
    auto refused = [](const QString& key, const QString& value, const QStringList& valid) {
        //: Why the settings give the defaults: %1 is a setting's key, %2 its value, %3 the values
        //: it takes ("Puzzle/Directions is "up", not one of all, forward, across-down").
        return ReadValues{DefaultOptions(), QCoreApplication::translate(
                                                "OptionSettings", "%1 is \"%2\", not one of %3")
                                                .arg(key, value, valid.join(QStringLiteral(", ")))};
    };
    ReadValues read{DefaultOptions(), {}};
    // A choice among words, where the values hold one; says why not where the word is no
    // choice's.
    auto takeChoice = [&](const QString& key, const auto& choices, auto& chosen) {
        if (!values.contains(key))
            return true;
        const auto value = ValueOfWord(choices, values.value(key));
        if (value)
            chosen = *value;
        return value.has_value();
    };
    if (!takeChoice(DirectionsKey, DirectionWords, read.Options.Directions))
        return refused(DirectionsKey, values.value(DirectionsKey), WordsOf(DirectionWords));
    if (!takeChoice(WordsToFindKey, WordsShownWords, read.Options.WordsToFind))
        return refused(WordsToFindKey, values.value(WordsToFindKey), WordsOf(WordsShownWords));
    if (!takeChoice(AnswerKeyKey, KeyWords, read.Options.Key))
        return refused(AnswerKeyKey, values.value(AnswerKeyKey), WordsOf(KeyWords));
    if (values.contains(GridSizeKey)) {
        const std::optional<int> side = GridSideOfWord(values.value(GridSizeKey));
        if (!side)
            return refused(
                GridSizeKey, values.value(GridSizeKey),
                {AutomaticSize,
                 //: The sizes a grid may be given, as the settings name them: "10 to 30".
                 QCoreApplication::translate("OptionSettings", "%1 to %2")
                     .arg(SmallestGridSide)
                     .arg(LargestGridSide)});
        read.Options.GridSide = *side;
    }
    read.Options.NeverSpell = NeverSpellWords(values.value(NeverSpellKey));
    for (const Switch& each : Switches) {
        if (!values.contains(each.Key))
            continue;
        const QString value = values.value(each.Key);
        if (value != On && value != Off)
            return refused(each.Key, value, {On, Off});
        read.Options.*each.Option = value == On;
    }
    if (values.contains(LettersKey)) {
        const QString code = values.value(LettersKey);
        const Alphabet* alphabet = FindAlphabet(code.toStdString());
        if (!alphabet) {
            QStringList codes;
            for (const Alphabet& each : Alphabets())
                codes << CodeOf(each.Id);
            return refused(LettersKey, code, codes);
        }
        read.Options.Letters = alphabet->Id;
    }
    return read;
}

void NoteDefaults(const QString& fileName, const QString& why) {
    //: A line on the standard error: %1 is the settings file, %2 why it gives no options.
    PrintFailure(QCoreApplication::translate("OptionSettings",
                                             "%1: %2: the puzzle options are the defaults.")
                     .arg(fileName, why));
}
} // namespace

PuzzleOptions ReadOptionSettings() {
    const StoredSettings stored = ReadSettings();
    switch (stored.Reading) {
    case StoredSettings::State::Damaged:
        NoteDefaults(stored.FileName,
                     QCoreApplication::translate("OptionSettings", "The file is damaged"));
        return DefaultOptions();
    case StoredSettings::State::Unreadable:
        NoteDefaults(stored.FileName,
                     QCoreApplication::translate("OptionSettings", "The file cannot be read"));
        return DefaultOptions();
    case StoredSettings::State::Read:
        break;
    }
    const ReadValues read = OptionsOf(stored.Values);
    if (!read.Refusal.isEmpty())
        NoteDefaults(stored.FileName, read.Refusal);
    return read.Options;
}

bool WriteOptionSettings(const PuzzleOptions& options) {
    QHash<QString, QString> values{{DirectionsKey, WordOf(DirectionWords, options.Directions)},
                                   {LettersKey, CodeOf(options.Letters)},
                                   {WordsToFindKey, WordOf(WordsShownWords, options.WordsToFind)},
                                   {AnswerKeyKey, WordOf(KeyWords, options.Key)},
                                   {GridSizeKey, GridSizeWord(options.GridSide)},
                                   {NeverSpellKey, NeverSpellLine(options.NeverSpell)}};
    for (const Switch& each : Switches)
        values.insert(each.Key, options.*each.Option ? On : Off);
    return WriteSettings(values);
}

std::vector<std::u16string> NeverSpellWords(const QString& line) {
    std::vector<std::u16string> words;
    for (const QString& word : line.split(QLatin1Char(',')))
        if (const QString trimmed = word.trimmed(); !trimmed.isEmpty())
            words.push_back(trimmed.toStdU16String());
    return words;
}

QString NeverSpellLine(const std::vector<std::u16string>& words) {
    QStringList line;
    for (const std::u16string& word : words)
        line << QString::fromStdU16String(word);
    return line.join(NeverSpellSeparator);
}
