#include "platform/FileSizeSignal.h"
#include "platform/QtPlatformServices.h"
#include "platform/RandomSource.h"
#include "shell/frmMain.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    IgnoreFileSizeSignal();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvalith"));
    // Desktops match the windows to the installed desktop entry by it (Wayland needs it).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quorvalith.Quorvalith"));
    QtPlatformServices platform;
    ClockRandomSource random(ClockRandomSource::SystemClock());
    frmMain window(platform, random);
    window.Start();
    return QApplication::exec();
}
