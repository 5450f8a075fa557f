#include "PdfText.h"
#include "ScriptedPlatform.h"
#include "TestMain.h"
#include "WindowControls.h"
#include "display/frmPuzzle.h"
#include "display/frmWorksheets.h"
#include "platform/core/RandomSource.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/WordListBox.h"
#include "shell/frmMain.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <memory>

class TestPuzzleKeys : public QObject {
    Q_OBJECT

private:
    // Declared before the window so that it outlives it: members are destroyed in reverse order,
    // and the window works on this very object.
    ScriptedPlatform platform;
    ClockRandomSource random{StillClock};
    std::unique_ptr<frmMain> window;
    // Becomes null by itself once the window is deleted, which is how the tests tell that it has
    // gone.
    QPointer<frmPuzzle> puzzle;

    // Finds the action by its name and asks the toolbar for the widget showing it; widgetForAction
    // gives null for an action the toolbar does not hold.
    QWidget* Button(const char* key) const {
        return puzzle->PuzzleToolbar->widgetForAction(
            FindControl<QAction>(puzzle->PuzzleToolbar, key));
    }
    // The keys a user presses: a name such as "Ctrl+P", with the focus on a button first when
    // one is named.
    void Press(const QString& focus, const QString& keys) {
        QWidget* target = puzzle;
        if (!focus.isEmpty()) {
            target = Button(focus.toLatin1().constData());
            target->setFocus(Qt::TabFocusReason);
        }
        // Only the first combination of the sequence is sent: "Ctrl+P" gives Key_P with the
        // Control modifier, "Space" gives Key_Space with none.
        const QKeyCombination key = QKeySequence(keys)[0];
        QTest::keyClick(target, key.key(), key.keyboardModifiers());
    }

private slots:
    void init() {
        // Sets the dialog count back for the new row, before the window that uses the platform is
        // built.
        platform = ScriptedPlatform();
        window = std::make_unique<frmMain>(platform, random);
        window->Start();
        auto* list = FindControl<WordListBox>(window.get(), "lstWordlist");
        for (const char* word : {"APPLE", "PEAR", "FIG"})
            list->AddItem(QString::fromLatin1(word));
        window->cmdCreatePuzzle_Click();
        puzzle = window->PuzzleWindow;
        puzzle->activateWindow();
        // Shortcuts and focus depend on the active window, and activation arrives asynchronously,
        // so no key may be sent before this.
        QVERIFY(QTest::qWaitForWindowActive(puzzle));
    }
    void cleanup() {
        window.reset();
        // A deleteLater is not carried out until such events are delivered; doing it here keeps a
        // leftover window out of the next row.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void tabMovesBetweenTheButtonsAndTheGrid();
    void printKeys_data();
    void printKeys();
    void goBackKeys_data();
    void goBackKeys();
    void gridReadsItsLetters();
    void fullScreen_data();
    void fullScreen();
    void worksheetsByKeyboard();
};

void TestPuzzleKeys::tabMovesBetweenTheButtonsAndTheGrid() {
    // The first button has the focus when the window opens.
    QCOMPARE(puzzle->focusWidget(), Button("Print"));
    QWidget* grid = FindControl<PictureBox>(puzzle, "pctPuzzle");
    const QList<QWidget*> chain = {
        Button("Back"),       Button("Answers"),    Button("Copy"), Button("Image"),
        Button("FullScreen"), Button("Worksheets"), grid,           Button("Print")};
    for (QWidget* next : chain) {
        QTest::keyClick(puzzle->focusWidget(), Qt::Key_Tab);
        QCOMPARE(puzzle->focusWidget(), next);
    }
    QTest::keyClick(Button("Print"), Qt::Key_Backtab);
    QCOMPARE(puzzle->focusWidget(), grid);
    // A click does not move the focus, as before.
    QCOMPARE(Button("Print")->focusPolicy(), Qt::TabFocus);
}

void TestPuzzleKeys::printKeys_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("keys");
    QTest::newRow("Ctrl+P") << ""
                            << "Ctrl+P";
    // The shortcut has to work wherever the focus is, even on a button that does something else.
    QTest::newRow("Ctrl+P with Go Back focused") << "Back"
                                                 << "Ctrl+P";
    QTest::newRow("Space on Print") << "Print"
                                    << "Space";
}

void TestPuzzleKeys::printKeys() {
    QFETCH(QString, focus);
    QFETCH(QString, keys);
    Press(focus, keys);
    // Exactly one: a key handled both by the shortcut and by the focused button would count two.
    QCOMPARE(platform.PrinterDialogs, 1);
    // Printing leaves the window shown.
    QVERIFY(puzzle && puzzle->isVisible());
    QVERIFY(!window->isVisible());
}

void TestPuzzleKeys::goBackKeys_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("keys");
    QTest::newRow("Escape") << ""
                            << "Esc";
    QTest::newRow("Escape with Print focused") << "Print"
                                               << "Esc";
    QTest::newRow("Space on Go Back") << "Back"
                                      << "Space";
}

void TestPuzzleKeys::goBackKeys() {
    QFETCH(QString, focus);
    QFETCH(QString, keys);
    // Text left in the box makes the later check for an empty one mean something.
    FindControl<QLineEdit>(window.get(), "txtNewWords")->setText(QStringLiteral("KIWI"));
    Press(focus, keys);
    // The closed window is deleted later, so without this the pointer would still be set.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // As Go Back: the puzzle window is gone and the main window is back and active again.
    QVERIFY(!puzzle);
    QVERIFY(!window->PuzzleWindow);
    QVERIFY(window->isVisible());
    QCOMPARE(FindControl<QLineEdit>(window.get(), "txtNewWords")->text(), QString());
    // With Print focused, Escape must not press that button.
    QCOMPARE(platform.PrinterDialogs, 0);
}

void TestPuzzleKeys::gridReadsItsLetters() {
    QAccessibleInterface* grid =
        QAccessible::queryAccessibleInterface(FindControl<PictureBox>(puzzle, "pctPuzzle"));
    const int size = window->Engine.PuzzleSize;
    QCOMPARE(grid->text(QAccessible::Name), QStringLiteral("Letter grid, %1 by %1").arg(size));
    const QStringList rows = grid->text(QAccessible::Description).split(u'\n');
    // The size checks return on failure, so the indexing below stays within the lists.
    QCOMPARE(rows.size(), size);
    for (int row = 1; row <= size; ++row) {
        // The puzzle array counts from 1 and the lists from 0: row 1, column 1 is rows[0],
        // letters[0].
        const QStringList letters = rows[row - 1].split(u' ');
        QCOMPARE(letters.size(), size);
        for (int column = 1; column <= size; ++column)
            QCOMPARE(letters[column - 1], QString(QChar(window->Engine.PuzzleArray[row][column])));
    }
}

void TestPuzzleKeys::worksheetsByKeyboard() {
    // Ctrl+Shift+P opens the dialog; its count, its keys and its PDF file are chosen by keys
    // alone, every control named for a screen reader; Enter prints.
    QTemporaryDir folder;
    const QString fileName = QDir(folder.path()).filePath(QStringLiteral("Fruit.pdf"));
    platform.FileAnswers.enqueue(fileName);
    QStringList names;
    bool opened = false;
    // The dialog is looked for until it is up, then answered once.
    QTimer answering;
    answering.setInterval(10);
    connect(&answering, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<frmWorksheets*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        answering.stop();
        // The mnemonics need the dialog active, which no window manager makes it here.
        dialog->activateWindow();
        if (!QTest::qWaitForWindowActive(dialog))
            return dialog->reject();
        opened = true;
        for (const char* control : {"spnCount", "chkKeys", "optPrinter", "optPdfFile"}) {
            QWidget* widget = FindControl<QWidget>(dialog, control);
            const QString name =
                QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
            names << name;
        }
        auto* count = FindControl<QSpinBox>(dialog, "spnCount");
        QTest::keyClick(count, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(count, QStringLiteral("3"));
        QTest::keyClick(dialog, Qt::Key_K, Qt::AltModifier);
        QTest::keyClick(dialog, Qt::Key_F, Qt::AltModifier);
        // A mnemonic presses its button as a click would, a moment later.
        QTest::qWait(300);
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
    });
    answering.start();
    Press(QString(), QStringLiteral("Ctrl+Shift+P"));
    QVERIFY(opened);
    QCOMPARE(names, (QStringList{QStringLiteral("Different puzzles of the list"),
                                 QStringLiteral("With their answer keys after them"),
                                 QStringLiteral("A printer"), QStringLiteral("A PDF file")}));
    QCOMPARE(platform.PrinterDialogs, 0);
    QCOMPARE(platform.FileDialogs.size(), 1);
    QCOMPARE(ReadPdf(fileName).Pages, 6);
    QCOMPARE(window->LastWorksheets, (WorksheetChoice{3, true, true}));
    QVERIFY(puzzle && puzzle->isVisible());
}

QV_TEST_MAIN(TestPuzzleKeys)
#include "tst_puzzlekeys.moc"

void TestPuzzleKeys::fullScreen_data() {
    // A key, a click, or the Toggle of assistive technology, which ticks the button without a
    // click; with the focus on a button first when one is named.
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("focus");
    QTest::newRow("F11") << "F11"
                         << "";
    QTest::newRow("F11 with Print focused") << "F11"
                                            << "Print";
    QTest::newRow("the Full Screen button") << "click"
                                            << "Back";
    QTest::newRow("a screen reader's Toggle") << "Toggle"
                                              << "";
    QTest::newRow("the button's action toggled") << "toggle"
                                                 << "";
}

void TestPuzzleKeys::fullScreen() {
    QFETCH(QString, way);
    QFETCH(QString, focus);
    const QRect normal = puzzle->geometry();
    auto* grid = FindControl<PictureBox>(puzzle, "pctPuzzle");
    auto* button = FindControl<QAction>(puzzle->PuzzleToolbar, "FullScreen");
    const auto press = [&] {
        if (way == QLatin1String("click"))
            QTest::mouseClick(Button("FullScreen"), Qt::LeftButton);
        else if (way == QLatin1String("Toggle"))
            QAccessible::queryAccessibleInterface(Button("FullScreen"))
                ->actionInterface()
                ->doAction(QAccessibleActionInterface::toggleAction());
        else if (way == QLatin1String("toggle"))
            button->toggle();
        else
            Press(focus, way);
    };
    // The same way in and out, and in again: the button and the window stay in step.
    for (const bool shown : {true, false, true}) {
        press();
        QCOMPARE(puzzle->isFullScreen(), shown);
        QCOMPARE(button->isChecked(), shown);
        QTRY_COMPARE(puzzle->geometry(), shown ? puzzle->screen()->geometry() : normal);
    }
    // The grid fills the screen's height under the toolbar: its cells are whole on it, the
    // paper round them may run off it.
    QVERIFY(grid->Scale() != 1.0);
    QVERIFY(puzzle->geometry().contains(QAccessible::queryAccessibleInterface(grid)->rect()));

    // Escape leaves full screen first, and the window is as it was.
    Press(focus, QStringLiteral("Esc"));
    QVERIFY(puzzle);
    QVERIFY(!puzzle->isFullScreen());
    QVERIFY(!button->isChecked());
    QTRY_COMPARE(puzzle->geometry(), normal);
    QCOMPARE(grid->Scale(), 1.0);
    // A second Escape goes back, as ever.
    Press(focus, QStringLiteral("Esc"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!puzzle);
    QVERIFY(window->isVisible());
}
