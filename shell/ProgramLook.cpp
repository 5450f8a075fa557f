#include "shell/ProgramLook.h"

#include <QApplication>
#include <QIcon>

void SetProgramIcon() {
    if (!QApplication::windowIcon().isNull())
        return;
    const QIcon drawing(QStringLiteral(":/icons/quorvalith.svg"));
    QIcon icon;
    for (const int side : {16, 24, 32, 48, 64})
        icon.addPixmap(drawing.pixmap(QSize(side, side), 1.0));
    QApplication::setWindowIcon(icon);
}
