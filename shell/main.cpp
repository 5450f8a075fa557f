#include "commandline/CommandLine.h"
#include "commandline/FailureLine.h"
#include "commandline/WindowDisplay.h"
#include "commandline/Worksheets.h"
#include "platform/core/FileSizeSignal.h"
#include "platform/core/LargeBlocks.h"
#include "platform/core/RandomSource.h"
#include "platform/files/SettingsStore.h"
#include "platform/files/Translations.h"
#include "platform/widgets/QtPlatformServices.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char* argv[]) {
    IgnoreFileSizeSignal();
    ReturnLargeBlocksToTheSystem();
    QCoreApplication::setOrganizationName(ProgramOrganisation);
    QCoreApplication::setApplicationName(QStringLiteral("Quorvalith"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QV_PROGRAM_VERSION));
    // Qt gets the program's name alone: every argument is the program's own.
    int qtArgc = 1;
    const QStringList arguments = ArgumentsOf(argc, argv);
    // Read first with no application object at all: a line that asks for the window then makes
    // the GUI application alone, and its translations are loaded once.
    CommandLine line = ParseCommandLine(arguments);
    if (line.Do != CommandLine::Action::Window || !MissingDisplay().isEmpty()) {
        // Read again under a plain application object, which needs no display: help, the
        // version and a wrong line need none, and the GUI application aborts where there is
        // none. Translators go only into an application object, and the command line speaks
        // the user's language.
        const QCoreApplication reader(qtArgc, argv);
        InstallTranslations();
        line = ParseCommandLine(arguments);
        switch (line.Do) {
        case CommandLine::Action::Help:
            std::fputs(CommandLineHelp().toLocal8Bit().constData(), stdout);
            return 0;
        case CommandLine::Action::Version:
            std::puts(line.Text.toLocal8Bit().constData());
            return 0;
        case CommandLine::Action::Refused:
            PrintRefusal(line.Text);
            return 1;
        case CommandLine::Action::Window:
            PrintFailure(MissingDisplay());
            return 1;
        case CommandLine::Action::Worksheets:
            break;
        }
    }
    if (line.Do == CommandLine::Action::Worksheets)
        return WriteWorksheets(line, qtArgc, argv);

    QApplication app(qtArgc, argv);
    InstallTranslations();
    // Desktops match the windows to the installed desktop entry by it (Wayland needs it).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quorvalith.Quorvalith"));
    QtPlatformServices platform;
    ClockRandomSource random(ClockRandomSource::SystemClock());
    frmMain window(platform, random);
    window.Start();
    // Once the window is up, so that what the file brings is said over it.
    if (!line.FileName.isEmpty())
        QMetaObject::invokeMethod(
            &window,
            [&window, fileName = QFileInfo(line.FileName).absoluteFilePath()] {
                window.OpenFromCommandLine(fileName);
            },
            Qt::QueuedConnection);
    return QApplication::exec();
}
