#pragma once

#include "display/PageOptions.h"
#include "display/ShownLetters.h"
#include "engine/PuzzleEngine.h"
#include "engine/PuzzleGrid.h"
#include "engine/WordSpans.h"

#include <QRect>
#include <QRectF>
#include <QStringList>
#include <QWidget>

#include <array>
#include <memory>
#include <vector>

class GridInput;
class QImage;
class PictureBox;
class QAction;
class QLabel;
class QKeyEvent;
class QResizeEvent;
class WordColumns;
class QToolBar;
class frmMain;
namespace Ui {
class frmPuzzle;
}

// The puzzle window: one finished puzzle with its title, its words and its letter grid. It is
// loaded afresh for every puzzle and unloaded when the user goes back.
class frmPuzzle : public QWidget {
    Q_OBJECT

public:
    // A label for each word a puzzle can hold.
    static constexpr int WordLabelCount = PuzzleEngine::MaxWords;

    explicit frmPuzzle(frmMain& owner);
    ~frmPuzzle() override;

    // Controls, by their design names; those of the form file are reached through the
    // operations below.
    QToolBar* PuzzleToolbar = nullptr;
    std::array<QLabel*, WordLabelCount> lblWords{};

    void Form_Load();
    void Form_Unload();
    // A word label takes the width of its caption.
    void SetWordCaption(int index, const QString& caption);
    // The case the grid's letters and the word labels are shown in, from the next puzzle shown.
    void SetLetterCase(LetterCase letters);
    // How the list shows the words to find, from the next puzzle shown: a word found is shown
    // whole, or, with the words hidden, counted.
    void SetWordsShown(WordsShown shown);
    // What Show Answers leaves of the grid: every letter, or the placed words' alone.
    void SetKeyShown(KeyShown key);
    // The puzzle's title, over it and in the window's caption, and its words, as many as there
    // are labels.
    void ShowPuzzleText(const QString& title, const QStringList& words);
    // The picture box the grid is drawn into.
    PictureBox& PuzzlePicture() const;
    // The finished grid and its placed words: drawn, and ready to be solved afresh.
    void ShowGrid(PuzzleGrid grid, std::vector<WordSpan> spans);
    // Whether the grid shows its answers, which the printed page then shows too.
    bool AnswersShown() const;
    // index counts the buttons from 1, left to right.
    void PuzzleToolbar_ButtonClick(int index);
    void cmdPrint_Click();
    // The puzzle as the window shows it, without the toolbar.
    QImage ShownPuzzle();
    void cmdShowAnswers_Click();

    // The window is placed before it is first shown, while the window manager still takes the
    // place as that of its frame.
    void setVisible(bool visible) override;

    // In full screen or out of it, as F11 and the toolbar's Full Screen button ask.
    void ToggleFullScreen();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The picture box's layers under its letters: what the user found and selects, and above it
    // the answers.
    static constexpr int SolvingLayer = 0;
    static constexpr int AnswersLayer = 1;
    // The title's and the words' fonts at the design size.
    static constexpr double TitlePoints = 15.75;
    static constexpr double WordPoints = 8.25;

    Ui::frmPuzzle* ui;
    // The toolbar's buttons, by their keys.
    QAction* btnPrint = nullptr;
    QAction* btnBack = nullptr;
    QAction* btnAnswers = nullptr;
    QAction* btnCopy = nullptr;
    QAction* btnFullScreen = nullptr;
    QAction* btnWorksheets = nullptr;
    WordColumns* fraWords = nullptr;
    // Where the title and the grid lie at the design size.
    QRect titleDesign_;
    QRect gridDesign_;
    // Where the grid's cells lie in its picture box, whose side is 1.
    QRectF gridCells_{0, 0, 1, 1};

    void BuildToolbar();
    void BuildWordLabels();
    // A word label's place at the design size, in the window.
    static QPoint WordPlace(int index);
    // Places and sizes every control: at the window's scale of its design, or in full screen
    // for the screen.
    void LayOut();
    void LayOutDesign();
    void LayOutForScreen();
    // Into full screen or out of it, as the Full Screen button stands.
    void ShowFullScreen(bool shown);
    // Escape alone, while in full screen.
    bool LeavesFullScreen(const QKeyEvent& key) const;
    // The answers on their own layer, shown as the Show Answers button stands.
    void DrawAnswers(PuzzleGrid grid);
    void ShowAnswers(bool shown);
    // A found word is struck from the list; once all are, the caption says so.
    void WordFound(std::size_t found);
    // The list as the key lists it while the answers are shown, every word whole and the found
    // ones struck out; or as the solver is shown it: the hints, each found word whole, or how
    // many words there are and how many are found.
    void ListWordsToFind(bool whole);
    // A word of the list struck out and said to be found, or neither.
    void MarkFound(QLabel& label, bool found);

    frmMain& owner_;
    QString title_;
    LetterCase letters_ = LetterCase::Capitals;
    WordsShown wordsShown_ = WordsShown::Listed;
    // The puzzle's words, whole, in the case the window shows them in.
    QStringList words_;
    KeyShown key_ = KeyShown::WholeGrid;
    // The grid's letters as shown, which drawing and solving read, and its side.
    PuzzleCells shownCells_{};
    int shownSide_ = 0;
    // Solving the grid. It goes with the window's members, before the controls: while they are
    // destroyed, nothing handles their events.
    std::unique_ptr<GridInput> input_;
};
