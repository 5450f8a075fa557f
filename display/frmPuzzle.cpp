#include "display/frmPuzzle.h"

#include "platform/Forms.h"
#include "platform/ImageToolbar.h"
#include "platform/PictureBox.h"
#include "shell/ProgramLook.h"
#include "shell/frmMain.h"
#include "ui_frmPuzzle.h"

#include <QCloseEvent>
#include <QLabel>
#include <QToolBar>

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
    {"Print", imlPuzzleToolbar[0].File, "Print Puzzle"},
    {"Back", imlPuzzleToolbar[1].File, "Go Back"},
};

// Design twips are 15 to the pixel.
constexpr int WordColumnLeft[] = {8, 168};
constexpr int WordTop = 104;
constexpr int WordRowHeight = 16;
constexpr int WordsPerColumn = frmPuzzle::WordLabelCount / 2;
} // namespace

frmPuzzle::frmPuzzle(frmMain& owner)
    : QWidget(nullptr, Qt::Window), ui(new Ui::frmPuzzle), owner_(owner) {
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
    for (int i = 0; i < WordLabelCount; ++i) {
        auto* label = new QLabel(QStringLiteral("Words"), this);
        label->setObjectName(QStringLiteral("lblWords%1").arg(i));
        label->setFrameShape(QFrame::Box);
        SetControlFont(label, QStringLiteral("Courier New"), 8.25, false, false);
        label->move(WordColumnLeft[i / WordsPerColumn],
                    WordTop + WordRowHeight * (i % WordsPerColumn));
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
}

void frmPuzzle::SetWordCaption(int index, const QString& caption) {
    QLabel* label = lblWords[static_cast<std::size_t>(index)];
    label->setText(caption);
    // Each label is as wide as its text, so a long word shows whole.
    label->adjustSize();
}

void frmPuzzle::Form_Load() {
    for (int i = 0; i < WordLabelCount; ++i) {
        lblWords[static_cast<std::size_t>(i)]->setFrameShape(QFrame::NoFrame);
        SetWordCaption(i, QString());
    }
}

void frmPuzzle::setVisible(bool visible) {
    if (visible && !isVisible())
        CentreWindow(this);
    QWidget::setVisible(visible);
}

void frmPuzzle::closeEvent(QCloseEvent* event) {
    event->accept();
    Form_Unload();
}

void frmPuzzle::Form_Unload() {
    // The main window loads a new puzzle window for the next puzzle, even before this one is gone.
    owner_.PuzzleWindow = nullptr;
    owner_.show();
    owner_.activateWindow();
    owner_.Form_Activate();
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
