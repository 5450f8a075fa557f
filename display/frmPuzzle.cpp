#include "display/frmPuzzle.h"

#include "display/GridInput.h"
#include "display/PuzzleAccessible.h"
#include "display/PuzzleDrawing.h"
#include "display/PuzzleScale.h"
#include "display/WordsToFind.h"
#include "documents/DocumentTitle.h"
#include "platform/widgets/AccessibleFactory.h"
#include "platform/widgets/Forms.h"
#include "platform/widgets/ImageToolbar.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/PictureSurface.h"
#include "platform/widgets/WindowLook.h"
#include "shell/frmMain.h"
#include "ui_frmPuzzle.h"

#include <QAction>
#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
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
    {"Answers", ":/icons/answers.svg"},
    {"Copy", ":/icons/copy.svg"},
    {"Image", ":/icons/image.svg"},
    {"FullScreen", ":/icons/fullscreen.svg"},
    {"Worksheets", ":/icons/worksheets.svg"},
};

// The puzzle window's buttons: a name for screen readers, then the tool tip.
constexpr ToolbarButtonSpec PuzzleToolbarButtons[] = {
    {"Print", imlPuzzleToolbar[0].File, QT_TRANSLATE_NOOP("ImageToolbar", "Print"),
     QT_TRANSLATE_NOOP("ImageToolbar", "Print Puzzle")},
    {"Back", imlPuzzleToolbar[1].File, QT_TRANSLATE_NOOP("ImageToolbar", "Go Back"),
     QT_TRANSLATE_NOOP("ImageToolbar", "Go Back")},
    {"Answers", imlPuzzleToolbar[3].File, QT_TRANSLATE_NOOP("ImageToolbar", "Show Answers"),
     QT_TRANSLATE_NOOP("ImageToolbar", "Show Answers")},
    {"Copy", imlPuzzleToolbar[4].File, QT_TRANSLATE_NOOP("ImageToolbar", "Copy"),
     QT_TRANSLATE_NOOP("ImageToolbar", "Copy the Puzzle")},
    {"Image", imlPuzzleToolbar[5].File, QT_TRANSLATE_NOOP("ImageToolbar", "Save as Image"),
     QT_TRANSLATE_NOOP("ImageToolbar", "Save as Image")},
    {"FullScreen", imlPuzzleToolbar[6].File, QT_TRANSLATE_NOOP("ImageToolbar", "Full Screen"),
     QT_TRANSLATE_NOOP("ImageToolbar", "Full Screen")},
    {"Worksheets", imlPuzzleToolbar[7].File, QT_TRANSLATE_NOOP("ImageToolbar", "Print Worksheets"),
     QT_TRANSLATE_NOOP("ImageToolbar", "Print Worksheets...")},
};
} // namespace

frmPuzzle::frmPuzzle(frmMain& owner)
    : QWidget(nullptr, Qt::Window), ui(new Ui::frmPuzzle), owner_(owner) {
    InstallAccessibleFactory<PuzzleWindowInterface>();
    ui->setupUi(this);
    SetControlFont(ui->lblBigTitle, QStringLiteral("Times New Roman"), TitlePoints, true, true);
    titleDesign_ = ui->lblBigTitle->geometry();
    gridDesign_ = ui->pctPuzzle->geometry();
    SetWindowColours(this, LightYellow);
    ui->pctPuzzle->SetBackColor(LightYellow);
    // The grid is solved with the keys too: it takes the focus by Tab, after the buttons.
    ui->pctPuzzle->setFocusPolicy(Qt::TabFocus);
    BuildWordLabels();
    BuildToolbar();
    input_ = std::make_unique<GridInput>(*ui->pctPuzzle, SolvingLayer,
                                         [this](std::size_t word) { WordFound(word); });
    // The design's client area, 12900 by 8295 twips; the window may be resized, maximized or
    // made full screen, and everything in it scales together.
    resize(PuzzleScale::Design);
    setMinimumSize(PuzzleScale::Design / 4);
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
    fraWords = new WordColumns(this);
    fraWords->setObjectName(QStringLiteral("fraWords"));
    // It lies over the picture box, which the mouse and fingers still reach.
    fraWords->setAttribute(Qt::WA_TransparentForMouseEvents);
    fraWords->setGeometry(QRect(WordPlace(0), rect().bottomRight()));
    for (int i = 0; i < WordLabelCount; ++i) {
        auto* label = new QLabel(tr("Words"), fraWords);
        label->setObjectName(QStringLiteral("lblWords%1").arg(i));
        label->setFrameShape(QFrame::Box);
        SetControlFont(label, QStringLiteral("Courier New"), WordPoints, false, false);
        // Form_Load empties it and gives it its size.
        label->move(WordPlace(i) - WordPlace(0));
        lblWords[static_cast<std::size_t>(i)] = label;
    }
}

void frmPuzzle::resizeEvent(QResizeEvent* event) {
    LayOut();
    QWidget::resizeEvent(event);
}

void frmPuzzle::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) {
        // The window manager may change the state too; the button stays in step with it.
        btnFullScreen->setChecked(isFullScreen());
        LayOut();
    }
    QWidget::changeEvent(event);
}

bool frmPuzzle::event(QEvent* event) {
    // In full screen, Escape first leaves it; once out, Escape goes back.
    if (event->type() == QEvent::ShortcutOverride &&
        LeavesFullScreen(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void frmPuzzle::keyPressEvent(QKeyEvent* event) {
    if (LeavesFullScreen(*event)) {
        ToggleFullScreen();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmPuzzle::BuildToolbar() {
    PuzzleToolbar =
        BuildImageToolbar(this, QStringLiteral("PuzzleToolbar"), 860, PuzzleToolbarButtons,
                          [this](int index) { PuzzleToolbar_ButtonClick(index); });
    // The picture box reaches up under the toolbar; the buttons stay on top.
    PuzzleToolbar->raise();
    btnPrint = ToolbarButton(*PuzzleToolbar, "Print");
    btnBack = ToolbarButton(*PuzzleToolbar, "Back");
    btnAnswers = ToolbarButton(*PuzzleToolbar, "Answers");
    btnCopy = ToolbarButton(*PuzzleToolbar, "Copy");
    btnFullScreen = ToolbarButton(*PuzzleToolbar, "FullScreen");
    btnWorksheets = ToolbarButton(*PuzzleToolbar, "Worksheets");
    // Tab moves between the buttons and the grid.
    for (QAction* action : PuzzleToolbar->actions())
        PuzzleToolbar->widgetForAction(action)->setFocusPolicy(Qt::TabFocus);
    btnPrint->setShortcut(QKeySequence::Print);
    btnBack->setShortcut(Qt::Key_Escape);
    btnCopy->setShortcut(QKeySequence::Copy);
    btnWorksheets->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    // F11 as in web browsers, which a projector's audience knows; the button stays down in
    // full screen.
    btnFullScreen->setShortcut(Qt::Key_F11);
    btnFullScreen->setCheckable(true);
    // A click, F11 and a screen reader's Toggle all change the button's state, the last without
    // a click: the window follows the state.
    connect(btnFullScreen, &QAction::toggled, this, &frmPuzzle::ShowFullScreen);
    // Show Answers stays down while the answers are shown. A screen reader toggles it without
    // a click, so the grid follows the button's state.
    btnAnswers->setCheckable(true);
    connect(btnAnswers, &QAction::toggled, this, &frmPuzzle::ShowAnswers);
}

void frmPuzzle::SetWordCaption(int index, const QString& caption) {
    QLabel* label = lblWords[static_cast<std::size_t>(index)];
    label->setText(caption);
    // Each label is as wide as its text, so a long word shows whole.
    label->adjustSize();
}

void frmPuzzle::SetLetterCase(LetterCase letters) {
    letters_ = letters;
}

void frmPuzzle::SetWordsShown(WordsShown shown) {
    wordsShown_ = shown;
}

void frmPuzzle::ShowPuzzleText(const QString& title, const QStringList& words) {
    words_ = ShownWords(words.mid(0, WordLabelCount), letters_);
    const QStringList captions = WordsToFind(words_, wordsShown_);
    for (qsizetype k = 0; k < captions.size(); ++k)
        SetWordCaption(static_cast<int>(k), captions[k]);
    ui->lblBigTitle->setText(title);
    title_ = title;
    // In full screen the texts' sizes choose the layout.
    LayOut();
    setWindowTitle(DocumentCaption(title));
}

PictureBox& frmPuzzle::PuzzlePicture() const {
    return *ui->pctPuzzle;
}

void frmPuzzle::ShowGrid(PuzzleGrid made, std::vector<WordSpan> spans) {
    shownCells_ = ShownCells(made, letters_);
    shownSide_ = made.Side;
    const PuzzleGrid grid{made.Side, shownCells_};
    input_->Start(grid, std::move(spans));
    PictureBox& box = *ui->pctPuzzle;
    box.setAccessibleDescription(GridRows(grid));
    box.Cls();
    PictureSurface letters(box);
    DrawPuzzleGrid(letters, grid);
    // Assistive technology and magnifiers are given the cells, not the paper round them; full
    // screen fits the cells to the screen.
    const QRectF cells = ScreenGridLayout(letters, grid).CellsArea();
    box.SetImageArea(cells);
    gridCells_ =
        QRectF(cells.x() / letters.ScaleWidth(), cells.y() / letters.ScaleHeight(),
               cells.width() / letters.ScaleWidth(), cells.height() / letters.ScaleHeight());
    DrawAnswers(grid);
    LayOut();
}

void frmPuzzle::Form_Load() {
    for (int i = 0; i < WordLabelCount; ++i) {
        lblWords[static_cast<std::size_t>(i)]->setFrameShape(QFrame::NoFrame);
        SetWordCaption(i, QString());
    }
}

void frmPuzzle::setVisible(bool visible) {
    const bool opening = visible && !isVisible();
    if (opening) {
        // It opens on the main window's screen, scaled down when its design is too large.
        setScreen(owner_.screen());
        resize(SizeOnScreen(this, PuzzleScale::Design));
        CentreWindow(this);
    }
    QWidget::setVisible(visible);
    // The focus goes round from the buttons to the grid; Print has it when the window opens.
    if (opening)
        PuzzleToolbar->widgetForAction(btnPrint)->setFocus();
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
    case 3:
        cmdShowAnswers_Click();
        break;
    case 4:
        owner_.Copy_Puzzle();
        break;
    case 5:
        owner_.SaveImage_Puzzle();
        break;
    case 6:
        ShowFullScreen(btnFullScreen->isChecked());
        break;
    case 7:
        owner_.PrintWorksheets_Puzzle();
        break;
    default:
        break;
    }
}

void frmPuzzle::cmdPrint_Click() {
    owner_.Print_Puzzle();
}
