#include "display/frmPuzzle.h"

#include <QAction>
#include <QKeyEvent>

void frmPuzzle::ToggleFullScreen() {
    btnFullScreen->toggle();
}

void frmPuzzle::ShowFullScreen(bool shown) {
    if (shown != isFullScreen())
        setWindowState(windowState() ^ Qt::WindowFullScreen);
}

bool frmPuzzle::LeavesFullScreen(const QKeyEvent& key) const {
    return isFullScreen() && key.key() == Qt::Key_Escape &&
           !(key.modifiers() & ~Qt::KeypadModifier);
}
