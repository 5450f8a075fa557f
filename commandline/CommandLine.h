#pragma once

#include "display/PuzzleOptions.h"

#include <QPageSize>
#include <QString>
#include <QStringList>

// What the program is asked to do by its command line.
struct CommandLine {
    enum class Action {
        Window,     // the main window, with FileName opened when one is given
        Help,       // Text holds the help
        Version,    // Text holds the version line, then the copyright and the license
        Worksheets, // FileName's puzzles written to OutputName
        Refused,    // Text says why the command line is wrong
    };
    // What the puzzles are written as: one PDF, or a picture of each page.
    enum class Output { Pdf, Png, Svg };
    // The most puzzles one run writes.
    static constexpr int MaxCopies = 100;

    Action Do = Action::Window;
    QString FileName;
    Output Writes = Output::Pdf;
    QString OutputName;
    bool Answers = false;
    int Copies = 1;
    // The puzzles' options and paper, from the command line alone: the window's settings are
    // never read, so that a script writes the same pages on any machine.
    PuzzleOptions Options;
    QPageSize::PageSizeId PageSize = QPageSize::A4;
    QString Text;
};

// The arguments as the program was given them, its own name first.
QStringList ArgumentsOf(int argc, char* argv[]);

// Reads the arguments under a plain application object, which needs no display, so that help,
// the version and a wrong line need none; the reasons for a refusal are in the language of the
// translations installed in it.
CommandLine ParseCommandLine(const QStringList& arguments);

// The help text, for a command line that asked for it, in the installed translation's language.
// Needs the application object: it names the program.
QString CommandLineHelp();
