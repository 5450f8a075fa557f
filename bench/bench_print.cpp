// Times printing a 30 x 30 puzzle with 40 words to a PDF file through the main window, and
// prints the median. The printer dialog is scripted; the page is the program's own. Runs
// headless unless a display is given.

#include "BenchLists.h"
#include "OwnSettings.h"
#include "ScriptedPlatform.h"
#include "platform/core/RandomSource.h"
#include "platform/widgets/WordListBox.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
constexpr int Runs = 31;
constexpr double TargetMs = 300;
} // namespace

int main(int argc, char* argv[]) {
    UseOwnSettings();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The printed files go to a home folder of the harness's own.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);

    ScriptedPlatform platform;
    ClockRandomSource random(ClockRandomSource::SystemClock());
    frmMain window(platform, random);
    window.Start();
    auto* list = window.findChild<WordListBox*>(QStringLiteral("lstWordlist"));
    for (const std::u16string& word : BenchLists::B)
        list->AddItem(QString::fromStdU16String(word), list->ListCount());
    window.cmdCreatePuzzle_Click();
    // The largest grid, whatever side the list was given.
    window.Engine.PuzzleSize = 30;
    for (int row = 1; row <= 30; ++row)
        for (int column = 1; column <= 30; ++column)
            window.Engine.PuzzleArray[row][column] =
                static_cast<char16_t>(u'A' + (row * 7 + column) % 26);

    std::vector<double> ms;
    for (int run = 0; run < Runs; ++run) {
        platform.PrinterAnswers.enqueue(true);
        QElapsedTimer timer;
        timer.start();
        window.Print_Puzzle();
        ms.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    const double median = ms[ms.size() / 2];
    std::printf("printing a 30 x 30 puzzle to PDF, median of %d runs, platform \"%s\": %.2f ms "
                "(min %.2f, max %.2f; target %g ms)  %s\n",
                Runs, qPrintable(QGuiApplication::platformName()), median, ms.front(), ms.back(),
                TargetMs, median <= TargetMs ? "ok" : "SLOWER");
    return 0;
}
