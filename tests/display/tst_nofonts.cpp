#include "ScriptedPlatform.h"
#include "TestMain.h"
#include "WindowControls.h"
#include "display/PuzzleFonts.h"
#include "display/frmPuzzle.h"
#include "platform/core/RandomSource.h"
#include "platform/widgets/WordListBox.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The program on a system with no font at all: the system's font setup is replaced by an empty
// one before the application starts.
class TestNoFonts : public QObject {
    Q_OBJECT

    ScriptedPlatform platform;
    ClockRandomSource random{StillClock};
    std::unique_ptr<frmMain> window;

private slots:
    void init() {
        platform = ScriptedPlatform();
        window = std::make_unique<frmMain>(platform, random);
        window->Start();
    }
    void cleanup() { window.reset(); }

    void theUserHearsOfMissingFontsOnce();
};

void TestNoFonts::theUserHearsOfMissingFontsOnce() {
    QVERIFY(!PuzzleFontsInstalled());
    auto* list = FindControl<WordListBox>(window.get(), "lstWordlist");
    list->AddItem(QStringLiteral("CAT"), 0);
    window->cmdCreatePuzzle_Click();
    QCOMPARE(platform.Messages.size(), 1);
    QCOMPARE(platform.Messages[0].Prompt, MissingFontsPrompt());
    QVERIFY(platform.Messages[0].Prompt.contains(QStringLiteral("fonts-liberation2")));
    // The puzzle is made all the same, and neither printing nor the next puzzle says it again.
    QVERIFY(window->PuzzleWindow && window->PuzzleWindow->isVisible());
    platform.PrinterAnswers.enqueue(false);
    window->PuzzleWindow->cmdPrint_Click();
    window->PuzzleWindow->close();
    QApplication::processEvents();
    window->cmdCreatePuzzle_Click();
    QCOMPARE(platform.Messages.size(), 1);
}

int main(int argc, char* argv[]) {
    const TestSurroundings surroundings;
    const QTemporaryDir folder;
    const QString setup = QDir(folder.path()).filePath(QStringLiteral("fonts.conf"));
    QFile file(setup);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write("<?xml version=\"1.0\"?><fontconfig><cachedir>" +
                   QFile::encodeName(folder.path()) + "</cachedir></fontconfig>") < 0)
        qFatal("cannot write %s", qPrintable(setup));
    file.close();
    qputenv("FONTCONFIG_FILE", QFile::encodeName(setup));
    QApplication app(argc, argv);
    TestNoFonts test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_nofonts.moc"
