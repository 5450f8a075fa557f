#include "shell/frmMain.h"

#include "documents/DocumentTitle.h"
#include "platform/files/SettingsStore.h"
#include "platform/widgets/Forms.h"
#include "platform/widgets/ImageToolbar.h"
#include "platform/widgets/PlatformServices.h"
#include "platform/widgets/WindowLook.h"
#include "shell/Maker.h"
#include "shell/OptionSettings.h"
#include "shell/ProgramLook.h"
#include "shell/frmAbout.h"
#include "shell/frmOptions.h"
#include "ui_frmMain.h"

#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollArea>

#include <algorithm>

namespace {
Ui::frmMain* SetUpControls(frmMain* window) {
    auto* controls = new Ui::frmMain;
    controls->setupUi(window);
    return controls;
}

// A label that names what stands to its right keeps its place, unless its text would then come
// nearer to it than the English "Word:" does: then it grows to the left, into the free room the
// window leaves there, so that a longer translation is whole and a short one stays put.
void PlaceBefore(QWidget* label, const QWidget* named) {
    constexpr int Gap = 8;
    label->move(std::min(label->x(), named->x() - Gap - label->width()), label->y());
}

// The main window's buttons: a name for screen readers, then the tool tip.
constexpr ToolbarButtonSpec Toolbar1Buttons[] = {
    {"New", ":/icons/new.svg", QT_TRANSLATE_NOOP("ImageToolbar", "New"),
     QT_TRANSLATE_NOOP("ImageToolbar", "Start New Puzzle")},
    {"Open", ":/icons/open.svg", QT_TRANSLATE_NOOP("ImageToolbar", "Open"),
     QT_TRANSLATE_NOOP("ImageToolbar", "Open Saved Puzzle")},
    {"Save", ":/icons/save.svg", QT_TRANSLATE_NOOP("ImageToolbar", "Save"),
     QT_TRANSLATE_NOOP("ImageToolbar", "Save Puzzle")},
    {"Delete", ":/icons/delete.svg", QT_TRANSLATE_NOOP("ImageToolbar", "Delete Word"),
     QT_TRANSLATE_NOOP("ImageToolbar", "Delete Word")},
};
} // namespace

frmMain::frmMain(PlatformServices& platform, RandomSource& random, QWidget* parent)
    : QMainWindow(parent), ui(SetUpControls(this)), EngineWords(*ui->lstWordlist),
      Engine(EngineWords, random), dlgFileName(platform, this), Platform(platform), Random(random) {
    // The default title, as the program names it wherever it stands.
    ui->txtTitle->setText(NewPuzzleTitle());
    ui->lblBigTitle->setText(NewPuzzleTitle());
    // Fonts of sizes between whole points, which the form file cannot hold.
    SetControlFont(ui->lblBigTitle, QStringLiteral("Times New Roman"), 26.25, true, true);
    for (QWidget* label : {ui->lblMyWordlist, ui->lblWordCountLabel, ui->lblWordCount})
        SetControlFont(label, QStringLiteral("Times New Roman"), 14.25, true, true);
    SetControlFont(ui->lblBrindlock, QStringLiteral("Times New Roman"), 9.75, true, true);
    SetControlFont(ui->lblTM, QStringLiteral("Courier New"), 8.25, true, true);
    SetTextColour(ui->lblWordCount, Qt::black);
    SetTextColour(ui->lblBrindlock, DarkRed);
    SetTextColour(ui->lblTM, DarkRed);
    // Labels sized to their text keep their place and take the width their text needs.
    for (QWidget* label : std::initializer_list<QWidget*>{
             ui->lblTitle, ui->lblWord, ui->lblMyWordlist, ui->lblWordCountLabel, ui->lblWordCount,
             ui->lblBrindlock, ui->lblTM})
        label->adjustSize();
    PlaceBefore(ui->lblTitle, ui->txtTitle);
    PlaceBefore(ui->lblWord, ui->txtNewWords);
    PlaceBefore(ui->lblWordCountLabel, ui->lblWordCount);

    // The list box has no buddy reading of its own: it takes its heading's name.
    ui->lstWordlist->setAccessibleName(ui->lblMyWordlist->text());
    SetWindowColours(ui->centralwidget, LightYellow);
    BuildToolbar();
    // The main window comes first: it gives the program its icon, which every window shows.
    SetProgramIcon();
    FixWindowSize(this, sizeHint(), true);
    Forms::Load(this);

    ConnectShell();
    ConnectWordList();
    ConnectDocuments();
    ConnectPuzzle();
    Form_Load();
}

frmMain::~frmMain() {
    delete ui;
}

void frmMain::BuildToolbar() {
    Toolbar1 =
        BuildImageToolbar(ui->centralwidget, QStringLiteral("Toolbar1"), 686, Toolbar1Buttons,
                          [this](int index) { Toolbar1_ButtonClick(index); });
}

void frmMain::ConnectShell() {
    connect(ui->mnuAbout, &QAction::triggered, this, &frmMain::mnuAbout_Click);
    connect(ui->mnuPuzzleOptions, &QAction::triggered, this, &frmMain::mnuPuzzleOptions_Click);
    connect(ui->lblBrindlock, &LinkLabel::Activated, this, &frmMain::lblBrindlock_Click);
}

void frmMain::Form_Load() {
    Document.TitleEntered = false;
    Document.PuzzleSaved = true;
    //: Quorvalith is the program's name.
    setWindowTitle(tr("Quorvalith - New Puzzle"));
    // The user's options of the last runs, before any puzzle is made.
    TakeOptions(ReadOptionSettings());
    SortWordList();
}

void frmMain::Start() {
    FitOnScreen();
    CentreWindow(this);
    show();
    ui->txtTitle->setFocus();
    Form_Activate();
}

void frmMain::FitOnScreen() {
    // Made now, the window can tell the frame the platform gives it.
    winId();
    const QSize fits = SizeOnScreen(this, size());
    if (fits == size())
        return;
    // The controls keep their design places; a screen too small for them scrolls over them.
    QWidget* client = takeCentralWidget();
    client->setFixedSize(client->size());
    auto* scroller = new QScrollArea;
    scroller->setObjectName(QStringLiteral("scrClientArea"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidget(client);
    setCentralWidget(scroller);
    setFixedSize(fits);
}

void frmMain::Form_Activate() {
    ui->txtNewWords->setText(QString());
    Engine.ResetWorkingState();
}

void frmMain::lblBrindlock_Click() {
    Platform.OpenWebPage(this, MakerWebPage());
}

void frmMain::mnuAbout_Click() {
    frmAbout about(Platform, this);
    about.exec();
    Form_Activate();
}

void frmMain::mnuPuzzleOptions_Click() {
    frmOptions dialog(options_, this);
    if (dialog.exec() == QDialog::Accepted) {
        TakeOptions(dialog.Chosen());
        if (!WriteOptionSettings(options_))
            Platform.MsgBox(this,
                            //: %1 is the settings file's name.
                            tr("The options hold until the program ends: they "
                               "cannot be kept in %1.")
                                .arg(QDir::toNativeSeparators(SettingsFileName())),
                            MsgBoxButtons::OK, MsgBoxResult::OK, QString());
    }
    Form_Activate();
}

void frmMain::TakeOptions(const PuzzleOptions& options) {
    const bool otherLetters = options.Letters != options_.Letters;
    options_ = options;
    HandOptions(Engine, options);
    // The list already there goes into the new language's order.
    if (otherLetters)
        SortWordList();
}

void frmMain::keyPressEvent(QKeyEvent* event) {
    // The Enter key presses the focused button, and otherwise the default button cmdEnter,
    // wherever the focus is in the window.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        auto* focusedButton = qobject_cast<QPushButton*>(focusWidget());
        (focusedButton ? focusedButton : ui->cmdEnter)->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void frmMain::closeEvent(QCloseEvent* event) {
    bool cancel = false;
    Form_QueryUnload(cancel);
    if (cancel) {
        event->ignore();
        return;
    }
    event->accept();
    Form_Unload();
}
