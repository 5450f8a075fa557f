#include "commandline/CommandLine.h"

#include "commandline/DefaultOptions.h"
#include "commandline/DirectionWords.h"
#include "commandline/OptionWords.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <array>
#include <map>

namespace {
// The options as the parser knows them; what each does is told in the help, in the user's
// language, which is known only once the program runs.
const QCommandLineOption HelpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")});
const QCommandLineOption VersionOption(QStringList{QStringLiteral("v"), QStringLiteral("version")});
const QCommandLineOption PdfOption(QStringLiteral("pdf"), QString(), QStringLiteral("OUT.pdf"));
const QCommandLineOption PngOption(QStringLiteral("png"), QString(), QStringLiteral("OUT.png"));
const QCommandLineOption SvgOption(QStringLiteral("svg"), QString(), QStringLiteral("OUT.svg"));
const QCommandLineOption AnswersOption(QStringLiteral("answers"));
const QCommandLineOption CopiesOption(QStringLiteral("copies"), QString(), QStringLiteral("N"));
const QCommandLineOption DirectionsOption(QStringLiteral("directions"), QString(),
                                          QStringLiteral("WAYS"));
const QCommandLineOption AlphabetOption(QStringLiteral("alphabet"), QString(),
                                        QStringLiteral("CODE"));
const QCommandLineOption LowercaseOption(QStringLiteral("lowercase"));
const QCommandLineOption NoAccentsOption(QStringLiteral("no-accents"));
const QCommandLineOption LargePrintOption(QStringLiteral("large-print"));
const QCommandLineOption NameLineOption(QStringLiteral("name-line"));
const QCommandLineOption InstructionsOption(QStringLiteral("instructions"));
const QCommandLineOption WordsOption(QStringLiteral("words"), QString(), QStringLiteral("SHOWN"));
const QCommandLineOption SizeOption(QStringLiteral("size"), QString(), QStringLiteral("N"));
const QCommandLineOption KeyOption(QStringLiteral("key"), QString(), QStringLiteral("SHOWS"));
const QCommandLineOption PageSizeOption(QStringLiteral("page-size"), QString(),
                                        QStringLiteral("PAPER"));

struct OptionHelp {
    const QCommandLineOption* Option;
    const char* Description; // in English, translated when the help is made
    // For a switch of the grid or the page, the option it turns on.
    bool PuzzleOptions::*Switch = nullptr;
};

// In the order the help lists them.
const auto Options = std::to_array<OptionHelp>({
    {&HelpOption, QT_TRANSLATE_NOOP("CommandLine", "Show this help and exit.")},
    {&VersionOption, QT_TRANSLATE_NOOP("CommandLine", "Show the program's version and exit.")},
    //: <OUT.pdf> is the name the option takes, as the help's list of options shows it.
    {&PdfOption,
     QT_TRANSLATE_NOOP("CommandLine", "Make a new puzzle of the file's words and write its printed "
                                      "page to <OUT.pdf>, without opening a window.")},
    {&PngOption,
     QT_TRANSLATE_NOOP("CommandLine", "As --pdf, but each page as a picture of 300 dots per inch: "
                                      "<OUT.png>, or OUT-1.png to OUT-N.png with --copies; with "
                                      "--answers the keys are OUT-key.png, or OUT-1-key.png to "
                                      "OUT-N-key.png.")},
    {&SvgOption,
     QT_TRANSLATE_NOOP("CommandLine", "As --png, but the page as a vector drawing, <OUT.svg>.")},
    {&AnswersOption,
     QT_TRANSLATE_NOOP("CommandLine", "With --pdf, --png or --svg: after the puzzles, their "
                                      "answer keys, in the same order; a key and its puzzle show "
                                      "the same code of their grid under the title.")},
    //: %1 is the most copies a run makes (100).
    {&CopiesOption,
     QT_TRANSLATE_NOOP("CommandLine", "With --pdf, --png or --svg: <N> different puzzles of the "
                                      "same words, one to a page (1 to %1).")},
    //: The words all, forward and across-down are what the option takes: keep them as they are.
    {&DirectionsOption,
     QT_TRANSLATE_NOOP("CommandLine",
                       "With --pdf, --png or --svg: the ways the words run: all (all eight, the "
                       "default), forward (no backwards words: right, down, down-right and "
                       "up-right) or across-down (right and down only).")},
    //: The codes en, fr, de, es, it, pt, nl, sv, da and fi are what the option takes: keep them.
    {&AlphabetOption,
     QT_TRANSLATE_NOOP("CommandLine",
                       "With --pdf, --png or --svg: the letters of the words' language, which the "
                       "grid's other letters are drawn from (in German capitals a word's \u00DF "
                       "is SS): en (A to Z), fr, de, es, it, pt, nl, sv, da (Danish and "
                       "Norwegian) or fi; by default those of the user's language, as in the "
                       "window (en where it is none of them).")},
    {&LowercaseOption,
     QT_TRANSLATE_NOOP("CommandLine", "With --pdf, --png or --svg: the grid and "
                                      "the words in small letters."),
     &PuzzleOptions::SmallLetters},
    {&NoAccentsOption,
     QT_TRANSLATE_NOOP("CommandLine",
                       "With --pdf, --png or --svg: each word hidden in the grid as its language "
                       "writes it without accents (\u00C4 as AE in German, \u00C9 as E in French, "
                       "Spanish keeping \u00D1), and the grid's other letters A to Z; the page "
                       "lists the words as written. Swedish, Danish, Norwegian and Finnish keep "
                       "their letters: \u00C5 \u00C4 \u00D6 \u00C6 \u00D8 are letters of "
                       "their own."),
     &PuzzleOptions::LeaveOutAccents},
    {&LargePrintOption,
     QT_TRANSLATE_NOOP("CommandLine", "With --pdf, --png or --svg: the grid as wide as the "
                                      "frame of the words, in large bold letters."),
     &PuzzleOptions::LargePrint},
    {&NameLineOption,
     QT_TRANSLATE_NOOP("CommandLine", "With --pdf, --png or --svg: a line for a "
                                      "name and the date under the title."),
     &PuzzleOptions::NameLine},
    {&InstructionsOption,
     QT_TRANSLATE_NOOP("CommandLine", "With --pdf, --png or --svg: a sentence under the "
                                      "title that says which ways the words run."),
     &PuzzleOptions::InstructionsLine},
    //: The words listed, hints and hidden are what the option takes: keep them as they are.
    {&WordsOption,
     QT_TRANSLATE_NOOP("CommandLine",
                       "With --pdf, --png or --svg: how the page shows the words to find: listed "
                       "(the default), hints (each as its first letter and length, \"L _ _ _\") "
                       "or hidden (only how many there are); an answer key lists them all.")},
    //: %1 and %2 are the least and the most side a grid may be given (10 and 30).
    {&SizeOption,
     QT_TRANSLATE_NOOP("CommandLine",
                       "With --pdf, --png or --svg: the grid at least <N> letters a side (%1 to "
                       "%2), larger only where the words need it; by default as the words need.")},
    //: The words grid and words are what the option takes: keep them as they are.
    {&KeyOption,
     QT_TRANSLATE_NOOP("CommandLine",
                       "With --answers: what the answer keys show of the grid: grid (every "
                       "letter, the default) or words (the placed words' letters alone).")},
    //: A4 and Letter are what the option takes: keep them as they are.
    {&PageSizeOption,
     QT_TRANSLATE_NOOP("CommandLine", "With --pdf, --png or --svg: the paper, A4 or Letter; by "
                                      "default the locale's (Letter where it measures in US "
                                      "units, A4 elsewhere).")},
});

const std::array<NamedChoice<QPageSize::PageSizeId>, 2> PageSizeChoices = {{
    {QLatin1String("A4"), QPageSize::A4},
    {QLatin1String("Letter"), QPageSize::Letter},
}};

// The alphabets by their codes, in the order of the choice.
const auto AlphabetChoices = [] {
    std::array<NamedChoice<Language>, static_cast<std::size_t>(Language::Finnish) + 1> choices{};
    Q_ASSERT(Alphabets().size() == choices.size());
    for (std::size_t i = 0; i < choices.size(); ++i)
        choices[i] = {QLatin1String(Alphabets()[i].Code), Alphabets()[i].Id};
    return choices;
}();

// The options that name what a run writes, with the kind each writes.
const std::array<std::pair<const QCommandLineOption*, CommandLine::Output>, 3> Outputs = {{
    {&PdfOption, CommandLine::Output::Pdf},
    {&PngOption, CommandLine::Output::Png},
    {&SvgOption, CommandLine::Output::Svg},
}};

void DefineOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "Create and print word-search puzzles. With a puzzle file, the "
                       "program starts\nwith it opened."));
    for (const OptionHelp& each : Options) {
        QCommandLineOption shown = *each.Option;
        const QString text = QCoreApplication::translate("CommandLine", each.Description);
        // The descriptions with numbers in them.
        if (each.Option == &CopiesOption)
            shown.setDescription(text.arg(CommandLine::MaxCopies));
        else if (each.Option == &SizeOption)
            shown.setDescription(text.arg(SmallestGridSide).arg(LargestGridSide));
        else
            shown.setDescription(text);
        parser.addOption(shown);
    }
    //: What the file named on the command line is.
    parser.addPositionalArgument(QStringLiteral("FILE.qvl"),
                                 QCoreApplication::translate("CommandLine", "A puzzle file."),
                                 QStringLiteral("[FILE.qvl]"));
}

// A line that does only what the action says, with the text it shows.
CommandLine Doing(CommandLine::Action action, const QString& text) {
    CommandLine line;
    line.Do = action;
    line.Text = text;
    return line;
}

CommandLine Refused(const QString& reason) {
    return Doing(CommandLine::Action::Refused, reason);
}

// An option's name as the help shows it first: the long one.
QString LongName(const QCommandLineOption& option) {
    return QStringLiteral("--") + option.names().last();
}

// The options a command line gives, with their values (empty for a switch), and its files.
struct GivenArguments {
    std::map<const QCommandLineOption*, QString> Options;
    QStringList Files;
    QString Wrong; // why the line is refused; empty when it is not

    bool Has(const QCommandLineOption& option) const { return Options.contains(&option); }
    // The option's value; empty when it is not given.
    QString Value(const QCommandLineOption& option) const {
        const auto found = Options.find(&option);
        return found == Options.end() ? QString() : found->second;
    }
};

using ArgumentAt = QStringList::const_iterator;

// Reads the option `argument` spells, and its value, into `given`, and leaves `argument` at the
// last argument it took: the next one, when that is the value. Says why the option is wrong;
// empty when it is not.
QString ReadOption(GivenArguments& given, ArgumentAt& argument, ArgumentAt end) {
    const bool longForm = argument->startsWith(u"--");
    const qsizetype assignment = argument->indexOf(u'=');
    const QString spelled = argument->left(assignment);
    const QString name = spelled.mid(longForm ? 2 : 1);
    const auto named = std::find_if(Options.cbegin(), Options.cend(), [&](const auto& help) {
        return (longForm || name.size() == 1) && help.Option->names().contains(name);
    });
    if (named == Options.cend())
        return QCoreApplication::translate("CommandLine", "Unknown option '%1'.")
            .arg(name.isEmpty() ? *argument : spelled);
    const QCommandLineOption& option = *named->Option;
    if (given.Has(option))
        return QCoreApplication::translate("CommandLine", "%1 can be given only once.")
            .arg(LongName(option));
    QString value;
    if (option.valueName().isEmpty()) {
        if (assignment >= 0)
            return QCoreApplication::translate("CommandLine", "%1 takes no value.").arg(spelled);
    } else if (assignment >= 0) {
        value = argument->mid(assignment + 1);
    } else if (++argument == end) {
        return QCoreApplication::translate("CommandLine", "%1 needs a value.").arg(spelled);
    } else {
        value = *argument;
    }
    given.Options.emplace(&option, value);
    return {};
}

// Reads the arguments as a GNU tool does: "--name", "--name=VALUE" or "--name VALUE" (the next
// argument is the value, whatever it starts with), "-h" and "-v" for the options with a short
// name, "--" before arguments that are all files, "-" alone a file. Unlike Qt's parser, which
// takes "-platform" as "-p -l -a ..." or, told to, as "--platform", a word after one dash is
// refused whole, and an option given twice is refused rather than the last value kept. The first
// wrong argument is the one named.
GivenArguments ReadArguments(const QStringList& arguments) {
    GivenArguments given;
    bool options = true;
    // The first is the program's own name.
    for (auto argument = arguments.cbegin() + (arguments.isEmpty() ? 0 : 1);
         argument != arguments.cend(); ++argument) {
        if (!options || *argument == u"-" || !argument->startsWith(u'-'))
            given.Files << *argument;
        else if (*argument == u"--")
            options = false;
        else if (given.Wrong = ReadOption(given, argument, arguments.cend());
                 !given.Wrong.isEmpty())
            break;
    }
    return given;
}

// Why the option's value is none of the choices, naming them as a sentence lists them:
// "--page-size takes A4 or Letter, not "A5".".
template <typename T, std::size_t N>
QString WrongChoice(const GivenArguments& given, const QCommandLineOption& option,
                    const std::array<NamedChoice<T>, N>& choices) {
    QString names;
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0 && i == N - 1) {
            //: Between the last two of the values an option takes: "A4 or Letter".
            names += QCoreApplication::translate("CommandLine", " or ");
        } else if (i > 0) {
            //: Between the values an option takes, but for the last two.
            names += QCoreApplication::translate("CommandLine", ", ");
        }
        names += choices[i].Name;
    }
    //: %1 is the option (--page-size), %2 the values it takes ("A4 or Letter"), %3 the value
    //: given.
    return QCoreApplication::translate("CommandLine", "%1 takes %2, not \"%3\".")
        .arg(LongName(option), names, given.Value(option));
}

// Sets `chosen` to the choice the option's value names, spelled in any case ("a4" and "LETTER"
// are as good), and leaves it as it is when the option is not given. Says why when the value
// names none of them; empty when it names one.
template <typename T, std::size_t N>
QString TakeChoice(const GivenArguments& given, const QCommandLineOption& option,
                   const std::array<NamedChoice<T>, N>& choices, T& chosen) {
    if (!given.Has(option))
        return {};
    for (const NamedChoice<T>& choice : choices) {
        if (given.Value(option).compare(choice.Name, Qt::CaseInsensitive) == 0) {
            chosen = choice.Value;
            return {};
        }
    }
    return WrongChoice(given, option, choices);
}

// The paper a user of the locale prints on: Letter where it measures in the United States'
// units, A4 everywhere else, the C locale too.
QPageSize::PageSizeId LocalePageSize(const QLocale& locale) {
    return locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                   : QPageSize::A4;
}

// As a GNU tool says it: the version line first, which scripts read, then the copyright LICENSE
// names and the license.
QString VersionText() {
    return QCoreApplication::applicationName() + QLatin1Char(' ') +
           QCoreApplication::applicationVersion() + QLatin1Char('\n') +
           //: %1 is who holds the copyright; the license's name and address stay.
           QCoreApplication::translate(
               "CommandLine",
               "Copyright (C) %1\nLicense: MIT <https://opensource.org/licenses/MIT>\n"
               "This is free software: you are free to change and redistribute it.\n"
               "There is NO WARRANTY, to the extent permitted by law.")
               .arg(QStringLiteral(QV_COPYRIGHT));
}

// The option of the outputs the line gives into `output` (none when it gives none), and the kind
// it writes into `line`. Says why when it gives more than one; empty when not.
QString TakeOutput(const GivenArguments& given, CommandLine& line,
                   const QCommandLineOption*& output) {
    for (const auto& [option, kind] : Outputs) {
        if (!given.Has(*option))
            continue;
        if (output)
            return QCoreApplication::translate("CommandLine", "%1 and %2 cannot be given together.")
                .arg(LongName(*output), LongName(*option));
        output = option;
        line.Writes = kind;
    }
    return {};
}

// Why an option that changes only what a run writes is given without an output to write; empty
// when none is. Help and the version are answered before, so every option given is one of them.
QString OptionWithoutOutput(const GivenArguments& given) {
    for (const OptionHelp& each : Options)
        if (given.Has(*each.Option))
            return QCoreApplication::translate("CommandLine",
                                               "%1 works only with --pdf, --png or --svg.")
                .arg(LongName(*each.Option));
    return {};
}

// How many puzzles a run makes: 1 unless told, at most MaxCopies.
QString TakeCopies(const GivenArguments& given, CommandLine& line) {
    if (!given.Has(CopiesOption))
        return {};
    bool number = false;
    line.Copies = given.Value(CopiesOption).toInt(&number);
    if (number && line.Copies >= 1 && line.Copies <= CommandLine::MaxCopies)
        return {};
    //: %1 is the most copies a run makes, %2 the value given.
    return QCoreApplication::translate("CommandLine",
                                       "--copies takes a number from 1 to %1, not \"%2\".")
        .arg(CommandLine::MaxCopies)
        .arg(given.Value(CopiesOption));
}

// The grid's least side: as the words need unless told, else SmallestGridSide to
// LargestGridSide.
QString TakeSize(const GivenArguments& given, CommandLine& line) {
    if (!given.Has(SizeOption))
        return {};
    bool number = false;
    line.Options.GridSide = given.Value(SizeOption).toInt(&number);
    if (number && line.Options.GridSide >= SmallestGridSide &&
        line.Options.GridSide <= LargestGridSide)
        return {};
    //: %1 and %2 are the least and the most side a grid may be given, %3 the value given.
    return QCoreApplication::translate("CommandLine",
                                       "--size takes a number from %1 to %2, not \"%3\".")
        .arg(SmallestGridSide)
        .arg(LargestGridSide)
        .arg(given.Value(SizeOption));
}

// The values of the options of the puzzles and their paper into `line`, checked one after the
// other: the first wrong one is the one named.
QString TakePuzzleOptions(const GivenArguments& given, CommandLine& line) {
    line.Answers = given.Has(AnswersOption);
    for (const OptionHelp& each : Options)
        if (each.Switch)
            line.Options.*each.Switch = given.Has(*each.Option);
    // What a choice not given is: the design's directions, the interface language's letters and
    // the locale's paper.
    line.Options.Directions = DirectionChoice::All;
    line.Options.Letters = DefaultOptions().Letters;
    line.PageSize = LocalePageSize(QLocale::system());
    QString wrong = TakeCopies(given, line);
    if (wrong.isEmpty())
        wrong = TakeChoice(given, DirectionsOption, DirectionWords, line.Options.Directions);
    if (wrong.isEmpty())
        wrong = TakeChoice(given, AlphabetOption, AlphabetChoices, line.Options.Letters);
    if (wrong.isEmpty())
        wrong = TakeChoice(given, WordsOption, WordsShownWords, line.Options.WordsToFind);
    if (wrong.isEmpty())
        wrong = TakeSize(given, line);
    if (wrong.isEmpty())
        wrong = TakeChoice(given, KeyOption, KeyWords, line.Options.Key);
    if (wrong.isEmpty())
        wrong = TakeChoice(given, PageSizeOption, PageSizeChoices, line.PageSize);
    return wrong;
}

// What a line that asks for neither help nor the version runs, into `line`: the window, with the
// file it names, or the worksheets of the file written to the output. Says why the line is
// refused; empty when it is not.
QString CheckRun(const GivenArguments& given, CommandLine& line) {
    if (given.Files.size() > 1)
        return QCoreApplication::translate("CommandLine", "Only one puzzle file can be given.");
    line.FileName = given.Files.value(0);
    const QCommandLineOption* output = nullptr;
    if (const QString wrong = TakeOutput(given, line, output); !wrong.isEmpty())
        return wrong;
    if (!output)
        return OptionWithoutOutput(given);
    line.Do = CommandLine::Action::Worksheets;
    line.OutputName = given.Value(*output);
    if (line.OutputName.isEmpty())
        return QCoreApplication::translate("CommandLine", "%1 needs the name of the file to write.")
            .arg(LongName(*output));
    if (line.FileName.isEmpty())
        return QCoreApplication::translate("CommandLine",
                                           "%1 needs a puzzle file to take the words from.")
            .arg(LongName(*output));
    return TakePuzzleOptions(given, line);
}
} // namespace

QStringList ArgumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

CommandLine ParseCommandLine(const QStringList& arguments) {
    const GivenArguments given = ReadArguments(arguments);
    if (!given.Wrong.isEmpty())
        return Refused(given.Wrong);
    // Help and the version are answered whatever else the line holds.
    if (given.Has(HelpOption))
        return Doing(CommandLine::Action::Help, {});
    if (given.Has(VersionOption))
        return Doing(CommandLine::Action::Version, VersionText());
    CommandLine line;
    if (const QString wrong = CheckRun(given, line); !wrong.isEmpty())
        return Refused(wrong);
    return line;
}

QString CommandLineHelp() {
    QCommandLineParser parser;
    DefineOptions(parser);
    return parser.helpText();
}
