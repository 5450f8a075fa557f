#include "display/frmPuzzle.h"

#include "display/PuzzleDrawing.h"
#include "documents/DocumentTitle.h"
#include "platform/Forms.h"
#include "platform/ImageToolbar.h"
#include "platform/PictureBox.h"
#include "platform/WindowLook.h"
#include "shell/frmMain.h"
#include "ui_frmPuzzle.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QLabel>
#include <QToolBar>

#include <algorithm>

namespace {
struct ToolbarImage {
    const char* Key;
    const char* File;
};

// imlPuzzleToolbar: the images the toolbar's buttons pick from, by their place from 1.
constexpr ToolbarImage imlPuzzleToolbar[] = {
    {"Print", ":/icons/print.svg"},
    {"Back", ":/icons/back.svg"},
    {"Redo", ":/icons/redo.svg"},
};

constexpr ToolbarButtonSpec PuzzleToolbarButtons[] = {
    {"Print", imlPuzzleToolbar[0].File, "Print", "Print Puzzle"},
    {"Back", imlPuzzleToolbar[1].File, "Go Back", "Go Back"},
};

// Design twips are 15 to the pixel.
constexpr int WordColumnLeft[] = {8, 168};
constexpr int WordTop = 104;
constexpr int WordRowHeight = 16;
constexpr int WordsPerColumn = frmPuzzle::WordLabelCount / 2;

// Holds the word labels, so a screen reader meets them as one list. It covers the window from
// the first label on, and shows nothing of its own.
class WordColumns final : public QWidget {
public:
    using QWidget::QWidget;
};

// The list of the words shown; labels left empty are not items.
class WordColumnsAccessible final : public QAccessibleWidget {
public:
    explicit WordColumnsAccessible(WordColumns* columns)
        : QAccessibleWidget(columns, QAccessible::List, QStringLiteral("Words")) {}

    int childCount() const override { return static_cast<int>(Items().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QLabel*> items = Items();
        if (index < 0 || index >= items.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(items[index]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return static_cast<int>(Items().indexOf(qobject_cast<QLabel*>(child->object())));
    }

private:
    QList<QLabel*> Items() const {
        QList<QLabel*> items;
        for (QLabel* label : widget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (!label->text().isEmpty())
                items << label;
        return items;
    }
};

class WordItemAccessible final : public QAccessibleWidget {
public:
    explicit WordItemAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::ListItem) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name)
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

// A top-level widget reads as a plain pane; the puzzle window is a frame, named by its caption.
QAccessibleInterface* PuzzleWindowInterface(const QString& className, QObject* object) {
    if (className == QLatin1String("frmPuzzle"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    if (auto* columns = dynamic_cast<WordColumns*>(object))
        return new WordColumnsAccessible(columns);
    if (className == QLatin1String("QLabel") && dynamic_cast<WordColumns*>(object->parent()))
        return new WordItemAccessible(static_cast<QLabel*>(object));
    return nullptr;
}

// The letters row by row, one line each, spaced so that a screen reader spells them.
QString GridRows(PuzzleGrid grid) {
    QStringList rows;
    for (int row = 1; row <= grid.Side; ++row) {
        QStringList letters;
        for (int column = 1; column <= grid.Side; ++column)
            letters << CellText(grid.Cells[row][column]);
        rows << letters.join(u' ');
    }
    return rows.join(u'\n');
}
} // namespace

frmPuzzle::frmPuzzle(frmMain& owner)
    : QWidget(nullptr, Qt::Window), ui(new Ui::frmPuzzle), owner_(owner) {
    static const bool accessible = [] {
        QAccessible::installFactory(PuzzleWindowInterface);
        return true;
    }();
    Q_UNUSED(accessible);
    ui->setupUi(this);
    SetControlFont(ui->lblBigTitle, QStringLiteral("Times New Roman"), 15.75, true, true);
    SetWindowColours(this, LightYellow);
    ui->pctPuzzle->SetBackColor(LightYellow);
    BuildWordLabels();
    BuildToolbar();
    // The design's client area, 12900 by 8295 twips.
    FixWindowSize(this, QSize(860, 553), false);
    // Going back hands the window to the event loop, which deletes it.
    setAttribute(Qt::WA_DeleteOnClose);
    Forms::Load(this);
    // A window still loaded when the main window goes, goes with it.
    connect(&owner, &QObject::destroyed, this, [this] { delete this; });
    Form_Load();
}

frmPuzzle::~frmPuzzle() {
    delete ui;
}

void frmPuzzle::BuildWordLabels() {
    auto* columns = new WordColumns(this);
    columns->setObjectName(QStringLiteral("fraWords"));
    // It lies over the picture box, which the mouse still reaches.
    columns->setAttribute(Qt::WA_TransparentForMouseEvents);
    columns->setGeometry(WordColumnLeft[0], WordTop, width() - WordColumnLeft[0],
                         height() - WordTop);
    for (int i = 0; i < WordLabelCount; ++i) {
        auto* label = new QLabel(QStringLiteral("Words"), columns);
        label->setObjectName(QStringLiteral("lblWords%1").arg(i));
        label->setFrameShape(QFrame::Box);
        SetControlFont(label, QStringLiteral("Courier New"), 8.25, false, false);
        label->move(WordColumnLeft[i / WordsPerColumn] - WordColumnLeft[0],
                    WordRowHeight * (i % WordsPerColumn));
        label->adjustSize();
        lblWords[static_cast<std::size_t>(i)] = label;
    }
}

void frmPuzzle::BuildToolbar() {
    PuzzleToolbar =
        BuildImageToolbar(this, QStringLiteral("PuzzleToolbar"), 860, PuzzleToolbarButtons,
                          [this](int index) { PuzzleToolbar_ButtonClick(index); });
    // The picture box reaches up under the toolbar; the buttons stay on top.
    PuzzleToolbar->raise();
    // The window has no other control: Tab moves between the two buttons.
    for (QAction* action : PuzzleToolbar->actions())
        PuzzleToolbar->widgetForAction(action)->setFocusPolicy(Qt::TabFocus);
    PuzzleToolbar->actions()[0]->setShortcut(QKeySequence::Print);
    PuzzleToolbar->actions()[1]->setShortcut(Qt::Key_Escape);
}

void frmPuzzle::SetWordCaption(int index, const QString& caption) {
    QLabel* label = lblWords[static_cast<std::size_t>(index)];
    label->setText(caption);
    // Each label is as wide as its text, so a long word shows whole.
    label->adjustSize();
}

void frmPuzzle::ShowPuzzleText(const QString& title, const QStringList& words) {
    const qsizetype shown = std::min<qsizetype>(words.size(), WordLabelCount);
    for (qsizetype k = 0; k < shown; ++k)
        SetWordCaption(static_cast<int>(k), words[k]);
    ui->lblBigTitle->setText(title);
    setWindowTitle(DocumentCaption(title));
}

PictureBox& frmPuzzle::PuzzlePicture() const {
    return *ui->pctPuzzle;
}

void frmPuzzle::Form_Load() {
    for (int i = 0; i < WordLabelCount; ++i) {
        lblWords[static_cast<std::size_t>(i)]->setFrameShape(QFrame::NoFrame);
        SetWordCaption(i, QString());
    }
}

void frmPuzzle::setVisible(bool visible) {
    if (visible && !isVisible()) {
        CentreWindow(this);
        DescribeGrid();
    }
    QWidget::setVisible(visible);
}

void frmPuzzle::DescribeGrid() {
    // The grid is a drawing: a screen reader is told its letters in words.
    const int size = owner_.Engine.PuzzleSize;
    ui->pctPuzzle->setAccessibleName(QStringLiteral("Letter grid, %1 by %1").arg(size));
    ui->pctPuzzle->setAccessibleDescription(GridRows(GridOf(owner_.Engine)));
}

void frmPuzzle::closeEvent(QCloseEvent* event) {
    event->accept();
    Form_Unload();
}

void frmPuzzle::Form_Unload() {
    owner_.PuzzleWindowGone();
}

void frmPuzzle::PuzzleToolbar_ButtonClick(int index) {
    switch (index) {
    case 1:
        cmdPrint_Click();
        break;
    case 2:
        close();
        break;
    default:
        break;
    }
}

void frmPuzzle::cmdPrint_Click() {
    owner_.Print_Puzzle();
}
