// Times opening puzzle files through the main window and prints the medians and the extra
// memory each took:
//   a 1 GiB file of one value (rejected at its first 64 KiB),
//   a 1 GiB file of short words (101 loaded, the rest counted as far as the count goes),
//   a file of 101 entries of 64 KiB each, and a file whose title is 64 KiB long, each with a
//   repaint of the window.
// Opening runs to the laid out and drawn main window. Memory is the peak resident size above
// the size before the opening, in a fresh process for each file. Beside them, a paste of 40
// entries into the word box, from Ctrl+V to the drawn message box that tells of the entries it
// changed (alone: bench_files paste), and the extra memory of a paste into the list of 1 MiB of
// short lines, the most a paste takes, judged and told of (a target of a few times the text).
// Runs headless unless a display is given.

#include "BenchLists.h"
#include "OwnSettings.h"
#include "ScriptedPlatform.h"
#include "documents/PuzzleFile.h"
#include "platform/core/RandomSource.h"
#include "platform/widgets/QtPlatformServices.h"
#include "platform/widgets/WordListBox.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {
constexpr int Runs = 31;
constexpr int MemoryRuns = 5;
constexpr qint64 GiB = qint64{1} << 30;
const char* const MemoryChild = "--memory";
const char* const PasteMemoryChild = "--memory-paste";

// A target of 0 is none.
void Report(const char* what, std::vector<double> values, const char* unit, double target) {
    std::sort(values.begin(), values.end());
    const double median = values[values.size() / 2];
    std::printf("%-52s median %9.2f %s  (min %.2f, max %.2f", what, median, unit, values.front(),
                values.back());
    if (target > 0)
        std::printf("; target %g %s)  %s\n", target, unit, median <= target ? "ok" : "OVER");
    else
        std::printf(")\n");
}

// Writes the head, then the pattern over and over up to `size` bytes.
void WriteFile(const QString& path, const QByteArray& head, const QByteArray& pattern,
               qint64 size) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write(head);
    const QByteArray block = pattern.repeated(std::max<qsizetype>(1, (1 << 20) / pattern.size()));
    while (file.size() < size)
        file.write(
            block.left(static_cast<qsizetype>(std::min<qint64>(block.size(), size - file.size()))));
}

qint64 StatusKiB(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toLongLong();
    return -1;
}

// Notes that a widget has painted.
class PaintWatch final : public QObject {
public:
    bool Painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        Painted = Painted || event->type() == QEvent::Paint;
        return false;
    }
};

// Keeps the event loop turning until the widget has painted.
void ProcessUntilPainted(QWidget* widget) {
    PaintWatch watch;
    widget->installEventFilter(&watch);
    widget->update();
    while (!watch.Painted)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    widget->removeEventFilter(&watch);
}

// Draws the whole window, every control in it, as a repaint does.
void Draw(frmMain& window) {
    window.grab();
}

// Opening runs until the window has laid out and drawn what was opened.
void Open(frmMain& window, const QString& path) {
    window.LoadFile(path);
    QCoreApplication::processEvents();
    Draw(window);
}

// The child process: opens the file once, or with PasteMemoryChild pastes its text into the
// list, and prints the peak memory above the start, in KiB.
int RunMemoryChild(int argc, char* argv[]) {
    const bool paste = qstrcmp(argv[1], PasteMemoryChild) == 0;
    QApplication app(argc, argv);
    ScriptedPlatform platform;
    ClockRandomSource random(ClockRandomSource::SystemClock());
    frmMain window(platform, random);
    window.Start();
    ProcessUntilPainted(&window);
    // What was copied is there before the paste.
    if (paste) {
        QFile copied(QString::fromLocal8Bit(argv[2]));
        if (!copied.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", argv[2]);
        QGuiApplication::clipboard()->setText(QString::fromUtf8(copied.readAll()));
    }
    const qint64 before = StatusKiB("VmRSS:");
    // Resets the peak resident size to the present one.
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (!clearRefs.open(QIODevice::WriteOnly) || clearRefs.write("5") != 1)
        qFatal("cannot reset the peak resident size");
    clearRefs.close();
    if (paste) {
        QKeyEvent keys(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
        QCoreApplication::sendEvent(window.findChild<WordListBox*>(QStringLiteral("lstWordlist")),
                                    &keys);
    } else {
        // Drawn as on the screen, without a picture of its own.
        window.LoadFile(QString::fromLocal8Bit(argv[2]));
    }
    QCoreApplication::processEvents();
    ProcessUntilPainted(&window);
    std::printf("%lld\n", static_cast<long long>(StatusKiB("VmHWM:") - before));
    return 0;
}

std::vector<double> MeasureMemory(const QString& self, const QString& path,
                                  const char* mode = MemoryChild) {
    std::vector<double> mib;
    for (int run = 0; run < MemoryRuns; ++run) {
        QProcess child;
        child.start(self, {QString::fromLatin1(mode), path});
        if (!child.waitForFinished(60000) || child.exitCode() != 0)
            qFatal("the memory child failed");
        mib.push_back(child.readAllStandardOutput().trimmed().toDouble() / 1024);
    }
    return mib;
}

// Closes a message box once it has drawn itself, and notes when.
class MessageWatch final : public QObject {
public:
    explicit MessageWatch(const QElapsedTimer& timer) : timer_(timer) {}
    double ShownMs = 0;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* widget = event->type() == QEvent::Paint ? qobject_cast<QWidget*>(object) : nullptr;
        auto* box = widget ? qobject_cast<QMessageBox*>(widget->window()) : nullptr;
        if (box && !closing_) {
            closing_ = true;
            // Once every control of the box has drawn itself.
            QMetaObject::invokeMethod(
                box,
                [this, box] {
                    ShownMs = timer_.nsecsElapsed() / 1e6;
                    closing_ = false;
                    box->done(QMessageBox::Ok);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    const QElapsedTimer& timer_;
    bool closing_ = false;
};

// 40 animal names, every fourth with a hyphen that the word box leaves out.
QString PastedList() {
    QStringList entries;
    for (std::size_t i = 0; i < BenchLists::B.size(); ++i) {
        QString entry = QString::fromStdU16String(BenchLists::B[i]);
        if (i % 4 == 0)
            entry.insert(3, QLatin1Char('-'));
        entries << entry;
    }
    return entries.join(QLatin1Char('\n'));
}

// Ctrl+V in the word box of an empty list, to the drawn message.
std::vector<double> MeasurePasteMs() {
    QtPlatformServices platform;
    ClockRandomSource random(ClockRandomSource::SystemClock());
    frmMain window(platform, random);
    window.Start();
    ProcessUntilPainted(&window);
    QGuiApplication::clipboard()->setText(PastedList());
    auto* box = window.findChild<QLineEdit*>(QStringLiteral("txtNewWords"));
    const auto* list = window.findChild<WordListBox*>(QStringLiteral("lstWordlist"));
    QElapsedTimer timer;
    MessageWatch watch(timer);
    qApp->installEventFilter(&watch);
    std::vector<double> ms;
    for (int run = 0; run < Runs; ++run) {
        window.ResetAll();
        QCoreApplication::processEvents();
        QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
        timer.start();
        QCoreApplication::sendEvent(box, &paste);
        ms.push_back(watch.ShownMs);
        if (list->ListCount() != int(BenchLists::B.size()))
            qFatal("the paste added %d words", list->ListCount());
    }
    qApp->removeEventFilter(&watch);
    return ms;
}

std::vector<double> MeasureMs(const std::function<void()>& step) {
    std::vector<double> ms;
    for (int run = 0; run < Runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        step();
        ms.push_back(timer.nsecsElapsed() / 1e6);
    }
    return ms;
}
} // namespace

int main(int argc, char* argv[]) {
    UseOwnSettings();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 2 && (qstrcmp(argv[1], MemoryChild) == 0 || qstrcmp(argv[1], PasteMemoryChild) == 0))
        return RunMemoryChild(argc, argv);

    QApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "paste") == 0) {
        Report("paste 40 entries, to their message drawn", MeasurePasteMs(), "ms", 50);
        return 0;
    }
    QTemporaryDir folder;
    const QByteArray head = "\"2.2\"\r\n\"Big\"\r\n";
    const QString oneValue = folder.filePath(QStringLiteral("onevalue.qvl"));
    const QString shortWords = folder.filePath(QStringLiteral("shortwords.qvl"));
    const QString longEntries = folder.filePath(QStringLiteral("longentries.qvl"));
    const QString longTitle = folder.filePath(QStringLiteral("longtitle.qvl"));
    WriteFile(oneValue, "\"2.2\"\r\n\"", "x", GiB);
    WriteFile(shortWords, head, "\"WORD\"\r\n", GiB);
    const QByteArray entry = '"' + QByteArray(MaxValueLength, 'w') + "\"\r\n";
    WriteFile(longEntries, head, entry, head.size() + MaxLoadedWords * entry.size());
    WriteFile(longTitle, "\"2.2\"\r\n", entry + "\"CAT\"\r\n", 8 + entry.size() + 7);
    const QString shortLines = folder.filePath(QStringLiteral("shortlines.txt"));
    WriteFile(shortLines, "", "a\n", qint64{1} << 20);

    ScriptedPlatform platform;
    ClockRandomSource random(ClockRandomSource::SystemClock());
    frmMain window(platform, random);
    window.Start();
    ProcessUntilPainted(&window);
    const QString self = QCoreApplication::applicationFilePath();

    std::printf("Medians of %d runs (memory: of %d processes), platform \"%s\":\n", Runs,
                MemoryRuns, qPrintable(QGuiApplication::platformName()));
    Report("open a 1 GiB file of one value (rejected)", MeasureMs([&] { Open(window, oneValue); }),
           "ms", 50);
    Report("  its extra memory", MeasureMemory(self, oneValue), "MiB", 5);
    Report("open a 1 GiB file of short words (101 loaded)",
           MeasureMs([&] { Open(window, shortWords); }), "ms", 50);
    Report("  its extra memory", MeasureMemory(self, shortWords), "MiB", 5);
    Report("open 101 entries of 64 KiB", MeasureMs([&] { Open(window, longEntries); }), "ms", 50);
    Report("  its extra memory", MeasureMemory(self, longEntries), "MiB", 0);
    Report("  repaint the window", MeasureMs([&] { Draw(window); }), "ms", 50);
    Report("open a title of 64 KiB", MeasureMs([&] { Open(window, longTitle); }), "ms", 50);
    Report("  repaint the window", MeasureMs([&] { Draw(window); }), "ms", 50);
    Report("paste 40 entries, to their message drawn", MeasurePasteMs(), "ms", 50);
    Report("paste 1 MiB of short lines: extra memory",
           MeasureMemory(self, shortLines, PasteMemoryChild), "MiB", 8);
    return 0;
}
