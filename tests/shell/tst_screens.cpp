#include "ScriptedPlatform.h"
#include "TestMain.h"
#include "WindowControls.h"
#include "display/PuzzleScale.h"
#include "display/frmPuzzle.h"
#include "display/frmWorksheets.h"
#include "platform/core/RandomSource.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/WordListBox.h"
#include "shell/frmAbout.h"
#include "shell/frmMain.h"
#include "shell/frmOptions.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QToolBar>

#include <memory>

namespace {
QScreen* ScreenNamed(const QString& name) {
    for (QScreen* each : QApplication::screens())
        if (each->name() == name)
            return each;
    return nullptr;
}
} // namespace

// Every window on screens of the sizes users have, each given in device-independent pixels:
// a small one, and laptop and desktop screens under large scalings (screens.json).
class TestScreens : public QObject {
    Q_OBJECT

private slots:
    void everyWindowIsWholeOnTheScreen_data();
    void everyWindowIsWholeOnTheScreen();
    void fullScreenIsLaidOutForTheScreen_data();
    void fullScreenIsLaidOutForTheScreen();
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
    QTest::newRow("1366 by 768 at 200 %") << "1366x768 at 2" << false << false;
    QTest::newRow("1920 by 1080") << "1920x1080" << true << true;
}

void TestScreens::everyWindowIsWholeOnTheScreen() {
    QFETCH(QString, screen);
    QFETCH(bool, mainFits);
    QFETCH(bool, puzzleFits);
    QScreen* shown = ScreenNamed(screen);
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
    // Print Worksheets over the puzzle window, every control whole in it; it goes before the
    // window, whose child it is.
    {
        frmWorksheets worksheets(WorksheetChoice{}, puzzle);
        worksheets.show();
        QVERIFY(QTest::qWaitForWindowExposed(&worksheets));
        QVERIFY(available.contains(worksheets.frameGeometry()));
        for (const QWidget* control : worksheets.findChildren<QWidget*>())
            if (control->isVisible())
                QVERIFY2(worksheets.rect().contains(
                             QRect(control->mapTo(&worksheets, QPoint()), control->size())),
                         qPrintable(control->objectName()));
        worksheets.close();
    }
    puzzle->close();

    frmAbout about(platform, &window);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QVERIFY(available.contains(about.frameGeometry()));
    about.close();

    // Puzzle Options with OK and Cancel on the screen, and every control whole in it.
    frmOptions options(PuzzleOptions{}, &window);
    options.show();
    QVERIFY(QTest::qWaitForWindowExposed(&options));
    QVERIFY2(available.contains(options.frameGeometry()),
             qPrintable(QStringLiteral("%1 x %2").arg(options.width()).arg(options.height())));
    for (const QWidget* control : options.findChildren<QWidget*>())
        if (control->isVisible())
            QVERIFY2(
                options.rect().contains(QRect(control->mapTo(&options, QPoint()), control->size())),
                qPrintable(control->objectName()));
}

void TestScreens::fullScreenIsLaidOutForTheScreen_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("words");
    QTest::newRow("1280 by 1024, four words") << "1280x1024" << 4;
    QTest::newRow("1280 by 1024, forty words") << "1280x1024" << 40;
    QTest::newRow("1920 by 1080, forty words") << "1920x1080" << 40;
    QTest::newRow("1366 by 768 at 150 %, forty words") << "1366x768 at 1.5" << 40;
}

void TestScreens::fullScreenIsLaidOutForTheScreen() {
    QFETCH(QString, screen);
    QFETCH(int, words);
    QScreen* shown = ScreenNamed(screen);
    QVERIFY(shown);
    ScriptedPlatform platform;
    ClockRandomSource random(StillClock);
    frmMain window(platform, random);
    window.setScreen(shown);
    window.move(shown->availableGeometry().topLeft());
    window.Start();
    // Words as a class has them, up to the longest a word may be.
    const QStringList animals = {
        "HIPPOPOTAMUS", "RHINOCEROS", "CROCODILE",  "ELEPHANT",   "GIRAFFE",
        "KANGAROO",     "ORANGUTAN",  "CHIMPANZEE", "ALLIGATOR",  "FLAMINGO",
        "PORCUPINE",    "ARMADILLO",  "CHAMELEON",  "SALAMANDER", "WOLVERINE",
        "MONGOOSE",     "PLATYPUS",   "PELICAN",    "PENGUIN",    "OSTRICH",
        "TORTOISE",     "LOBSTER",    "JELLYFISH",  "OCTOPUS",    "SEAHORSE",
        "WALRUS",       "BUFFALO",    "CHEETAH",    "LEOPARD",    "JAGUAR",
        "HEDGEHOG",     "SQUIRREL",   "BADGER",     "RACCOON",    "ANTEATER",
        "WOMBAT",       "KOALA",      "MEERKAT",    "BUTTERFLY",  "GRASSHOPPERCATERPILL"};
    auto* list = FindControl<WordListBox>(&window, "lstWordlist");
    for (const QString& word : animals.mid(animals.size() - words))
        list->AddItem(word, list->ListCount());
    // A title wider than the words, as a long one is.
    FindControl<QLineEdit>(&window, "txtTitle")->setText(QStringLiteral("Animals of the World"));
    window.cmdCreatePuzzle_Click();
    frmPuzzle* puzzle = window.PuzzleWindow;
    QVERIFY(QTest::qWaitForWindowExposed(puzzle));
    QCOMPARE(puzzle->windowTitle(), QStringLiteral("Quorvalith-Animals of the World"));
    const QImage normal = puzzle->ShownPuzzle();
    QList<QLabel*> texts = {FindControl<QLabel>(puzzle, "lblBigTitle")};
    for (QLabel* label : puzzle->lblWords)
        if (!label->text().isEmpty())
            texts << label;
    QCOMPARE(texts.size(), words + 1);
    QList<double> points;
    for (const QLabel* text : texts)
        points << text->font().pointSizeF();

    puzzle->ToggleFullScreen();
    QTRY_COMPARE(puzzle->geometry(), shown->geometry());
    // The grid's cells as tall as the screen allows under the toolbar, whole on it.
    auto* grid = FindControl<PictureBox>(puzzle, "pctPuzzle");
    const int toolbar = puzzle->PuzzleToolbar->height();
    const QRect image = QAccessible::queryAccessibleInterface(grid)->rect();
    const QRect cells(puzzle->mapFromGlobal(image.topLeft()), image.size());
    QVERIFY(cells.top() >= toolbar && puzzle->rect().contains(cells));
    QVERIFY2(cells.height() >= puzzle->height() - toolbar - 2 * FullScreenLayout::Margin - 2,
             qPrintable(QString::number(cells.height())));
    QVERIFY(grid->Scale() > 1);
    // The title and every word beside it: whole, apart, and no smaller than out of full screen.
    QList<QRect> taken = {cells, puzzle->PuzzleToolbar->geometry()};
    for (qsizetype i = 0; i < texts.size(); ++i) {
        QLabel* text = texts[i];
        const QRect place(text->mapTo(puzzle, QPoint()), text->size());
        QVERIFY2(text->isVisible() && puzzle->rect().contains(place), qPrintable(text->text()));
        QVERIFY2(text->width() >= text->sizeHint().width(), qPrintable(text->text()));
        // Nothing covers it: the window shows it as it draws itself.
        QVERIFY2(puzzle->grab(place).toImage().convertToFormat(QImage::Format_RGB32) ==
                     text->grab().toImage().convertToFormat(QImage::Format_RGB32),
                 qPrintable(text->text()));
        for (const QRect& other : taken)
            QVERIFY2(!place.intersects(other), qPrintable(text->text()));
        taken << place;
        QVERIFY2(text->font().pointSizeF() >= points[i], qPrintable(text->text()));
    }

    // Out of full screen the window is as it was.
    puzzle->ToggleFullScreen();
    QTRY_VERIFY(!puzzle->isFullScreen());
    QTRY_COMPARE(puzzle->ShownPuzzle(), normal);
}

int main(int argc, char** argv) {
    // The screens are the platform's: they are named before the application starts.
    const TestSurroundings surroundings(QV_SCREENS);
    QApplication app(argc, argv);
    TestScreens test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screens.moc"
