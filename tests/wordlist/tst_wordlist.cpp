#include "MainWindowFixture.h"
#include "TestMain.h"
#include "platform/widgets/WordListBox.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <memory>

namespace {
const QString DuplicateQuestion =
    QStringLiteral("Word already exists in your list! Do you want to put it into your list again?");
const QString LimitMessage = QStringLiteral("40 word limit reached!");

// Distinct words of letters only: WORDAA, WORDAB, ...
QString NthWord(int n) {
    return QStringLiteral("WORD") + QChar(u'A' + n / 26) + QChar(u'A' + n % 26);
}
} // namespace

Q_DECLARE_METATYPE(Language)

class TestWordList : public QObject, private MainWindowFixture {
    Q_OBJECT

private:
    QLineEdit* Box() { return Control<QLineEdit>("txtNewWords"); }
    WordListBox* List() { return Control<WordListBox>("lstWordlist"); }
    QPushButton* Button(const char* name) { return Control<QPushButton>(name); }
    QAction* Action(const char* name) { return Control<QAction>(name); }
    QLabel* Count() { return Control<QLabel>("lblWordCount"); }

    QStringList Items() {
        QStringList items;
        for (int position = 0; position < List()->ListCount(); ++position)
            items << List()->List(position);
        return items;
    }

    // The key of a character as a keyboard gives it: the key of the capital, with the
    // character as its text.
    void TypeCharacters(const QString& characters) {
        for (const QChar character : characters)
            QTest::sendKeyEvent(QTest::Click, Box(), Qt::Key(character.toUpper().unicode()),
                                QString(character), Qt::NoModifier);
    }
    // Types into the word box: plain text as typed characters, and {…} as one key with its
    // modifiers, such as {Backspace} or {Ctrl+V}.
    void Type(const QString& keys) {
        static const QRegularExpression token(QStringLiteral("\\{([^}]+)\\}"));
        qsizetype done = 0;
        for (const QRegularExpressionMatch& match : token.globalMatch(keys)) {
            TypeCharacters(keys.mid(done, match.capturedStart() - done));
            const QKeyCombination key = QKeySequence(match.captured(1))[0];
            QTest::keyClick(Box(), key.key(), key.keyboardModifiers());
            done = match.capturedEnd();
        }
        TypeCharacters(keys.mid(done));
    }
    void Enter(const QString& word) {
        Type(word);
        QTest::mouseClick(Button("cmdEnter"), Qt::LeftButton);
    }
    void EnterWords(const QStringList& words) {
        for (const QString& word : words)
            Enter(word);
    }
    void FillList(int count) {
        for (int n = 0; n < count; ++n)
            Enter(NthWord(n));
    }
    void ClickItem(int position) {
        List()->scrollToItem(List()->item(position));
        const QRect place = List()->visualItemRect(List()->item(position));
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, place.center());
    }
    void EditItem(int position) {
        ClickItem(position);
        QTest::mouseClick(Button("cmdEditWord"), Qt::LeftButton);
    }
    bool WordButtonsShown() {
        const bool edit = Button("cmdEditWord")->isVisibleTo(window.get());
        const bool remove = Button("cmdDelete")->isVisibleTo(window.get());
        if (edit != remove)
            qFatal("Edit Word and Delete Word apart");
        return edit;
    }
    void VerifyCount(int count) {
        QCOMPARE(Count()->text(), QString::number(count));
        QCOMPARE(Count()->palette().color(QPalette::WindowText),
                 count < 40 ? QColor(0, 0, 0) : QColor(255, 0, 0));
        // Sized to its text, which grows with the number.
        QVERIFY(Count()->width() >= Count()->fontMetrics().horizontalAdvance(Count()->text()));
    }

private slots:
    void init() {
        OpenWindow();
        QGuiApplication::clipboard()->setText(QStringLiteral("PASTE 1"));
    }
    void cleanup() { CloseWindow(); }

    void typing_data();
    void typing();
    void everyCharacterCode();
    void inputMethodTextGoesThroughTheFilter();
    void keysOfAnyCodeGoThroughTheFilter_data();
    void keysOfAnyCodeGoThroughTheFilter();
    void lettersOfTheChosenLanguage_data();
    void lettersOfTheChosenLanguage();
    void wordIsAsLongAsTheGridTakesIt_data();
    void wordIsAsLongAsTheGridTakesIt();

    void enterWithEmptyBox();
    void addingAWord_data();
    void addingAWord();
    void order_data();
    void order();
    void orderOfTheLanguage_data();
    void orderOfTheLanguage();
    void newLettersSortTheList();
    void duplicateQuestion_data();
    void duplicateQuestion();
    void wordLimit_data();
    void wordLimit();
    void countTurnsRedAtForty();

    void listClickAndEditWord();
    void completingAnEdit_data();
    void completingAnEdit();
    void editWithEmptyBoxDoesNothing();
    void editingAtTheLimit();
    void editingALongLoadedWord();
    void clickOnAnotherWordMidEdit();
    void deleteMidEdit();
    void deletingTheLastWord();
    void toolbarDelete();
    void editOfAWordNoLongerListed_data();
    void editOfAWordNoLongerListed();
    void activationMidEditEmptiesTheBox();
    void arrowKeysPickAndKeepTheFocus();
    void deleteKeyInTheList();
    void onlyTheUserPicks();
};

void TestWordList::typing_data() {
    QTest::addColumn<QString>("start"); // text the program put into the box
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");

    const QString twenty = QStringLiteral("ABCDEFGHIJKLMNOPQRST");
    const QString longWord = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY");
    QTest::newRow("a space first") << ""
                                   << " cat"
                                   << "cat";
    QTest::newRow("spaces only") << ""
                                 << "   "
                                 << "";
    QTest::newRow("a space inside") << ""
                                    << "NEW YORK"
                                    << "NEW YORK";
    QTest::newRow("a trailing space") << ""
                                      << "cat "
                                      << "cat ";
    QTest::newRow("a space before the caret") << ""
                                              << "cat{Home} "
                                              << " cat";
    QTest::newRow("digits") << ""
                            << "R2D2 C3PO"
                            << "RD CPO";
    QTest::newRow("punctuation") << ""
                                 << "rock-n'roll!"
                                 << "rocknroll";
    QTest::newRow("accented letters") << ""
                                      << "café Ærø"
                                      << "caf r";
    QTest::newRow("Backspace") << ""
                               << "cart{Backspace}d"
                               << "card";
    QTest::newRow("Backspace to empty, then a space") << ""
                                                      << "a{Backspace} b"
                                                      << "b";
    QTest::newRow("Enter types nothing") << ""
                                         << "ab{Return}"
                                         << "";
    QTest::newRow("caret keys") << ""
                                << "ac{Left}b{End}d{Home}x"
                                << "xabcd";
    QTest::newRow("Delete") << ""
                            << "abc{Home}{Del}"
                            << "bc";
    // The paste keys paste through the filter, which takes the digit out.
    QTest::newRow("Ctrl+V") << ""
                            << "a{Ctrl+V}"
                            << "aPASTE ";
    QTest::newRow("Shift+Insert") << ""
                                  << "a{Shift+Ins}"
                                  << "aPASTE ";
    QTest::newRow("Ctrl+X") << ""
                            << "abc{Shift+Home}{Ctrl+X}"
                            << "abc";
    QTest::newRow("Shift+Delete") << ""
                                  << "abc{Shift+Home}{Shift+Del}"
                                  << "abc";
    QTest::newRow("Ctrl+C and Ctrl+Insert") << ""
                                            << "ab{Shift+Home}{Ctrl+C}{Ctrl+Ins}"
                                            << "ab";
    QTest::newRow("Ctrl+Z") << ""
                            << "abc{Ctrl+Z}"
                            << "abc";
    QTest::newRow("a 21st character") << "" << twenty + "UV" << twenty;
    QTest::newRow("a 21st space") << "" << twenty + " " << twenty;
    QTest::newRow("typing over a selection of a full box")
        << "" << twenty + "{Shift+Left}{Shift+Left}xy" << twenty.left(18) + "xy";
    QTest::newRow("a longer word put there stays") << longWord << "Z" << longWord;
    QTest::newRow("and can be shortened") << longWord << "{Backspace}" << longWord.chopped(1);
}

void TestWordList::typing() {
    QFETCH(QString, start);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    Box()->setText(start);
    Box()->setFocus();
    Type(keys);
    QCOMPARE(Box()->text(), text);
    // Nothing is cut or copied either.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("PASTE 1"));
    // Enter with a word typed runs the Enter command, which takes the word into the list.
    QCOMPARE(Items(), keys.contains(QLatin1String("{Return}")) ? QStringList{"ab"} : QStringList{});
}

void TestWordList::everyCharacterCode() {
    QString wrong;
    for (int code = 1; code < 256; ++code) {
        const QChar character(code);
        Box()->setText(QStringLiteral("x"));
        TypeCharacters(QString(character));
        const bool typed =
            code == ' ' || (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
        const QString expected = code == 8 ? QString()
                                 : typed   ? QStringLiteral("x") + character
                                           : QStringLiteral("x");
        if (Box()->text() != expected)
            wrong += QStringLiteral("%1 ").arg(code);
    }
    QCOMPARE(wrong, QString());
}

void TestWordList::inputMethodTextGoesThroughTheFilter() {
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral(" Ab1 é"));
    QApplication::sendEvent(Box(), &composed);
    QCOMPARE(Box()->text(), QStringLiteral("Ab "));
}

void TestWordList::keysOfAnyCodeGoThroughTheFilter_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text"); // what the key event carries
    QTest::addColumn<QString>("result");

    // Input methods and synthetic events can give any key printable text.
    QTest::newRow("Right with a digit") << "ab" << int(Qt::Key_Right) << "1"
                                        << "ab";
    QTest::newRow("Home with an accented letter") << "ab" << int(Qt::Key_Home) << "é"
                                                  << "ab";
    QTest::newRow("Clear with a letter") << "ab" << int(Qt::Key_Clear) << "x"
                                         << "abx";
    QTest::newRow("unknown key with a hyphen") << "ab" << int(Qt::Key_unknown) << "-"
                                               << "ab";
    QTest::newRow("unknown key with a space, empty box") << "" << int(Qt::Key_unknown) << " "
                                                         << "";
    // Without text such a key still moves the caret.
    QTest::newRow("Home alone moves the caret") << "ab" << int(Qt::Key_Home) << ""
                                                << "ab";
}

void TestWordList::keysOfAnyCodeGoThroughTheFilter() {
    QFETCH(QString, start);
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(QString, result);
    Box()->setText(start);
    Box()->setFocus();
    QTest::sendKeyEvent(QTest::Click, Box(), Qt::Key(key), text, Qt::NoModifier);
    QCOMPARE(Box()->text(), result);
    QCOMPARE(Box()->cursorPosition(), text.isEmpty() && key == Qt::Key_Home ? 0 : result.size());
}

void TestWordList::lettersOfTheChosenLanguage_data() {
    QTest::addColumn<Language>("letters");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("word");     // as the list keeps it
    QTest::addColumn<QString>("capitals"); // as the grid holds it

    QTest::newRow("French keeps \u00E9")
        << Language::French << u"Caf\u00E9 cr\u00E8me \u00C9t\u00E9"_qs
        << u"Caf\u00E9 cr\u00E8me \u00C9t\u00E9"_qs << u"CAF\u00C9 CR\u00C8ME \u00C9T\u00C9"_qs;
    QTest::newRow("English drops it, as ever")
        << Language::English << u"Caf\u00E9 cr\u00E8me"_qs << "Caf crme"
        << "CAF CRME";
    QTest::newRow("French drops the letters of other languages")
        << Language::French << u"\u00E6\u00F8\u00DF\u00F1\u00E5\u0153"_qs << u"\u00E6\u0153"_qs
        << u"\u00C6\u0152"_qs;
    QTest::newRow("German: \u00DF is SS in the grid")
        << Language::German << u"Stra\u00DFe \u00C4\u00D6\u00DC"_qs
        << u"Stra\u00DFe \u00C4\u00D6\u00DC"_qs << u"STRASSE \u00C4\u00D6\u00DC"_qs;
    QTest::newRow("French: a hyphen and an apostrophe take no cell")
        << Language::French << u"l\u00E0-bas aujourd\u2019hui"_qs
        << u"l\u00E0-bas aujourd\u2019hui"_qs << u"L\u00C0 BAS AUJOURD HUI"_qs;
    QTest::newRow("English drops hyphens and apostrophes, as ever")
        << Language::English << "ice-cream o'clock"
        << "icecream oclock"
        << "ICECREAM OCLOCK";
    QTest::newRow("a hyphen cannot begin a word") << Language::German << "-'Ufer"
                                                  << "Ufer"
                                                  << "UFER";
    QTest::newRow("Finnish: beyond Latin-1")
        << Language::Finnish << u"\u0161\u017E\u0160\u017D"_qs << u"\u0161\u017E\u0160\u017D"_qs
        << u"\u0160\u017D\u0160\u017D"_qs;
}

void TestWordList::lettersOfTheChosenLanguage() {
    QFETCH(Language, letters);
    QFETCH(QString, keys);
    QFETCH(QString, word);
    QFETCH(QString, capitals);
    PuzzleOptions options = window->Options();
    options.Letters = letters;
    window->TakeOptions(options);
    Box()->setFocus();
    Enter(keys);
    QCOMPARE(Items(), QStringList{word});

    // Made into a puzzle, without saving first.
    platform.MessageAnswers.enqueue(MsgBoxResult::No);
    QTest::mouseClick(Button("cmdCreatePuzzle"), Qt::LeftButton);
    QString loaded;
    for (int position = 1; position <= PuzzleEngine::MaxLetters; ++position)
        if (window->Engine.WordsArray[1][position] != PuzzleEngine::EmptyCell)
            loaded += QChar(window->Engine.WordsArray[1][position]);
    QCOMPARE(loaded, capitals);
    QVERIFY(window->Engine.Placements[1].Direction != 0);
}

void TestWordList::wordIsAsLongAsTheGridTakesIt_data() {
    QTest::addColumn<Language>("letters");
    QTest::addColumn<bool>("small");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("word"); // as the box keeps it

    // 20 characters, 21 in German capitals.
    const QString conductor = u"Stra\u00DFenbahnschaffner"_qs;
    QTest::newRow("German capitals: \u00DF counts two")
        << Language::German << false << conductor << conductor.chopped(1);
    QTest::newRow("German small letters: \u00DF is one")
        << Language::German << true << conductor << conductor;
    QTest::newRow("German capitals: no \u00DF as the 20th, a letter after it")
        << Language::German << false << u"Donaudampfschifffah\u00DFt"_qs
        << u"Donaudampfschifffaht"_qs;
    QTest::newRow("German capitals: a \u00DF replacing a letter")
        << Language::German << false << u"Donaudampfschifffahrt{Shift+Left}\u00DF"_qs
        << u"Donaudampfschifffahr"_qs;
    QTest::newRow("German capitals: a \u00DF replacing two letters")
        << Language::German << false << u"Donaudampfschifffahr{Shift+Left}{Shift+Left}\u00DF"_qs
        << u"Donaudampfschifffa\u00DF"_qs;
    QTest::newRow("Swedish: every letter one")
        << Language::Swedish << false << u"\u00C5\u00C4\u00D6\u00E5\u00E4\u00F6abcdefghijklmnop"_qs
        << u"\u00C5\u00C4\u00D6\u00E5\u00E4\u00F6abcdefghijklmn"_qs;
}

void TestWordList::wordIsAsLongAsTheGridTakesIt() {
    QFETCH(Language, letters);
    QFETCH(bool, small);
    QFETCH(QString, keys);
    QFETCH(QString, word);
    PuzzleOptions options;
    options.Letters = letters;
    options.SmallLetters = small;
    window->TakeOptions(options);
    Box()->setFocus();
    Type(keys);
    QCOMPARE(Box()->text(), word);
    QTest::mouseClick(Button("cmdEnter"), Qt::LeftButton);
    QCOMPARE(Items(), QStringList{word});

    // Every word typed is one Create Puzzle takes: no refusal, the puzzle shown in place of the
    // main window.
    platform.MessageAnswers.enqueue(MsgBoxResult::No);
    QTest::mouseClick(Button("cmdCreatePuzzle"), Qt::LeftButton);
    QCOMPARE(platform.Messages.size(), 1); // the save question alone
    QVERIFY(!window->isVisible());
    QCOMPARE(window->Engine.LongestWord, small || letters != Language::German
                                             ? word.size()
                                             : word.size() + word.count(u'\u00DF'));
}

void TestWordList::enterWithEmptyBox() {
    Control("txtTitle")->setFocus();
    QTest::mouseClick(Button("cmdEnter"), Qt::LeftButton);
    QCOMPARE(window->focusWidget(), Box());
    QVERIFY(platform.Messages.isEmpty());
    QCOMPARE(Items(), QStringList());
    VerifyCount(0);
    QVERIFY(window->Document.PuzzleSaved);
    QVERIFY(!Button("cmdCreatePuzzle")->isEnabled());
    QVERIFY(!Action("mnuSaveAs")->isEnabled());
}

void TestWordList::addingAWord_data() {
    QTest::addColumn<QString>("fileName");
    QTest::newRow("no file") << "";
    QTest::newRow("a file") << "/tmp/words.qvl";
}

void TestWordList::addingAWord() {
    QFETCH(QString, fileName);
    window->Document.CurrentFileName = fileName;
    Enter(QStringLiteral("APPLE"));
    ClickItem(0);
    QVERIFY(WordButtonsShown());
    // The Enter key in the word box presses Enter.
    Type(QStringLiteral("pear{Return}"));
    QCOMPARE(Items(), (QStringList{"APPLE", "pear"}));
    QVERIFY(platform.Messages.isEmpty());
    QCOMPARE(Box()->text(), QString());
    QCOMPARE(window->focusWidget(), Box());
    QVERIFY(Button("cmdCreatePuzzle")->isEnabled());
    QVERIFY(Action("mnuSaveAs")->isEnabled());
    QCOMPARE(Action("mnuSave")->isEnabled(), !fileName.isEmpty());
    VerifyCount(2);
    QVERIFY(!window->Document.PuzzleSaved);
    QVERIFY(!WordButtonsShown());
}

void TestWordList::order_data() {
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("letter case ignored")
        << QStringList{"banana", "Apple", "cherry"} << QStringList{"Apple", "banana", "cherry"};
    QTest::newRow("cat beside CAT")
        << QStringList{"dog", "CAT", "ant", "cat"} << QStringList{"ant", "CAT", "cat", "dog"};
    QTest::newRow("CAT beside cat") << QStringList{"cat", "CAT"} << QStringList{"cat", "CAT"};
    QTest::newRow("a space before any letter")
        << QStringList{"NEWARK", "NEW YORK", "NEWT"} << QStringList{"NEW YORK", "NEWARK", "NEWT"};
    QTest::newRow("a trailing space makes another word")
        << QStringList{"cat ", "cat"} << QStringList{"cat", "cat "};
}

void TestWordList::order() {
    QFETCH(QStringList, typed);
    QFETCH(QStringList, listed);
    EnterWords(typed);
    QCOMPARE(Items(), listed);
    QVERIFY(platform.Messages.isEmpty());
}

void TestWordList::orderOfTheLanguage_data() {
    QTest::addColumn<Language>("letters");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("French") << Language::French
                            << QStringList{u"p\u00E8re"_qs,       u"\u00E0 bient\u00F4t"_qs,
                                           u"\u00E9l\u00E8ve"_qs, u"\u0153uf"_qs,
                                           u"cr\u00E8me"_qs,      u"c\u0153ur"_qs}
                            << QStringList{
                                   u"\u00E0 bient\u00F4t"_qs, u"c\u0153ur"_qs, u"cr\u00E8me"_qs,
                                   u"\u00E9l\u00E8ve"_qs,     u"\u0153uf"_qs,  u"p\u00E8re"_qs};
    QTest::newRow("German") << Language::German
                            << QStringList{u"T\u00FCr"_qs, u"\u00C4pfel"_qs, u"\u00D6l"_qs,
                                           u"\u00DCbung"_qs, "Affe"}
                            << QStringList{"Affe", u"\u00C4pfel"_qs, u"\u00D6l"_qs, u"T\u00FCr"_qs,
                                           u"\u00DCbung"_qs};
    QTest::newRow("Spanish: \u00F1 after n")
        << Language::Spanish
        << QStringList{"zapato", u"\u00C1rbol"_qs, u"\u00D1and\u00FA"_qs, "nube", "oso"}
        << QStringList{u"\u00C1rbol"_qs, "nube", u"\u00D1and\u00FA"_qs, "oso", "zapato"};
    QTest::newRow("French, A to Z: the list's own order")
        << Language::French << QStringList{"NEWT", "cat", "NEW YORK", "CAT", "NEWARK"}
        << QStringList{"cat", "CAT", "NEW YORK", "NEWARK", "NEWT"};
}

void TestWordList::orderOfTheLanguage() {
    QFETCH(Language, letters);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, listed);
    PuzzleOptions options;
    options.Letters = letters;
    window->TakeOptions(options);
    EnterWords(typed);
    QCOMPARE(Items(), listed);
}

void TestWordList::newLettersSortTheList() {
    // German \u00E4 goes with a; Swedish \u00E5 \u00E4 \u00F6 come after z.
    PuzzleOptions options;
    options.Letters = Language::German;
    window->TakeOptions(options);
    EnterWords({u"\u00E4ra"_qs, "zon", "alm"});
    QCOMPARE(Items(), (QStringList{"alm", u"\u00E4ra"_qs, "zon"}));
    window->Document.PuzzleSaved = true;
    options.Letters = Language::Swedish;
    window->TakeOptions(options);
    QCOMPARE(Items(), (QStringList{"alm", "zon", u"\u00E4ra"_qs}));
    QVERIFY(!window->Document.PuzzleSaved);
    Enter(u"\u00F6ga"_qs);
    Enter("bok");
    QCOMPARE(Items(), (QStringList{"alm", "bok", "zon", u"\u00E4ra"_qs, u"\u00F6ga"_qs}));
}

void TestWordList::duplicateQuestion_data() {
    QTest::addColumn<QList<MsgBoxResult>>("answers");
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("copies");
    using R = MsgBoxResult;
    QTest::newRow("Yes, Yes") << QList<R>{R::Yes, R::Yes} << 2 << 3;
    QTest::newRow("No at the first") << QList<R>{R::No} << 1 << 2;
    QTest::newRow("No at the second") << QList<R>{R::Yes, R::No} << 2 << 2;
}

void TestWordList::duplicateQuestion() {
    QFETCH(QList<MsgBoxResult>, answers);
    QFETCH(int, questions);
    QFETCH(int, copies);
    platform.MessageAnswers << MsgBoxResult::Yes;
    EnterWords({"CAT", "ant", "CAT"});
    QCOMPARE(platform.Messages.size(), 1);
    platform.Messages.clear();
    window->Document.PuzzleSaved = true;

    platform.MessageAnswers.append(answers);
    Enter(QStringLiteral("CAT"));
    QCOMPARE(platform.Messages.size(), questions);
    for (const ScriptedPlatform::MessageAsked& asked : platform.Messages) {
        QCOMPARE(asked.Prompt, DuplicateQuestion);
        QCOMPARE(asked.Title, QStringLiteral("Duplicate warning"));
        QCOMPARE(asked.Buttons, MsgBoxButtons::YesNo);
        QCOMPARE(asked.DefaultButton, MsgBoxResult::Yes);
    }
    QCOMPARE(Items().count(QStringLiteral("CAT")), copies);
    QCOMPARE(Items().size(), copies + 1);
    QCOMPARE(Box()->text(), QString());
    QCOMPARE(window->Document.PuzzleSaved, copies == 2);
    VerifyCount(copies + 1);
}

void TestWordList::wordLimit_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<MsgBoxResult>("answer");
    QTest::addColumn<QStringList>("prompts");
    QTest::newRow("a new word") << "NEW" << MsgBoxResult::Yes << QStringList{LimitMessage};
    QTest::newRow("a confirmed duplicate")
        << NthWord(7) << MsgBoxResult::Yes << QStringList{DuplicateQuestion, LimitMessage};
    QTest::newRow("a refused duplicate")
        << NthWord(7) << MsgBoxResult::No << QStringList{DuplicateQuestion};
}

void TestWordList::wordLimit() {
    QFETCH(QString, word);
    QFETCH(MsgBoxResult, answer);
    QFETCH(QStringList, prompts);
    FillList(40);
    const QStringList full = Items();
    QCOMPARE(full.size(), 40);
    window->Document.PuzzleSaved = true;

    platform.MessageAnswers << answer;
    Enter(word);
    QCOMPARE(platform.Prompts(), prompts);
    if (prompts.last() == LimitMessage) {
        QCOMPARE(platform.Messages.last().Title, QStringLiteral("Word Limit!"));
        QCOMPARE(platform.Messages.last().Buttons, MsgBoxButtons::OK);
    }
    QCOMPARE(Items(), full);
    QCOMPARE(Box()->text(), QString());
    QCOMPARE(window->focusWidget(), Box());
    VerifyCount(40);
    QVERIFY(window->Document.PuzzleSaved);
}

void TestWordList::countTurnsRedAtForty() {
    FillList(39);
    VerifyCount(39);
    Enter(NthWord(39));
    VerifyCount(40);
    ClickItem(3);
    QTest::mouseClick(Button("cmdDelete"), Qt::LeftButton);
    VerifyCount(39);
    QVERIFY(!Items().contains(NthWord(3)));
}

void TestWordList::listClickAndEditWord() {
    EnterWords({"APPLE", "BANANA", "CHERRY"});
    Type(QStringLiteral("half"));
    ClickItem(1);
    QCOMPARE(window->Edit.SelectedWord, QStringLiteral("BANANA"));
    QVERIFY(WordButtonsShown());
    QCOMPARE(Box()->text(), QString());
    QCOMPARE(window->focusWidget(), Box());

    QTest::mouseClick(Button("cmdEditWord"), Qt::LeftButton);
    QCOMPARE(Box()->text(), QStringLiteral("BANANA"));
    QCOMPARE(window->focusWidget(), Box());
    QVERIFY(window->Edit.EditMode);
    QCOMPARE(window->Edit.EditIndex, 1);
    QCOMPARE(Button("cmdEnter")->text(), QStringLiteral("Enter (EditMode)"));
    QVERIFY(!Button("cmdCreatePuzzle")->isEnabled());
    QVERIFY(!WordButtonsShown());
    QCOMPARE(Items(), (QStringList{"APPLE", "BANANA", "CHERRY"}));

    // A click on the word being edited picks it again.
    ClickItem(1);
    QVERIFY(WordButtonsShown());
    QCOMPARE(Box()->text(), QString());
    QVERIFY(window->Edit.EditMode);
}

void TestWordList::completingAnEdit_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("APPLE into ZEBRA keeps its place")
        << 0 << "{Ctrl+Shift+Left}{Backspace}ZEBRA" << QStringList{"ZEBRA", "BANANA", "CHERRY"};
    QTest::newRow("into a listed word, without a question")
        << 2 << "{Shift+Home}BANANA" << QStringList{"APPLE", "BANANA", "BANANA"};
    QTest::newRow("a changed letter")
        << 1 << "{Backspace}O" << QStringList{"APPLE", "BANANO", "CHERRY"};
}

void TestWordList::completingAnEdit() {
    QFETCH(int, position);
    QFETCH(QString, keys);
    QFETCH(QStringList, listed);
    EnterWords({"APPLE", "BANANA", "CHERRY"});
    window->Document.PuzzleSaved = true;
    EditItem(position);
    Type(keys);
    QTest::mouseClick(Button("cmdEnter"), Qt::LeftButton);
    QCOMPARE(Items(), listed);
    QVERIFY(platform.Messages.isEmpty());
    QVERIFY(!window->Edit.EditMode);
    QCOMPARE(Button("cmdEnter")->text(), QStringLiteral("Enter"));
    QCOMPARE(Box()->text(), QString());
    QCOMPARE(window->focusWidget(), Box());
    QVERIFY(Button("cmdCreatePuzzle")->isEnabled());
    QVERIFY(!WordButtonsShown());
    QVERIFY(!window->Document.PuzzleSaved);
    VerifyCount(3);
}

void TestWordList::editWithEmptyBoxDoesNothing() {
    EnterWords({"APPLE", "BANANA"});
    window->Document.PuzzleSaved = true;
    EditItem(0);
    Type(QStringLiteral("{Shift+Home}{Backspace}"));
    // The Enter key in the title box presses Enter, and the focus stays where it is.
    Control("txtTitle")->setFocus();
    QTest::keyClick(Control("txtTitle"), Qt::Key_Return);
    QVERIFY(window->Edit.EditMode);
    QCOMPARE(Button("cmdEnter")->text(), QStringLiteral("Enter (EditMode)"));
    QCOMPARE(window->focusWidget(), Control("txtTitle"));
    QCOMPARE(Items(), (QStringList{"APPLE", "BANANA"}));
    QVERIFY(window->Document.PuzzleSaved);
    QVERIFY(platform.Messages.isEmpty());
    // The edit still goes on.
    Type(QStringLiteral("FIG{Return}"));
    QCOMPARE(Items(), (QStringList{"FIG", "BANANA"}));
}

void TestWordList::editingAtTheLimit() {
    FillList(40);
    EditItem(39);
    Type(QStringLiteral("{Backspace}{Backspace}ZZZ{Return}"));
    QVERIFY(platform.Messages.isEmpty());
    QCOMPARE(List()->List(39), QStringLiteral("WORDZZZ"));
    VerifyCount(40);
}

void TestWordList::editingALongLoadedWord() {
    // A file may bring a word longer than a line box holds unless told otherwise.
    const QString loaded(40000, u'a');
    List()->AddItem(loaded, 0);
    EditItem(0);
    QCOMPARE(Box()->text(), loaded);
    // It can be shortened but not lengthened, and goes back whole.
    Type(QStringLiteral("{End}b{Return}"));
    QCOMPARE(List()->List(0), loaded);
    EditItem(0);
    Type(QStringLiteral("{End}{Backspace}{Return}"));
    QCOMPARE(List()->List(0), loaded.chopped(1));
}

void TestWordList::clickOnAnotherWordMidEdit() {
    EnterWords({"APPLE", "BANANA", "CHERRY"});
    EditItem(0);
    ClickItem(2);
    QCOMPARE(Box()->text(), QString());
    QVERIFY(WordButtonsShown());
    QVERIFY(window->Edit.EditMode);
    QCOMPARE(Button("cmdEnter")->text(), QStringLiteral("Enter (EditMode)"));
    // The word whose edit was started is replaced, not the one clicked last.
    Type(QStringLiteral("FIG{Return}"));
    QCOMPARE(Items(), (QStringList{"FIG", "BANANA", "CHERRY"}));
}

void TestWordList::deleteMidEdit() {
    EnterWords({"APPLE", "BANANA", "CHERRY"});
    EditItem(0);
    ClickItem(2);
    window->Document.PuzzleSaved = true;
    QTest::mouseClick(Button("cmdDelete"), Qt::LeftButton);
    QCOMPARE(Items(), (QStringList{"APPLE", "BANANA"}));
    QVERIFY(!window->Edit.EditMode);
    QCOMPARE(Button("cmdEnter")->text(), QStringLiteral("Enter"));
    QVERIFY(!WordButtonsShown());
    QCOMPARE(List()->ListIndex(), -1);
    QVERIFY(!window->Document.PuzzleSaved);
    VerifyCount(2);
    // Create Puzzle stays as Edit Word left it.
    QVERIFY(!Button("cmdCreatePuzzle")->isEnabled());
}

void TestWordList::deletingTheLastWord() {
    Enter(QStringLiteral("APPLE"));
    ClickItem(0);
    QTest::mouseClick(Button("cmdDelete"), Qt::LeftButton);
    QCOMPARE(Items(), QStringList());
    VerifyCount(0);
    QVERIFY(Button("cmdCreatePuzzle")->isEnabled());
    QVERIFY(Action("mnuSaveAs")->isEnabled());
    QCOMPARE(window->focusWidget(), Box());
}

void TestWordList::toolbarDelete() {
    EnterWords({"APPLE", "BANANA", "CHERRY"});
    ClickItem(1);
    window->Document.PuzzleSaved = true;
    window->ToolbarDelete();
    QCOMPARE(Items(), (QStringList{"APPLE", "CHERRY"}));
    QVERIFY(WordButtonsShown());
    QCOMPARE(List()->ListIndex(), -1);
    QVERIFY(!window->Document.PuzzleSaved);
    VerifyCount(2);

    // Nothing is selected: Delete Word only empties the box.
    Type(QStringLiteral("half"));
    QTest::mouseClick(Button("cmdDelete"), Qt::LeftButton);
    QCOMPARE(Items(), (QStringList{"APPLE", "CHERRY"}));
    QCOMPARE(Box()->text(), QString());
    QVERIFY(WordButtonsShown());

    // Edit Word brings the deleted word back, and with no place to go back to it is entered
    // as a new word.
    QTest::mouseClick(Button("cmdEditWord"), Qt::LeftButton);
    QCOMPARE(Box()->text(), QStringLiteral("BANANA"));
    QCOMPARE(window->Edit.EditIndex, -1);
    Type(QStringLiteral("{Return}"));
    QCOMPARE(Items(), (QStringList{"APPLE", "BANANA", "CHERRY"}));
    QVERIFY(!window->Edit.EditMode);
    QCOMPARE(Button("cmdEnter")->text(), QStringLiteral("Enter"));
    QVERIFY(Button("cmdCreatePuzzle")->isEnabled());
    QVERIFY(platform.Messages.isEmpty());
}

namespace {
// How the edited word's place went from the list.
enum class PlaceLost { ListEmptied, ListShortened };
} // namespace

void TestWordList::editOfAWordNoLongerListed_data() {
    QTest::addColumn<PlaceLost>("lost");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<MsgBoxResult>("answer");
    QTest::addColumn<QStringList>("prompts");
    QTest::addColumn<QStringList>("listed");
    using R = MsgBoxResult;
    QTest::newRow("list emptied") << PlaceLost::ListEmptied << "" << R::Yes << QStringList{}
                                  << QStringList{"CHERRY"};
    QTest::newRow("list shortened") << PlaceLost::ListShortened << "" << R::Yes << QStringList{}
                                    << QStringList{"APPLE", "CHERRY"};
    QTest::newRow("now a duplicate, Yes")
        << PlaceLost::ListShortened << "{Shift+Home}APPLE" << R::Yes
        << QStringList{DuplicateQuestion} << QStringList{"APPLE", "APPLE"};
    QTest::newRow("now a duplicate, No") << PlaceLost::ListShortened << "{Shift+Home}APPLE" << R::No
                                         << QStringList{DuplicateQuestion} << QStringList{"APPLE"};
}

void TestWordList::editOfAWordNoLongerListed() {
    QFETCH(PlaceLost, lost);
    QFETCH(QString, keys);
    QFETCH(MsgBoxResult, answer);
    QFETCH(QStringList, prompts);
    QFETCH(QStringList, listed);
    EnterWords({"APPLE", "BANANA", "CHERRY"});
    EditItem(2);
    // As a new puzzle or an opened file leaves the list, while edit mode goes on.
    if (lost == PlaceLost::ListEmptied) {
        List()->Clear();
    } else {
        List()->RemoveItem(2);
        List()->RemoveItem(1);
    }
    platform.MessageAnswers << answer;
    Type(keys + QStringLiteral("{Return}"));
    QCOMPARE(platform.Prompts(), prompts);
    QCOMPARE(Items(), listed);
    QVERIFY(!window->Edit.EditMode);
    QCOMPARE(Button("cmdEnter")->text(), QStringLiteral("Enter"));
    QCOMPARE(Box()->text(), QString());
}

void TestWordList::activationMidEditEmptiesTheBox() {
    EnterWords({"APPLE", "BANANA"});
    EditItem(0);
    Control("txtTitle")->setFocus();
    window->Form_Activate();
    QCOMPARE(Box()->text(), QString());
    QCOMPARE(window->focusWidget(), Control("txtTitle"));
    QVERIFY(window->Edit.EditMode);
    QCOMPARE(Button("cmdEnter")->text(), QStringLiteral("Enter (EditMode)"));
    Type(QStringLiteral("FIG{Return}"));
    QCOMPARE(Items(), (QStringList{"FIG", "BANANA"}));
}

void TestWordList::arrowKeysPickAndKeepTheFocus() {
    EnterWords({"APPLE", "BANANA", "CHERRY"});
    // The list hears of the focus only in the active window.
    QVERIFY(ActivateWindow());
    // Tab makes the first word the current one, and Space picks it.
    Button("cmdCreatePuzzle")->setFocus();
    QTest::keyClick(Button("cmdCreatePuzzle"), Qt::Key_Tab);
    QCOMPARE(window->focusWidget(), List());
    // Each key picks the word it moves to, and the focus stays for the next key.
    const std::pair<Qt::Key, int> steps[] = {
        {Qt::Key_Space, 0}, {Qt::Key_Down, 1}, {Qt::Key_Down, 2}, {Qt::Key_Up, 1}};
    for (const auto& [key, position] : steps) {
        Type(QStringLiteral("half"));
        QTest::keyClick(List(), key);
        QCOMPARE(List()->ListIndex(), position);
        QCOMPARE(window->Edit.SelectedWord, List()->List(position));
        QVERIFY(WordButtonsShown());
        QCOMPARE(Box()->text(), QString());
        QCOMPARE(window->focusWidget(), List());
    }
    // A pick in the middle of an edit leaves the edit going on.
    QTest::keyClick(List(), Qt::Key_Tab);
    QTest::keyClick(Button("cmdDelete"), Qt::Key_Tab);
    QCOMPARE(window->focusWidget(), Button("cmdEditWord"));
    QTest::keyClick(Button("cmdEditWord"), Qt::Key_Space);
    QCOMPARE(Box()->text(), QStringLiteral("BANANA"));
    List()->setFocus();
    QTest::keyClick(List(), Qt::Key_Down);
    QCOMPARE(window->Edit.SelectedWord, QStringLiteral("CHERRY"));
    QVERIFY(window->Edit.EditMode);
    // The Enter key in the list still presses Enter, once.
    Type(QStringLiteral("FIG"));
    QTest::keyClick(List(), Qt::Key_Return);
    QCOMPARE(Items(), (QStringList{"APPLE", "FIG", "CHERRY"}));
    // A click picks as before and takes the focus to the word box.
    ClickItem(2);
    QCOMPARE(window->Edit.SelectedWord, QStringLiteral("CHERRY"));
    QCOMPARE(window->focusWidget(), Box());
}

void TestWordList::deleteKeyInTheList() {
    EnterWords({"APPLE", "BANANA", "CHERRY"});
    EditItem(0);
    List()->setFocus();
    QTest::keyClick(List(), Qt::Key_Down);
    window->Document.PuzzleSaved = true;
    Type(QStringLiteral("half"));
    // As Delete Word: the picked word goes and the edit ends.
    QTest::keyClick(List(), Qt::Key_Delete);
    QCOMPARE(Items(), (QStringList{"APPLE", "CHERRY"}));
    QCOMPARE(List()->ListIndex(), -1);
    QVERIFY(!window->Edit.EditMode);
    QCOMPARE(Button("cmdEnter")->text(), QStringLiteral("Enter"));
    QCOMPARE(Box()->text(), QString());
    QCOMPARE(window->focusWidget(), Box());
    QVERIFY(!WordButtonsShown());
    QVERIFY(!window->Document.PuzzleSaved);
    VerifyCount(2);

    // With nothing selected it only empties the word box.
    Type(QStringLiteral("half"));
    List()->setFocus();
    QTest::keyClick(List(), Qt::Key_Delete);
    QCOMPARE(Items(), (QStringList{"APPLE", "CHERRY"}));
    QCOMPARE(Box()->text(), QString());
    QCOMPARE(window->focusWidget(), Box());
}

void TestWordList::onlyTheUserPicks() {
    EnterWords({"APPLE", "BANANA", "CHERRY"});
    EditItem(1);
    List()->setFocus();
    List()->SetListIndex(0);
    List()->RemoveItem(0);
    List()->AddItem(QStringLiteral("AAA"));
    List()->SetListIndex(2);
    // A click beside the items picks nothing either.
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, {},
                      List()->viewport()->rect().bottomRight() - QPoint(2, 2));
    QVERIFY(!WordButtonsShown());
    QCOMPARE(Box()->text(), QStringLiteral("BANANA"));
    QCOMPARE(window->Edit.SelectedWord, QStringLiteral("BANANA"));
}

QV_TEST_MAIN(TestWordList)
#include "tst_wordlist.moc"
