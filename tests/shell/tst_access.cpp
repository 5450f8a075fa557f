#include "MainWindowFixture.h"
#include "TestMain.h"
#include "display/frmPuzzle.h"
#include "platform/widgets/WordListBox.h"
#include "shell/Maker.h"
#include "shell/frmAbout.h"
#include "shell/frmMain.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QToolBar>

#include <memory>

namespace {
using Role = QAccessible::Role;

// A control by its design name; "Toolbar:Key" is the button of the toolbar's action Key, and an
// empty name the window itself.
QWidget* ControlOf(QWidget* window, const QString& name) {
    if (name.isEmpty())
        return window;
    const QStringList parts = name.split(u':');
    if (parts.size() == 1)
        return FindControl(window, parts[0].toLatin1().constData());
    auto* toolbar = FindControl<QToolBar>(window, parts[0].toLatin1().constData());
    return toolbar->widgetForAction(FindControl<QAction>(toolbar, parts[1].toLatin1().constData()));
}

// Every node a screen reader meets below `node`, with the path that leads to it.
void Walk(QAccessibleInterface* node, const QString& path,
          QList<std::pair<QString, QAccessibleInterface*>>& nodes) {
    nodes.append({path, node});
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface* child = node->child(i))
            Walk(child, path + u'/' + child->object()->objectName(), nodes);
}
// The windows the tables speak of, and the names their rows give them.
enum class Shown { Main, Puzzle, About };
const char* NameOf(Shown which) {
    return which == Shown::Main ? "main" : which == Shown::Puzzle ? "puzzle" : "about";
}
} // namespace

Q_DECLARE_METATYPE(Shown)

class TestAccess : public QObject, private MainWindowFixture {
    Q_OBJECT

private:
    std::unique_ptr<frmAbout> about;

    // The window a row of the tables speaks of.
    QWidget* Window(Shown which) {
        if (which == Shown::Main)
            return window.get();
        if (which == Shown::Puzzle) {
            if (!window->PuzzleWindow) {
                auto* list = Control<WordListBox>("lstWordlist");
                for (const char* word : {"CAT", "DOG"})
                    list->AddItem(QString::fromLatin1(word));
                window->cmdCreatePuzzle_Click();
            }
            return window->PuzzleWindow;
        }
        if (!about) {
            about = std::make_unique<frmAbout>(platform, window.get());
            about->show();
        }
        return about.get();
    }

private slots:
    void init() { OpenWindow(); }
    void cleanup() {
        about.reset();
        CloseWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void controlsHaveNames_data();
    void controlsHaveNames();
    void nothingUnnamed_data();
    void nothingUnnamed();
    void makerLabelByKeyboard_data();
    void makerLabelByKeyboard();
};

void TestAccess::controlsHaveNames_data() {
    QTest::addColumn<Shown>("which");
    QTest::addColumn<QString>("control");
    QTest::addColumn<Role>("role");
    QTest::addColumn<QString>("name");

    struct Row {
        Shown Window;
        const char* Control;
        Role Kind;
        const char* Name;
    };
    const Row rows[] = {
        {Shown::Main, "", Role::Window, "Quorvalith - New Puzzle"},
        {Shown::Main, "Toolbar1:New", Role::Button, "New"},
        {Shown::Main, "Toolbar1:Open", Role::Button, "Open"},
        {Shown::Main, "Toolbar1:Save", Role::Button, "Save"},
        {Shown::Main, "Toolbar1:Delete", Role::Button, "Delete Word"},
        {Shown::Main, "lblBigTitle", Role::StaticText, "New Puzzle"},
        {Shown::Main, "lblTitle", Role::StaticText, "Title:"},
        {Shown::Main, "txtTitle", Role::EditableText, "Title:"},
        {Shown::Main, "lblWord", Role::StaticText, "Word:"},
        {Shown::Main, "txtNewWords", Role::EditableText, "Word:"},
        {Shown::Main, "cmdEnter", Role::Button, "Enter"},
        {Shown::Main, "cmdCreatePuzzle", Role::Button, "Create Puzzle"},
        {Shown::Main, "cmdEditWord", Role::Button, "Edit Word"},
        {Shown::Main, "cmdDelete", Role::Button, "Delete Word"},
        {Shown::Main, "lblMyWordlist", Role::StaticText, "My Word List"},
        {Shown::Main, "lstWordlist", Role::List, "My Word List"},
        {Shown::Main, "lblWordCountLabel", Role::StaticText, "Word Count:"},
        {Shown::Main, "lblWordCount", Role::StaticText, "0"},
        {Shown::Main, "lblBrindlock", Role::Link, "Brindlock"},
        {Shown::Main, "lblTM", Role::StaticText, "TM"},
        {Shown::Puzzle, "", Role::Window, "Quorvalith-New Puzzle"},
        {Shown::Puzzle, "PuzzleToolbar:Print", Role::Button, "Print"},
        {Shown::Puzzle, "PuzzleToolbar:Back", Role::Button, "Go Back"},
        {Shown::Puzzle, "PuzzleToolbar:Answers", Role::CheckBox, "Show Answers"},
        {Shown::Puzzle, "PuzzleToolbar:Copy", Role::Button, "Copy"},
        {Shown::Puzzle, "PuzzleToolbar:Image", Role::Button, "Save as Image"},
        {Shown::Puzzle, "PuzzleToolbar:FullScreen", Role::CheckBox, "Full Screen"},
        {Shown::Puzzle, "lblBigTitle", Role::StaticText, "New Puzzle"},
        {Shown::Puzzle, "fraWords", Role::List, "Words"},
        {Shown::Puzzle, "lblWords0", Role::ListItem, "CAT"},
        {Shown::Puzzle, "lblWords1", Role::ListItem, "DOG"},
        {Shown::Puzzle, "pctPuzzle", Role::Graphic, "Letter grid, 10 by 10"},
        {Shown::About, "", Role::Dialog, "About Quorvalith"},
        {Shown::About, "lblbybrindlock", Role::Link, "Brindlock"},
        {Shown::About, "lblTM", Role::StaticText, "TM"},
        {Shown::About, "lblDescription", Role::StaticText, nullptr},
        {Shown::About, "lblVersion", Role::StaticText, "Version 2.2"},
        {Shown::About, "lblCopyright", Role::StaticText, "Copyright © Brindlock"},
        {Shown::About, "cmdOK", Role::Button, "OK"},
    };
    for (const Row& row : rows) {
        const QString control = QString::fromLatin1(row.Control);
        QTest::addRow("%s %s", NameOf(row.Window), row.Control[0] ? row.Control : "window")
            << row.Window << control << row.Kind
            << (row.Name ? QString::fromUtf8(row.Name) : QString());
    }
}

void TestAccess::controlsHaveNames() {
    QFETCH(Shown, which);
    QFETCH(QString, control);
    QFETCH(Role, role);
    QFETCH(QString, name);
    QWidget* widget = ControlOf(Window(which), control);
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(node && node->isValid());
    QCOMPARE(node->role(), role);
    const QString spoken = node->text(QAccessible::Name);
    // A description is named by its own text.
    if (name.isEmpty())
        QCOMPARE(spoken, qobject_cast<QLabel*>(widget)->text());
    else
        QCOMPARE(spoken, name);
}

void TestAccess::nothingUnnamed_data() {
    QTest::addColumn<Shown>("which");
    for (const Shown which : {Shown::Main, Shown::Puzzle, Shown::About})
        QTest::newRow(NameOf(which)) << which;
}

// Whatever a screen reader meets in a window, a control shown or not, has a name, so a
// control added later without one is caught here.
void TestAccess::nothingUnnamed() {
    QFETCH(Shown, which);
    // Whatever holds or moves other controls is not itself said.
    const QList<Role> holders = {Role::Client,   Role::ToolBar,   Role::MenuBar, Role::ScrollBar,
                                 Role::Grouping, Role::Separator, Role::Pane};
    QList<std::pair<QString, QAccessibleInterface*>> nodes;
    Walk(QAccessible::queryAccessibleInterface(Window(which)), QString::fromLatin1(NameOf(which)),
         nodes);
    QStringList unnamed;
    int said = 0;
    for (const auto& [path, node] : nodes) {
        if (holders.contains(node->role()) || node->state().invisible)
            continue;
        ++said;
        if (node->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << QStringLiteral("%1 (role %2)").arg(path).arg(int(node->role()));
    }
    QVERIFY(said >= 7);
    QCOMPARE(unnamed, QStringList());
}

void TestAccess::makerLabelByKeyboard_data() {
    QTest::addColumn<Shown>("which");
    QTest::addColumn<QString>("label");
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("main, Enter") << Shown::Main << "lblBrindlock" << Qt::Key_Return;
    QTest::newRow("main, Space") << Shown::Main << "lblBrindlock" << Qt::Key_Space;
    QTest::newRow("about, Enter") << Shown::About << "lblbybrindlock" << Qt::Key_Return;
    QTest::newRow("about, Space") << Shown::About << "lblbybrindlock" << Qt::Key_Space;
}

void TestAccess::makerLabelByKeyboard() {
    QFETCH(Shown, which);
    QFETCH(QString, label);
    QFETCH(Qt::Key, key);
    QWidget* shown = Window(which);
    QWidget* maker = ControlOf(shown, label);
    // Tab reaches it from the control before it in the window's chain.
    QWidget* before = maker->previousInFocusChain();
    while (!(before->focusPolicy() & Qt::TabFocus) || !before->isVisibleTo(shown))
        before = before->previousInFocusChain();
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    QCOMPARE(shown->focusWidget(), maker);
    QTest::keyClick(maker, key);
    QCOMPARE(platform.OpenedPages, QList<QUrl>{MakerWebPage()});
    // Neither the page nor the key moves anything.
    QCOMPARE(shown->focusWidget(), maker);
    QVERIFY(shown->isVisible());
    QCOMPARE(maker->toolTip(), QStringLiteral("Click to go to the Brindlock website."));
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(maker);
    QCOMPARE(node->text(QAccessible::Description), maker->toolTip());
    // A screen reader's own action opens it too, and so does a click, as before.
    node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTest::mouseClick(maker, Qt::LeftButton);
    QCOMPARE(platform.OpenedPages.size(), 3);
}

QV_TEST_MAIN(TestAccess)
#include "tst_access.moc"
