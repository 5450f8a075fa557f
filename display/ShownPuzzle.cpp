#include "display/frmPuzzle.h"

#include <QImage>
#include <QToolBar>

QImage frmPuzzle::ShownPuzzle() {
    // The toolbar is the window's, not the puzzle's: the window's paper shows in its place.
    QImage shown(size(), QImage::Format_RGB32);
    shown.fill(palette().color(QPalette::Window));
    render(&shown, QPoint(), QRegion(rect()).subtracted(PuzzleToolbar->geometry()));
    return shown;
}
