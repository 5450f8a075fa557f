// Times the user interface's main paths and prints their medians:
//   program start to the shown main window (a fresh process each time),
//   Create Puzzle to the drawn and shown puzzle window,
//   printing a 30 x 30 puzzle with 40 words to a PDF file.
// Runs headless (offscreen) unless a display is given.

#include "BenchLists.h"
#include "ScriptedPlatform.h"
#include "display/frmPuzzle.h"
#include "platform/EventHook.h"
#include "platform/PictureBox.h"
#include "platform/RandomSource.h"
#include "platform/WordListBox.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
constexpr int Runs = 31;
const char* const StartChild = "--start";

struct Figure {
    const char* What;
    double TargetMs;
    std::vector<double> Ms;
};

void Report(Figure& figure) {
    std::sort(figure.Ms.begin(), figure.Ms.end());
    const double median = figure.Ms[figure.Ms.size() / 2];
    std::printf("%-48s median %7.2f ms  (min %.2f, max %.2f; target %g ms)  %s\n", figure.What,
                median, figure.Ms.front(), figure.Ms.back(), figure.TargetMs,
                median <= figure.TargetMs ? "ok" : "SLOWER");
}

// Keeps the event loop turning until `done` holds.
template <typename Done> void ProcessUntil(Done done) {
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
}

// The child process: the program's own start, ended as soon as the main window has painted.
int RunStartChild(int argc, char* argv[]) {
    QApplication app(argc, argv);
    ScriptedPlatform platform;
    ClockRandomSource random(ClockRandomSource::SystemClock());
    frmMain window(platform, random);
    EventHook::Install(window.centralWidget(), [](QEvent* event) {
        if (event->type() == QEvent::Paint) {
            std::puts("shown");
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    });
    window.Start();
    return QApplication::exec();
}

void MeasureStart(Figure& figure, const QString& self) {
    for (int run = 0; run < Runs; ++run) {
        QProcess child;
        QElapsedTimer timer;
        timer.start();
        child.start(self, {QString::fromLatin1(StartChild)});
        if (!child.waitForReadyRead(10000))
            qFatal("the program did not show its main window");
        figure.Ms.push_back(timer.nsecsElapsed() / 1e6);
        child.waitForFinished(10000);
    }
}

void SetList(frmMain& window, const std::vector<std::u16string>& words) {
    auto* list = window.findChild<WordListBox*>(QStringLiteral("lstWordlist"));
    list->Clear();
    for (const std::u16string& word : words)
        list->AddItem(QString::fromStdU16String(word), list->ListCount());
}

// 40 words of 13 letters: 520 letters, which take the largest grid.
std::vector<std::u16string> LargestGridList() {
    std::vector<std::u16string> words;
    for (std::size_t i = 0; i < BenchLists::B.size(); ++i)
        words.push_back(
            (BenchLists::B[i] + BenchLists::B[(i + 1) % BenchLists::B.size()]).substr(0, 13));
    return words;
}

void GoBack(frmMain& window) {
    window.PuzzleWindow->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void MeasureCreate(Figure& figure, frmMain& window, const std::vector<std::u16string>& words) {
    SetList(window, words);
    for (int run = 0; run < Runs; ++run) {
        bool painted = false;
        QElapsedTimer timer;
        timer.start();
        window.cmdCreatePuzzle_Click();
        EventHook::Install(window.PuzzleWindow->findChild<PictureBox*>(QStringLiteral("pctPuzzle")),
                           [&painted](QEvent* event) {
                               painted = painted || event->type() == QEvent::Paint;
                               return false;
                           });
        ProcessUntil([&painted] { return painted; });
        figure.Ms.push_back(timer.nsecsElapsed() / 1e6);
        GoBack(window);
    }
}

void MeasurePrint(Figure& figure, frmMain& window, ScriptedPlatform& platform) {
    SetList(window, BenchLists::B);
    window.cmdCreatePuzzle_Click();
    // The largest grid, whatever side the list was given.
    window.Engine.PuzzleSize = 30;
    for (int row = 1; row <= 30; ++row)
        for (int column = 1; column <= 30; ++column)
            window.Engine.PuzzleArray[row][column] =
                static_cast<char16_t>(u'A' + (row * 7 + column) % 26);
    for (int run = 0; run < Runs; ++run) {
        platform.PrinterAnswers.enqueue(true);
        QElapsedTimer timer;
        timer.start();
        window.Print_Puzzle();
        figure.Ms.push_back(timer.nsecsElapsed() / 1e6);
    }
    GoBack(window);
}
} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 1 && qstrcmp(argv[1], StartChild) == 0)
        return RunStartChild(argc, argv);

    // The printed files go to a home folder of the harness's own.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);

    Figure start{"program start to the shown main window", 150, {}};
    Figure create12{"Create Puzzle, 12 words, to the shown grid", 30, {}};
    Figure create40{"Create Puzzle, 40 words, to the shown grid", 30, {}};
    Figure create30{"Create Puzzle, 30 x 30 grid, to the shown grid", 30, {}};
    Figure print{"printing a 30 x 30 puzzle to PDF", 300, {}};

    MeasureStart(start, QCoreApplication::applicationFilePath());
    ScriptedPlatform platform;
    ClockRandomSource random(ClockRandomSource::SystemClock());
    frmMain window(platform, random);
    window.Start();
    MeasureCreate(create12, window, BenchLists::A);
    MeasureCreate(create40, window, BenchLists::B);
    MeasureCreate(create30, window, LargestGridList());
    MeasurePrint(print, window, platform);

    std::printf("Medians of %d runs, platform \"%s\":\n", Runs,
                qPrintable(QGuiApplication::platformName()));
    for (Figure* figure : {&start, &create12, &create40, &create30, &print})
        Report(*figure);
    return 0;
}
