#include "shell/ProgramLook.h"

#include <QApplication>
#include <QIcon>

void SetProgramIcon() {
    if (!QApplication::windowIcon().isNull())
        return;
    // At 16 px a letter is three pixels wide: that size has a drawing of its own, on whole pixels.
    const QIcon small(QStringLiteral(":/icons/quorvalith-16.svg"));
    const QIcon drawing(QStringLiteral(":/icons/quorvalith.svg"));
    QIcon icon;
    icon.addPixmap(small.pixmap(QSize(16, 16), 1.0));
    for (const int side : {24, 32, 48, 64})
        icon.addPixmap(drawing.pixmap(QSize(side, side), 1.0));
    QApplication::setWindowIcon(icon);
}
