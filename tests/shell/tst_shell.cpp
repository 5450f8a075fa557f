#include "DarkDesktop.h"
#include "MainWindowFixture.h"
#include "SpokenLanguage.h"
#include "TestMain.h"
#include "display/PrintFileName.h"
#include "display/frmPuzzle.h"
#include "documents/PuzzleFile.h"
#include "platform/widgets/QtPlatformServices.h"
#include "platform/widgets/WindowLook.h"
#include "platform/widgets/WordListBox.h"
#include "shell/frmAbout.h"
#include "shell/frmMain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWindow>
#include <QXmlStreamReader>

#include <functional>
#include <memory>

namespace {
// Runs `answer` on the next modal window that appears.
void WhenModalShows(std::function<void(QWidget*)> answer) {
    QTimer::singleShot(0, qApp, [answer] {
        if (QWidget* modal = QApplication::activeModalWidget())
            answer(modal);
    });
}
} // namespace

class TestShell : public QObject, private MainWindowFixture {
    Q_OBJECT

private slots:
    void init() { OpenWindow(); }
    void cleanup() { CloseWindow(); }

    void designTable_data();
    void designTable();
    void windowLook();
    void startState();
    void focusOrder();
    void menus();
    void toolbar();
    void enterKeyPressesEnterUnlessAButtonHasFocus_data();
    void enterKeyPressesEnterUnlessAButtonHasFocus();
    void makerLabelOpensTheMakerPage();
    void aboutBox();
    void returnFromAboutBoxActivates();
    void readsTheSameUnderADarkPalette_data();
    void readsTheSameUnderADarkPalette();
    void windowPlace_data();
    void windowPlace();
    void windowsThatFitAreCentred();
    void messageBoxLooksAsDesigned();
    void fixedWindowsOfferNoMaximizeButton();
    void messageShowsWholePrompt_data();
    void messageShowsWholePrompt();
    void fileDialogFilters_data();
    void fileDialogFilters();
    void fileDialogNamesTheFile_data();
    void fileDialogNamesTheFile();
    void fileDialogRefusesAMissingFolder_data();
    void fileDialogRefusesAMissingFolder();
    void saveAsDialogProposesTheTitle();
    void programIconDrawnWithoutFonts();
    void programIconRenders_data();
    void programIconRenders();
    void windowsShowTheProgramIcon();
};

void TestShell::designTable_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry"); // pixels; width and height -1 for labels sized to text
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("family"); // empty: the window's 8-point sans-serif
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("boldItalic");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("enabled");

    const QString tnr = QStringLiteral("Times New Roman");
    auto row = [](const char* name, QRect geometry, const char* text, const QString& family,
                  double points, bool boldItalic, bool visible = true, bool enabled = true) {
        QTest::newRow(name) << QString::fromLatin1(name) << geometry << QString::fromLatin1(text)
                            << family << points << boldItalic << visible << enabled;
    };
    // Design twips divided by 15.
    row("lblBigTitle", {8, 32, 665, 41}, "New Puzzle", tnr, 26.25, true);
    row("lblTitle", {208, 80, -1, -1}, "Title:", {}, 8, false);
    row("txtTitle", {248, 80, 223, 19}, "New Puzzle", {}, 8, false);
    row("lblWord", {136, 104, -1, -1}, "Word:", {}, 8, false);
    row("txtNewWords", {176, 104, 167, 19}, "", {}, 8, false);
    row("cmdEnter", {344, 104, 95, 27}, "Enter", {}, 8, false);
    row("cmdCreatePuzzle", {440, 104, 95, 27}, "Create Puzzle", {}, 8, false, true, false);
    row("cmdEditWord", {24, 136, 81, 25}, "Edit Word", {}, 8, false, false);
    row("cmdDelete", {112, 136, 81, 25}, "Delete Word", {}, 8, false, false);
    row("lblMyWordlist", {286, 144, -1, -1}, "My Word List", tnr, 14.25, true);
    row("lstWordlist", {24, 166, 633, 199}, "", {}, 8, false);
    row("lblWordCountLabel", {280, 368, -1, -1}, "Word Count:", tnr, 14.25, true);
    row("lblWordCount", {400, 368, -1, -1}, "0", tnr, 14.25, true);
    row("lblBrindlock", {8, 400, -1, -1}, "Brindlock", tnr, 9.75, true);
    row("lblTM", {72, 392, -1, -1}, "TM", QStringLiteral("Courier New"), 8.25, true);
}

void TestShell::designTable() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(QString, family);
    QFETCH(double, points);
    QFETCH(bool, boldItalic);
    QFETCH(bool, visible);
    QFETCH(bool, enabled);

    QWidget* control = Control(name.toLatin1().constData());
    QCOMPARE(control->pos(), geometry.topLeft());
    if (geometry.width() >= 0)
        QCOMPARE(control->size(), geometry.size());
    if (auto* label = qobject_cast<QLabel*>(control)) {
        QCOMPARE(label->text(), text);
        // A label sized to its text shows it whole.
        QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(text));
        QVERIFY(!label->autoFillBackground());
    } else if (auto* box = qobject_cast<QLineEdit*>(control)) {
        QCOMPARE(box->text(), text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        QCOMPARE(button->text(), text);
    }
    const QFont font = control->font();
    if (!family.isEmpty())
        QCOMPARE(font.family(), family);
    QCOMPARE(font.pointSizeF(), points);
    QCOMPARE(font.bold(), boldItalic);
    QCOMPARE(font.italic(), boldItalic);
    QCOMPARE(control->isVisibleTo(window.get()), visible);
    QCOMPARE(control->isEnabled(), enabled);
}

void TestShell::windowLook() {
    QCOMPARE(window->centralWidget()->size(), QSize(686, 428));
    QCOMPARE(window->centralWidget()->palette().color(QPalette::Window), QColor(255, 255, 192));
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!window->windowIcon().isNull());
    QCOMPARE(Control<QLabel>("lblWordCount")->palette().color(QPalette::WindowText),
             QColor(Qt::black));
    for (const char* maker : {"lblBrindlock", "lblTM"})
        QCOMPARE(Control<QLabel>(maker)->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    QCOMPARE(Control("lblBrindlock")->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(Control("lblBrindlock")->toolTip(),
             QStringLiteral("Click to go to the Brindlock website."));
}

void TestShell::startState() {
    QCOMPARE(window->windowTitle(), QStringLiteral("Quorvalith - New Puzzle"));
    QVERIFY(window->Document.PuzzleSaved);
    QVERIFY(!window->Document.TitleEntered);
    QVERIFY(!window->Edit.EditMode);
    QCOMPARE(Control<QListWidget>("lstWordlist")->count(), 0);
    QCOMPARE(window->focusWidget(), Control("txtTitle"));
    QVERIFY(window->Engine.WordFits);
}

void TestShell::focusOrder() {
    const QStringList expected = {"txtTitle",    "txtNewWords", "cmdEnter",    "cmdCreatePuzzle",
                                  "lstWordlist", "cmdDelete",   "cmdEditWord", "lblBrindlock"};
    QStringList chain;
    QWidget* widget = Control("txtTitle");
    do {
        if (widget->focusPolicy() & Qt::TabFocus)
            chain << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != Control("txtTitle") && chain.size() < 20);
    QCOMPARE(chain, expected);
}

void TestShell::menus() {
    struct Item {
        const char* Menu;
        const char* Name;
        const char* Text;
        bool Enabled;
    };
    const Item items[] = {
        {"mnuFile", "mnuOpen", "&Open", true},
        {"mnuFile", "mnuSave", "Sa&ve", false},
        {"mnuFile", "mnuSaveAs", "Sav&e As", false},
        {"mnuFile", "mnuImportWords", "&Import Words...", true},
        {"mnuFile", "mnuExportWords", "E&xport Words...", true},
        {"mnuFile", "mnuNewPuzzle", "&New Puzzle", true},
        {"mnuFile", "mnuExit", "&Quit", true},
        {"mnuHelp", "mnuAbout", "&About", true},
    };
    QCOMPARE(Control<QMenu>("mnuFile")->title(), QStringLiteral("&File"));
    QCOMPARE(Control<QMenu>("mnuHelp")->title(), QStringLiteral("&Help"));
    for (const char* menuName : {"mnuFile", "mnuHelp"}) {
        QStringList names;
        for (QAction* action : Control<QMenu>(menuName)->actions()) {
            QVERIFY2(!action->isSeparator(), menuName);
            QVERIFY(action->shortcut().isEmpty());
            names << action->objectName();
        }
        QStringList expected;
        for (const Item& item : items)
            if (qstrcmp(item.Menu, menuName) == 0)
                expected << QString::fromLatin1(item.Name);
        QCOMPARE(names, expected);
    }
    for (const Item& item : items) {
        auto* action = window->findChild<QAction*>(QString::fromLatin1(item.Name));
        QVERIFY(action);
        QCOMPARE(action->text(), QString::fromLatin1(item.Text));
        QCOMPARE(action->isEnabled(), item.Enabled);
    }
}

void TestShell::toolbar() {
    auto* toolbar = Control<QToolBar>("Toolbar1");
    QCOMPARE(toolbar->geometry(), QRect(0, 0, 686, 24));
    QCOMPARE(toolbar->iconSize(), QSize(16, 16));
    QCOMPARE(toolbar->toolButtonStyle(), Qt::ToolButtonIconOnly);
    const QStringList keys = {"New", "Open", "Save", "Delete"};
    const QStringList tips = {"Start New Puzzle", "Open Saved Puzzle", "Save Puzzle",
                              "Delete Word"};
    QCOMPARE(toolbar->actions().size(), keys.size());
    for (int i = 0; i < keys.size(); ++i) {
        QAction* action = toolbar->actions()[i];
        QCOMPARE(action->objectName(), keys[i]);
        QCOMPARE(action->toolTip(), tips[i]);
        QVERIFY(action->text().isEmpty());
        // The image drawn: an SVG that failed to load would give an empty pixmap.
        QVERIFY(!action->icon().pixmap(16, 16).toImage().isNull());
    }
}

void TestShell::enterKeyPressesEnterUnlessAButtonHasFocus_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("pressed");
    QTest::newRow("title box") << "txtTitle"
                               << "cmdEnter";
    QTest::newRow("word box") << "txtNewWords"
                              << "cmdEnter";
    QTest::newRow("word list") << "lstWordlist"
                               << "cmdEnter";
    QTest::newRow("Enter button") << "cmdEnter"
                                  << "cmdEnter";
    QTest::newRow("Create Puzzle button") << "cmdCreatePuzzle"
                                          << "cmdCreatePuzzle";
}

void TestShell::enterKeyPressesEnterUnlessAButtonHasFocus() {
    QFETCH(QString, focus);
    QFETCH(QString, pressed);
    Control("cmdCreatePuzzle")->setEnabled(true);
    QWidget* focused = Control(focus.toLatin1().constData());
    focused->setFocus();
    QSignalSpy enter(Control<QPushButton>("cmdEnter"), &QPushButton::clicked);
    QSignalSpy create(Control<QPushButton>("cmdCreatePuzzle"), &QPushButton::clicked);
    QTest::keyClick(focused, Qt::Key_Return);
    QCOMPARE(enter.size(), pressed == QLatin1String("cmdEnter") ? 1 : 0);
    QCOMPARE(create.size(), pressed == QLatin1String("cmdCreatePuzzle") ? 1 : 0);
}

void TestShell::makerLabelOpensTheMakerPage() {
    QTest::mouseClick(Control("lblBrindlock"), Qt::LeftButton);
    // The address the build is given by default.
    QCOMPARE(platform.OpenedPages, QList<QUrl>{QUrl(QStringLiteral("https://www.example.com/"))});
}

void TestShell::aboutBox() {
    frmAbout about(platform, window.get());
    about.show();
    QCOMPARE(about.windowTitle(), QStringLiteral("About Quorvalith"));
    QVERIFY(about.isModal());
    QCOMPARE(about.size(), QSize(383, 147));
    QCOMPARE(about.palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(about.focusWidget(), about.findChild<QWidget*>(QStringLiteral("cmdOK")));
    auto* version = about.findChild<QLabel*>(QStringLiteral("lblVersion"));
    QCOMPARE(version->text(), QStringLiteral("Version 2.2"));
    auto* description = about.findChild<QLabel*>(QStringLiteral("lblDescription"));
    for (const char* feature :
         {"40 words", "10 X 10 to 30 X 30", "alphabetizing", "saving and editing"})
        QVERIFY2(description->text().contains(QLatin1String(feature)), feature);
    // The whole paragraph fits its label.
    QVERIFY2(description->heightForWidth(description->width()) <= description->height(),
             qPrintable(QString::number(description->heightForWidth(description->width()))));

    auto* maker = about.findChild<QWidget*>(QStringLiteral("lblbybrindlock"));
    QCOMPARE(maker->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(maker, Qt::LeftButton);
    QTest::mouseClick(maker, Qt::LeftButton);
    const QUrl page(QStringLiteral("https://www.example.com/"));
    QCOMPARE(platform.OpenedPages, (QList<QUrl>{page, page}));
    QVERIFY(about.isVisible());

    QTest::mouseClick(about.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    QVERIFY(!about.isVisible());
}

void TestShell::returnFromAboutBoxActivates() {
    Control<QLineEdit>("txtNewWords")->setText(QStringLiteral("HALF TYPED"));
    window->Engine.PuzzleSize = 12;
    window->Engine.PuzzleArray[12][12] = u'X';
    window->Engine.WordsArray[1][1] = u'X';
    window->Engine.Direction = 5;
    window->Engine.WordFits = false;
    WhenModalShows([](QWidget* about) {
        QCOMPARE(about->windowTitle(), QStringLiteral("About Quorvalith"));
        about->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    window->findChild<QAction*>(QStringLiteral("mnuAbout"))->trigger();
    QCOMPARE(Control<QLineEdit>("txtNewWords")->text(), QString());
    QCOMPARE(window->Engine.PuzzleArray[12][12], PuzzleEngine::EmptyCell);
    QCOMPARE(window->Engine.WordsArray[1][1], PuzzleEngine::EmptyCell);
    QCOMPARE(window->Engine.Direction, 0);
    QVERIFY(window->Engine.WordFits);
}

void TestShell::messageBoxLooksAsDesigned() {
    QtPlatformServices real;
    bool looked = false;
    WhenModalShows([&looked](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QStringLiteral("Quorvalith"));
        QCOMPARE(box->icon(), QMessageBox::NoIcon);
        QCOMPARE(box->text(), QStringLiteral("Save?"));
        QCOMPARE(box->standardButtons(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::No));
        for (QAbstractButton* button : box->buttons())
            QVERIFY(button->icon().isNull());
        looked = true;
        box->close();
    });
    const MsgBoxResult answer =
        real.MsgBox(window.get(), QStringLiteral("Save?"), MsgBoxButtons::YesNoCancel,
                    MsgBoxResult::No, QString());
    QVERIFY(looked);
    QCOMPARE(answer, MsgBoxResult::Cancel);
}

void TestShell::fixedWindowsOfferNoMaximizeButton() {
    // What reaches the window manager: the native window's flags and size limits.
    const auto verifyFixed = [](QWidget* shown) {
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        const Qt::WindowFlags flags = shown->windowHandle()->flags();
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QCOMPARE(shown->windowHandle()->minimumSize(), shown->windowHandle()->maximumSize());
    };
    frmAbout about(platform, window.get());
    about.show();
    verifyFixed(&about);
    const std::unique_ptr<QMessageBox> box = QtPlatformServices::BuildMessageBox(
        window.get(), QStringLiteral("Do you want to save the changes you made?"),
        MsgBoxButtons::YesNoCancel, MsgBoxResult::Yes, QStringLiteral("Important"));
    box->show();
    verifyFixed(box.get());
}

void TestShell::fileDialogFilters_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("nameFilters");
    QTest::newRow("pattern shown")
        << "Quorvalith Files (*.qvl)|*.qvl" << QStringList{"Quorvalith Files (*.qvl)"};
    QTest::newRow("two pairs") << "Quorvalith Files (*.qvl)|*.qvl|All File (*.*)|*.*"
                               << QStringList{"Quorvalith Files (*.qvl)", "All File (*.*)"};
    QTest::newRow("pattern not shown") << "Text|*.txt" << QStringList{"Text (*.txt)"};
    // Qt parts the patterns of a filter by spaces.
    QTest::newRow("two patterns") << "Text Files (*.txt;*.csv)|*.txt;*.csv|All Files (*.*)|*.*"
                                  << QStringList{"Text Files (*.txt *.csv)", "All Files (*.*)"};
}

void TestShell::fileDialogFilters() {
    QFETCH(QString, filter);
    QFETCH(QStringList, nameFilters);
    QCOMPARE(QtPlatformServices::NameFilters(filter), nameFilters);
}

namespace {
// The rows of the message boxes' table in one language; each row knows the English prompt of its
// message, made by the same steps in English.
struct MessageTable {
    QString Language;
    QHash<QString, QString>& EnglishPrompts;

    // A message box's row; `said` is a part of the English prompt that tells which message it is.
    void Row(const char* name, const char* said, const QString& prompt, const QString& title,
             MsgBoxButtons buttons, MsgBoxResult defaultButton) const {
        const QString row = QString::fromLatin1(name);
        if (Language == QLatin1String("en"))
            EnglishPrompts.insert(row, prompt);
        const QString rowName =
            Language == QLatin1String("en") ? row : Language + QStringLiteral(": ") + row;
        QTest::newRow(qPrintable(rowName))
            << Language << QString::fromLatin1(said) << EnglishPrompts.value(row) << prompt << title
            << static_cast<int>(buttons) << static_cast<int>(defaultButton);
    }

    // Drives a fresh main window over a scripted platform and makes a row of the last message
    // it showed.
    void Shown(const char* name, const char* said,
               const std::function<void(frmMain&, ScriptedPlatform&)>& drive) const {
        MainWindowFixture fresh;
        fresh.OpenWindow();
        drive(*fresh.window, fresh.platform);
        if (fresh.platform.Messages.isEmpty()) {
            Row(name, said, QString(), QString(), MsgBoxButtons::OK, MsgBoxResult::OK);
            return;
        }
        const ScriptedPlatform::MessageAsked& shown = fresh.platform.Messages.constLast();
        Row(name, said, shown.Prompt, shown.Title, shown.Buttons, shown.DefaultButton);
    }
};

void TypeWord(frmMain& main, const QString& word) {
    auto* box = FindControl<QLineEdit>(&main, "txtNewWords");
    QTest::keyClicks(box, word);
    QTest::keyClick(box, Qt::Key_Return);
}

void Trigger(frmMain& main, const char* action) {
    FindControl<QAction>(&main, action)->trigger();
}

// Opens, through the Open command, a file that holds `bytes`.
void OpenFileHolding(frmMain& main, ScriptedPlatform& scripted, const QByteArray& bytes) {
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("Puzzle.qvl")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    scripted.FileAnswers.enqueue(file.fileName());
    Trigger(main, "mnuOpen");
}

QByteArray PuzzleFileOf(const QStringList& words) {
    std::vector<std::u16string> entries;
    for (const QString& word : words)
        entries.push_back(word.toStdU16String());
    return QByteArray::fromStdString(WritePuzzleFile(u"Animals", entries));
}

// Every message the program shows, reached as the user reaches it.
void AddMessageRows(const MessageTable& table) {
    table.Shown("save question", "save the changes", [](frmMain& main, ScriptedPlatform& scripted) {
        TypeWord(main, QStringLiteral("Apple"));
        scripted.MessageAnswers.enqueue(MsgBoxResult::Cancel);
        Trigger(main, "mnuNewPuzzle");
    });
    table.Shown("duplicate question", "already exists", [](frmMain& main, ScriptedPlatform&) {
        TypeWord(main, QStringLiteral("Apple"));
        TypeWord(main, QStringLiteral("Apple"));
    });
    table.Shown("word limit", "40 word limit", [](frmMain& main, ScriptedPlatform&) {
        for (int i = 0; i <= PuzzleEngine::MaxWords; ++i)
            TypeWord(main, QStringLiteral("Word") + QChar(u'A' + i / 26) + QChar(u'A' + i % 26));
    });
    table.Shown("nothing to save", "at least one word",
                [](frmMain& main, ScriptedPlatform&) { main.Toolbar1->actions()[2]->trigger(); });
    table.Shown("too many and too long words", "and 91 more",
                [](frmMain& main, ScriptedPlatform& scripted) {
                    // The longest refusal: the most entries a file brings, the first ten listed
                    // at the longest a value may be, in the widest letter.
                    QStringList words;
                    for (int i = 0; i < 101; ++i)
                        words << QString(i < 10 ? MaxValueLength : PuzzleEngine::MaxLetters + 1,
                                         u'W');
                    OpenFileHolding(main, scripted, PuzzleFileOf(words));
                    FindControl<QPushButton>(&main, "cmdCreatePuzzle")->click();
                });
    table.Shown("words do not fit", "do not fit", [](frmMain& main, ScriptedPlatform& scripted) {
        QStringList words;
        for (int i = 0; i < PuzzleEngine::MaxWords; ++i)
            words << QString(PuzzleEngine::MaxLetters, QChar(u'A' + i % 26));
        OpenFileHolding(main, scripted, PuzzleFileOf(words));
        main.Engine.SearchSteps = 0;
        FindControl<QPushButton>(&main, "cmdCreatePuzzle")->click();
    });
    table.Shown("rejected file", "Not a valid", [](frmMain& main, ScriptedPlatform& scripted) {
        OpenFileHolding(main, scripted, QByteArrayLiteral("\"Not a puzzle\"\r\n"));
    });
    table.Shown("old format", "2.1 file", [](frmMain& main, ScriptedPlatform& scripted) {
        OpenFileHolding(main, scripted,
                        QByteArrayLiteral("\"Quorvalith2.1\"\r\n\"Animals\"\r\n\"CAT\"\r\n"));
    });
    table.Shown("file cannot be read", "could not be read",
                [](frmMain& main, ScriptedPlatform& scripted) {
                    QTemporaryDir folder;
                    scripted.FileAnswers.enqueue(folder.path());
                    Trigger(main, "mnuOpen");
                });
    table.Shown("word list cannot be opened", "could not be opened",
                [](frmMain& main, ScriptedPlatform& scripted) {
                    QTemporaryDir folder;
                    const QString path = folder.filePath(QStringLiteral("Animals.txt"));
                    QFile file(path);
                    QVERIFY(file.open(QIODevice::WriteOnly));
                    file.write(QByteArray("CAT\0DOG", 7));
                    file.close();
                    scripted.FileAnswers.enqueue(path);
                    Trigger(main, "mnuOpen");
                });
    table.Shown("file named at the start is missing", "no such file",
                [](frmMain& main, ScriptedPlatform&) {
                    main.OpenFromCommandLine(
                        QStringLiteral("/home/someone/Documents/Word search puzzles/Third "
                                       "class, autumn term/Animals of the farm and of the "
                                       "woods nearby.qvl"));
                });
    table.Shown("entries left out", "Only the first 101",
                [](frmMain& main, ScriptedPlatform& scripted) {
                    QStringList words;
                    for (int i = 0; i < 150; ++i)
                        words << QStringLiteral("Word%1").arg(i);
                    OpenFileHolding(main, scripted, PuzzleFileOf(words));
                });
    table.Shown("entries left out, past the count", "at least",
                [](frmMain& main, ScriptedPlatform& scripted) {
                    OpenFileHolding(main, scripted,
                                    QByteArray("\"2.2\"\r\n\"Animals\"\r\n") +
                                        QByteArray("a,").repeated(3'000'000));
                });
    table.Shown("double quotes changed", "single quotes",
                [](frmMain& main, ScriptedPlatform& scripted) {
                    // Values read unquoted keep their quotes, until an edit makes them start with a
                    // space.
                    QTemporaryDir folder;
                    const QString path = folder.filePath(QStringLiteral("Quotes.qvl"));
                    const QByteArray value = QByteArray(70, 'W') + '"' + QByteArray(20, 'W');
                    QFile file(path);
                    QVERIFY(file.open(QIODevice::WriteOnly));
                    file.write("\"2.2\"\r\n" + value + "\r\n" + value + "\r\n" + value + "\r\n");
                    file.close();
                    scripted.FileAnswers.enqueue(path);
                    Trigger(main, "mnuOpen");
                    auto* title = FindControl<QLineEdit>(&main, "txtTitle");
                    title->setFocus();
                    title->home(false);
                    QTest::keyClick(title, Qt::Key_Space);
                    auto* list = FindControl<WordListBox>(&main, "lstWordlist");
                    for (int position = 0; position < list->ListCount(); ++position) {
                        const QString word = QLatin1Char(' ') + list->List(position);
                        list->RemoveItem(position);
                        list->AddItem(word, position);
                    }
                    Trigger(main, "mnuSave");
                });
    const auto saveFailure = [](const char* path) {
        return [path](frmMain& main, ScriptedPlatform& scripted) {
            TypeWord(main, QStringLiteral("Apple"));
            scripted.FileAnswers.enqueue(QString::fromLatin1(path));
            Trigger(main, "mnuSaveAs");
        };
    };
    table.Shown("save failure, long path", "could not be saved",
                saveFailure("/home/someone/Documents/Word search puzzles/Third class, "
                            "autumn term/Animals of the farm and of the woods nearby.qvl"));
    table.Shown("save failure, long path without spaces", "could not be saved",
                saveFailure("/home/someone/Documents/WordSearchPuzzles/third_class_autumn_"
                            "term/animals_of_the_farm_and_of_the_woods_nearby.qvl"));
    table.Row("missing folder", "does not exist",
              QtPlatformServices::MissingFolderPrompt(
                  QStringLiteral("/home/someone/Documents/Word search puzzles/Third class")),
              ProgramTitle, MsgBoxButtons::OK, MsgBoxResult::OK);
    table.Row("printer cannot start", "could not be printed",
              PrintFailurePrompt(QStringLiteral("/home/someone/Documents/Animals of the farm "
                                                "and of the woods nearby, third class.pdf"),
                                 QStringLiteral("No space left on device")),
              ProgramTitle, MsgBoxButtons::OK, MsgBoxResult::OK);
}

} // namespace

void TestShell::messageShowsWholePrompt_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("said");
    QTest::addColumn<QString>("english"); // the prompt of the same message in English
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("buttons");       // MsgBoxButtons
    QTest::addColumn<int>("defaultButton"); // MsgBoxResult

    // Every message in every language the program speaks, English first.
    QHash<QString, QString> englishPrompts;
    for (const QString& language : SpokenLanguages()) {
        const SpokenLanguage spoken(language, QStringLiteral(QV_TRANSLATIONS));
        const MessageTable table{language, englishPrompts};
        AddMessageRows(table);
    }
}

void TestShell::messageShowsWholePrompt() {
    QFETCH(QString, language);
    QFETCH(QString, said);
    QFETCH(QString, english);
    QFETCH(QString, prompt);
    QFETCH(QString, title);
    QFETCH(int, buttons);
    QFETCH(int, defaultButton);
    QVERIFY2(english.contains(said), qPrintable(QStringLiteral("the message shown: ") + english));
    // A translated message says it in its language.
    if (language != QLatin1String("en"))
        QVERIFY2(prompt != english, qPrintable(QStringLiteral("not translated: ") + prompt));

    // The box's buttons in the language too, as Qt's translation gives them.
    const SpokenLanguage spoken(language, QStringLiteral(QV_TRANSLATIONS));
    QVERIFY2(spoken.Spoken(), "the translation of the language translates nothing");

    const std::unique_ptr<QMessageBox> box = QtPlatformServices::BuildMessageBox(
        window.get(), prompt, static_cast<MsgBoxButtons>(buttons),
        static_cast<MsgBoxResult>(defaultButton), title);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    QVERIFY(label);
    QCOMPARE(label->text(), prompt);
    QVERIFY(box->rect().contains(label->geometry()));
    // The prompt, laid out as a wrapping label lays it out, fits the label.
    const QRect room = label->contentsRect();
    const QRect needed =
        label->fontMetrics().boundingRect(room, Qt::TextWordWrap | label->alignment(), prompt);
    QVERIFY2(room.contains(needed), qPrintable(QStringLiteral("needs %1 x %2, has %3 x %4")
                                                   .arg(needed.width())
                                                   .arg(needed.height())
                                                   .arg(room.width())
                                                   .arg(room.height())));
    // The window manager's caption shows the title in bold, beside its icon and three buttons.
    QFont captionFont = box->font();
    captionFont.setBold(true);
    const int captionWidth = QFontMetrics(captionFont).horizontalAdvance(title) + 4 * 24;
    QVERIFY2(box->width() >= captionWidth,
             qPrintable(QStringLiteral("%1 / %2").arg(box->width()).arg(captionWidth)));
}

namespace {
// Types a name into the file dialog's name box. Each time the dialog comes back to the front
// (at first, after a message) the window manager makes it active, which gives the name box the
// focus; the offscreen platform has no window manager.
QLineEdit* TypeFileName(QFileDialog* dialog, const QString& name) {
    dialog->activateWindow();
    if (!QTest::qWaitForWindowActive(dialog))
        QTest::qFail("the file dialog is not active", __FILE__, __LINE__);
    auto* nameBox = FindControl<QLineEdit>(dialog, "fileNameEdit");
    nameBox->clear();
    QTest::keyClicks(nameBox, name);
    return nameBox;
}

// Answers the next file dialog as a user does: goes to `folder`, types `name`, does
// `beforeEnter`, presses Enter, then does `after`. Whatever happened, the dialog is gone
// afterwards.
void WhenFileDialogShows(const QString& folder, const QString& name,
                         const std::function<void(QFileDialog*)>& beforeEnter,
                         const std::function<void(QFileDialog*)>& after = {}) {
    WhenModalShows([=](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog) {
            modal->close();
            QFAIL("no file dialog");
        }
        dialog->setDirectory(folder);
        QLineEdit* nameBox = TypeFileName(dialog, name);
        beforeEnter(dialog);
        QTest::keyClick(nameBox, Qt::Key_Return);
        if (after)
            after(dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
}
} // namespace

void TestShell::fileDialogNamesTheFile_data() {
    QTest::addColumn<bool>("save");
    QTest::addColumn<QStringList>("existing"); // puzzle files already in the folder
    QTest::addColumn<QString>("filterKeys");   // arrow keys in the filter box: d down, u up
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen");

    QTest::newRow("save, Quorvalith Files") << true << QStringList() << ""
                                            << "Animals"
                                            << "Animals.qvl";
    QTest::newRow("save, All File") << true << QStringList() << "d"
                                    << "Animals"
                                    << "Animals";
    QTest::newRow("save, All File and back") << true << QStringList() << "du"
                                             << "Animals"
                                             << "Animals.qvl";
    QTest::newRow("save, own extension") << true << QStringList() << ""
                                         << "Animals.txt"
                                         << "Animals.txt";
    QTest::newRow("save, extension, All File") << true << QStringList() << "d"
                                               << "Animals.qvl"
                                               << "Animals.qvl";
    QTest::newRow("open, saved without extension") << false << QStringList{"Animals"} << ""
                                                   << "Animals"
                                                   << "Animals";
    QTest::newRow("open, beside the same name with extension")
        << false << QStringList{"Animals", "Animals.qvl"} << ""
        << "Animals"
        << "Animals";
}

void TestShell::fileDialogNamesTheFile() {
    QFETCH(bool, save);
    QFETCH(QStringList, existing);
    QFETCH(QString, filterKeys);
    QFETCH(QString, typed);
    QFETCH(QString, chosen);

    // Each file holds its own name as its second word.
    QTemporaryDir folder;
    for (const QString& name : existing) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(PuzzleFileOf({QStringLiteral("CAT"), name}));
    }
    QtPlatformServices real;
    frmMain main(real, random);
    main.Start();
    if (save)
        TypeWord(main, QStringLiteral("Apple"));
    WhenFileDialogShows(folder.path(), typed, [filterKeys](QFileDialog* dialog) {
        auto* filters = FindControl<QComboBox>(dialog, "fileTypeCombo");
        for (const QChar key : filterKeys)
            QTest::keyClick(filters, key == u'd' ? Qt::Key_Down : Qt::Key_Up);
    });
    Trigger(main, save ? "mnuSaveAs" : "mnuOpen");

    const QString path = folder.filePath(chosen);
    QCOMPARE(main.Document.CurrentFileName, path);
    if (save)
        QVERIFY(QFile::exists(path));
    else
        QCOMPARE(FindControl<WordListBox>(&main, "lstWordlist")->List(1), chosen);
}

void TestShell::fileDialogRefusesAMissingFolder_data() {
    QTest::addColumn<bool>("save");
    QTest::newRow("open") << false;
    QTest::newRow("save as") << true;
}

void TestShell::fileDialogRefusesAMissingFolder() {
    QFETCH(bool, save);

    QTemporaryDir folder;
    QtPlatformServices real;
    frmMain main(real, random);
    main.Start();
    if (save)
        TypeWord(main, QStringLiteral("Apple"));
    QString refusal;
    bool stayedOpen = false;
    WhenFileDialogShows(
        folder.path(), QStringLiteral("No such folder/Animals.qvl"),
        [&refusal](QFileDialog*) {
            WhenModalShows([&refusal](QWidget* box) {
                if (auto* message = qobject_cast<QMessageBox*>(box))
                    refusal = message->text();
                box->close();
            });
        },
        [&stayedOpen](QFileDialog* dialog) {
            stayedOpen = dialog->isVisible() && QApplication::activeModalWidget() == dialog;
            // The user then names a file in a folder that exists.
            QTest::keyClick(TypeFileName(dialog, QStringLiteral("Animals.qvl")), Qt::Key_Return);
        });
    Trigger(main, save ? "mnuSaveAs" : "mnuOpen");

    QCOMPARE(refusal, QtPlatformServices::MissingFolderPrompt(
                          folder.filePath(QStringLiteral("No such folder"))));
    QVERIFY(stayedOpen);
    QCOMPARE(main.Document.CurrentFileName, folder.filePath(QStringLiteral("Animals.qvl")));
}

void TestShell::saveAsDialogProposesTheTitle() {
    QTemporaryDir folder;
    QtPlatformServices real;
    frmMain main(real, random);
    main.Start();
    TypeWord(main, QStringLiteral("Apple"));
    auto* title = FindControl<QLineEdit>(&main, "txtTitle");
    QTest::mouseClick(title, Qt::LeftButton);
    QTest::keyClicks(title, QStringLiteral("Grade 3/4 Animals"));
    QString proposed;
    WhenModalShows([&folder, &proposed](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog) {
            modal->close();
            QFAIL("no file dialog");
        }
        dialog->setDirectory(folder.path());
        auto* nameBox = FindControl<QLineEdit>(dialog, "fileNameEdit");
        proposed = nameBox->text();
        // A name that leads into a folder would be refused over the dialog, which then stays.
        WhenModalShows([](QWidget* box) { box->close(); });
        QTest::keyClick(nameBox, Qt::Key_Return);
        if (dialog->isVisible())
            dialog->reject();
    });
    Trigger(main, "mnuSaveAs");

    QCOMPARE(proposed, QStringLiteral("Grade 3-4 Animals.qvl"));
    const QString path = folder.filePath(proposed);
    QCOMPARE(main.Document.CurrentFileName, path);
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{proposed});
}

namespace {

// The colours a control paints its text in and on: a label's text on what its window paints
// behind it, a box's or a list's text on its field.
QList<QColor> DrawnColours(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return {label->palette().color(label->foregroundRole()),
                label->parentWidget()->palette().color(QPalette::Window)};
    if (const auto* list = qobject_cast<const QAbstractScrollArea*>(control))
        return {list->palette().color(QPalette::Text),
                list->viewport()->palette().color(list->viewport()->backgroundRole())};
    return {control->palette().color(QPalette::Text), control->palette().color(QPalette::Base)};
}
} // namespace

void TestShell::readsTheSameUnderADarkPalette_data() {
    QTest::addColumn<bool>("about"); // the control is the About box's
    QTest::addColumn<QString>("name");
    for (const char* name :
         {"lblBigTitle", "lblTitle", "txtTitle", "lblWord", "txtNewWords", "lblMyWordlist",
          "lstWordlist", "lblWordCountLabel", "lblWordCount", "lblBrindlock", "lblTM"})
        QTest::newRow(name) << false << QString::fromLatin1(name);
    for (const char* name :
         {"lblbybrindlock", "lblTM", "lblDescription", "lblVersion", "lblCopyright"})
        QTest::addRow("About box: %s", name) << true << QString::fromLatin1(name);
}

void TestShell::readsTheSameUnderADarkPalette() {
    QFETCH(bool, about);
    QFETCH(QString, name);
    const QByteArray controlName = name.toLatin1();
    auto drawn = [&](frmMain& main) {
        if (!about)
            return DrawnColours(FindControl(&main, controlName.constData()));
        frmAbout box(platform, &main);
        box.show();
        return DrawnColours(FindControl(&box, controlName.constData()));
    };
    const QList<QColor> light = drawn(*window);

    DarkDesktop dark;
    frmMain darkWindow(platform, random);
    darkWindow.Start();
    QCOMPARE(drawn(darkWindow), light);
}

void TestShell::windowPlace_data() {
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("centre"); // empty: the available area
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QPoint>("place");

    QTest::newRow("fits") << QRect(0, 0, 1000, 800) << QRect() << QSize(600, 400)
                          << QPoint(200, 200);
    QTest::newRow("fits below a panel")
        << QRect(0, 30, 1000, 770) << QRect() << QSize(600, 400) << QPoint(200, 215);
    QTest::newRow("just fits") << QRect(0, 0, 640, 480) << QRect() << QSize(640, 480)
                               << QPoint(0, 0);
    // The main window on 640 x 480, and at twice the scale on 1280 x 1024.
    QTest::newRow("main window, 640 x 480")
        << QRect(0, 0, 640, 480) << QRect() << QSize(688, 471) << QPoint(0, 0);
    QTest::newRow("main window, 1280 x 1024 at 200 %")
        << QRect(0, 0, 640, 512) << QRect() << QSize(688, 471) << QPoint(0, 0);
    // The puzzle window on 1366 x 768 at 150 %, below a panel.
    QTest::newRow("puzzle window, 1366 x 768 at 150 %")
        << QRect(0, 24, 911, 488) << QRect() << QSize(862, 574) << QPoint(0, 24);
    QTest::newRow("a pixel too wide")
        << QRect(100, 50, 600, 400) << QRect() << QSize(601, 100) << QPoint(100, 50);
    QTest::newRow("a pixel too high")
        << QRect(100, 50, 600, 400) << QRect() << QSize(100, 401) << QPoint(100, 50);
    QTest::newRow("second screen")
        << QRect(1280, 0, 1024, 768) << QRect() << QSize(1100, 500) << QPoint(1280, 0);
    // The About box on its owner, kept on the screen when the owner is not.
    QTest::newRow("on the owner") << QRect(0, 0, 1280, 1024) << QRect(297, 289, 688, 471)
                                  << QSize(385, 168) << QPoint(448, 441);
    QTest::newRow("owner off the left") << QRect(0, 0, 1280, 1024) << QRect(-500, 100, 688, 471)
                                        << QSize(385, 168) << QPoint(0, 252);
    QTest::newRow("owner off the bottom right")
        << QRect(0, 0, 1280, 1024) << QRect(1000, 900, 688, 471) << QSize(385, 168)
        << QPoint(895, 856);
}

void TestShell::windowPlace() {
    QFETCH(QRect, available);
    QFETCH(QRect, centre);
    QFETCH(QSize, frame);
    QFETCH(QPoint, place);
    QCOMPARE(WindowPlace(frame, centre.isNull() ? available : centre, available), place);
}

void TestShell::windowsThatFitAreCentred() {
    const QRect available = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    QVERIFY(available.contains(frame));
    // The main window is placed before any window is framed: its frame is not known, and its
    // centre may miss the screen's by half the frame.
    const QPoint missed = frame.center() - available.center();
    QVERIFY(qAbs(missed.x()) <= (frame.width() - window->width() + 1) / 2);
    QVERIFY(qAbs(missed.y()) <= (frame.height() - window->height() + 1) / 2);

    // The About box is framed like the main window.
    frmAbout about(platform, window.get());
    about.show();
    QVERIFY(available.contains(about.frameGeometry()));
    QVERIFY((about.frameGeometry().center() - frame.center()).manhattanLength() <= 1);
}

namespace {
// An icon's drawing holds shapes and nothing that needs a font.
void VerifyDrawnWithoutFonts(const QString& drawing) {
    QFile file(drawing);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader svg(&file);
    int shapes = 0;
    while (!svg.atEnd()) {
        if (svg.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString element = svg.name().toString();
        QVERIFY2(!QStringList({"text", "tspan", "textPath", "font"}).contains(element),
                 qPrintable(element));
        for (const QXmlStreamAttribute& attribute : svg.attributes())
            QVERIFY2(!attribute.name().startsWith(QLatin1String("font")),
                     qPrintable(attribute.name().toString()));
        shapes += element == QLatin1String("path") || element == QLatin1String("rect");
    }
    QVERIFY2(!svg.hasError(), qPrintable(svg.errorString()));
    QVERIFY(shapes > 0);
}
} // namespace

void TestShell::programIconDrawnWithoutFonts() {
    for (const char* drawing : {":/icons/quorvalith.svg", ":/icons/quorvalith-16.svg"}) {
        VerifyDrawnWithoutFonts(QString::fromLatin1(drawing));
        if (QTest::currentTestFailed())
            return;
    }
}

void TestShell::programIconRenders_data() {
    QTest::addColumn<int>("side");
    for (const int side : {16, 24, 32, 48})
        QTest::addRow("%d px", side) << side;
}

void TestShell::programIconRenders() {
    QFETCH(int, side);
    const QImage image = QApplication::windowIcon().pixmap(QSize(side, side), 1.0).toImage();
    QCOMPARE(image.size(), QSize(side, side));
    // At 16 px the drawing lies on whole pixels: no pixel inside the frame blends two colours.
    if (side == 16) {
        const QList<QColor> drawn = {QColor(128, 0, 0), QColor(255, 255, 192),
                                     QColor(232, 144, 112), QColor(32, 32, 32)};
        for (int y = 1; y < side - 1; ++y)
            for (int x = 1; x < side - 1; ++x)
                QVERIFY2(drawn.contains(image.pixelColor(x, y)),
                         qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
    }
    // The frame's outer edge is whole pixels of its colour at every size: a blurred edge
    // would blend it with what lies outside.
    QCOMPARE(image.pixelColor(0, side / 2), QColor(128, 0, 0));
    QCOMPARE(image.pixelColor(side - 1, side / 2), QColor(128, 0, 0));
    // Light paper inside the frame, with dark letters on it.
    int paper = 0;
    int ink = 0;
    for (int y = side / 8; y < side - side / 8; ++y)
        for (int x = side / 8; x < side - side / 8; ++x) {
            const QColor colour = image.pixelColor(x, y);
            paper += colour.lightness() > 200;
            ink += colour.lightness() < 128;
        }
    QVERIFY2(paper >= side / 2, qPrintable(QString::number(paper)));
    QVERIFY2(ink >= side / 2, qPrintable(QString::number(ink)));
}

void TestShell::windowsShowTheProgramIcon() {
    const QIcon icon = QApplication::windowIcon();
    QVERIFY(!icon.isNull());
    // Drawn once, at the sizes window managers ask for.
    for (const int side : {16, 24, 32, 48})
        QVERIFY(icon.availableSizes().contains(QSize(side, side)));
    window->cmdCreatePuzzle_Click();
    QVERIFY(window->PuzzleWindow);
    frmAbout about(platform, window.get());
    for (const QWidget* shown :
         {static_cast<QWidget*>(window.get()), static_cast<QWidget*>(window->PuzzleWindow.data()),
          static_cast<QWidget*>(&about)})
        QCOMPARE(shown->windowIcon().cacheKey(), icon.cacheKey());
    // Another main window does not draw it again.
    frmMain second(platform, random);
    QCOMPARE(QApplication::windowIcon().cacheKey(), icon.cacheKey());
}

QV_TEST_MAIN(TestShell)
#include "tst_shell.moc"
