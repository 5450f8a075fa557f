#include "MainWindowFixture.h"
#include "display/frmPuzzle.h"
#include "platform/WordListBox.h"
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
} // namespace

class tst_Access : public QObject, private MainWindowFixture {
    Q_OBJECT

private:
    std::unique_ptr<frmAbout> about;

    // The window a row of the tables speaks of: "main", "puzzle" or "about".
    QWidget* Window(const QString& which) {
        if (which == QLatin1String("main"))
            return window.get();
        if (which == QLatin1String("puzzle")) {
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

void tst_Access::controlsHaveNames_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<Role>("role");
    QTest::addColumn<QString>("name");

    struct Row {
        const char* Window;
        const char* Control;
        Role Kind;
        const char* Name;
    };
    const Row rows[] = {
        {"main", "", Role::Window, "Quorvalith - New Puzzle"},
        {"main", "Toolbar1:New", Role::Button, "New"},
        {"main", "Toolbar1:Open", Role::Button, "Open"},
        {"main", "Toolbar1:Save", Role::Button, "Save"},
        {"main", "Toolbar1:Delete", Role::Button, "Delete Word"},
        {"main", "lblBigTitle", Role::StaticText, "New Puzzle"},
        {"main", "lblTitle", Role::StaticText, "Title:"},
        {"main", "txtTitle", Role::EditableText, "Title:"},
        {"main", "lblWord", Role::StaticText, "Word:"},
        {"main", "txtNewWords", Role::EditableText, "Word:"},
        {"main", "cmdEnter", Role::Button, "Enter"},
        {"main", "cmdCreatePuzzle", Role::Button, "Create Puzzle"},
        {"main", "cmdEditWord", Role::Button, "Edit Word"},
        {"main", "cmdDelete", Role::Button, "Delete Word"},
        {"main", "lblMyWordlist", Role::StaticText, "My Word List"},
        {"main", "lstWordlist", Role::List, "My Word List"},
        {"main", "lblWordCountLabel", Role::StaticText, "Word Count:"},
        {"main", "lblWordCount", Role::StaticText, "0"},
        {"main", "lblBrindlock", Role::Link, "Brindlock"},
        {"main", "lblTM", Role::StaticText, "TM"},
        {"puzzle", "", Role::Window, "Quorvalith-New Puzzle"},
        {"puzzle", "PuzzleToolbar:Print", Role::Button, "Print"},
        {"puzzle", "PuzzleToolbar:Back", Role::Button, "Go Back"},
        {"puzzle", "PuzzleToolbar:Answers", Role::CheckBox, "Show Answers"},
        {"puzzle", "lblBigTitle", Role::StaticText, "New Puzzle"},
        {"puzzle", "fraWords", Role::List, "Words"},
        {"puzzle", "lblWords0", Role::ListItem, "CAT"},
        {"puzzle", "lblWords1", Role::ListItem, "DOG"},
        {"puzzle", "pctPuzzle", Role::Graphic, "Letter grid, 10 by 10"},
        {"about", "", Role::Dialog, "About Quorvalith"},
        {"about", "lblbybrindlock", Role::Link, "Brindlock"},
        {"about", "lblTM", Role::StaticText, "TM"},
        {"about", "lblDescription", Role::StaticText, nullptr},
        {"about", "lblVersion", Role::StaticText, "Version 2.2"},
        {"about", "lblCopyright", Role::StaticText, "Copyright © Brindlock"},
        {"about", "cmdOK", Role::Button, "OK"},
    };
    for (const Row& row : rows) {
        const QString control = QString::fromLatin1(row.Control);
        QTest::addRow("%s %s", row.Window, row.Control[0] ? row.Control : "window")
            << QString::fromLatin1(row.Window) << control << row.Kind
            << (row.Name ? QString::fromUtf8(row.Name) : QString());
    }
}

void tst_Access::controlsHaveNames() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(Role, role);
    QFETCH(QString, name);
    QWidget* widget = ControlOf(Window(window), control);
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

void tst_Access::nothingUnnamed_data() {
    QTest::addColumn<QString>("window");
    for (const char* window : {"main", "puzzle", "about"})
        QTest::newRow(window) << QString::fromLatin1(window);
}

// Whatever a screen reader meets in a window, a control shown or not, has a name, so a
// control added later without one is caught here.
void tst_Access::nothingUnnamed() {
    QFETCH(QString, window);
    // Whatever holds or moves other controls is not itself said.
    const QList<Role> holders = {Role::Client,   Role::ToolBar,   Role::MenuBar, Role::ScrollBar,
                                 Role::Grouping, Role::Separator, Role::Pane};
    QList<std::pair<QString, QAccessibleInterface*>> nodes;
    Walk(QAccessible::queryAccessibleInterface(Window(window)), window, nodes);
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

void tst_Access::makerLabelByKeyboard_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("label");
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("main, Enter") << "main"
                                 << "lblBrindlock" << Qt::Key_Return;
    QTest::newRow("main, Space") << "main"
                                 << "lblBrindlock" << Qt::Key_Space;
    QTest::newRow("about, Enter") << "about"
                                  << "lblbybrindlock" << Qt::Key_Return;
    QTest::newRow("about, Space") << "about"
                                  << "lblbybrindlock" << Qt::Key_Space;
}

void tst_Access::makerLabelByKeyboard() {
    QFETCH(QString, window);
    QFETCH(QString, label);
    QFETCH(Qt::Key, key);
    QWidget* shown = Window(window);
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

QTEST_MAIN(tst_Access)
#include "tst_access.moc"
