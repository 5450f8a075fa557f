#pragma once

#include "engine/PuzzleEngine.h"

#include <QWidget>

#include <array>

class QLabel;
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

    // Controls, by their design names.
    Ui::frmPuzzle* ui;
    QToolBar* PuzzleToolbar = nullptr;
    std::array<QLabel*, WordLabelCount> lblWords{};

    void Form_Load();
    void Form_Unload();
    // A word label takes the width of its caption.
    void SetWordCaption(int index, const QString& caption);
    // index counts the buttons from 1, left to right.
    void PuzzleToolbar_ButtonClick(int index);
    void cmdPrint_Click();

    // The window is placed before it is first shown, while the window manager still takes the
    // place as that of its frame.
    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildToolbar();
    void BuildWordLabels();
    // Names the grid for screen readers by its letters, once it is drawn.
    void DescribeGrid();

    frmMain& owner_;
};
