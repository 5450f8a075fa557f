#include "commandline/WindowDisplay.h"

#include <QCoreApplication>
#include <QtGlobal>

QString MissingDisplay() {
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        return {};
    // Qt takes X unless told otherwise, or unless the session is a Wayland one, where it finds
    // the compositor without a name. A list of platforms ("wayland;xcb") is tried in its order.
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    const bool onX =
        platform.isEmpty()
            ? qEnvironmentVariable("XDG_SESSION_TYPE") != QLatin1String("wayland")
            : platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("xcb:"));
    if (!onX)
        return {};
    return QCoreApplication::translate("WindowDisplay",
                                       "no display to open the window on (DISPLAY is not set); "
                                       "use --pdf, --png or --svg to print without one.");
}
