#include "FileBytes.h"
#include "MainWindowFixture.h"
#include "Permissions.h"
#include "display/frmPuzzle.h"
#include "platform/SettingsStore.h"
#include "shell/frmMain.h"
#include "shell/frmOptions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

Q_DECLARE_METATYPE(PuzzleOptions)

// The options as a failed comparison names them.
char* toString(const PuzzleOptions& options) {
    const char* directions[] = {"all", "forward", "across-down"};
    return qstrdup(QStringLiteral("{%1, small %2, large %3, name %4, instructions %5}")
                       .arg(QString::fromLatin1(directions[static_cast<int>(options.Directions)]))
                       .arg(options.SmallLetters)
                       .arg(options.LargePrint)
                       .arg(options.NameLine)
                       .arg(options.InstructionsLine)
                       .toLatin1()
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

// The options with every choice away from its default.
PuzzleOptions EveryOptionChanged() {
    return {DirectionChoice::AcrossDown, true, true, true, true};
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
        QCOMPARE(dialog.Chosen(), options);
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
        QCOMPARE(window->Options, options);
        QCOMPARE(window->Engine.AllowedDirections, options.Directions);
    }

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
    }

    void menuStandsBetweenFileAndHelp();
    void dialogOffersEveryChoiceByKeyboard();
    void chosenOptionsAreKeptForTheNextRun_data();
    void chosenOptionsAreKeptForTheNextRun();
    void cancelChangesNothing();
    void restoreDefaultsTakesEffectOnOK();
    void unusableSettingsGiveTheDefaults_data();
    void unusableSettingsGiveTheDefaults();
    void settingsThatCannotBeWrittenAreSaid();
    void puzzlesRunOnlyTheChosenWays_data();
    void puzzlesRunOnlyTheChosenWays();
    void puzzleFilesKeepNoOptions();
    void dialogIsWholeOnEveryScreen();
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
        const QStringList tabOrder = {"optAllDirections",   "optCapitals", "cboLetters",
                                      "chkLargePrint",      "chkNameLine", "chkInstructionsLine",
                                      "cmdRestoreDefaults", "cmdOK",       "cmdCancel"};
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

void TestOptions::chosenOptionsAreKeptForTheNextRun_data() {
    QTest::addColumn<PuzzleOptions>("options");
    QTest::newRow("no backwards words")
        << PuzzleOptions{DirectionChoice::Forward, false, false, false, false};
    QTest::newRow("across and down only, small letters")
        << PuzzleOptions{DirectionChoice::AcrossDown, true, false, false, false};
    QTest::newRow("large print") << PuzzleOptions{DirectionChoice::All, false, true, false, false};
    QTest::newRow("name and date line")
        << PuzzleOptions{DirectionChoice::All, false, false, true, false};
    QTest::newRow("instructions line")
        << PuzzleOptions{DirectionChoice::All, false, false, false, true};
    QTest::newRow("every option") << EveryOptionChanged();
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
    const PuzzleOptions kept{DirectionChoice::Forward, false, true, false, false};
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
        << QString() << PuzzleOptions{DirectionChoice::Forward, true, false, true, false};
    QTest::newRow("settings of another kind beside them")
        << QByteArray("[General]\nColour=blue\n[Puzzle]\nLargePrint=true\n") << false << QString()
        << PuzzleOptions{DirectionChoice::All, false, true, false, false};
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

void TestOptions::puzzlesRunOnlyTheChosenWays_data() {
    QTest::addColumn<PuzzleOptions>("options");
    QTest::addColumn<QList<int>>("allowed"); // down 1, up 2, right 3, left 4, diagonals 5 to 8
    QTest::newRow("across and down only")
        << PuzzleOptions{DirectionChoice::AcrossDown, false, false, false, false}
        << QList<int>{1, 3};
    QTest::newRow("no backwards words")
        << PuzzleOptions{DirectionChoice::Forward, false, false, false, false}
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
            // Every control whole inside it.
            for (QWidget* control : dialog.findChildren<QAbstractButton*>())
                QVERIFY(dialog.rect().contains(
                    QRect(control->mapTo(&dialog, QPoint()), control->size())));
        });
    }
}

int main(int argc, char** argv) {
    // The screens are the platform's: they are named before the application starts.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" QV_SCREENS);
    QApplication app(argc, argv);
    TestOptions test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_options.moc"
