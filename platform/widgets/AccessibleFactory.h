#pragma once

#include <QAccessible>

// Installs a factory of screen-reader interfaces the first time a control it serves is made;
// Qt keeps it for the life of the program, so every later call does nothing.
template <QAccessible::InterfaceFactory Factory> void InstallAccessibleFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    Q_UNUSED(installed);
}
