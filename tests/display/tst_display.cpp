#include "DarkDesktop.h"
#include "DrawingTestData.h"
#include "PdfText.h"
#include "ScriptedPlatform.h"
#include "SmallDisk.h"
#include "TestMain.h"
#include "WindowControls.h"
#include "display/PrintFileName.h"
#include "display/PuzzleDrawing.h"
#include "display/frmPuzzle.h"
#include "platform/core/RandomSource.h"
#include "platform/files/PrinterSurface.h"
#include "platform/widgets/Forms.h"
#include "platform/widgets/ImageToolbar.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/WindowLook.h"
#include "platform/widgets/WordListBox.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <cmath>
#include <memory>

namespace {
// What the puzzle window shows of a puzzle: the text colours of its title and first word on
// the window's background, and the picture of its grid.
struct PuzzleLook {
    QList<QColor> Colours;
    QImage Grid;
};

PuzzleLook LookOf(const frmPuzzle& puzzle) {
    PuzzleLook look;
    for (const char* name : {"lblBigTitle", "lblWords0"}) {
        const auto* label = FindControl<QLabel>(&puzzle, name);
        look.Colours << label->palette().color(label->foregroundRole())
                     << puzzle.palette().color(QPalette::Window);
    }
    look.Grid = FindControl<PictureBox>(&puzzle, "pctPuzzle")->grab().toImage();
    return look;
}
// Where a picture is not the colour: the bounds of what is drawn on it.
QRect InkOf(const QImage& image, const QColor& paper) {
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != paper)
                ink |= QRect(x, y, 1, 1);
    return ink;
}
// Eleven words make two columns; the words print as typed.
const QStringList ZooWords = {"Lion",  "tiger", "ZEBRA", "gnu",       "Yak",  "Emu",
                              "Okapi", "Panda", "Koala", "Wolverine", "Otter"};
} // namespace

class TestDisplay : public QObject {
    Q_OBJECT

private:
    QTemporaryDir home;
    ScriptedPlatform platform;
    std::unique_ptr<ClockRandomSource> random;
    std::unique_ptr<frmMain> window;

    WordListBox* List() const { return FindControl<WordListBox>(window.get(), "lstWordlist"); }
    void SetWords(const QStringList& words) {
        List()->Clear();
        for (const QString& word : words)
            List()->AddItem(word, List()->ListCount());
    }
    frmPuzzle* Create() {
        window->cmdCreatePuzzle_Click();
        return window->PuzzleWindow;
    }
    QString DocumentsFolder() const {
        return QDir(home.path()).filePath(QStringLiteral("Documents"));
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // The picture box keeps its drawing.
    void pictureBoxShowsWhatWasDrawnBefore();

    // The puzzle window.
    void windowDesign();
    void toolbar();
    void scaledLayout_data();
    void scaledLayout();
    void readsTheSameUnderADarkPalette();

    // Create Puzzle.
    void createShowsThePuzzle();
    void buttonCreatesAfterTheSaveQuestion();
    void emptyListGivesTenByTen();
    void goingBack_data();
    void goingBack();
    void secondCreationStartsFromEmptiedArrays();
    void puzzleWindowsShareTheirButtonsLook();
    void refusedList_data();
    void refusedList();
    void sharpSWordsSayWhyTheyAreLong_data();
    void sharpSWordsSayWhyTheyAreLong();
    void wordsLongWithoutAccentsSayWhy();
    void wordsThatDoNotFit();

    // Printing.
    void printFileName_data();
    void printFileName();
    void printCancelledOrFailingLeavesEverything_data();
    void printCancelledOrFailingLeavesEverything();
    void longTitlePrints();
    void printedPdf();
    void printedPdfIsThePrintersPage();
    void printToAFullDiskKeepsTheOldFile_data();
    void printToAFullDiskKeepsTheOldFile();

    // The puzzle leaves the window.
    void copyGivesThePictureAndTheLetters();
    void optionsReachTheCopyAndThePage();
    void savedAsAPicture_data();
    void savedAsAPicture();
};

void TestDisplay::initTestCase() {
    QVERIFY(home.isValid());
    // The print command proposes its file in the user's folders: make them the test's own.
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", QDir(home.path()).filePath(QStringLiteral(".config")).toLocal8Bit());
}

void TestDisplay::init() {
    platform = ScriptedPlatform();
    random = std::make_unique<ClockRandomSource>(StillClock);
    window = std::make_unique<frmMain>(platform, *random);
    window->Start();
}

void TestDisplay::cleanup() {
    window.reset();
    // Windows closed by a test go at the next turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QDir(DocumentsFolder()).removeRecursively();
}

void TestDisplay::pictureBoxShowsWhatWasDrawnBefore() {
    SetWords({QStringLiteral("CAT"), QStringLiteral("DOG")});
    frmPuzzle* puzzle = Create();
    QVERIFY(puzzle && puzzle->isVisible());
    const QImage picture = FindControl<PictureBox>(puzzle, "pctPuzzle")->grab().toImage();
    QCOMPARE(picture.size(), QSize(521, 521));
    // Letters stand from one step in to four fifths of the width (step 625.2 twips, 41.7 px);
    // the rest is background.
    const QRgb background = QColor(255, 255, 192).rgb();
    auto inked = [&](QRect area) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (picture.pixel(x, y) != background)
                    return true;
        return false;
    };
    QVERIFY(!inked({0, 0, 41, 521}));
    QVERIFY(!inked({0, 0, 521, 41}));
    for (int row = 1; row <= 10; ++row)
        for (int column = 1; column <= 10; ++column)
            QVERIFY(inked({qRound(column * 41.68), qRound(row * 41.68), 7, 12}));
    QVERIFY(!inked({430, 0, 91, 521}));
    QVERIFY(!inked({0, 430, 521, 91}));
}

void TestDisplay::windowDesign() {
    frmPuzzle* puzzle = Create();
    QCOMPARE(puzzle->size(), QSize(860, 553));
    // It opens at its design size, and may be resized and maximized.
    QCOMPARE(puzzle->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    QVERIFY(puzzle->windowFlags() & Qt::WindowMaximizeButtonHint);
    QCOMPARE(puzzle->palette().color(QPalette::Window), QColor(255, 255, 192));
    QVERIFY(!puzzle->windowIcon().isNull());

    QLabel* title = FindControl<QLabel>(puzzle, "lblBigTitle");
    QCOMPARE(title->geometry(), QRect(8, 48, 289, 25));
    QCOMPARE(title->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    QCOMPARE(title->font().family(), QStringLiteral("Times New Roman"));
    QCOMPARE(title->font().pointSizeF(), 15.75);
    QVERIFY(title->font().bold() && title->font().italic());
    QVERIFY(!title->autoFillBackground());

    PictureBox* picture = FindControl<PictureBox>(puzzle, "pctPuzzle");
    QCOMPARE(picture->geometry(), QRect(320, 16, 521, 521));
    QCOMPARE(picture->TwipsWidth(), 7815);
    QCOMPARE(picture->BackColor(), QColor(255, 255, 192));
    QCOMPARE(picture->font().family(), QStringLiteral("Courier New"));
    QCOMPARE(picture->font().pointSizeF(), 8.25);

    for (int i = 0; i < frmPuzzle::WordLabelCount; ++i) {
        QLabel* label = puzzle->lblWords[static_cast<std::size_t>(i)];
        QCOMPARE(label->mapTo(puzzle, QPoint(0, 0)), QPoint(i < 20 ? 8 : 168, 104 + 16 * (i % 20)));
        QCOMPARE(label->frameShape(), QFrame::NoFrame);
        QCOMPARE(label->font().family(), QStringLiteral("Courier New"));
        QCOMPARE(label->font().pointSizeF(), 8.25);
        QVERIFY(!label->autoFillBackground());
    }
}

void TestDisplay::toolbar() {
    frmPuzzle* puzzle = Create();
    QToolBar* toolbar = puzzle->PuzzleToolbar;
    QCOMPARE(toolbar->geometry(), QRect(0, 0, 860, 24));
    QCOMPARE(toolbar->toolButtonStyle(), Qt::ToolButtonIconOnly);
    const QStringList keys = {"Print", "Back",       "Answers",   "Copy",
                              "Image", "FullScreen", "Worksheets"};
    const QStringList tips = {"Print Puzzle",       "Go Back",       "Show Answers",
                              "Copy the Puzzle",    "Save as Image", "Full Screen",
                              "Print Worksheets..."};
    QCOMPARE(toolbar->actions().size(), keys.size());
    for (int i = 0; i < keys.size(); ++i) {
        QAction* action = toolbar->actions()[i];
        QCOMPARE(action->objectName(), keys[i]);
        QCOMPARE(action->toolTip(), tips[i]);
        QVERIFY(action->text().isEmpty());
        QVERIFY(!action->icon().pixmap(16, 16).toImage().isNull());
    }
    // The buttons lie over the picture box, which reaches up under the toolbar.
    QCOMPARE(puzzle->childAt(300, 10), toolbar);

    // Other indexes do nothing; Print asks for the printer, and the window stays.
    puzzle->PuzzleToolbar_ButtonClick(0);
    puzzle->PuzzleToolbar_ButtonClick(8);
    QVERIFY(puzzle->isVisible());
    QCOMPARE(platform.PrinterDialogs, 0);
    toolbar->actions()[0]->trigger();
    QCOMPARE(platform.PrinterDialogs, 1);
    QVERIFY(puzzle->isVisible());
    QCOMPARE(window->PuzzleWindow.data(), puzzle);
}

void TestDisplay::scaledLayout_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("twice the design") << QSize(1720, 1082);
    QTest::newRow("two thirds") << QSize(573, 377);
    QTest::newRow("wide and low") << QSize(1600, 553);
    QTest::newRow("narrow and tall") << QSize(700, 900);
}

void TestDisplay::scaledLayout() {
    QFETCH(QSize, size);
    SetWords(ZooWords);
    frmPuzzle* puzzle = Create();
    QVERIFY(QTest::qWaitForWindowExposed(puzzle));
    const QImage design = puzzle->grab().toImage();
    const QColor paper(255, 255, 192);
    auto* picture = FindControl<PictureBox>(puzzle, "pctPuzzle");
    const QRect designInk = InkOf(picture->grab().toImage(), paper);

    puzzle->resize(size);
    QCOMPARE(puzzle->size(), size);
    const QRect grid = picture->geometry();
    const double scale = grid.width() / 521.0;
    QCOMPARE(grid.height(), grid.width());
    const QLabel* title = FindControl<QLabel>(puzzle, "lblBigTitle");
    // The design's proportions: the title, the rows of words and their letters scale with the
    // grid, and its margins with them.
    QVERIFY(std::abs(title->height() - 25 * scale) <= 1);
    QVERIFY(std::abs(title->font().pointSizeF() - 15.75 * scale) < 0.01);
    const QPoint first = puzzle->lblWords[0]->mapTo(puzzle, QPoint());
    const QPoint second = puzzle->lblWords[1]->mapTo(puzzle, QPoint());
    const QPoint beside = puzzle->lblWords[20]->mapTo(puzzle, QPoint());
    QVERIFY(std::abs(second.y() - first.y() - 16 * scale) <= 1);
    QVERIFY(std::abs(beside.x() - first.x() - 160 * scale) <= 1);
    QVERIFY(std::abs(puzzle->lblWords[0]->font().pointSizeF() - 8.25 * scale) < 0.01);
    const double left = title->x() - 8 * scale;
    const double right = size.width() - grid.right() - 1 - 19 * scale;
    const double bottom = size.height() - grid.bottom() - 1 - 16 * scale;
    // Centred across, and as large as the window allows: it meets the sides or the bottom.
    QVERIFY(std::abs(left - right) <= 1.5);
    QVERIFY(std::abs(left) <= 1.5 || std::abs(bottom) <= 1.5);
    QVERIFY(left >= -1 && bottom >= -1);
    // Below the toolbar, and every word left of the grid.
    QVERIFY(title->y() >= puzzle->PuzzleToolbar->height());
    for (QLabel* label : puzzle->lblWords)
        if (!label->text().isEmpty())
            QVERIFY(label->mapTo(puzzle, QPoint(label->width(), 0)).x() < grid.left());
    // The letters are the design's, scaled, and whole inside the picture.
    const QRect ink = InkOf(picture->grab().toImage(), paper);
    QVERIFY(QRect(QPoint(1, 1), grid.size() - QSize(2, 2)).contains(ink));
    QVERIFY(std::abs(ink.left() - designInk.left() * scale) <= 2);
    QVERIFY(std::abs(ink.top() - designInk.top() * scale) <= 2);
    QVERIFY(std::abs(ink.right() - designInk.right() * scale) <= 2 + scale);
    QVERIFY(std::abs(ink.bottom() - designInk.bottom() * scale) <= 2 + scale);
    // Copy's picture is the window as it is now.
    QCOMPARE(puzzle->ShownPuzzle().size(), size);

    // Back at its design size it is as it was, pixel for pixel.
    puzzle->resize(860, 553);
    QCOMPARE(puzzle->grab().toImage(), design);
}

void TestDisplay::readsTheSameUnderADarkPalette() {
    const QStringList words = {QStringLiteral("CAT"), QStringLiteral("DOG")};
    SetWords(words);
    const PuzzleLook light = LookOf(*Create());

    DarkDesktop dark;
    ClockRandomSource darkRandom(StillClock);
    frmMain darkWindow(platform, darkRandom);
    darkWindow.Start();
    auto* list = FindControl<WordListBox>(&darkWindow, "lstWordlist");
    for (const QString& word : words)
        list->AddItem(word, list->ListCount());
    darkWindow.cmdCreatePuzzle_Click();
    const PuzzleLook onDark = LookOf(*darkWindow.PuzzleWindow);
    QCOMPARE(onDark.Colours, light.Colours);
    // The same letters in the same ink on the same background.
    QCOMPARE(onDark.Grid, light.Grid);
}

void TestDisplay::createShowsThePuzzle() {
    QStringList words;
    for (const char* word : {"Lion", "tiger", "Ice cream", "ZEBRA", "gnu", "Yak", "Emu", "Okapi",
                             "Panda", "Koala", "Otter", "Wolverine"})
        words << QString::fromLatin1(word);
    SetWords(words);
    FindControl<QLabel>(window.get(), "lblBigTitle")->setText(QStringLiteral("Zoo Day"));
    frmPuzzle* puzzle = Create();

    QVERIFY(puzzle);
    QVERIFY(puzzle->isVisible());
    QVERIFY(!window->isVisible());
    QCOMPARE(puzzle->windowTitle(), QStringLiteral("Quorvalith-Zoo Day"));
    QCOMPARE(FindControl<QLabel>(puzzle, "lblBigTitle")->text(), QStringLiteral("Zoo Day"));
    QVERIFY(Forms::Loaded().contains(puzzle));
    for (int i = 0; i < frmPuzzle::WordLabelCount; ++i) {
        QLabel* label = puzzle->lblWords[static_cast<std::size_t>(i)];
        QCOMPARE(label->text(), i < words.size() ? words[i] : QString());
        // A label is as wide as its text and never reaches the right column.
        QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->text()));
    }
    QCOMPARE(window->Engine.WordsArray[3][4], u' ');
    // 61 characters, spaces counted, need 11 by 11.
    const int size = window->Engine.PuzzleSize;
    QCOMPARE(size, 11);
    for (int row = 1; row <= size; ++row)
        for (int column = 1; column <= size; ++column)
            QVERIFY(QChar(window->Engine.PuzzleArray[row][column]).isUpper());
    // The list is as it was.
    QCOMPARE(List()->ListCount(), words.size());
    for (qsizetype i = 0; i < words.size(); ++i)
        QCOMPARE(List()->List(static_cast<int>(i)), words[i]);
}

void TestDisplay::buttonCreatesAfterTheSaveQuestion() {
    // Typed words leave unsaved changes, so the save question comes first.
    auto* wordBox = FindControl<QLineEdit>(window.get(), "txtNewWords");
    for (const char* word : {"Owl", "bat"}) {
        QTest::keyClicks(wordBox, QString::fromLatin1(word));
        QTest::keyClick(wordBox, Qt::Key_Return);
    }
    platform.MessageAnswers.enqueue(MsgBoxResult::Cancel);
    QTest::mouseClick(FindControl<QPushButton>(window.get(), "cmdCreatePuzzle"), Qt::LeftButton);

    // Cancel to the save question still makes the puzzle.
    QCOMPARE(platform.Messages.size(), 1);
    QCOMPARE(platform.Messages[0].Buttons, MsgBoxButtons::YesNoCancel);
    frmPuzzle* puzzle = window->PuzzleWindow;
    QVERIFY(puzzle && puzzle->isVisible());
    QVERIFY(!window->isVisible());
    QCOMPARE(puzzle->lblWords[0]->text(), QStringLiteral("bat"));
    QCOMPARE(puzzle->lblWords[1]->text(), QStringLiteral("Owl"));
}

void TestDisplay::emptyListGivesTenByTen() {
    frmPuzzle* puzzle = Create();
    QVERIFY(puzzle && puzzle->isVisible());
    QCOMPARE(window->Engine.PuzzleSize, 10);
    for (int row = 1; row <= 10; ++row)
        for (int column = 1; column <= 10; ++column)
            QVERIFY(QChar(window->Engine.PuzzleArray[row][column]).isUpper());
    for (QLabel* label : puzzle->lblWords)
        QCOMPARE(label->text(), QString());
    QCOMPARE(puzzle->windowTitle(), QStringLiteral("Quorvalith-New Puzzle"));
}

void TestDisplay::goingBack_data() {
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("Go Back") << false;
    QTest::newRow("close box") << true;
}

void TestDisplay::goingBack() {
    QFETCH(bool, closeBox);
    SetWords({QStringLiteral("CAT"), QStringLiteral("dog")});
    QPointer<frmPuzzle> puzzle = Create();
    FindControl<QLineEdit>(window.get(), "txtNewWords")->setText(QStringLiteral("half"));
    if (closeBox)
        puzzle->close();
    else
        puzzle->PuzzleToolbar->actions()[1]->trigger();

    // The main window is back and active: the word box and both arrays are empty.
    QVERIFY(window->isVisible());
    QVERIFY(!window->PuzzleWindow);
    QCOMPARE(FindControl<QLineEdit>(window.get(), "txtNewWords")->text(), QString());
    QCOMPARE(window->Engine.PuzzleArray[1][1], PuzzleEngine::EmptyCell);
    QCOMPARE(window->Engine.PuzzleArray[10][10], PuzzleEngine::EmptyCell);
    QCOMPARE(window->Engine.WordsArray[1][1], PuzzleEngine::EmptyCell);
    QCOMPARE(List()->ListCount(), 2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!puzzle);
    QCOMPARE(Forms::Loaded(), QList<QWidget*>{window.get()});
}

void TestDisplay::secondCreationStartsFromEmptiedArrays() {
    QStringList words;
    for (int i = 0; i < 12; ++i)
        words << QStringLiteral("WORD") + QChar(u'A' + i);
    SetWords(words);
    QPointer<frmPuzzle> first = Create();
    first->PuzzleToolbar->actions()[1]->trigger();

    // A second puzzle right away, with fewer words: a window of its own, nothing left over.
    SetWords({QStringLiteral("Owl"), QStringLiteral("Bat")});
    frmPuzzle* second = Create();
    QVERIFY(second != first);
    QVERIFY(second->isVisible());
    QCOMPARE(second->lblWords[0]->text(), QStringLiteral("Owl"));
    QCOMPARE(second->lblWords[1]->text(), QStringLiteral("Bat"));
    for (std::size_t i = 2; i < second->lblWords.size(); ++i)
        QCOMPARE(second->lblWords[i]->text(), QString());
    for (int slot = 3; slot <= 12; ++slot)
        QCOMPARE(window->Engine.WordsArray[slot][1], PuzzleEngine::EmptyCell);
    QCOMPARE(window->Engine.TotalLetters, 6);
}

// Each puzzle window's toolbar buttons draw with the palette of the window before, key and all:
// the style keeps its pictures of a pressed or hovered button under that key, and a key of their
// own in every window made the program grow with every puzzle shown.
void TestDisplay::puzzleWindowsShareTheirButtonsLook() {
    const auto buttonKeys = [](const frmPuzzle& puzzle) {
        QList<qint64> keys;
        for (QAction* action : puzzle.PuzzleToolbar->actions())
            keys << puzzle.PuzzleToolbar->widgetForAction(action)->palette().cacheKey();
        return keys;
    };
    SetWords({QStringLiteral("CAT"), QStringLiteral("DOG")});
    QPointer<frmPuzzle> first = Create();
    const QList<qint64> firstKeys = buttonKeys(*first);
    first->PuzzleToolbar->actions()[1]->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);

    const frmPuzzle* second = Create();
    QCOMPARE(buttonKeys(*second), firstKeys);
    QCOMPARE(second->palette().color(QPalette::Window), LightYellow);
}

void TestDisplay::refusedList_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("longAt"); // positions of entries of 25 characters
    QTest::addColumn<QStringList>("said");

    QTest::newRow("45 words") << 45 << QList<int>{}
                              << QStringList{"45 words", "at most 40", "Delete 5",
                                             "Create Puzzle again"};
    QTest::newRow("a long word") << 3 << QList<int>{1}
                                 << QStringList{"at most 20 characters",
                                                "\"BBBBBBBBBBBBBBBBBBBBBBBBB\" (25 characters)",
                                                "Shorten or delete", "Create Puzzle again"};
    QTest::newRow("both") << 41 << QList<int>{0, 40}
                          << QStringList{"41 words", "Delete 1", "(25 characters)",
                                         "Create Puzzle again"};
    QList<int> manyLong;
    for (int i = 0; i < 14; ++i)
        manyLong << i;
    QTest::newRow("many long words") << 14 << manyLong << QStringList{"and 4 more"};
}

void TestDisplay::refusedList() {
    QFETCH(int, count);
    QFETCH(QList<int>, longAt);
    QFETCH(QStringList, said);

    // Only a file can bring such a list.
    QStringList words;
    for (int i = 0; i < count; ++i)
        words << QString(longAt.contains(i) ? 25 : 3, QChar(u'A' + i % 26));
    SetWords(words);
    QVERIFY(!Create());

    QCOMPARE(platform.Messages.size(), 1);
    const auto& message = platform.Messages[0];
    QCOMPARE(message.Title, QStringLiteral("Quorvalith"));
    QCOMPARE(message.Buttons, MsgBoxButtons::OK);
    for (const QString& part : said)
        QVERIFY2(message.Prompt.contains(part), qPrintable(message.Prompt));
    // However long the list, the message fits the screen.
    QVERIFY(message.Prompt.count(QLatin1Char('\n')) < 20);
    // Nothing moved: the main window shows the same list, no puzzle window is left.
    QVERIFY(window->isVisible());
    QCOMPARE(Forms::Loaded(), QList<QWidget*>{window.get()});
    QCOMPARE(List()->ListCount(), count);
    for (int i = 0; i < count; ++i)
        QCOMPARE(List()->List(i), words[i]);
    QCOMPARE(window->Engine.WordsArray[1][1], PuzzleEngine::EmptyCell);
}

void TestDisplay::sharpSWordsSayWhyTheyAreLong_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("said"); // its line of the message

    // 20 characters as written, 21 in capitals: only the capitals make it too long.
    QTest::newRow("20 characters, 21 in capitals")
        << u"Stra\u00DFenbahnhaltestel"_qs
        << u"\"Stra\u00DFenbahnhaltestel\" (21 letters in capitals, as \u00DF becomes SS)"_qs;
    // Too long as written already: the characters are counted as before.
    QTest::newRow("too long as written") << u"Fu\u00DFballweltmeisterschaft"_qs
                                         << u"\"Fu\u00DFballweltmeisterschaft\" (25 characters)"_qs;
}

void TestDisplay::sharpSWordsSayWhyTheyAreLong() {
    QFETCH(QString, word);
    QFETCH(QString, said);
    PuzzleOptions german;
    german.Letters = Language::German;
    window->TakeOptions(german);
    SetWords({QStringLiteral("Katze"), QStringLiteral("Hund"), word});
    QVERIFY(!Create());

    QCOMPARE(platform.Messages.size(), 1);
    const QStringList lines = platform.Messages[0].Prompt.split(u'\n');
    QVERIFY2(lines.contains(said), qPrintable(platform.Messages[0].Prompt));
}

void TestDisplay::wordsLongWithoutAccentsSayWhy() {
    // 20 characters as written, 21 in the grid once Ü is written UE.
    PuzzleOptions german;
    german.Letters = Language::German;
    german.LeaveOutAccents = true;
    window->TakeOptions(german);
    SetWords({QStringLiteral("Katze"), u"\u00DCbungsaufgabenhefter"_qs});
    QVERIFY(!Create());

    QCOMPARE(platform.Messages.size(), 1);
    const QStringList lines = platform.Messages[0].Prompt.split(u'\n');
    QVERIFY2(lines.contains(u"\"\u00DCbungsaufgabenhefter\" (21 letters without accents, as "
                            u"\u00C4 becomes AE)"_qs),
             qPrintable(platform.Messages[0].Prompt));
}

void TestDisplay::wordsThatDoNotFit() {
    // 40 words of 20 letters pack a 30 by 30 grid only by a perfect tiling, which the random
    // passes do not find; the search is given no steps.
    QStringList words;
    for (int i = 0; i < 40; ++i) {
        QString word;
        for (int p = 0; p < 20; ++p)
            word += QChar(u'A' + (i + p * 3) % 26);
        words << word;
    }
    SetWords(words);
    window->Engine.SearchSteps = 0;
    FindControl<QLineEdit>(window.get(), "txtNewWords")->setText(QStringLiteral("typing"));
    QVERIFY(!Create());

    QCOMPARE(platform.Messages.size(), 1);
    QCOMPARE(platform.Messages[0].Buttons, MsgBoxButtons::OK);
    QCOMPARE(platform.Messages[0].Title, QStringLiteral("Quorvalith"));
    QCOMPARE(platform.Messages[0].Prompt,
             QStringLiteral("The words do not fit into a puzzle of 30 by 30 letters.\n\n"
                            "Pressing Create Puzzle again may place them; if not, delete some "
                            "words or shorten them."));
    QVERIFY(window->isVisible());
    QCOMPARE(FindControl<QLineEdit>(window.get(), "txtNewWords")->text(), QStringLiteral("typing"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(Forms::Loaded(), QList<QWidget*>{window.get()});
    QCOMPARE(List()->ListCount(), 40);
    for (int row = 1; row <= 30; ++row)
        for (int column = 1; column <= 30; ++column)
            QCOMPARE(window->Engine.PuzzleArray[row][column], PuzzleEngine::EmptyCell);
    QCOMPARE(window->Engine.WordsArray[40][20], PuzzleEngine::EmptyCell);

    // A list that fits then makes its puzzle as usual.
    SetWords({QStringLiteral("CAT")});
    QVERIFY(Create());
}

void TestDisplay::printFileName_data() {
    QTest::addColumn<bool>("documents"); // the documents folder exists
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("file"); // in the folder the file goes to

    QTest::newRow("documents") << true << QStringLiteral("Zoo Day")
                               << QStringLiteral("Zoo Day.pdf");
    QTest::newRow("home") << false << QStringLiteral("Zoo Day") << QStringLiteral("Zoo Day.pdf");
    QTest::newRow("slash") << true << QStringLiteral("Cats/Dogs")
                           << QStringLiteral("Cats-Dogs.pdf");
    QTest::newRow("empty") << true << QStringLiteral("  ") << QStringLiteral("Puzzle.pdf");
    QTest::newRow("zero") << true << QStringLiteral("Zoo%1Day").arg(QChar(u'\0'))
                          << QStringLiteral("Zoo-Day.pdf");
    // A leading dot would hide the file.
    QTest::newRow("two dots") << true << QStringLiteral("..") << QStringLiteral("Puzzle.pdf");
    QTest::newRow("hidden") << true << QStringLiteral(".Zoo") << QStringLiteral("Zoo.pdf");
    QTest::newRow("dots and spaces")
        << true << QStringLiteral(" . ..Zoo Day ") << QStringLiteral("Zoo Day.pdf");
    // File names take 255 bytes of UTF-8, ".pdf" included; a name is cut between whole
    // characters.
    QTest::newRow("300 letters") << true << QString(300, u'a') << QString(251, u'a') + ".pdf";
    QTest::newRow("two-byte letters")
        << true << QString(300, u'\u00e9') << QString(125, u'\u00e9') + ".pdf";
    const QString grin = QStringLiteral("\U0001F600");
    QTest::newRow("four-byte letters") << true << grin.repeated(100) << grin.repeated(62) + ".pdf";
    const QString accented = QStringLiteral("e\u0301");
    QTest::newRow("accents stay with their letters")
        << true << accented.repeated(100) << accented.repeated(83) + ".pdf";
    QTest::newRow("cut before a space")
        << true << QString(250, u'a') + " b" << QString(250, u'a') + ".pdf";
}

void TestDisplay::printFileName() {
    QFETCH(bool, documents);
    QFETCH(QString, title);
    QFETCH(QString, file);
    if (documents)
        QVERIFY(QDir().mkpath(DocumentsFolder()));
    const QString folder = documents ? DocumentsFolder() : home.path();
    const QString name = PrintFileName(title);
    QCOMPARE(name, QDir(folder).filePath(file));
    // The file system takes it.
    QFile pdf(name);
    QVERIFY2(pdf.open(QIODevice::WriteOnly), qPrintable(pdf.errorString()));
    QVERIFY(pdf.remove());
}

void TestDisplay::printCancelledOrFailingLeavesEverything_data() {
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("homeGone"); // the file is proposed in a home folder that is gone
    QTest::addColumn<bool>("blocked");  // a folder stands where the file would go
    QTest::newRow("Cancel") << false << false << false;
    // The file cannot be written: the user is told, with the file and why.
    QTest::newRow("home folder gone") << true << true << false;
    QTest::newRow("a folder in the way") << true << false << true;
}

void TestDisplay::printCancelledOrFailingLeavesEverything() {
    QFETCH(bool, answer);
    QFETCH(bool, homeGone);
    QFETCH(bool, blocked);
    SetWords({QStringLiteral("CAT"), QStringLiteral("DOG")});
    frmPuzzle* puzzle = Create();
    const auto grid = window->Engine.PuzzleArray;
    const QString missingHome = QDir(home.path()).filePath(QStringLiteral("gone"));
    const QString file =
        QDir(homeGone ? missingHome : DocumentsFolder()).filePath(QStringLiteral("New Puzzle.pdf"));
    if (homeGone)
        qputenv("HOME", missingHome.toLocal8Bit());
    else
        QVERIFY(QDir().mkpath(DocumentsFolder()));
    if (blocked)
        QVERIFY(QDir().mkpath(file));
    platform.PrinterAnswers.enqueue(answer);
    puzzle->cmdPrint_Click();
    qputenv("HOME", home.path().toLocal8Bit());

    QCOMPARE(platform.PrinterDialogs, 1);
    if (answer) {
        QCOMPARE(platform.Messages.size(), 1);
        const QString reason = blocked ? QStringLiteral("not a regular file")
                                       : QStringLiteral("No such file or directory");
        QVERIFY2(platform.Messages[0].Prompt.startsWith(
                     QStringLiteral("The puzzle could not be printed to ") + file + ": "),
                 qPrintable(platform.Messages[0].Prompt));
        QVERIFY2(platform.Messages[0].Prompt.endsWith(reason + '.'),
                 qPrintable(platform.Messages[0].Prompt));
        QCOMPARE(platform.Messages[0].Title, QStringLiteral("Quorvalith"));
        QCOMPARE(platform.Messages[0].Buttons, MsgBoxButtons::OK);
    } else {
        QVERIFY(platform.Messages.isEmpty());
    }
    QVERIFY(!QFileInfo(file).isFile());
    QVERIFY(puzzle->isVisible());
    QVERIFY(!window->isVisible());
    QVERIFY(window->Engine.PuzzleArray == grid);
    QVERIFY(!QFile::exists(QDir(home.path()).filePath(QStringLiteral("New Puzzle.pdf"))));
    QVERIFY(!QDir(missingHome).exists());
}

void TestDisplay::longTitlePrints() {
    QVERIFY(QDir().mkpath(DocumentsFolder()));
    const QString title = QStringLiteral("Zoo ").repeated(75);
    FindControl<QLabel>(window.get(), "lblBigTitle")->setText(title);
    SetWords({QStringLiteral("Lion")});
    frmPuzzle* puzzle = Create();
    platform.PrinterAnswers.enqueue(true);
    puzzle->cmdPrint_Click();

    QVERIFY(platform.Messages.isEmpty());
    const QString file = QDir(DocumentsFolder()).filePath(title.left(251) + ".pdf");
    QVERIFY(QFile::exists(file));
    QCOMPARE(ReadPdf(file).Pages, 1);
}

void TestDisplay::printedPdf() {
    QVERIFY(QDir().mkpath(DocumentsFolder()));
    const QStringList& words = ZooWords;
    SetWords(words);
    FindControl<QLabel>(window.get(), "lblBigTitle")->setText(QStringLiteral("Zoo"));
    frmPuzzle* puzzle = Create();
    const PuzzleEngine& engine = window->Engine;
    const int size = engine.PuzzleSize;

    const QString fileName = QDir(DocumentsFolder()).filePath(QStringLiteral("Zoo.pdf"));
    platform.PrinterAnswers.enqueue(true);
    puzzle->cmdPrint_Click();
    QVERIFY(puzzle->isVisible());
    const PdfPage page = ReadPdf(fileName);
    QCOMPARE(page.Pages, 1);

    // The printable area and the sizes the printer gives, as the page was laid out with them.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFileName(fileName);
    const QRectF area = printer.pageLayout().paintRectPoints();
    QCOMPARE(page.Size, printer.pageLayout().fullRectPoints().size());
    const double lineHeight =
        RoundTwips(ReportedPoints(printer, QStringLiteral("Times New Roman"), 11) * 30);
    const double gridPoints =
        ReportedPoints(printer, QStringLiteral("Courier New"), RoundTwips(8640.0 / size) / 40.0);
    const int step =
        gridPoints > 14
            ? RoundTwips(ReportedPoints(printer, QStringLiteral("Courier New"), 14) * 40)
            : RoundTwips(8640.0 / size);
    auto at = [&](double x, double y) { return area.topLeft() + QPointF(x / 20, y / 20); };
    // Text boxes start at the glyphs' origin and their font's ascent: within a point.
    auto near = [](QPointF found, QPointF expected) {
        return qAbs(found.x() - expected.x()) < 1 && qAbs(found.y() - expected.y()) < 1;
    };

    qsizetype next = 0;
    const PdfWord& title = page.Words[next++];
    QCOMPARE(title.Text, QStringLiteral("Zoo"));
    QVERIFY(qAbs(title.Box.center().x() - area.center().x()) < 1);
    QVERIFY(qAbs(title.Box.top() - at(0, 720).y()) < 1);

    double widest = 0;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const PdfWord& word = page.Words[next++];
        QCOMPARE(word.Text, words[i]);
        const double columnLeft = i < 10 ? 720 : 720 + widest * 20 + 1080;
        QVERIFY2(near(word.Box.topLeft(), at(columnLeft, 1800 + (i % 10) * lineHeight)),
                 qPrintable(word.Text));
        if (i < 10)
            widest = std::max(widest, word.Box.width());
    }

    const double left = RoundTwips((area.width() * 20 - size * step) / 2);
    for (int row = 1; row <= size; ++row) {
        for (int column = 1; column <= size; ++column) {
            const PdfWord& letter = page.Words[next++];
            QCOMPARE(letter.Text, CellText(engine.PuzzleArray[row][column]));
            const QPointF expected =
                at(left + (column - 1) * step, 11 * lineHeight + 2088 + (row - 1) * step);
            QVERIFY2(near(letter.Box.topLeft(), expected),
                     qPrintable(QStringLiteral("%1 %2").arg(row).arg(column)));
        }
    }
    QCOMPARE(next, page.Words.size());

    // The same puzzle printed again is the same page: the grid is not made anew.
    QVERIFY(QFile::remove(fileName));
    platform.PrinterAnswers.enqueue(true);
    puzzle->cmdPrint_Click();
    const PdfPage again = ReadPdf(fileName);
    QCOMPARE(again.Words.size(), page.Words.size());
    for (qsizetype i = 0; i < page.Words.size(); ++i) {
        QCOMPARE(again.Words[i].Text, page.Words[i].Text);
        QCOMPARE(again.Words[i].Box, page.Words[i].Box);
    }
}

void TestDisplay::printedPdfIsThePrintersPage() {
    QVERIFY(QDir().mkpath(DocumentsFolder()));
    const QStringList& words = ZooWords;
    SetWords(words);
    FindControl<QLabel>(window.get(), "lblBigTitle")->setText(QStringLiteral("Zoo"));
    frmPuzzle* puzzle = Create();
    const QString fileName = QDir(DocumentsFolder()).filePath(QStringLiteral("Zoo.pdf"));
    platform.PrinterAnswers.enqueue(true);
    puzzle->cmdPrint_Click();
    QVERIFY(platform.Messages.isEmpty());

    // The same page as the printer's own PDF writer prints it to a file.
    const QString printers = QDir(DocumentsFolder()).filePath(QStringLiteral("Printer's.pdf"));
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFileName(printers);
        PrinterSurface page(printer);
        QVERIFY(PrintPuzzlePage(page, QStringLiteral("Zoo"), words, GridOf(window->Engine)));
    }
    const QImage printed = PdfPageImage(fileName, 72);
    QVERIFY(!printed.isNull());
    QCOMPARE(printed, PdfPageImage(printers, 72));
}

void TestDisplay::printToAFullDiskKeepsTheOldFile_data() {
    QTest::addColumn<int>("room"); // bytes the disk still takes
    QTest::newRow("disk full") << 0;
    // The first part of the page goes to the disk before it is full.
    QTest::newRow("disk fills") << 4096;
}

void TestDisplay::printToAFullDiskKeepsTheOldFile() {
    QFETCH(int, room);
    QVERIFY(QDir().mkpath(DocumentsFolder()));
    const SmallDisk disk(DocumentsFolder(), 64);
    if (!disk.Mounted())
        QSKIP("this process may not mount a file system");
    const QString file = QDir(DocumentsFolder()).filePath(QStringLiteral("New Puzzle.pdf"));
    QFile old(file);
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("%PDF-1.4 the old pages") > 0);
    old.close();
    SetWords({QStringLiteral("CAT"), QStringLiteral("DOG")});
    frmPuzzle* puzzle = Create();
    disk.Fill(room);
    const QStringList before =
        QDir(DocumentsFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

    platform.PrinterAnswers.enqueue(true);
    puzzle->cmdPrint_Click();

    QCOMPARE(platform.Messages.size(), 1);
    QCOMPARE(platform.Messages[0].Prompt, QStringLiteral("The puzzle could not be printed to ") +
                                              file + QStringLiteral(": No space left on device."));
    QFile kept(file);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("%PDF-1.4 the old pages"));
    QCOMPARE(
        QDir(DocumentsFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        before);
    QVERIFY(puzzle->isVisible());
}

void TestDisplay::copyGivesThePictureAndTheLetters() {
    SetWords({QStringLiteral("CAT"), QStringLiteral("DOG")});
    FindControl<QLabel>(window.get(), "lblBigTitle")->setText(QStringLiteral("Pets"));
    frmPuzzle* puzzle = Create();
    const PuzzleEngine& engine = window->Engine;
    const auto copy = [&] {
        ToolbarButton(*puzzle->PuzzleToolbar, "Copy")->trigger();
        return QApplication::clipboard()->mimeData();
    };

    const QMimeData* copied = copy();
    QVERIFY(copied->hasImage());
    const QImage plain = qvariant_cast<QImage>(copied->imageData());
    QCOMPARE(plain.size(), puzzle->size());
    QStringList lines = copied->text().split(QLatin1Char('\n'));
    QCOMPARE(lines.takeFirst(), QStringLiteral("Pets"));
    QCOMPARE(lines.takeFirst(), QString());
    for (int row = 1; row <= engine.PuzzleSize; ++row) {
        QString letters;
        for (int column = 1; column <= engine.PuzzleSize; ++column)
            letters += CellText(engine.PuzzleArray[row][column]);
        QCOMPARE(lines.takeFirst().remove(QLatin1Char(' ')), letters);
    }
    QCOMPARE(lines, (QStringList{QString(), "CAT", "DOG", QString()}));
    // With the answers shown, the picture shows them too.
    ToolbarButton(*puzzle->PuzzleToolbar, "Answers")->trigger();
    QVERIFY(qvariant_cast<QImage>(copy()->imageData()) != plain);
}

void TestDisplay::optionsReachTheCopyAndThePage() {
    QVERIFY(QDir().mkpath(DocumentsFolder()));
    SetWords({QStringLiteral("Cat"), QStringLiteral("DOG")});
    FindControl<QLabel>(window.get(), "lblBigTitle")->setText(QStringLiteral("Pets"));
    PuzzleOptions options = window->Options();
    options.SmallLetters = true;
    options.NameLine = true;
    window->TakeOptions(options);
    frmPuzzle* puzzle = Create();
    const PuzzleEngine& engine = window->Engine;

    // The copied letters are those the window shows; the title stays as typed.
    ToolbarButton(*puzzle->PuzzleToolbar, "Copy")->trigger();
    QStringList lines = QApplication::clipboard()->mimeData()->text().split(QLatin1Char('\n'));
    QCOMPARE(lines.takeFirst(), QStringLiteral("Pets"));
    QCOMPARE(lines.takeFirst(), QString());
    for (int row = 1; row <= engine.PuzzleSize; ++row) {
        QString letters;
        for (int column = 1; column <= engine.PuzzleSize; ++column)
            letters += CellText(engine.PuzzleArray[row][column]).toLower();
        QCOMPARE(lines.takeFirst().remove(QLatin1Char(' ')), letters);
    }
    // With small letters the list stays as typed.
    QCOMPARE(lines, (QStringList{QString(), "Cat", "DOG", QString()}));

    // The printed page follows the same options.
    platform.PrinterAnswers.enqueue(true);
    puzzle->cmdPrint_Click();
    const PdfPage page = ReadPdf(QDir(DocumentsFolder()).filePath(QStringLiteral("Pets.pdf")));
    QStringList texts;
    for (const PdfWord& word : page.Words)
        texts << word.Text;
    QCOMPARE(texts.mid(0, 8), (QStringList{"Pets", "Name:", "________", "Date:", "________", "Cat",
                                           "DOG", CellText(engine.PuzzleArray[1][1]).toLower()}));
}

void TestDisplay::savedAsAPicture_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("PNG") << "Zoo.png";
    QTest::newRow("SVG") << "Zoo.svg";
}

void TestDisplay::savedAsAPicture() {
    QFETCH(QString, name);
    QVERIFY(QDir().mkpath(DocumentsFolder()));
    SetWords(ZooWords);
    FindControl<QLabel>(window.get(), "lblBigTitle")->setText(QStringLiteral("Zoo"));
    frmPuzzle* puzzle = Create();
    const QString file = QDir(DocumentsFolder()).filePath(name);
    platform.FileAnswers.enqueue(file);
    ToolbarButton(*puzzle->PuzzleToolbar, "Image")->trigger();

    QCOMPARE(platform.FileDialogs.size(), 1);
    QCOMPARE(platform.FileDialogs[0].Mode, FileDialogMode::Save);
    QCOMPARE(platform.FileDialogs[0].FileName, QDir(DocumentsFolder()).filePath("Zoo.png"));
    QVERIFY(platform.Messages.isEmpty());
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    if (name.endsWith(QLatin1String(".svg"))) {
        for (const QString& word : ZooWords)
            QVERIFY2(bytes.contains(QByteArray(">" + word.toUtf8() + "<")), qPrintable(word));
    } else {
        QImage page;
        QVERIFY(page.loadFromData(bytes, "PNG"));
        QCOMPARE(page.dotsPerMeterX(), 11811);
    }

    // A name that cannot take the picture: the user is told why, and nothing is left.
    const QString folderName = QDir(DocumentsFolder()).filePath(QStringLiteral("In the way"));
    QVERIFY(QDir().mkpath(folderName));
    platform.FileAnswers.enqueue(folderName);
    ToolbarButton(*puzzle->PuzzleToolbar, "Image")->trigger();
    QCOMPARE(platform.Messages.size(), 1);
    QVERIFY2(platform.Messages[0].Prompt.startsWith(
                 QStringLiteral("The puzzle could not be saved as a picture to ") + folderName),
             qPrintable(platform.Messages[0].Prompt));
    QVERIFY(QFileInfo(folderName).isDir());
}

QV_TEST_MAIN(TestDisplay)
#include "tst_display.moc"
