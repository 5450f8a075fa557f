#pragma once

#include "ScriptedPlatform.h"
#include "WindowControls.h"
#include "platform/core/RandomSource.h"
#include "shell/frmMain.h"

#include <QTest>
#include <QWidget>

#include <memory>

// The main window as the user meets it at start-up, over scripted platform services and a
// random source whose clock never moves. A test class derives from it, calls OpenWindow in
// init and CloseWindow in cleanup, so that every test starts from a fresh window.
class MainWindowFixture {
public:
    // Declared before the window, which keeps references to both.
    ScriptedPlatform platform;
    ClockRandomSource random{StillClock};
    std::unique_ptr<frmMain> window;

    void OpenWindow() {
        platform = ScriptedPlatform();
        window = std::make_unique<frmMain>(platform, random);
        window->Start();
    }
    void CloseWindow() { window.reset(); }
    // Focus moves, and a box's loss of focus, need an active window.
    [[nodiscard]] bool ActivateWindow() {
        window->activateWindow();
        return QTest::qWaitForWindowActive(window.get());
    }

    template <typename T = QWidget> T* Control(const char* name) const {
        return FindControl<T>(window.get(), name);
    }
};
