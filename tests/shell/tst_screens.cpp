#include "ScriptedPlatform.h"
#include "WindowControls.h"
#include "display/frmPuzzle.h"
#include "platform/PictureBox.h"
#include "platform/RandomSource.h"
#include "shell/frmAbout.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

#include <memory>

// Every window on screens of the sizes users have, each given in device-independent pixels:
// a small one, and laptop and desktop screens under large scalings (screens.json).
class TestScreens : public QObject {
    Q_OBJECT

private slots:
    void everyWindowIsWholeOnTheScreen_data();
    void everyWindowIsWholeOnTheScreen();
};

void TestScreens::everyWindowIsWholeOnTheScreen_data() {
    QTest::addColumn<QString>("screen");
    // Whether the main window and the puzzle window fit at their design sizes.
    QTest::addColumn<bool>("mainFits");
    QTest::addColumn<bool>("puzzleFits");
    QTest::newRow("640 by 480") << "640x480" << false << false;
    QTest::newRow("1366 by 768 at 150 %") << "1366x768 at 1.5" << true << false;
    QTest::newRow("1280 by 1024 at 200 %") << "1280x1024 at 2" << false << false;
    QTest::newRow("1280 by 1024") << "1280x1024" << true << true;
}

void TestScreens::everyWindowIsWholeOnTheScreen() {
    QFETCH(QString, screen);
    QFETCH(bool, mainFits);
    QFETCH(bool, puzzleFits);
    QScreen* shown = nullptr;
    for (QScreen* each : QApplication::screens())
        if (each->name() == screen)
            shown = each;
    QVERIFY(shown);
    const QRect available = shown->availableGeometry();

    ScriptedPlatform platform;
    ClockRandomSource random(StillClock);
    frmMain window(platform, random);
    // Started on that screen, as the desktop starts it on the user's.
    window.setScreen(shown);
    window.move(available.topLeft());
    const QSize design = window.size();
    window.Start();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(available.contains(window.frameGeometry()));
    // The controls keep their design places; where the window is smaller, they scroll.
    auto* create = FindControl<QPushButton>(&window, "cmdCreatePuzzle");
    QCOMPARE(create->geometry(), QRect(440, 104, 95, 27));
    QCOMPARE(window.size() == design, mainFits);
    QCOMPARE(window.findChild<QScrollArea*>() != nullptr, !mainFits);

    window.cmdCreatePuzzle_Click();
    frmPuzzle* puzzle = window.PuzzleWindow;
    QVERIFY(QTest::qWaitForWindowExposed(puzzle));
    QCOMPARE(puzzle->screen(), shown);
    QVERIFY(available.contains(puzzle->frameGeometry()));
    // Scaled down to fit, the grid is whole in the window.
    auto* grid = FindControl<PictureBox>(puzzle, "pctPuzzle");
    QCOMPARE(grid->Scale() == 1.0, puzzleFits);
    QVERIFY(puzzle->rect().contains(grid->geometry()));
    puzzle->close();

    frmAbout about(platform, &window);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QVERIFY(available.contains(about.frameGeometry()));
}

int main(int argc, char** argv) {
    // The screens are the platform's: they are named before the application starts.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" QV_SCREENS);
    QApplication app(argc, argv);
    TestScreens test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screens.moc"
