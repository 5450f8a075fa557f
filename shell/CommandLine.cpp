#include "shell/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <string_view>

namespace {
const QCommandLineOption HelpOption({QStringLiteral("h"), QStringLiteral("help")},
                                    QStringLiteral("Show this help and exit."));
const QCommandLineOption VersionOption({QStringLiteral("v"), QStringLiteral("version")},
                                       QStringLiteral("Show the program's version and exit."));
const QCommandLineOption PdfOption(
    QStringLiteral("pdf"),
    QStringLiteral("Make a new puzzle of the file's words and write its printed page to <OUT.pdf>, "
                   "without opening a window."),
    QStringLiteral("OUT.pdf"));
const QCommandLineOption PngOption(
    QStringLiteral("png"),
    QStringLiteral("As --pdf, but the page as a picture of 300 dots per inch, <OUT.png>; more "
                   "pages make more pictures (OUT-2.png, OUT-key.png)."),
    QStringLiteral("OUT.png"));
const QCommandLineOption
    SvgOption(QStringLiteral("svg"),
              QStringLiteral("As --png, but the page as a vector drawing, <OUT.svg>."),
              QStringLiteral("OUT.svg"));
const QCommandLineOption AnswersOption(
    QStringLiteral("answers"),
    QStringLiteral("With --pdf, --png or --svg: after the puzzles, their answer keys, in the same "
                   "order."));
const QCommandLineOption CopiesOption(
    QStringLiteral("copies"),
    QStringLiteral("With --pdf, --png or --svg: <N> different puzzles of the same words, one to a "
                   "page (1 to %1).")
        .arg(CommandLine::MaxCopies),
    QStringLiteral("N"));

// In the order the help lists them.
const std::array<const QCommandLineOption*, 7> Options = {
    &HelpOption, &VersionOption, &PdfOption, &PngOption, &SvgOption, &AnswersOption, &CopiesOption};

// The options that name what a run writes, with the kind each writes.
const std::array<std::pair<const QCommandLineOption*, CommandLine::Output>, 3> Outputs = {{
    {&PdfOption, CommandLine::Output::Pdf},
    {&PngOption, CommandLine::Output::Png},
    {&SvgOption, CommandLine::Output::Svg},
}};

void DefineOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("Create and print word-search puzzles. With a puzzle file, the program "
                       "starts with it opened."));
    for (const QCommandLineOption* option : Options)
        parser.addOption(*option);
    parser.addPositionalArgument(QStringLiteral("FILE.qvl"), QStringLiteral("A puzzle file."),
                                 QStringLiteral("[FILE.qvl]"));
}

CommandLine Refused(const QString& reason) {
    CommandLine line;
    line.Do = CommandLine::Action::Refused;
    line.Text = reason;
    return line;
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
};

// Reads the arguments as a GNU tool does: "--name", "--name=VALUE" or "--name VALUE" (the next
// argument is the value, whatever it starts with), "-h" and "-v" for the options with a short
// name, "--" before arguments that are all files, "-" alone a file. Unlike Qt's parser, which
// takes "-platform" as "-p -l -a ..." or, told to, as "--platform", a word after one dash is
// refused whole, and an option given twice is refused rather than the last value kept. The first
// wrong argument is the one named.
GivenArguments ReadArguments(const QStringList& arguments) {
    GivenArguments given;
    const auto wrong = [&given](const QString& reason) {
        given.Wrong = reason;
        return given;
    };
    bool options = true;
    // The first is the program's own name.
    for (auto argument = arguments.cbegin() + (arguments.isEmpty() ? 0 : 1);
         argument != arguments.cend(); ++argument) {
        if (!options || *argument == u"-" || !argument->startsWith(u'-')) {
            given.Files << *argument;
            continue;
        }
        if (*argument == u"--") {
            options = false;
            continue;
        }
        const bool longForm = argument->startsWith(u"--");
        const qsizetype assignment = argument->indexOf(u'=');
        const QString spelled = argument->left(assignment);
        const QString name = spelled.mid(longForm ? 2 : 1);
        const auto named = std::find_if(Options.cbegin(), Options.cend(), [&](const auto* option) {
            return (longForm || name.size() == 1) && option->names().contains(name);
        });
        if (named == Options.cend())
            return wrong(
                QStringLiteral("Unknown option '%1'.").arg(name.isEmpty() ? *argument : spelled));
        const QCommandLineOption& option = **named;
        if (given.Options.contains(&option))
            return wrong(QStringLiteral("%1 can be given only once.").arg(LongName(option)));
        QString value;
        if (option.valueName().isEmpty()) {
            if (assignment >= 0)
                return wrong(QStringLiteral("%1 takes no value.").arg(spelled));
        } else if (assignment >= 0) {
            value = argument->mid(assignment + 1);
        } else if (++argument == arguments.cend()) {
            return wrong(QStringLiteral("%1 needs a value.").arg(spelled));
        } else {
            value = *argument;
        }
        given.Options.emplace(&option, value);
    }
    return given;
}

// The text with each control character written as C writes it in a string: a line feed as
// "\n", an escape as "\x1b", a C1 control or a line separator as "\u009b". A name in a message
// then cannot end the line or send the terminal a command; any other character, "é" or "日本" as
// much as "A", stays as it is.
QString Escaped(const QString& text) {
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        const bool control = c.category() == QChar::Other_Control ||
                             c.category() == QChar::Separator_Line ||
                             c.category() == QChar::Separator_Paragraph;
        if (!control) {
            escaped += c;
            continue;
        }
        // \a to \r, one after the other.
        constexpr std::u16string_view named = u"abtnvfr";
        if (code >= u'\a' && code <= u'\r')
            escaped += QLatin1Char('\\') + QChar(named[code - u'\a']);
        else if (code < 0x80)
            escaped += QStringLiteral("\\x%1").arg(uint(code), 2, 16, QLatin1Char('0'));
        else
            escaped += QStringLiteral("\\u%1").arg(uint(code), 4, 16, QLatin1Char('0'));
    }
    return escaped;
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
    const auto isSet = [&given](const QCommandLineOption& option) {
        return given.Options.contains(&option);
    };
    const auto value = [&given](const QCommandLineOption& option) {
        const auto found = given.Options.find(&option);
        return found == given.Options.end() ? QString() : found->second;
    };

    CommandLine line;
    if (isSet(HelpOption)) {
        line.Do = CommandLine::Action::Help;
        return line;
    }
    if (isSet(VersionOption)) {
        // As a GNU tool says it: the version line first, which scripts read, then the copyright
        // LICENSE names and the license.
        line.Do = CommandLine::Action::Version;
        line.Text = QCoreApplication::applicationName() + QLatin1Char(' ') +
                    QCoreApplication::applicationVersion() +
                    QStringLiteral("\nCopyright (C) " QV_COPYRIGHT
                                   "\nLicense: MIT <https://opensource.org/licenses/MIT>"
                                   "\nThis is free software: you are free to change and "
                                   "redistribute it."
                                   "\nThere is NO WARRANTY, to the extent permitted by law.");
        return line;
    }
    const QStringList& files = given.Files;
    if (files.size() > 1)
        return Refused(QStringLiteral("Only one puzzle file can be given."));
    line.FileName = files.value(0);

    const QCommandLineOption* output = nullptr;
    for (const auto& [option, kind] : Outputs) {
        if (!isSet(*option))
            continue;
        if (output)
            return Refused(QStringLiteral("%1 and %2 cannot be given together.")
                               .arg(LongName(*output), LongName(*option)));
        output = option;
        line.Writes = kind;
    }
    for (const QCommandLineOption* option : {&AnswersOption, &CopiesOption})
        if (isSet(*option) && !output)
            return Refused(
                QStringLiteral("%1 works only with --pdf, --png or --svg.").arg(LongName(*option)));
    if (!output)
        return line;
    line.Do = CommandLine::Action::Worksheets;
    line.OutputName = value(*output);
    if (line.OutputName.isEmpty())
        return Refused(
            QStringLiteral("%1 needs the name of the file to write.").arg(LongName(*output)));
    if (line.FileName.isEmpty())
        return Refused(QStringLiteral("%1 needs a puzzle file to take the words from.")
                           .arg(LongName(*output)));
    line.Answers = isSet(AnswersOption);
    if (isSet(CopiesOption)) {
        bool number = false;
        line.Copies = value(CopiesOption).toInt(&number);
        if (!number || line.Copies < 1 || line.Copies > CommandLine::MaxCopies)
            return Refused(QStringLiteral("--copies takes a number from 1 to %1, not \"%2\".")
                               .arg(CommandLine::MaxCopies)
                               .arg(value(CopiesOption)));
    }
    return line;
}

QString CommandLineHelp() {
    QCommandLineParser parser;
    DefineOptions(parser);
    return parser.helpText();
}

void PrintFailure(const QString& text) {
    std::fputs((QStringLiteral("quorvalith: ") + Escaped(text) + QLatin1Char('\n'))
                   .toLocal8Bit()
                   .constData(),
               stderr);
}

void PrintRefusal(const QString& reason) {
    PrintFailure(reason);
    std::fputs("Try 'quorvalith --help' for more information.\n", stderr);
}

void HearOnlyFatalMessages() {
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtFatalMsg)
            PrintFailure(message);
    });
}
