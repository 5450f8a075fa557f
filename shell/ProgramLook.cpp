#include "shell/ProgramLook.h"

#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QWidget>

void SetControlFont(QWidget* control, const QString& family, double points, bool bold,
                    bool italic) {
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    control->setFont(font);
}

void SetTextColour(QWidget* control, const QColor& colour) {
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, colour);
    control->setPalette(palette);
}

void SetBackground(QWidget* window, const QColor& colour) {
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, colour);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

void FixWindowSize(QWidget* window, QSize size, bool minimizeButton) {
    window->setFixedSize(size);
    // Keeps the window's kind (a main window or a dialog).
    Qt::WindowFlags flags = (window->windowFlags() & Qt::WindowType_Mask) |
                            Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (minimizeButton)
        flags |= Qt::WindowMinimizeButtonHint;
    window->setWindowFlags(flags);
}

void CentreWindow(QWidget* window, const QWidget* over) {
    QRect area;
    if (over)
        area = over->frameGeometry();
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    QRect frame = window->frameGeometry();
    frame.moveCenter(area.center());
    window->move(frame.topLeft());
}

void SetProgramIcon(QWidget* window) {
    window->setWindowIcon(QIcon(QStringLiteral(":/icons/quorvalith.svg")));
}
