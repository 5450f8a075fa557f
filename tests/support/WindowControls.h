#pragma once

#include <QString>
#include <QWidget>

#include <cstdint>

// A control of a window, by its design name; a missing one ends the test program.
template <typename T = QWidget> T* FindControl(const QWidget* window, const char* name) {
    T* control = window->findChild<T*>(QString::fromLatin1(name));
    if (!control)
        qFatal("no control %s", name);
    return control;
}

// A clock that never moves, for tests whose puzzles need no particular draws.
inline std::uint64_t StillClock() {
    return 1;
}
