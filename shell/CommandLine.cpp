#include "shell/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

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
const QCommandLineOption AnswersOption(
    QStringLiteral("answers"),
    QStringLiteral("With --pdf: after the puzzles, their answer keys, in the same order."));
const QCommandLineOption CopiesOption(
    QStringLiteral("copies"),
    QStringLiteral("With --pdf: <N> different puzzles of the same words, one to a page (1 to %1).")
        .arg(CommandLine::MaxCopies),
    QStringLiteral("N"));

void DefineOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("Create and print word-search puzzles. With a puzzle file, the program "
                       "starts with it opened."));
    for (const QCommandLineOption& option :
         {HelpOption, VersionOption, PdfOption, AnswersOption, CopiesOption})
        parser.addOption(option);
    parser.addPositionalArgument(QStringLiteral("FILE.qvl"), QStringLiteral("A puzzle file."),
                                 QStringLiteral("[FILE.qvl]"));
}

CommandLine Refused(const QString& reason) {
    CommandLine line;
    line.Do = CommandLine::Action::Refused;
    line.Text = reason;
    return line;
}
} // namespace

QStringList ArgumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

CommandLine ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    DefineOptions(parser);
    if (!parser.parse(arguments))
        return Refused(parser.errorText());

    CommandLine line;
    if (parser.isSet(HelpOption)) {
        line.Do = CommandLine::Action::Help;
        return line;
    }
    if (parser.isSet(VersionOption)) {
        line.Do = CommandLine::Action::Version;
        line.Text = QCoreApplication::applicationName() + QLatin1Char(' ') +
                    QCoreApplication::applicationVersion();
        return line;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return Refused(QStringLiteral("Only one puzzle file can be given."));
    line.FileName = files.value(0);

    const bool pdf = parser.isSet(PdfOption);
    for (const QCommandLineOption* option : {&AnswersOption, &CopiesOption})
        if (parser.isSet(*option) && !pdf)
            return Refused(
                QStringLiteral("--%1 works only with --pdf.").arg(option->names().last()));
    if (!pdf)
        return line;
    line.Do = CommandLine::Action::Worksheets;
    line.PdfName = parser.value(PdfOption);
    if (line.PdfName.isEmpty())
        return Refused(QStringLiteral("--pdf needs the name of the PDF file to write."));
    if (line.FileName.isEmpty())
        return Refused(QStringLiteral("--pdf needs a puzzle file to take the words from."));
    line.Answers = parser.isSet(AnswersOption);
    if (parser.isSet(CopiesOption)) {
        bool number = false;
        line.Copies = parser.value(CopiesOption).toInt(&number);
        if (!number || line.Copies < 1 || line.Copies > CommandLine::MaxCopies)
            return Refused(QStringLiteral("--copies takes a number from 1 to %1, not \"%2\".")
                               .arg(CommandLine::MaxCopies)
                               .arg(parser.value(CopiesOption)));
    }
    return line;
}

QString CommandLineHelp() {
    QCommandLineParser parser;
    DefineOptions(parser);
    return parser.helpText();
}

void PrintFailure(const QString& text) {
    std::fputs(
        (QStringLiteral("quorvalith: ") + text + QLatin1Char('\n')).toLocal8Bit().constData(),
        stderr);
}
