#include "shell/OptionSettings.h"

#include "commandline/DirectionWords.h"
#include "commandline/FailureLine.h"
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

QString DirectionWord(DirectionChoice choice) {
    for (const auto& [word, each] : DirectionWords)
        if (each == choice)
            return word;
    return DirectionWords.front().Name;
}

std::optional<DirectionChoice> DirectionOfWord(const QString& word) {
    for (const auto& [each, choice] : DirectionWords)
        if (each == word)
            return choice;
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
    if (values.contains(DirectionsKey)) {
        const std::optional<DirectionChoice> choice = DirectionOfWord(values.value(DirectionsKey));
        if (!choice) {
            QStringList words;
            for (const auto& [word, each] : DirectionWords)
                words << word;
            return refused(DirectionsKey, values.value(DirectionsKey), words);
        }
        read.Options.Directions = *choice;
    }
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
    QHash<QString, QString> values{{DirectionsKey, DirectionWord(options.Directions)},
                                   {LettersKey, CodeOf(options.Letters)}};
    for (const Switch& each : Switches)
        values.insert(each.Key, options.*each.Option ? On : Off);
    return WriteSettings(values);
}
