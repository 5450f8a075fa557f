#include "FileBytes.h"
#include "MainWindowFixture.h"
#include "Permissions.h"
#include "TestMain.h"
#include "display/frmPuzzle.h"
#include "platform/files/SettingsStore.h"
#include "shell/OptionSettings.h"
#include "shell/frmMain.h"
#include "shell/frmOptions.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSet>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

Q_DECLARE_METATYPE(PuzzleOptions)
Q_DECLARE_METATYPE(Language)

// The options as a failed comparison names them.
char* toString(const PuzzleOptions& options) {
    const char* directions[] = {"all", "forward", "across-down"};
    QStringList neverSpell;
    for (const std::u16string& word : options.NeverSpell)
        neverSpell << QString::fromStdU16String(word);
    return qstrdup(QStringLiteral("{%1, small %2, large %3, name %4, instructions %5, letters %6, "
                                  "no accents %7, words %8, key %9, side %10, never spell [%11]}")
                       .arg(QString::fromLatin1(directions[static_cast<int>(options.Directions)]))
                       .arg(options.SmallLetters)
                       .arg(options.LargePrint)
                       .arg(options.NameLine)
                       .arg(options.InstructionsLine)
                       .arg(QLatin1String(AlphabetOf(options.Letters).Code))
                       .arg(options.LeaveOutAccents)
                       .arg(static_cast<int>(options.WordsToFind))
                       .arg(static_cast<int>(options.Key))
                       .arg(options.GridSide)
                       .arg(neverSpell.join(QLatin1Char('|')))
                       .toUtf8()
                       .constData());
}

namespace {
// Runs `answer` on the next modal window that appears.
void WhenModalShows(std::function<void(QWidget*)> answer) {
    QTimer::singleShot(0, qApp, [answer] {
        if (QWidget* modal = QApplication::activeModalWidget())
            answer(modal);
    });
}

// What the program writes to the standard error while it lives.
class StandardErrorCaught {
public:
    StandardErrorCaught() {
        file_.open();
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        dup2(file_.handle(), STDERR_FILENO);
    }
    ~StandardErrorCaught() { Restore(); }
    StandardErrorCaught(const StandardErrorCaught&) = delete;
    StandardErrorCaught& operator=(const StandardErrorCaught&) = delete;

    QString Text() {
        Restore();
        file_.seek(0);
        return QString::fromLocal8Bit(file_.readAll());
    }

private:
    void Restore() {
        if (saved_ < 0)
            return;
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
        saved_ = -1;
    }

    QTemporaryFile file_;
    int saved_ = -1;
};

// What `work` gives, or nothing when it has not ended in a while: run on a thread of its own, a
// wait fails the test rather than holding it up, and is left to end with the program.
template <typename Result> std::optional<Result> EndsInTime(const std::function<Result()>& work) {
    auto result = std::make_shared<std::promise<Result>>();
    std::future<Result> ended = result->get_future();
    std::thread([result, work] { result->set_value(work()); }).detach();
    if (ended.wait_for(std::chrono::seconds(10)) != std::future_status::ready)
        return std::nullopt;
    return ended.get();
}

// The options with every choice away from its default.
PuzzleOptions EveryOptionChanged() {
    return {{DirectionChoice::AcrossDown}, {true, true, true, true}};
}

// The program's own options with the words to find, the key, the grid's size and the words never
// to spell chosen.
PuzzleOptions Shown(WordsShown words, KeyShown key = KeyShown::WholeGrid, int side = 0,
                    std::vector<std::u16string> neverSpell = {}) {
    PuzzleOptions options;
    options.WordsToFind = words;
    options.Key = key;
    options.GridSide = side;
    options.NeverSpell = std::move(neverSpell);
    return options;
}

// The program's own options in a language's letters.
PuzzleOptions InLetters(Language letters, bool small = false) {
    PuzzleOptions options;
    options.SmallLetters = small;
    options.Letters = letters;
    return options;
}
} // namespace

// The Puzzle Options dialog, reached from the main window's menu, and the settings that keep its
// choices between runs: every test has a settings folder of its own, never the user's.
class TestOptions : public QObject, private MainWindowFixture {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> settingsFolder;

    // Named without asking the settings, which would read the file before the test has made it.
    QString SettingsFile() const {
        return settingsFolder->filePath(QStringLiteral("Quorvalith/Quorvalith.conf"));
    }
    void WriteSettingsFile(const QByteArray& bytes) const {
        QDir().mkpath(QFileInfo(SettingsFile()).path());
        WriteBytes(SettingsFile(), bytes);
    }
    // The window of the next run: it reads the settings the last one left.
    void RestartProgram() {
        CloseWindow();
        OpenWindow();
    }
    // Opens the dialog from the menu and has `answer` work its controls while it is shown.
    void WithDialog(const std::function<void(frmOptions&)>& answer) {
        bool shown = false;
        WhenModalShows([&](QWidget* modal) {
            auto* dialog = qobject_cast<frmOptions*>(modal);
            shown = dialog != nullptr;
            if (dialog)
                answer(*dialog);
            // A dialog left open by a failed check is cancelled, so that the test goes on.
            if (modal->isVisible())
                static_cast<QDialog*>(modal)->reject();
        });
        window->findChild<QAction*>(QStringLiteral("mnuPuzzleOptions"))->trigger();
        QVERIFY2(shown, "the menu item showed no Puzzle Options dialog");
    }
    // Clicks a radio button or a check box on its mark, as the user does.
    static void ClickOn(QAbstractButton* control) {
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(8, control->height() / 2));
    }
    // Chooses the options in the dialog by its controls, as a mouse does.
    static void Choose(frmOptions& dialog, const PuzzleOptions& options) {
        const char* directions[] = {"optAllDirections", "optNoBackwards", "optAcrossDown"};
        ClickOn(
            FindControl<QRadioButton>(&dialog, directions[static_cast<int>(options.Directions)]));
        ClickOn(FindControl<QRadioButton>(&dialog, options.SmallLetters ? "optSmallLetters"
                                                                        : "optCapitals"));
        const std::pair<const char*, bool> boxes[] = {
            {"chkLargePrint", options.LargePrint},
            {"chkNameLine", options.NameLine},
            {"chkInstructionsLine", options.InstructionsLine},
        };
        for (const auto& [name, on] : boxes) {
            auto* box = FindControl<QCheckBox>(&dialog, name);
            if (box->isChecked() != on)
                ClickOn(box);
        }
        ChooseLetters(dialog, options.Letters);
        FindControl<QComboBox>(&dialog, "cboAccents")->setCurrentIndex(options.LeaveOutAccents);
        FindControl<QComboBox>(&dialog, "cboWordsToFind")
            ->setCurrentIndex(static_cast<int>(options.WordsToFind));
        FindControl<QComboBox>(&dialog, "cboAnswerKey")
            ->setCurrentIndex(static_cast<int>(options.Key));
        auto* size = FindControl<QSpinBox>(&dialog, "spnGridSize");
        size->setValue(options.GridSide == 0 ? size->minimum() : options.GridSide);
        QStringList words;
        for (const std::u16string& word : options.NeverSpell)
            words << QString::fromStdU16String(word);
        FindControl<QLineEdit>(&dialog, "txtNeverSpell")->setText(words.join(QLatin1Char(',')));
        QCOMPARE(dialog.Chosen(), options);
    }
    // Chooses the language by the keyboard: the label's access key, then the arrows down from
    // the first.
    static void ChooseLetters(frmOptions& dialog, Language letters) {
        auto* list = FindControl<QComboBox>(&dialog, "cboLetters");
        if (list->currentIndex() == static_cast<int>(letters))
            return;
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClick(&dialog, 'T', Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), list);
        QTest::keyClick(list, Qt::Key_Home);
        for (int i = 0; i < static_cast<int>(letters); ++i)
            QTest::keyClick(list, Qt::Key_Down);
    }
    static void Press(frmOptions& dialog, const char* button) {
        QTest::mouseClick(FindControl<QPushButton>(&dialog, button), Qt::LeftButton);
    }
    void ChooseAndSayOK(const PuzzleOptions& options) {
        WithDialog([&](frmOptions& dialog) {
            Choose(dialog, options);
            Press(dialog, "cmdOK");
        });
    }
    void VerifyWindowTakes(const PuzzleOptions& options) const {
        QCOMPARE(window->Options(), options);
        QCOMPARE(window->Engine.Options(), static_cast<const EngineOptions&>(options));
    }
    // The interface in the locale's language, as a user's desktop sets it, for the next start.
    void SetInterfaceLanguage(const QLocale& locale) {
        QLocale::setDefault(locale);
        interfaceChanged = true;
    }
    bool interfaceChanged = false;
    // The interface every other test has, whatever the machine's locale.
    const QLocale EnglishInterface{QLocale::English, QLocale::UnitedStates};

private slots:
    void init() {
        settingsFolder = std::make_unique<QTemporaryDir>();
        QVERIFY(settingsFolder->isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder->path());
        OpenWindow();
        QCOMPARE(SettingsFileName(), SettingsFile());
    }
    void cleanup() {
        CloseWindow();
        settingsFolder.reset();
        if (interfaceChanged) {
            QLocale::setDefault(EnglishInterface);
            interfaceChanged = false;
        }
    }

    void menuStandsBetweenFileAndHelp();
    void dialogOffersEveryChoiceByKeyboard();
    void wordsGridAndKeyChosenByKeyboard();
    void chosenOptionsAreKeptForTheNextRun_data();
    void chosenOptionsAreKeptForTheNextRun();
    void cancelChangesNothing();
    void restoreDefaultsTakesEffectOnOK();
    void unusableSettingsGiveTheDefaults_data();
    void unusableSettingsGiveTheDefaults();
    void settingsThatCannotBeWrittenAreSaid();
    void settingsThatAreNoFileWaitForNothing_data();
    void settingsThatAreNoFileWaitForNothing();
    void puzzlesRunOnlyTheChosenWays_data();
    void puzzlesRunOnlyTheChosenWays();
    void puzzlesTakeTheChosenGridSize_data();
    void puzzlesTakeTheChosenGridSize();
    void puzzleFilesKeepNoOptions();
    void dialogIsWholeOnEveryScreen();
    // Letters of a language.
    void lettersOfListsEveryAlphabet();
    void accentsAreOfferedWhereTheLanguageWritesWithout();
    void lettersAreKeptForTheNextRun_data();
    void lettersAreKeptForTheNextRun();
    void defaultLettersFollowTheInterfaceLanguage_data();
    void defaultLettersFollowTheInterfaceLanguage();
    void firstInterfaceLanguageWithAnAlphabet_data();
    void firstInterfaceLanguageWithAnAlphabet();
};

void TestOptions::menuStandsBetweenFileAndHelp() {
    QStringList menus;
    QSet<QChar> accessKeys;
    for (QAction* action : Control<QMenuBar>("menubar")->actions()) {
        menus << action->menu()->objectName();
        const QString title = action->menu()->title();
        const qsizetype amp = title.indexOf(QLatin1Char('&'));
        QVERIFY2(amp >= 0 && !accessKeys.contains(title[amp + 1].toUpper()), qPrintable(title));
        accessKeys.insert(title[amp + 1].toUpper());
    }
    QCOMPARE(menus, QStringList({"mnuFile", "mnuPuzzle", "mnuHelp"}));
    QCOMPARE(Control<QMenu>("mnuPuzzle")->title(), QStringLiteral("&Puzzle"));
    const QList<QAction*> items = Control<QMenu>("mnuPuzzle")->actions();
    QCOMPARE(items.size(), 1);
    QCOMPARE(items[0]->objectName(), QStringLiteral("mnuPuzzleOptions"));
    QCOMPARE(items[0]->text(), QStringLiteral("&Options..."));
    QVERIFY(items[0]->isEnabled());
}

void TestOptions::dialogOffersEveryChoiceByKeyboard() {
    WithDialog([](frmOptions& dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Puzzle Options"));
        QVERIFY(!(dialog.windowFlags() & Qt::WindowMaximizeButtonHint));
        // Each choice stands in its named group, the defaults chosen.
        struct Control {
            const char* Group;
            const char* Name;
            const char* Text;
            bool Checked;
        };
        const Control controls[] = {
            {"Directions", "optAllDirections", "&All eight directions", true},
            {"Directions", "optNoBackwards", "No &backwards words", false},
            {"Directions", "optAcrossDown", "A&cross and down only", false},
            {"Letters", "optCapitals", "Ca&pital letters", true},
            {"Letters", "optSmallLetters", "S&mall letters", false},
            {"Printed page", "chkLargePrint", "&Large print", false},
            {"Printed page", "chkNameLine", "&Name and date line", false},
            {"Printed page", "chkInstructionsLine", "&Instructions line", false},
            {nullptr, "cmdRestoreDefaults", "&Restore Defaults", false},
            {nullptr, "cmdOK", "OK", false},
            {nullptr, "cmdCancel", "Cancel", false},
        };
        QSet<QChar> accessKeys;
        for (const Control& each : controls) {
            auto* control = FindControl<QAbstractButton>(&dialog, each.Name);
            QCOMPARE(control->text(), QString::fromLatin1(each.Text));
            QCOMPARE(control->isChecked(), each.Checked);
            auto* group = qobject_cast<QGroupBox*>(control->parentWidget());
            QCOMPARE(group ? group->title() : QString(), QString::fromLatin1(each.Group));
            const qsizetype amp = control->text().indexOf(QLatin1Char('&'));
            if (amp >= 0) {
                QVERIFY2(!accessKeys.contains(control->text()[amp + 1].toUpper()), each.Name);
                accessKeys.insert(control->text()[amp + 1].toUpper());
            }
        }
        // Tab goes from group to group, to the chosen button of each, and on round the buttons
        // in the order they stand; the arrow keys choose within a group.
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        FindControl<QWidget>(&dialog, "optAllDirections")->setFocus();
        const QStringList tabOrder = {"optAllDirections",
                                      "spnGridSize",
                                      "txtNeverSpell",
                                      "optCapitals",
                                      "cboLetters",
                                      "cboAccents",
                                      "chkLargePrint",
                                      "chkNameLine",
                                      "chkInstructionsLine",
                                      "cboWordsToFind",
                                      "cboAnswerKey",
                                      "cmdRestoreDefaults",
                                      "cmdOK",
                                      "cmdCancel"};
        QStringList visited;
        for (qsizetype i = 0; i < tabOrder.size(); ++i) {
            visited << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(visited, tabOrder);
        QCOMPARE(QApplication::focusWidget()->objectName(), tabOrder.front());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("optNoBackwards"));
        QCOMPARE(dialog.Chosen().Directions, DirectionChoice::Forward);

        // Every choice by its access key; Enter says OK.
        for (const char key : {'C', 'M', 'L', 'N', 'I'})
            QTest::keyClick(&dialog, key, Qt::AltModifier);
        // An access key clicks its control as a short press does.
        QTRY_COMPARE(dialog.Chosen(), EveryOptionChanged());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!dialog.isVisible());
    });
    VerifyWindowTakes(EveryOptionChanged());
}

void TestOptions::wordsGridAndKeyChosenByKeyboard() {
    const PuzzleOptions chosen =
        Shown(WordsShown::Hints, KeyShown::WordsOnly, 10, {u"Mist", u"Dussel", u"dumme Kuh"});
    WithDialog([&](frmOptions& dialog) {
        // Each control is named as its label says, for a screen reader, and reached by the
        // label's access key.
        const std::pair<const char*, const char*> controls[] = {
            {"cboWordsToFind", "Words to find"},
            {"cboAnswerKey", "Answer key"},
            {"spnGridSize", "Grid size"},
            {"txtNeverSpell", "Never spell"},
        };
        // (Qt's accessible combo box says its current text as its name.)
        for (const auto& [name, spoken] : controls)
            QCOMPARE(FindControl<QWidget>(&dialog, name)->accessibleName(),
                     QString::fromLatin1(spoken));
        QCOMPARE(FindControl<QSpinBox>(&dialog, "spnGridSize")->text(),
                 QStringLiteral("Automatic"));
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClick(&dialog, 'W', Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cboWordsToFind"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(&dialog, 'K', Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cboAnswerKey"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        // One step up from Automatic is the least side.
        QTest::keyClick(&dialog, 'G', Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("spnGridSize"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        // Words as typed, trimmed, the empty ones left out.
        QTest::keyClick(&dialog, 'V', Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtNeverSpell"));
        QTest::keyClicks(QApplication::focusWidget(),
                         QStringLiteral(" Mist,, Dussel ,dumme Kuh, "));
        QCOMPARE(dialog.Chosen(), chosen);
        // Restore Defaults sets them back, and the window keeps what OK takes.
        Press(dialog, "cmdRestoreDefaults");
        QCOMPARE(dialog.Chosen(), PuzzleOptions());
        Choose(dialog, chosen);
        QTest::keyClick(FindControl<QWidget>(&dialog, "txtNeverSpell"), Qt::Key_Return);
        QVERIFY(!dialog.isVisible());
    });
    VerifyWindowTakes(chosen);
}

void TestOptions::chosenOptionsAreKeptForTheNextRun_data() {
    QTest::addColumn<PuzzleOptions>("options");
    QTest::newRow("no backwards words")
        << PuzzleOptions{{DirectionChoice::Forward}, {false, false, false, false}};
    QTest::newRow("across and down only, small letters")
        << PuzzleOptions{{DirectionChoice::AcrossDown}, {true, false, false, false}};
    QTest::newRow("large print") << PuzzleOptions{{DirectionChoice::All},
                                                  {false, true, false, false}};
    QTest::newRow("name and date line")
        << PuzzleOptions{{DirectionChoice::All}, {false, false, true, false}};
    QTest::newRow("instructions line")
        << PuzzleOptions{{DirectionChoice::All}, {false, false, false, true}};
    QTest::newRow("every option") << EveryOptionChanged();
    QTest::newRow("words by their first letter and length") << Shown(WordsShown::Hints);
    QTest::newRow("words hidden, a key of the words")
        << Shown(WordsShown::Hidden, KeyShown::WordsOnly);
    QTest::newRow("the smallest grid size") << Shown(WordsShown::Listed, KeyShown::WholeGrid, 10);
    QTest::newRow("the largest grid size") << Shown(WordsShown::Listed, KeyShown::WholeGrid, 30);
    QTest::newRow("words never to spell, as written") << Shown(
        WordsShown::Listed, KeyShown::WholeGrid, 0, {u"Dummkopf", u"b\u00EAte", u"two words"});
    QTest::newRow("the defaults") << PuzzleOptions();
}

void TestOptions::chosenOptionsAreKeptForTheNextRun() {
    QFETCH(PuzzleOptions, options);
    StandardErrorCaught errors;
    ChooseAndSayOK(options);
    VerifyWindowTakes(options);
    QVERIFY(QFile::exists(SettingsFile()));

    RestartProgram();
    VerifyWindowTakes(options);
    // The dialog shows what the settings hold.
    WithDialog([&](frmOptions& dialog) { QCOMPARE(dialog.Chosen(), options); });
    QCOMPARE(errors.Text(), QString());
    QVERIFY(platform.Messages.isEmpty());
}

void TestOptions::cancelChangesNothing() {
    const PuzzleOptions kept{{DirectionChoice::Forward}, {false, true, false, false}};
    ChooseAndSayOK(kept);
    const QByteArray settings = ReadBytes(SettingsFile());
    QVERIFY(!settings.isEmpty());

    for (const bool byEscape : {false, true}) {
        WithDialog([&](frmOptions& dialog) {
            Choose(dialog, EveryOptionChanged());
            if (byEscape)
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                Press(dialog, "cmdCancel");
            QVERIFY(!dialog.isVisible());
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
        });
        VerifyWindowTakes(kept);
        QCOMPARE(ReadBytes(SettingsFile()), settings);
    }
    RestartProgram();
    VerifyWindowTakes(kept);
}

void TestOptions::restoreDefaultsTakesEffectOnOK() {
    ChooseAndSayOK(EveryOptionChanged());
    // The defaults shown, then cancelled: nothing changes.
    WithDialog([](frmOptions& dialog) {
        QCOMPARE(dialog.Chosen(), EveryOptionChanged());
        Press(dialog, "cmdRestoreDefaults");
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.Chosen(), PuzzleOptions());
        Press(dialog, "cmdCancel");
    });
    VerifyWindowTakes(EveryOptionChanged());
    // Taken on OK, and kept.
    WithDialog([](frmOptions& dialog) {
        Press(dialog, "cmdRestoreDefaults");
        Press(dialog, "cmdOK");
    });
    VerifyWindowTakes(PuzzleOptions());
    RestartProgram();
    VerifyWindowTakes(PuzzleOptions());
}

void TestOptions::unusableSettingsGiveTheDefaults_data() {
    QTest::addColumn<QByteArray>("file"); // null: no settings file at all
    QTest::addColumn<bool>("unreadable"); // the file may not be read
    QTest::addColumn<QString>("note");    // empty: none is given
    QTest::addColumn<PuzzleOptions>("options");

    QTest::newRow("no settings yet") << QByteArray() << false << QString() << PuzzleOptions();
    QTest::newRow("settings of the program")
        << QByteArray("[Puzzle]\nDirections=forward\nSmallLetters=true\nNameLine=true\n") << false
        << QString() << PuzzleOptions{{DirectionChoice::Forward}, {true, false, true, false}};
    QTest::newRow("settings of another kind beside them")
        << QByteArray("[General]\nColour=blue\n[Puzzle]\nLargePrint=true\n") << false << QString()
        << PuzzleOptions{{DirectionChoice::All}, {false, true, false, false}};
    // A file cut short in its first section, with a value of ours behind it.
    QTest::newRow("damaged") << QByteArray("[Puzz\nDirections=across-down\n") << false
                             << QStringLiteral("The file is damaged") << PuzzleOptions();
    QTest::newRow("not a settings file")
        << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10", 20) << false
        << QStringLiteral("The file is damaged") << PuzzleOptions();
    QTest::newRow("directions out of range")
        << QByteArray("[Puzzle]\nDirections=sideways\nLargePrint=true\n") << false
        << QStringLiteral("Puzzle/Directions is \"sideways\", not one of all, forward, across-down")
        << PuzzleOptions();
    QTest::newRow("a switch out of range")
        << QByteArray("[Puzzle]\nDirections=forward\nSmallLetters=1\n") << false
        << QStringLiteral("Puzzle/SmallLetters is \"1\", not one of true, false")
        << PuzzleOptions();
    QTest::newRow("unreadable") << QByteArray("[Puzzle]\nDirections=forward\n") << true
                                << QStringLiteral("The file cannot be read") << PuzzleOptions();
    QTest::newRow("letters of a language")
        << QByteArray("[Puzzle]\nLetters=sv\nSmallLetters=true\n") << false << QString()
        << InLetters(Language::Swedish, true);
    QTest::newRow("accents left out")
        << QByteArray("[Puzzle]\nLetters=fr\nLeaveOutAccents=true\n") << false << QString() << [] {
               PuzzleOptions options = InLetters(Language::French);
               options.LeaveOutAccents = true;
               return options;
           }();
    QTest::newRow("accents out of range")
        << QByteArray("[Puzzle]\nLeaveOutAccents=yes\n") << false
        << QStringLiteral("Puzzle/LeaveOutAccents is \"yes\", not one of true, false")
        << PuzzleOptions();
    QTest::newRow("letters of no language")
        << QByteArray("[Puzzle]\nLetters=pl\nLargePrint=true\n") << false
        << QStringLiteral("Puzzle/Letters is \"pl\", not one of en, fr, de, es, it, pt, nl, sv, "
                          "da, fi")
        << PuzzleOptions();
    QTest::newRow("words hidden, a key of the words, a grid of 14")
        << QByteArray("[Puzzle]\nWordsToFind=hidden\nAnswerKey=words\nGridSize=14\n") << false
        << QString() << Shown(WordsShown::Hidden, KeyShown::WordsOnly, 14);
    QTest::newRow("an automatic grid, hints")
        << QByteArray("[Puzzle]\nGridSize=automatic\nWordsToFind=hints\n") << false << QString()
        << Shown(WordsShown::Hints);
    QTest::newRow("words never to spell")
        << QByteArray("[Puzzle]\nNeverSpell=\" Arsch , ,Mist\"\n") << false << QString()
        << Shown(WordsShown::Listed, KeyShown::WholeGrid, 0, {u"Arsch", u"Mist"});
    QTest::newRow("words to find out of range")
        << QByteArray("[Puzzle]\nWordsToFind=Listed\nLargePrint=true\n") << false
        << QStringLiteral("Puzzle/WordsToFind is \"Listed\", not one of listed, hints, hidden")
        << PuzzleOptions();
    QTest::newRow("answer key out of range")
        << QByteArray("[Puzzle]\nAnswerKey=whole\n") << false
        << QStringLiteral("Puzzle/AnswerKey is \"whole\", not one of grid, words")
        << PuzzleOptions();
    QTest::newRow("grid size below the least")
        << QByteArray("[Puzzle]\nGridSize=9\nLargePrint=true\n") << false
        << QStringLiteral("Puzzle/GridSize is \"9\", not one of automatic, 10 to 30")
        << PuzzleOptions();
    QTest::newRow("grid size above the most")
        << QByteArray("[Puzzle]\nGridSize=31\n") << false
        << QStringLiteral("Puzzle/GridSize is \"31\", not one of automatic, 10 to 30")
        << PuzzleOptions();
    QTest::newRow("grid size of no number")
        << QByteArray("[Puzzle]\nGridSize=12x12\n") << false
        << QStringLiteral("Puzzle/GridSize is \"12x12\", not one of automatic, 10 to 30")
        << PuzzleOptions();
    QTest::newRow("letters by a language's name")
        << QByteArray("[Puzzle]\nLetters=Deutsch\n") << false
        << QStringLiteral("Puzzle/Letters is \"Deutsch\", not one of en, fr, de, es, it, pt, nl, "
                          "sv, da, fi")
        << PuzzleOptions();
}

void TestOptions::unusableSettingsGiveTheDefaults() {
    QFETCH(QByteArray, file);
    QFETCH(bool, unreadable);
    QFETCH(QString, note);
    QFETCH(PuzzleOptions, options);
    CloseWindow();
    if (!file.isNull())
        WriteSettingsFile(file);
    if (unreadable)
        QCOMPARE(chmod(QFile::encodeName(SettingsFile()).constData(), 0), 0);
    const PermissionsObeyed obeyed;
    StandardErrorCaught errors;
    OpenWindow();
    QVERIFY(window->isVisible());
    VerifyWindowTakes(options);
    // One line, the program's name first, saying which file and why.
    const QString expected =
        note.isEmpty()
            ? QString()
            : QStringLiteral("quorvalith: %1: %2: the puzzle options are the defaults.\n")
                  .arg(SettingsFile(), note);
    QCOMPARE(errors.Text(), expected);
    QVERIFY(platform.Messages.isEmpty());

    // The next choice is written over what the file held, and read back.
    if (!unreadable) {
        ChooseAndSayOK(EveryOptionChanged());
        RestartProgram();
        VerifyWindowTakes(EveryOptionChanged());
    }
}

void TestOptions::settingsThatCannotBeWrittenAreSaid() {
    const PermissionsObeyed obeyed;
    const ReadOnlyFolder locked(settingsFolder->path());
    ChooseAndSayOK(EveryOptionChanged());
    // The options hold for this run all the same.
    VerifyWindowTakes(EveryOptionChanged());
    QCOMPARE(platform.Prompts(),
             QStringList(QStringLiteral("The options hold until the program ends: they cannot be "
                                        "kept in %1.")
                             .arg(SettingsFile())));
    QVERIFY(!QFile::exists(SettingsFile()));
}

void TestOptions::settingsThatAreNoFileWaitForNothing_data() {
    QTest::addColumn<QString>("file"); // in the settings folder
    QTest::addColumn<bool>("fifo");    // a FIFO, where not a folder
    QTest::addColumn<bool>("read");    // the settings are read from it, not only written
    QTest::newRow("a FIFO") << QStringLiteral("Quorvalith/Quorvalith.conf") << true << true;
    // The organisation's settings are read with the program's own.
    QTest::newRow("the organisation's a FIFO") << QStringLiteral("Quorvalith.conf") << true << true;
    QTest::newRow("a folder") << QStringLiteral("Quorvalith/Quorvalith.conf") << false << true;
    // Writers of the settings take turns by it.
    QTest::newRow("the lock file a FIFO")
        << QStringLiteral("Quorvalith/Quorvalith.conf.lock") << true << false;
}

void TestOptions::settingsThatAreNoFileWaitForNothing() {
    QFETCH(QString, file);
    QFETCH(bool, fifo);
    QFETCH(bool, read);
    CloseWindow();
    const QString path = settingsFolder->filePath(file);
    QVERIFY(QDir().mkpath(QFileInfo(SettingsFile()).path()));
    QVERIFY(fifo ? mkfifo(QFile::encodeName(path).constData(), 0600) == 0 : QDir().mkdir(path));
    StandardErrorCaught errors;
    const std::optional<PuzzleOptions> options = EndsInTime(std::function(ReadOptionSettings));
    QVERIFY2(options, "reading the settings waited");
    QCOMPARE(*options, PuzzleOptions());
    QCOMPARE(errors.Text(), read ? QStringLiteral("quorvalith: %1: The file cannot be read: the "
                                                  "puzzle options are the defaults.\n")
                                       .arg(path)
                                 : QString());
    const std::optional<bool> written =
        EndsInTime(std::function([] { return WriteOptionSettings(EveryOptionChanged()); }));
    QVERIFY2(written, "writing the settings waited");
    QVERIFY(!*written);
    // Nothing was written through it or over it.
    struct stat status {};
    QCOMPARE(lstat(QFile::encodeName(path).constData(), &status), 0);
    QCOMPARE(status.st_mode & S_IFMT, fifo ? mode_t(S_IFIFO) : mode_t(S_IFDIR));

    // The window opens with the defaults.
    OpenWindow();
    QVERIFY(window->isVisible());
    VerifyWindowTakes(PuzzleOptions());
}

void TestOptions::puzzlesRunOnlyTheChosenWays_data() {
    QTest::addColumn<PuzzleOptions>("options");
    QTest::addColumn<QList<int>>("allowed"); // down 1, up 2, right 3, left 4, diagonals 5 to 8
    QTest::newRow("across and down only")
        << PuzzleOptions{{DirectionChoice::AcrossDown}, {false, false, false, false}}
        << QList<int>{1, 3};
    QTest::newRow("no backwards words")
        << PuzzleOptions{{DirectionChoice::Forward}, {false, false, false, false}}
        << QList<int>{1, 3, 5, 7};
    QTest::newRow("all eight directions") << PuzzleOptions() << QList<int>{1, 2, 3, 4, 5, 6, 7, 8};
}

void TestOptions::puzzlesRunOnlyTheChosenWays() {
    QFETCH(PuzzleOptions, options);
    QFETCH(QList<int>, allowed);
    ChooseAndSayOK(options);
    auto* enter = Control<QPushButton>("cmdEnter");
    const QStringList words = {"Apple", "Banana", "Cherry", "Damson",  "Elder",  "Fig",
                               "Grape", "Hazel",  "Iris",   "Juniper", "Kiwi",   "Lemon",
                               "Mango", "Nutmeg", "Olive",  "Peach",   "Quince", "Rowan"};
    for (const QString& word : words) {
        window->TypeIntoWordBox(word);
        QTest::mouseClick(enter, Qt::LeftButton);
    }
    QSet<int> used;
    for (int creation = 0; creation < 3; ++creation) {
        // The save question is answered No.
        platform.MessageAnswers.enqueue(MsgBoxResult::No);
        QTest::mouseClick(Control<QPushButton>("cmdCreatePuzzle"), Qt::LeftButton);
        frmPuzzle* puzzle = window->PuzzleWindow;
        QVERIFY(puzzle && puzzle->isVisible());
        for (qsizetype slot = 1; slot <= words.size(); ++slot)
            used.insert(window->Engine.Placements[slot].Direction);
        puzzle->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QVERIFY2(QSet<int>(allowed.begin(), allowed.end()).contains(used),
             qPrintable(QStringLiteral("the words ran %1 ways").arg(used.size())));
    // The words do run every allowed way, not one alone: the check above says something.
    QCOMPARE(used.size(), allowed.size());
}

void TestOptions::puzzlesTakeTheChosenGridSize_data() {
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("words");  // of the list below
    QTest::addColumn<bool>("grows"); // the words need a larger grid than the chosen one
    QTest::newRow("automatic") << 0 << 30 << false;
    QTest::newRow("larger than the words need") << 24 << 4 << false;
    QTest::newRow("smaller than the words need") << 10 << 30 << true;
}

void TestOptions::puzzlesTakeTheChosenGridSize() {
    QFETCH(int, chosen);
    QFETCH(int, words);
    QFETCH(bool, grows);
    PuzzleOptions options;
    options.GridSide = chosen;
    ChooseAndSayOK(options);
    auto* enter = Control<QPushButton>("cmdEnter");
    for (int i = 0; i < words; ++i) {
        window->TypeIntoWordBox(QStringLiteral("Caterpillar").left(4 + i % 8) +
                                QChar(u'A' + i / 8) + QChar(u'A' + i % 8));
        QTest::mouseClick(enter, Qt::LeftButton);
    }
    for (int creation = 0; creation < 2; ++creation) {
        platform.Messages.clear();
        // The save question is answered No.
        platform.MessageAnswers.enqueue(MsgBoxResult::No);
        QTest::mouseClick(Control<QPushButton>("cmdCreatePuzzle"), Qt::LeftButton);
        QVERIFY(window->PuzzleWindow && window->PuzzleWindow->isVisible());
        const int side = window->Engine.PuzzleSize;
        QVERIFY(side >= chosen);
        QCOMPARE(side > chosen && chosen > 0, grows);
        if (chosen > 0 && !grows)
            QCOMPARE(side, chosen);
        // One word of the larger grid where it grew, beside the save question.
        QStringList said = platform.Prompts();
        said.removeIf(
            [](const QString& prompt) { return prompt.startsWith(u"Do you want to save"); });
        QCOMPARE(
            said,
            grows ? QStringList{QStringLiteral(
                                    "The words need a larger grid than the chosen size: the puzzle "
                                    "is %1 by %1 letters, not %2 by %2.")
                                    .arg(side)
                                    .arg(chosen)}
                  : QStringList());
        window->PuzzleWindow->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void TestOptions::puzzleFilesKeepNoOptions() {
    window->TypeIntoWordBox(QStringLiteral("Owl"));
    window->cmdEnter_Click();
    const QTemporaryDir folder;
    const QString plain = folder.filePath(QStringLiteral("plain.qvl"));
    const QString chosen = folder.filePath(QStringLiteral("chosen.qvl"));
    QVERIFY(window->SaveFile(plain));
    ChooseAndSayOK(EveryOptionChanged());
    QVERIFY(window->SaveFile(chosen));
    QCOMPARE(ReadBytes(chosen), ReadBytes(plain));
}

void TestOptions::dialogIsWholeOnEveryScreen() {
    // The smallest screen first, the others under large scalings (screens.json).
    for (QScreen* screen : QApplication::screens()) {
        CloseWindow();
        platform = ScriptedPlatform();
        window = std::make_unique<frmMain>(platform, random);
        window->setScreen(screen);
        window->move(screen->availableGeometry().topLeft());
        window->Start();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        WithDialog([&](frmOptions& dialog) {
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            QCOMPARE(dialog.screen(), screen);
            QVERIFY2(screen->availableGeometry().contains(dialog.frameGeometry()),
                     qPrintable(screen->name()));
            // Every control whole inside it, the list of languages too.
            for (QWidget* control : dialog.findChildren<QWidget*>()) {
                if (control->isWindow() || !control->isVisible())
                    continue;
                QVERIFY2(dialog.rect().contains(
                             QRect(control->mapTo(&dialog, QPoint()), control->size())),
                         qPrintable(control->objectName()));
            }
        });
    }
}

void TestOptions::lettersOfListsEveryAlphabet() {
    WithDialog([](frmOptions& dialog) {
        auto* list = FindControl<QComboBox>(&dialog, "cboLetters");
        auto* label = FindControl<QLabel>(&dialog, "lblLetters");
        // Each language by its own name, English first and chosen.
        QStringList names;
        for (int i = 0; i < list->count(); ++i)
            names << list->itemText(i);
        QCOMPARE(names,
                 QStringList({u"English"_qs, u"Fran\u00E7ais"_qs, u"Deutsch"_qs, u"Espa\u00F1ol"_qs,
                              u"Italiano"_qs, u"Portugu\u00EAs"_qs, u"Nederlands"_qs, u"Svenska"_qs,
                              u"Dansk/Norsk"_qs, u"Suomi"_qs}));
        QCOMPARE(list->currentText(), QStringLiteral("English"));
        QVERIFY(!list->isEditable());
        // In the Letters group, under its label, whose access key no other control has.
        QCOMPARE(qobject_cast<QGroupBox*>(list->parentWidget())->title(),
                 QStringLiteral("Letters"));
        QCOMPARE(label->text(), QStringLiteral("Le&tters of:"));
        QCOMPARE(label->buddy(), list);
        for (const QAbstractButton* control : dialog.findChildren<QAbstractButton*>())
            QVERIFY2(!control->text().contains(QStringLiteral("&t"), Qt::CaseInsensitive),
                     qPrintable(control->text()));
        // A screen reader names the list by its label.
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(list);
        QVERIFY(read);
        QCOMPARE(read->role(), QAccessible::ComboBox);
        bool labelled = false;
        for (const auto& [other, relation] : read->relations(QAccessible::Label))
            labelled = labelled || other->object() == label;
        QVERIFY(labelled);
        QCOMPARE(list->accessibleName(), QStringLiteral("Letters of"));
        // The arrow keys go through the list, and stop at its ends.
        ChooseLetters(dialog, Language::Finnish);
        QCOMPARE(dialog.Chosen().Letters, Language::Finnish);
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(dialog.Chosen().Letters, Language::Finnish);
        QTest::keyClick(list, Qt::Key_Up);
        QCOMPARE(dialog.Chosen().Letters, Language::DanishNorwegian);
    });
}

void TestOptions::lettersAreKeptForTheNextRun_data() {
    QTest::addColumn<PuzzleOptions>("options");
    QTest::addColumn<QByteArray>("kept"); // the settings file's line
    for (const Alphabet& alphabet : Alphabets()) {
        const QByteArray code(alphabet.Code.data(), static_cast<qsizetype>(alphabet.Code.size()));
        // Every other one with small letters, which change nothing of the language.
        const bool small = static_cast<int>(alphabet.Id) % 2 == 1;
        QTest::newRow(QStringView(alphabet.Name).toUtf8().constData())
            << InLetters(alphabet.Id, small) << "Letters=" + code;
    }
    QTest::newRow("a language, with every other option")
        << PuzzleOptions{{DirectionChoice::Forward, Language::Portuguese}, {true, true, true, true}}
        << QByteArray("Letters=pt");
}

void TestOptions::accentsAreOfferedWhereTheLanguageWritesWithout() {
    WithDialog([&](frmOptions& dialog) {
        auto* accents = FindControl<QComboBox>(&dialog, "cboAccents");
        auto* note = FindControl<QLabel>(&dialog, "lblAccentsNote");
        QCOMPARE(accents->currentText(), QStringLiteral("Keep"));
        ChooseLetters(dialog, Language::Swedish);
        QVERIFY(!accents->isEnabled());
        QCOMPARE(note->text(), u"Svenska: \u00E5 \u00E4 \u00F6 are letters of their own."_qs);
        // Wide enough for the note of every language, as the dialog does not grow.
        ChooseLetters(dialog, Language::Finnish);
        QVERIFY(note->width() >= note->sizeHint().width());
        ChooseLetters(dialog, Language::German);
        QVERIFY(accents->isEnabled());
        QCOMPARE(note->text(), QStringLiteral("Left out, the list keeps them."));
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClick(&dialog, 'E', Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), accents);
        QTest::keyClick(accents, Qt::Key_Down);
        QVERIFY(dialog.Chosen().LeaveOutAccents);
        Press(dialog, "cmdOK");
    });
    QVERIFY(window->Engine.Options().LeaveOutAccents);
    QVERIFY(ReadBytes(SettingsFile()).split('\n').contains("LeaveOutAccents=true"));
    RestartProgram();
    QVERIFY(window->Options().LeaveOutAccents);
    QCOMPARE(window->Options().Letters, Language::German);
}

void TestOptions::lettersAreKeptForTheNextRun() {
    QFETCH(PuzzleOptions, options);
    QFETCH(QByteArray, kept);
    StandardErrorCaught errors;
    ChooseAndSayOK(options);
    VerifyWindowTakes(options);
    QVERIFY(ReadBytes(SettingsFile()).split('\n').contains(kept));

    // The word box takes the language's letters at once.
    auto* box = Control<QLineEdit>("txtNewWords");
    window->TypeIntoWordBox(u"\u00E9\u00DF\u00F1\u00E5\u00F8\u0161"_qs);
    QString taken;
    for (const QChar letter : u"\u00E9\u00DF\u00F1\u00E5\u00F8\u0161"_qs)
        if (AlphabetOf(options.Letters).Holds(letter.unicode()))
            taken += letter;
    QCOMPARE(box->text(), taken);

    RestartProgram();
    VerifyWindowTakes(options);
    WithDialog([&](frmOptions& dialog) {
        QCOMPARE(dialog.Chosen(), options);
        QCOMPARE(FindControl<QComboBox>(&dialog, "cboLetters")->currentText(),
                 QStringView(AlphabetOf(options.Letters).Name).toString());
        // Restore Defaults gives English back, the interface being neither of the others.
        Press(dialog, "cmdRestoreDefaults");
        QCOMPARE(dialog.Chosen(), PuzzleOptions());
    });
    QCOMPARE(errors.Text(), QString());
}

void TestOptions::defaultLettersFollowTheInterfaceLanguage_data() {
    QTest::addColumn<QString>("interface"); // a locale's name
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<Language>("letters");  // the window's
    QTest::addColumn<Language>("defaults"); // the interface's, as Restore Defaults gives them

    const auto row = [](const char* name, const char* interface, Language letters) {
        QTest::newRow(name) << QString::fromLatin1(interface) << QByteArray() << letters << letters;
    };
    row("Austrian German", "de_AT", Language::German);
    row("Brazilian Portuguese", "pt_BR", Language::Portuguese);
    row("Canadian French", "fr_CA", Language::French);
    row("Mexican Spanish", "es_MX", Language::Spanish);
    row("Swiss Italian", "it_CH", Language::Italian);
    row("Flemish", "nl_BE", Language::Dutch);
    row("Swedish in Finland", "sv_FI", Language::Swedish);
    row("Finnish", "fi_FI", Language::Finnish);
    row("Danish", "da_DK", Language::DanishNorwegian);
    row("Norwegian Bokmal", "nb_NO", Language::DanishNorwegian);
    row("Norwegian Nynorsk", "nn_NO", Language::DanishNorwegian);
    row("British English", "en_GB", Language::English);
    // Languages whose letters the puzzle file's character set lacks.
    row("Polish", "pl_PL", Language::English);
    row("Greek", "el_GR", Language::English);
    row("Japanese", "ja_JP", Language::English);
    // Once chosen, the choice holds whatever the interface.
    QTest::newRow("English chosen, German interface")
        << QStringLiteral("de_DE") << QByteArray("[Puzzle]\nLetters=en\n") << Language::English
        << Language::German;
    QTest::newRow("Suomi chosen, French interface")
        << QStringLiteral("fr_FR") << QByteArray("[Puzzle]\nLetters=fi\n") << Language::Finnish
        << Language::French;
    // Settings of the time before the choice: the other options kept, the letters the default.
    QTest::newRow("settings without the letters, German interface")
        << QStringLiteral("de_CH") << QByteArray("[Puzzle]\nNameLine=true\n") << Language::German
        << Language::German;
}

void TestOptions::defaultLettersFollowTheInterfaceLanguage() {
    QFETCH(QString, interface);
    QFETCH(QByteArray, settings);
    QFETCH(Language, letters);
    QFETCH(Language, defaults);
    CloseWindow();
    SetInterfaceLanguage(QLocale(interface));
    if (!settings.isNull())
        WriteSettingsFile(settings);
    StandardErrorCaught errors;
    OpenWindow();
    PuzzleOptions options = InLetters(letters);
    options.NameLine = settings.contains("NameLine=true");
    VerifyWindowTakes(options);
    QCOMPARE(errors.Text(), QString());

    // Restore Defaults gives the interface's letters; on OK they are chosen, and kept whatever
    // the interface is at the next start.
    WithDialog([&](frmOptions& dialog) {
        QCOMPARE(dialog.Chosen(), options);
        Press(dialog, "cmdRestoreDefaults");
        QCOMPARE(dialog.Chosen(), InLetters(defaults));
        Press(dialog, "cmdOK");
    });
    VerifyWindowTakes(InLetters(defaults));
    CloseWindow();
    SetInterfaceLanguage(EnglishInterface);
    OpenWindow();
    VerifyWindowTakes(InLetters(defaults));
}

void TestOptions::firstInterfaceLanguageWithAnAlphabet_data() {
    QTest::addColumn<QStringList>("languages"); // as QLocale::uiLanguages() names them
    QTest::addColumn<Language>("letters");

    QTest::newRow("Polish, then Swedish, then German")
        << QStringList{"pl-PL", "pl", "sv", "de"} << Language::Swedish;
    QTest::newRow("English first") << QStringList{"en-US", "fr-FR"} << Language::English;
    QTest::newRow("Chinese, then Brazilian Portuguese")
        << QStringList{"zh-Hans-CN", "zh", "pt-BR", "pt"} << Language::Portuguese;
    QTest::newRow("Norwegian, in its old code")
        << QStringList{"no_NO"} << Language::DanishNorwegian;
    QTest::newRow("with underscores and an encoding")
        << QStringList{"de_AT.UTF-8"} << Language::German;
    QTest::newRow("Turkish, then Greek") << QStringList{"tr-TR", "el"} << Language::English;
    QTest::newRow("the C locale") << QStringList{"C"} << Language::English;
    QTest::newRow("none at all") << QStringList() << Language::English;
}

void TestOptions::firstInterfaceLanguageWithAnAlphabet() {
    QFETCH(QStringList, languages);
    QFETCH(Language, letters);
    QCOMPARE(InterfaceLetters(languages), letters);
}

int main(int argc, char** argv) {
    // The screens are the platform's: they are named before the application starts.
    const TestSurroundings surroundings(QV_SCREENS);
    // The letters' default follows the interface: the tests' is English, whatever the machine's.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QApplication app(argc, argv);
    TestOptions test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_options.moc"
