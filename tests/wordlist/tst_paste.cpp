#include "FileBytes.h"
#include "MainWindowFixture.h"
#include "PrivateX.h"
#include "TestMain.h"
#include "platform/widgets/WordListBox.h"
#include "shell/frmMain.h"
#include "wordlist/TextList.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

namespace {
// How text reaches the word box.
enum class Way { CtrlV, ShiftInsert, ContextMenu, Drop };
// What a drag brings.
enum class Brought { List, OneEntry, OneFile, TwoFiles };
// Where a list goes while a word is edited.
enum class EditPaste { WordBox, List, Window };

const QString TwentyLetters = QStringLiteral("ABCDEFGHIJKLMNOPQRST");

// Distinct words of letters only: WORDAA, WORDAB, ...
QString NthWord(int n) {
    return QStringLiteral("WORD") + QChar(u'A' + n / 26) + QChar(u'A' + n % 26);
}
} // namespace

Q_DECLARE_METATYPE(Language)

class TestPaste : public QObject, private MainWindowFixture {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> folder;

    QLineEdit* Box() { return Control<QLineEdit>("txtNewWords"); }
    WordListBox* List() { return Control<WordListBox>("lstWordlist"); }
    QStringList Items() {
        QStringList items;
        for (int position = 0; position < List()->ListCount(); ++position)
            items << List()->List(position);
        return items;
    }
    void Enter(const QString& word) {
        QTest::keyClicks(Box(), word);
        QTest::mouseClick(Control("cmdEnter"), Qt::LeftButton);
    }
    void PasteKey(QWidget* control, const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(control, Qt::Key_V, Qt::ControlModifier);
    }
    // Right-clicks the word box and picks Paste from its menu.
    void PasteFromMenu() {
        const QPoint centre = Box()->rect().center();
        QContextMenuEvent click(QContextMenuEvent::Mouse, centre, Box()->mapToGlobal(centre));
        QApplication::sendEvent(Box(), &click);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QAction* paste = nullptr;
        for (QAction* action : menu->actions())
            if (action->text().startsWith(QLatin1String("&Paste")))
                paste = action;
        QVERIFY(paste);
        QVERIFY(paste->isEnabled());
        paste->trigger();
        menu->close();
    }
    // Drags the data over the control and lets go at its centre. Qt hands a drag to the
    // widget there that takes drops, the control itself or the nearest of its parents. False
    // when the drag is refused.
    bool Drop(QWidget* control, QMimeData* data) {
        QWidget* target = control;
        while (!target->acceptDrops() && !target->isWindow())
            target = target->parentWidget();
        const QPoint at = control->mapTo(target, control->rect().center());
        QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, {});
        QApplication::sendEvent(target, &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, {});
        QApplication::sendEvent(target, &drop);
        // What was dropped goes in once the drop has ended.
        QCoreApplication::processEvents();
        return drop.isAccepted();
    }
    bool DropText(QWidget* control, const QString& text) {
        QMimeData data;
        data.setText(text);
        return Drop(control, &data);
    }
    QString File(const QString& name, const QByteArray& bytes) const {
        const QString path = folder->filePath(name);
        WriteBytes(path, bytes);
        return path;
    }
    void VerifyTold(const QString& prompt) {
        QCOMPARE(platform.Messages.size(), 1);
        QCOMPARE(platform.Messages[0].Prompt, prompt);
        QCOMPARE(platform.Messages[0].Title, QStringLiteral("Quorvalith"));
        QCOMPARE(platform.Messages[0].Buttons, MsgBoxButtons::OK);
    }

private slots:
    void init() {
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
        OpenWindow();
        QVERIFY(ActivateWindow());
    }
    void cleanup() {
        CloseWindow();
        folder.reset();
    }

    void entriesOfAList_data();
    void entriesOfAList();
    void everyWayIntoTheWordBox_data();
    void everyWayIntoTheWordBox();
    void middleClickPastesTheSelectionThroughTheFilter();
    void pastedListKeepsTheListsRules();
    void pastedListTakesTheChosenLetters_data();
    void pastedListTakesTheChosenLetters();
    void pastedWordIsAsLongAsTheGridTakesIt_data();
    void pastedWordIsAsLongAsTheGridTakesIt();
    void messageStaysReadable();
    void emptyPasteChangesNothing_data();
    void emptyPasteChangesNothing();
    void editedWordTakesTheFirstEntry_data();
    void editedWordTakesTheFirstEntry();
    void dropsGoWhereTheyFall_data();
    void dropsGoWhereTheyFall();
    void broughtTextIsCappedAsAFileIs_data();
    void broughtTextIsCappedAsAFileIs();
};

void TestPaste::entriesOfAList_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QStringList>("words"); // what the filter keeps of each entry
    QTest::addColumn<QList<EntryNote>>("notes");

    using N = EntryNote;
    QStringList full;
    for (int n = 0; n < 39; ++n)
        full << NthWord(n);
    QTest::newRow("every separator")
        << "ant\nbee\r\ncat\rdog,elk;fox\tgnu" << QStringList()
        << QStringList{"ant", "bee", "cat", "dog", "elk", "fox", "gnu"} << QList<N>(7, N::None);
    QTest::newRow("trimmed, blank entries are none")
        << "  ant  \n\n , ;\t\n NEW YORK \n"
        << QStringList() << QStringList{"ant", "NEW YORK"} << QList<N>{N::None, N::None};
    QTest::newRow("characters left out, case kept")
        << "kiwi!, rock&roll, R2D2, «café»" << QStringList()
        << QStringList{"kiwi", "rockroll", "RD", "café"} << QList<N>(4, N::CharactersLeftOut);
    // Whatever the language's alphabet: a puzzle file keeps them all.
    QTest::newRow("every letter of the files' character set")
        << "forêt, Straße, niño, cœur, Ærø, ŠŽ" << QStringList()
        << QStringList{"forêt", "Straße", "niño", "cœur", "Ærø", "ŠŽ"} << QList<N>(6, N::None);
    QTest::newRow("letters the files cannot keep are left out")
        << "łódź, Ελλάδα, 日本" << QStringList() << QStringList{"ód", "", ""}
        << QList<N>{N::CharactersLeftOut, N::NoLetters, N::NoLetters};
    QTest::newRow("no space left before what was left out")
        << "kiwi !,- fig" << QStringList() << QStringList{"kiwi", "fig"}
        << QList<N>{N::CharactersLeftOut, N::CharactersLeftOut};
    QTest::newRow("nothing to keep")
        << "123, --, ☺" << QStringList() << QStringList{"", "", ""} << QList<N>(3, N::NoLetters);
    QTest::newRow("20 characters, and 21")
        << TwentyLetters + "," + TwentyLetters + "U, NEW YORK NEW YORK NEW" << QStringList()
        << QStringList{TwentyLetters, TwentyLetters + "U", "NEW YORK NEW YORK NEW"}
        << QList<N>{N::None, N::TooLong, N::TooLong};
    QTest::newRow("20 letters once the filter is through")
        << "ABCDEFGHIJ+KLMNOPQRST" << QStringList() << QStringList{TwentyLetters}
        << QList<N>{N::CharactersLeftOut};
    QTest::newRow("listed before, letter case counts")
        << "apple, Apple, apple!" << QStringList{"apple"} << QStringList{"apple", "Apple", "apple"}
        << QList<N>{N::AlreadyListed, N::None, N::AlreadyListed};
    QTest::newRow("twice in the text")
        << "pear, fig, pear" << QStringList() << QStringList{"pear", "fig", "pear"}
        << QList<N>{N::None, N::None, N::AlreadyListed};
    QTest::newRow("the 40th is taken, the 41st is not")
        << "fig, pear, " + full.first() << full << QStringList{"fig", "pear", full.first()}
        << QList<N>{N::None, N::ListFull, N::AlreadyListed};
    QTest::newRow("a loaded list beyond 40")
        << "fig" << full + full.mid(0, 5) << QStringList{"fig"} << QList<N>{N::ListFull};
}

void TestPaste::entriesOfAList() {
    QFETCH(QString, text);
    QFETCH(QStringList, listed);
    QFETCH(QStringList, words);
    QFETCH(QList<EntryNote>, notes);
    QStringList kept;
    QList<EntryNote> noted;
    JudgeTextList(text, listed, Language::English, false, [&](const TextEntry& entry) {
        kept << entry.Word;
        noted << entry.Note;
    });
    QCOMPARE(kept, words);
    QCOMPARE(noted, notes);
}

void TestPaste::everyWayIntoTheWordBox_data() {
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("items");

    const std::pair<Way, const char*> ways[] = {{Way::CtrlV, "Ctrl+V"},
                                                {Way::ShiftInsert, "Shift+Insert"},
                                                {Way::ContextMenu, "menu"},
                                                {Way::Drop, "drop"}};
    for (const auto& [way, name] : ways) {
        // One entry is typed, as its characters would be: a leading space and the digit go,
        // the trailing space stays.
        QTest::addRow("%s: one entry", name) << way << " Kiwi 2 "
                                             << "Kiwi  " << QStringList();
        QTest::addRow("%s: no more than 20 characters", name)
            << way << TwentyLetters + "UVW" << TwentyLetters << QStringList();
        QTest::addRow("%s: a list", name) << way << "pear\nFig,"
                                          << "" << QStringList{"Fig", "pear"};
    }
}

void TestPaste::everyWayIntoTheWordBox() {
    QFETCH(Way, way);
    QFETCH(QString, pasted);
    QFETCH(QString, box);
    QFETCH(QStringList, items);
    Box()->setFocus();
    QGuiApplication::clipboard()->setText(pasted);
    switch (way) {
    case Way::CtrlV:
        QTest::keyClick(Box(), Qt::Key_V, Qt::ControlModifier);
        break;
    case Way::ShiftInsert:
        QTest::keyClick(Box(), Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Way::ContextMenu:
        PasteFromMenu();
        if (QTest::currentTestFailed())
            return;
        break;
    case Way::Drop:
        QVERIFY(DropText(Box(), pasted));
        break;
    }
    QCOMPARE(Box()->text(), box);
    QCOMPARE(Items(), items);
    QVERIFY(platform.Messages.isEmpty());
}

void TestPaste::middleClickPastesTheSelectionThroughTheFilter() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The selection is X's: without one here, the case runs on an X server of its own.
    if (!clipboard->supportsSelection()) {
        VerifyOnPrivateX();
        return;
    }
    clipboard->setText(QStringLiteral("1 é"), QClipboard::Selection);
    Box()->setText(QStringLiteral("ab"));
    QTest::mouseClick(Box(), Qt::MiddleButton, {}, QPoint(Box()->width() - 2, Box()->height() / 2));
    QCOMPARE(Box()->text(), QStringLiteral("ab "));
}

void TestPaste::pastedListKeepsTheListsRules() {
    Enter(QStringLiteral("apple"));
    // A picked word shows its buttons; a word added hides them, typed or pasted.
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, {},
                      List()->visualItemRect(List()->item(0)).center());
    QVERIFY(Control("cmdEditWord")->isVisibleTo(window.get()));
    window->Document.CurrentFileName = folder->filePath(QStringLiteral("fruit.qvl"));
    window->Document.PuzzleSaved = true;

    PasteKey(List(), QStringLiteral("banana\r\nApple; apple\tkiwi!,Strawberry Rhubarb Pie\n"
                                    "123\nbanana\n"));

    QCOMPARE(Items(), (QStringList{"apple", "Apple", "banana", "kiwi"}));
    VerifyTold(QStringLiteral("Words added: 3 of 7.\n\n"
                              "\"apple\" (already in the list)\n"
                              "\"kiwi!\" → \"kiwi\" (characters left out)\n"
                              "\"Strawberry Rhubarb Pie\" (over 20 characters)\n"
                              "\"123\" (no letters)\n"
                              "\"banana\" (already in the list)"));
    QCOMPARE(Control<QLabel>("lblWordCount")->text(), QStringLiteral("4"));
    QVERIFY(!window->Document.PuzzleSaved);
    QVERIFY(Control("cmdCreatePuzzle")->isEnabled());
    QVERIFY(Control<QAction>("mnuSaveAs")->isEnabled());
    QVERIFY(Control<QAction>("mnuSave")->isEnabled());
    QVERIFY(!Control("cmdEditWord")->isVisibleTo(window.get()));
}

void TestPaste::pastedListTakesTheChosenLetters_data() {
    QTest::addColumn<Language>("letters");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("messages"); // of characters left out

    // A list keeps every letter, whichever alphabet the grid's other letters come from.
    const QString list = u"caf\u00E9, Stra\u00DFe, ni\u00F1o"_qs;
    const QStringList kept{u"caf\u00E9"_qs, u"ni\u00F1o"_qs, u"Stra\u00DFe"_qs};
    QTest::newRow("English") << Language::English << list << kept << 0;
    QTest::newRow("Spanish") << Language::Spanish << list << kept << 0;
    QTest::newRow("German") << Language::German << u"Stra\u00DFe, B\u00C4R"_qs
                            << QStringList{u"B\u00C4R"_qs, u"Stra\u00DFe"_qs} << 0;
}

void TestPaste::pastedListTakesTheChosenLetters() {
    QFETCH(Language, letters);
    QFETCH(QString, pasted);
    QFETCH(QStringList, items);
    QFETCH(int, messages);
    PuzzleOptions options = window->Options();
    options.Letters = letters;
    window->TakeOptions(options);
    PasteKey(Box(), pasted);
    QCOMPARE(Items(), items);
    QCOMPARE(platform.Messages.size(), messages);
}

void TestPaste::pastedWordIsAsLongAsTheGridTakesIt_data() {
    QTest::addColumn<bool>("small");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("message");

    // 20 characters, 21 in German capitals.
    const QString conductor = u"Stra\u00DFenbahnschaffner"_qs;
    QTest::newRow("one word, in capitals: cut as typing cuts it")
        << false << conductor << conductor.chopped(1) << QStringList() << QString();
    QTest::newRow("one word, in small letters")
        << true << conductor << conductor << QStringList() << QString();
    QTest::newRow("a list, in capitals: left out")
        << false << conductor + u"\nKatze"_qs << QString() << QStringList{"Katze"}
        << u"\"Stra\u00DFenbahnschaffner\" (21 letters in capitals, as \u00DF becomes SS)"_qs;
    QTest::newRow("a list, in small letters: taken")
        << true << conductor + u"\nKatze"_qs << QString() << QStringList{"Katze", conductor}
        << QString();
}

void TestPaste::pastedWordIsAsLongAsTheGridTakesIt() {
    QFETCH(bool, small);
    QFETCH(QString, pasted);
    QFETCH(QString, box);
    QFETCH(QStringList, items);
    QFETCH(QString, message);
    PuzzleOptions options;
    options.Letters = Language::German;
    options.SmallLetters = small;
    window->TakeOptions(options);
    PasteKey(Box(), pasted);
    QCOMPARE(Box()->text(), box);
    QCOMPARE(Items(), items);
    if (message.isEmpty())
        QCOMPARE(platform.Messages.size(), 0);
    else
        QVERIFY2(platform.Messages.size() == 1 && platform.Messages[0].Prompt.contains(message),
                 qPrintable(platform.Prompts().join(u'\n')));
}

void TestPaste::messageStaysReadable() {
    const QString longEntry = QString(35, u'L');
    QStringList pasted{longEntry};
    for (int n = 0; n < 59; ++n)
        pasted << NthWord(n);
    PasteKey(Box(), pasted.join(QLatin1Char('\n')));

    QCOMPARE(List()->ListCount(), 40);
    QCOMPARE(Control<QLabel>("lblWordCount")->palette().color(QPalette::WindowText),
             QColor(Qt::red));
    // One entry too long and 19 for which there was no room: ten of them are listed, each cut
    // to a length a message box shows.
    QString told = QStringLiteral("Words added: 40 of 60.\n\n\"") + QString(30, u'L') +
                   QStringLiteral("…\" (over 20 characters)");
    for (int n = 40; n < 49; ++n)
        told += QStringLiteral("\n\"%1\" (the list is full)").arg(NthWord(n));
    VerifyTold(told + QStringLiteral("\nand 10 more."));
}

void TestPaste::emptyPasteChangesNothing_data() {
    QTest::addColumn<bool>("intoList");
    QTest::addColumn<QString>("pasted");
    for (const bool intoList : {false, true}) {
        const char* where = intoList ? "list" : "word box";
        QTest::addRow("%s: nothing", where) << intoList << "";
        QTest::addRow("%s: separators and spaces", where) << intoList << " \n , ;\t\r\n";
        QTest::addRow("%s: spaces", where) << intoList << "   ";
    }
}

void TestPaste::emptyPasteChangesNothing() {
    QFETCH(bool, intoList);
    QFETCH(QString, pasted);
    PasteKey(intoList ? static_cast<QWidget*>(List()) : Box(), pasted);
    QCOMPARE(Items(), QStringList());
    QCOMPARE(Box()->text(), QString());
    QVERIFY(platform.Messages.isEmpty());
    QVERIFY(window->Document.PuzzleSaved);
    QVERIFY(!Control("cmdCreatePuzzle")->isEnabled());
}

void TestPaste::editedWordTakesTheFirstEntry_data() {
    QTest::addColumn<EditPaste>("where");
    QTest::newRow("word box") << EditPaste::WordBox;
    QTest::newRow("list") << EditPaste::List;
    QTest::newRow("window") << EditPaste::Window;
}

void TestPaste::editedWordTakesTheFirstEntry() {
    QFETCH(EditPaste, where);
    Enter(QStringLiteral("APPLE"));
    Enter(QStringLiteral("BANANA"));
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, {},
                      List()->visualItemRect(List()->item(0)).center());
    QTest::mouseClick(Control("cmdEditWord"), Qt::LeftButton);
    Box()->clear();

    const QString pasted = QStringLiteral("\n kiwi!\nplum, fig");
    switch (where) {
    case EditPaste::WordBox:
        PasteKey(Box(), pasted);
        break;
    case EditPaste::List:
        PasteKey(List(), pasted);
        break;
    case EditPaste::Window:
        QVERIFY(DropText(Control("lblMyWordlist"), pasted));
        break;
    }
    QCOMPARE(Box()->text(), QStringLiteral("kiwi"));
    QCOMPARE(Items(), (QStringList{"APPLE", "BANANA"}));
    VerifyTold(QStringLiteral("While a word is being edited, only the first entry goes into it. "
                              "Entries left out: 2."));
    // The edit goes on, and Create Puzzle waits for its end.
    QVERIFY(window->Edit.EditMode);
    QVERIFY(!Control("cmdCreatePuzzle")->isEnabled());
    QTest::mouseClick(Control("cmdEnter"), Qt::LeftButton);
    QCOMPARE(Items(), (QStringList{"kiwi", "BANANA"}));
}

void TestPaste::dropsGoWhereTheyFall_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<Brought>("brought");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("titleHolds");

    const QStringList list{"kiwi", "pear"};
    const QStringList file{"fig", "plum"};
    const QStringList none;
    const QString title = QStringLiteral("New Puzzle");
    QTest::newRow("list, a list") << "lstWordlist" << Brought::List << true << list << "" << title;
    QTest::newRow("heading, one entry")
        << "lblMyWordlist" << Brought::OneEntry << true << QStringList{"fig"} << "" << title;
    QTest::newRow("button, a file")
        << "cmdEnter" << Brought::OneFile << true << file << "" << title;
    QTest::newRow("list, two files")
        << "lstWordlist" << Brought::TwoFiles << false << none << "" << title;
    QTest::newRow("word box, one entry")
        << "txtNewWords" << Brought::OneEntry << true << none << "fig" << title;
    QTest::newRow("word box, a list")
        << "txtNewWords" << Brought::List << true << list << "" << title;
    QTest::newRow("word box, a file")
        << "txtNewWords" << Brought::OneFile << true << file << "" << title;
    QTest::newRow("word box, two files")
        << "txtNewWords" << Brought::TwoFiles << false << none << "" << title;
    // Text dropped onto the title is the title's own, as before.
    QTest::newRow("title, one entry") << "txtTitle" << Brought::OneEntry << true << none << ""
                                      << "fig";
    QTest::newRow("title, a file") << "txtTitle" << Brought::OneFile << true << file << "" << title;
}

void TestPaste::dropsGoWhereTheyFall() {
    QFETCH(QString, control);
    QFETCH(Brought, brought);
    QFETCH(bool, taken);
    QFETCH(QStringList, items);
    QFETCH(QString, box);
    QFETCH(QString, titleHolds);
    const QString plums = File(QStringLiteral("plums.txt"), "plum\nfig\n");
    const QString cherries = File(QStringLiteral("cherries.txt"), "cherry\n");
    QMimeData data;
    switch (brought) {
    case Brought::List:
        data.setText(QStringLiteral("kiwi\npear"));
        break;
    case Brought::OneEntry:
        data.setText(QStringLiteral("fig"));
        break;
    // A file manager drags files with their names as text too.
    case Brought::OneFile:
        data.setUrls({QUrl::fromLocalFile(plums)});
        data.setText(plums);
        break;
    case Brought::TwoFiles:
        data.setUrls({QUrl::fromLocalFile(plums), QUrl::fromLocalFile(cherries)});
        data.setText(plums + QLatin1Char('\n') + cherries);
        break;
    }
    QCOMPARE(Drop(Control(control.toLatin1().constData()), &data), taken);
    QCOMPARE(Items(), items);
    QCOMPARE(Box()->text(), box);
    QVERIFY2(Control<QLineEdit>("txtTitle")->text().contains(titleHolds),
             qPrintable(Control<QLineEdit>("txtTitle")->text()));
    QVERIFY(platform.Messages.isEmpty());
}

// Where a text is brought.
enum class Into { ListPaste, BoxPaste, WindowDrop, BoxDrop };
Q_DECLARE_METATYPE(Into)

void TestPaste::broughtTextIsCappedAsAFileIs_data() {
    QTest::addColumn<Into>("into");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("taken");

    // 1 MiB in UTF-8, as a file of it would be: ê takes two bytes of it.
    const int mebibyte = 1024 * 1024;
    const QString list = u"kiwi\np\u00EAche\n"_qs + QString(mebibyte - 12, u'\n');
    const QString entry = QStringLiteral("kiwi") + QString(mebibyte - 4, u' ');
    const std::pair<Into, const char*> ways[] = {{Into::ListPaste, "paste into the list"},
                                                 {Into::BoxPaste, "paste into the word box"},
                                                 {Into::WindowDrop, "drop onto the window"},
                                                 {Into::BoxDrop, "drop onto the word box"}};
    for (const auto& [into, name] : ways) {
        const QString text = into == Into::BoxPaste ? entry : list;
        QTest::addRow("%s: 1 MiB", name) << into << text << true;
        QTest::addRow("%s: a byte more", name) << into << text + u'\n' << false;
    }
}

void TestPaste::broughtTextIsCappedAsAFileIs() {
    QFETCH(Into, into);
    QFETCH(QString, text);
    QFETCH(bool, taken);
    switch (into) {
    case Into::ListPaste:
        PasteKey(List(), text);
        break;
    case Into::BoxPaste:
        PasteKey(Box(), text);
        break;
    case Into::WindowDrop:
        QVERIFY(DropText(Control("lblMyWordlist"), text));
        break;
    case Into::BoxDrop:
        QVERIFY(DropText(Box(), text));
        break;
    }
    if (!taken) {
        VerifyTold(QStringLiteral("The words could not be added.\n\nThe text is larger than 1 MiB, "
                                  "too large for a list of words."));
        QCOMPARE(Items(), QStringList());
        QCOMPARE(Box()->text(), QString());
        QVERIFY(window->Document.PuzzleSaved);
    } else if (into == Into::BoxPaste) {
        QCOMPARE(Box()->text(), QStringLiteral("kiwi") + QString(16, u' '));
    } else {
        QCOMPARE(Items(), (QStringList{"kiwi", u"p\u00EAche"_qs}));
        QVERIFY(platform.Messages.isEmpty());
    }
}

QV_TEST_MAIN(TestPaste)
#include "tst_paste.moc"
