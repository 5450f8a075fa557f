#include "MainWindowFixture.h"
#include "SpokenLanguage.h"
#include "TestMain.h"
#include "display/PuzzleOptions.h"
#include "display/frmPuzzle.h"
#include "platform/widgets/QtPlatformServices.h"
#include "platform/widgets/WordListBox.h"
#include "shell/frmAbout.h"
#include "shell/frmMain.h"
#include "shell/frmOptions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <memory>

namespace {
const QString Translations = QStringLiteral(QV_TRANSLATIONS);

// How a control gives its text room.
enum class Room {
    Button,   // a button of a fixed size: its text within its margins
    ToText,   // a label sized to its text, with room up to the next control
    Fixed,    // a label of a fixed size, on one line
    Wrapping, // a label of a fixed size that wraps its text
};

// The size a control's text needs, measured as the control lays it out in `room`.
QSize Needed(const QWidget* control, Room kind, QSize room) {
    if (kind == Room::Button) {
        const auto* button = static_cast<const QPushButton*>(control);
        return button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    }
    const auto* label = static_cast<const QLabel*>(control);
    if (kind == Room::ToText)
        return label->sizeHint();
    const int wrap = kind == Room::Wrapping ? Qt::TextWordWrap : 0;
    return label->fontMetrics()
        .boundingRect(QRect(QPoint(), room), wrap | label->alignment(), label->text())
        .size();
}

// The room a control gives its text: a button's inside its margins.
QSize Within(const QWidget* control, Room kind, QSize room) {
    if (kind != Room::Button)
        return room;
    QStyleOptionButton option;
    option.initFrom(control);
    option.text = static_cast<const QPushButton*>(control)->text();
    return control->style()->subElementRect(QStyle::SE_PushButtonContents, &option, control).size();
}

// The mnemonics that more than one of the texts of one menu or dialog mark.
QStringList Clashes(const QStringList& texts) {
    QMultiHash<QString, QString> byKey;
    for (const QString& text : texts) {
        const QString key = QKeySequence::mnemonic(text).toString();
        if (!key.isEmpty())
            byKey.insert(key, text);
    }
    QStringList clashes;
    for (const QString& key : byKey.uniqueKeys())
        if (byKey.count(key) > 1)
            clashes << key + QStringLiteral(": ") + byKey.values(key).join(QStringLiteral(", "));
    return clashes;
}

QStringList TextsOf(const QList<QAction*>& actions) {
    QStringList texts;
    for (const QAction* action : actions)
        if (!action->isSeparator())
            texts << action->text();
    return texts;
}

QStringList TextsOf(const QWidget* dialog) {
    QStringList texts;
    for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
        texts << button->text();
    for (const QLabel* label : dialog->findChildren<QLabel*>())
        texts << label->text();
    for (const QGroupBox* group : dialog->findChildren<QGroupBox*>())
        texts << group->title();
    return texts;
}

QScreen* SmallScreen() {
    for (QScreen* screen : QApplication::screens())
        if (screen->name() == QLatin1String("640x480"))
            return screen;
    qFatal("no screen of 640 by 480");
}

// The text the user meets of a control of `window` or of the Puzzle Options dialog: a toolbar's
// button, which shows none, by the name a screen reader says.
QString TextOf(QWidget* window, const QString& name) {
    const frmOptions options(PuzzleOptions{}, window);
    QObject* found = window->findChild<QObject*>(name);
    if (!found)
        found = options.findChild<QObject*>(name);
    if (const auto* label = qobject_cast<const QLabel*>(found))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(found))
        return button->text();
    if (auto* action = qobject_cast<QAction*>(found)) {
        if (auto* toolbar = qobject_cast<QToolBar*>(action->parent()))
            return toolbar->widgetForAction(action)->accessibleName();
        return action->text();
    }
    qFatal("no control %s", qPrintable(name));
}

// Whether `control` is whole inside `window`.
bool Inside(const QWidget* window, const QWidget* control) {
    return window->rect().contains(QRect(control->mapTo(window, QPoint()), control->size()));
}
} // namespace

// The windows in every language the program speaks: the fixed ones' texts fit their controls,
// those that lay out are whole on a small screen, and no two texts of a menu or a dialog mark
// the same mnemonic.
class TestTranslatedWindows : public QObject, private MainWindowFixture {
    Q_OBJECT

private slots:
    void cleanup() { CloseWindow(); }
    void fixedTextsFitTheirControls_data();
    void fixedTextsFitTheirControls();
    void laidOutWindowsAreWholeOnASmallScreen_data();
    void laidOutWindowsAreWholeOnASmallScreen();
    void mnemonicsDoNotClash_data();
    void mnemonicsDoNotClash();
    void windowsReadAsWritten_data();
    void windowsReadAsWritten();
    void wordListDialogsSayTheCommand_data();
    void wordListDialogsSayTheCommand();
    void messagesQuoteEntriesInTheLanguage_data();
    void messagesQuoteEntriesInTheLanguage();

private:
    // The main window of a user who reads `language`, on the small screen.
    void OpenWindowOnSmallScreen() {
        platform = ScriptedPlatform();
        window = std::make_unique<frmMain>(platform, random);
        window->setScreen(SmallScreen());
        window->move(SmallScreen()->availableGeometry().topLeft());
        window->Start();
    }
};

void TestTranslatedWindows::fixedTextsFitTheirControls_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("about");   // in the About box; otherwise in the main window
    QTest::addColumn<bool>("editing"); // while a listed word is edited
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("kind"); // Room
    QTest::addColumn<QSize>("room");
    QTest::addColumn<QString>("named"); // what a label names, to its right; its room ends there
    QTest::addColumn<QPoint>("place");  // where the design puts such a label

    struct Control {
        const char* Name;
        bool About;
        bool Editing;
        Room Kind;
        QSize Size; // for a label sized to its text, its width to the next control
        const char* Named = "";
        QPoint Place = {};
    };
    // The design's sizes, in pixels.
    const Control controls[] = {
        {"cmdEnter", false, false, Room::Button, {95, 27}},
        {"cmdEnter", false, true, Room::Button, {95, 27}},
        {"cmdCreatePuzzle", false, false, Room::Button, {95, 27}},
        {"cmdEditWord", false, false, Room::Button, {81, 25}},
        {"cmdDelete", false, false, Room::Button, {81, 25}},
        {"lblTitle", false, false, Room::ToText, {}, "txtTitle", {208, 80}},
        {"lblWord", false, false, Room::ToText, {}, "txtNewWords", {136, 104}},
        {"lblWordCountLabel", false, false, Room::ToText, {}, "lblWordCount", {280, 368}},
        {"lblMyWordlist", false, false, Room::ToText, {371, 0}},
        {"lblVersion", true, false, Room::Fixed, {134, 13}},
        {"lblCopyright", true, false, Room::Fixed, {134, 13}},
        {"cmdOK", true, false, Room::Button, {74, 23}},
        {"lblDescription", true, false, Room::Wrapping, {361, 49}},
    };
    for (const QString& language : SpokenLanguages())
        for (const Control& control : controls)
            QTest::addRow("%s: %s%s", qPrintable(language), control.Name,
                          control.Editing ? " while editing" : "")
                << language << control.About << control.Editing << QString::fromLatin1(control.Name)
                << static_cast<int>(control.Kind) << control.Size
                << QString::fromLatin1(control.Named) << control.Place;
}

void TestTranslatedWindows::fixedTextsFitTheirControls() {
    QFETCH(QString, language);
    QFETCH(bool, about);
    QFETCH(bool, editing);
    QFETCH(QString, control);
    QFETCH(int, kind);
    QFETCH(QSize, room);
    QFETCH(QString, named);
    QFETCH(QPoint, place);
    const SpokenLanguage spoken(language, Translations);
    QVERIFY2(spoken.Spoken(), "the translation of the language translates nothing");
    OpenWindow();
    if (editing) {
        auto* box = Control<QLineEdit>("txtNewWords");
        QTest::keyClicks(box, QStringLiteral("Apple"));
        QTest::keyClick(box, Qt::Key_Return);
        Control<WordListBox>("lstWordlist")->setCurrentRow(0);
        window->lstWordlist_Click();
        window->cmdEditWord_Click();
        QVERIFY(window->Edit.EditMode);
    }
    std::unique_ptr<frmAbout> box;
    if (about)
        box = std::make_unique<frmAbout>(platform, window.get());
    const QWidget* shown =
        FindControl(about ? static_cast<QWidget*>(box.get()) : window.get(), qPrintable(control));
    const auto roomKind = static_cast<Room>(kind);
    // A control of a fixed size keeps the design's.
    if (room.height() > 0)
        QCOMPARE(shown->size(), room);
    if (!named.isEmpty()) {
        // A label that names a box has the room up to it: a long text takes the free room on
        // its left, over no other control, and a short one stands near the box all the same.
        const QWidget* next = FindControl(window.get(), qPrintable(named));
        room = QSize(next->x() - shown->x(), 0);
        const int gap = next->x() - shown->geometry().right() - 1;
        QVERIFY2(gap <= 2 * shown->height(),
                 qPrintable(QStringLiteral("\"%1\" stands %2 pixels from %3")
                                .arg(static_cast<const QLabel*>(shown)->text())
                                .arg(gap)
                                .arg(named)));
        for (const QWidget* other :
             shown->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(other == shown || !other->geometry().intersects(shown->geometry()),
                     qPrintable(other->objectName()));
        // The English window is the design's, pixel for pixel.
        if (language == QLatin1String("en"))
            QCOMPARE(shown->pos(), place);
    }

    const QSize needed = Needed(shown, roomKind, room);
    const QSize within = Within(shown, roomKind, room);
    const QString text = roomKind == Room::Button ? static_cast<const QPushButton*>(shown)->text()
                                                  : static_cast<const QLabel*>(shown)->text();
    QVERIFY2(needed.width() <= within.width() &&
                 (room.height() == 0 || needed.height() <= within.height()),
             qPrintable(QStringLiteral("\"%1\" needs %2 x %3, has %4 x %5")
                            .arg(text)
                            .arg(needed.width())
                            .arg(needed.height())
                            .arg(within.width())
                            .arg(room.height() == 0 ? QStringLiteral("any")
                                                    : QString::number(within.height()))));
}

void TestTranslatedWindows::laidOutWindowsAreWholeOnASmallScreen_data() {
    QTest::addColumn<QString>("language");
    for (const QString& language : SpokenLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// The Puzzle Options dialog and the puzzle window take the room their texts need.
void TestTranslatedWindows::laidOutWindowsAreWholeOnASmallScreen() {
    QFETCH(QString, language);
    const SpokenLanguage spoken(language, Translations);
    QVERIFY2(spoken.Spoken(), "the translation of the language translates nothing");
    OpenWindowOnSmallScreen();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QRect available = SmallScreen()->availableGeometry();

    frmOptions dialog(PuzzleOptions{}, window.get());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY2(available.contains(dialog.frameGeometry()),
             qPrintable(QStringLiteral("%1 x %2").arg(dialog.width()).arg(dialog.height())));
    // Every text whole: each control inside the dialog, and as large as its text asks.
    for (const QWidget* control : dialog.findChildren<QWidget*>()) {
        const bool texted =
            qobject_cast<const QAbstractButton*>(control) || qobject_cast<const QLabel*>(control);
        const bool group = qobject_cast<const QGroupBox*>(control);
        if (!control->isVisible() || (!texted && !group))
            continue;
        const QSize asked = group ? control->minimumSizeHint() : control->sizeHint();
        QVERIFY2(Inside(&dialog, control), qPrintable(control->objectName()));
        QVERIFY2(control->width() >= asked.width() && control->height() >= asked.height(),
                 qPrintable(QStringLiteral("%1 is %2 x %3 of %4 x %5")
                                .arg(control->objectName())
                                .arg(control->width())
                                .arg(control->height())
                                .arg(asked.width())
                                .arg(asked.height())));
    }
    dialog.close();

    window->cmdCreatePuzzle_Click();
    frmPuzzle* puzzle = window->PuzzleWindow;
    QVERIFY(QTest::qWaitForWindowExposed(puzzle));
    QVERIFY(available.contains(puzzle->frameGeometry()));
    // Every button of the toolbar on it: none moved to the toolbar's overflow menu.
    for (QAction* action : puzzle->PuzzleToolbar->actions()) {
        const QWidget* button = puzzle->PuzzleToolbar->widgetForAction(action);
        QVERIFY2(button && button->isVisible() && Inside(puzzle, button),
                 qPrintable(action->toolTip()));
    }
    for (const QLabel* label : puzzle->findChildren<QLabel*>())
        if (label->isVisible())
            QVERIFY2(Inside(puzzle, label), qPrintable(label->text()));
}

void TestTranslatedWindows::mnemonicsDoNotClash_data() {
    laidOutWindowsAreWholeOnASmallScreen_data();
}

void TestTranslatedWindows::mnemonicsDoNotClash() {
    QFETCH(QString, language);
    const SpokenLanguage spoken(language, Translations);
    QVERIFY2(spoken.Spoken(), "the translation of the language translates nothing");
    OpenWindow();
    // The menu bar's titles and the window's controls answer the same Alt keys.
    QStringList clashes = Clashes(TextsOf(window->menuBar()->actions()) + TextsOf(window.get()));
    for (const QMenu* menu : window->menuBar()->findChildren<QMenu*>())
        clashes << Clashes(TextsOf(menu->actions()));
    const frmOptions options(PuzzleOptions{}, window.get());
    clashes << Clashes(TextsOf(&options));
    const frmAbout about(platform, window.get());
    clashes << Clashes(TextsOf(&about));
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(u'\n')));
}

void TestTranslatedWindows::windowsReadAsWritten_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text"); // as a teacher of the language reads it
    QTest::newRow("es: the word box's label") << "es"
                                              << "lblWord"
                                              << "Palabra:";
    QTest::newRow("es: Create Puzzle") << "es"
                                       << "cmdCreatePuzzle"
                                       << "Crear";
    QTest::newRow("es: the New button") << "es"
                                        << "New"
                                        << "Nuevo";
    QTest::newRow("fr: the count's label") << "fr"
                                           << "lblWordCountLabel"
                                           << "Nombre de mots\u00a0:";
    QTest::newRow("fr: About") << "fr"
                               << "mnuAbout"
                               << "\u00c0 &propos de Quorvalith";
    QTest::newRow("de: the instructions line") << "de"
                                               << "chkInstructionsLine"
                                               << "Zeile mit Arbeitsanweis&ung";
}

void TestTranslatedWindows::windowsReadAsWritten() {
    QFETCH(QString, language);
    QFETCH(QString, control);
    QFETCH(QString, text);
    const SpokenLanguage spoken(language, Translations);
    QVERIFY2(spoken.Spoken(), "the translation of the language translates nothing");
    OpenWindow();
    QCOMPARE(TextOf(window.get(), control), text);
}

void TestTranslatedWindows::wordListDialogsSayTheCommand_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("title");
    // In English the dialogs keep the toolkit's titles, as Open and Save As do.
    QTest::newRow("en: import") << "en"
                                << "mnuImportWords"
                                << "Open";
    QTest::newRow("en: export") << "en"
                                << "mnuExportWords"
                                << "Save As";
    QTest::newRow("de: import") << "de"
                                << "mnuImportWords"
                                << "W\u00f6rter importieren";
    QTest::newRow("fr: import") << "fr"
                                << "mnuImportWords"
                                << "Importer des mots";
    QTest::newRow("fr: export") << "fr"
                                << "mnuExportWords"
                                << "Exporter des mots";
    QTest::newRow("es: import") << "es"
                                << "mnuImportWords"
                                << "Importar palabras";
}

// The real file dialog of Import Words and Export Words, titled with the command.
void TestTranslatedWindows::wordListDialogsSayTheCommand() {
    QFETCH(QString, language);
    QFETCH(QString, command);
    QFETCH(QString, title);
    const SpokenLanguage spoken(language, Translations);
    QVERIFY2(spoken.Spoken(), "the translation of the language translates nothing");
    QtPlatformServices real;
    frmMain main(real, random);
    main.Start();
    auto* box = FindControl<QLineEdit>(&main, "txtNewWords");
    QTest::keyClicks(box, QStringLiteral("Apple"));
    QTest::keyClick(box, Qt::Key_Return);
    QString shown;
    QTimer::singleShot(0, qApp, [&shown] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            shown = dialog->windowTitle();
            dialog->close();
        }
    });
    main.findChild<QAction*>(command)->trigger();
    QCOMPARE(shown, title);
}

void TestTranslatedWindows::messagesQuoteEntriesInTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("quoted"); // an entry, %1, as the language quotes it
    QTest::newRow("en") << "en"
                        << "\"%1\"";
    QTest::newRow("de") << "de"
                        << "\u201e%1\u201c";
    QTest::newRow("fr") << "fr"
                        << "\u00ab\u00a0%1\u00a0\u00bb";
    QTest::newRow("es") << "es"
                        << "\u00ab%1\u00bb";
}

// The message on a pasted list and the refusal of a list with a long word quote its entries.
void TestTranslatedWindows::messagesQuoteEntriesInTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, quoted);
    const SpokenLanguage spoken(language, Translations);
    QVERIFY2(spoken.Spoken(), "the translation of the language translates nothing");
    OpenWindow();
    window->AddWordListText(QStringLiteral("kiwi!\n"));
    QCOMPARE(platform.Messages.size(), 1);
    const QString changed = quoted.arg(QStringLiteral("kiwi!")) + QStringLiteral(" \u2192 ") +
                            quoted.arg(QStringLiteral("kiwi"));
    QVERIFY2(platform.Messages[0].Prompt.contains(changed),
             qPrintable(platform.Messages[0].Prompt));

    // Only a file brings a word that long.
    const QString longWord(25, u'B');
    Control<WordListBox>("lstWordlist")->AddItem(longWord, 0);
    window->cmdCreatePuzzle_Click();
    // After the save question, the refusal.
    const QString refusal = platform.Messages.constLast().Prompt;
    QVERIFY2(refusal.contains(quoted.arg(longWord) + QStringLiteral(" (25")), qPrintable(refusal));
}

int main(int argc, char** argv) {
    // The screens are the platform's: they are named before the application starts.
    const TestSurroundings surroundings(QV_SCREENS);
    QApplication app(argc, argv);
    TestTranslatedWindows test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_translatedwindows.moc"
