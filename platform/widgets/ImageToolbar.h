#pragma once

#include <QString>

#include <functional>
#include <span>

class QAction;
class QToolBar;
class QWidget;

struct ToolbarButtonSpec {
    const char* Key;
    const char* Image; // a resource path
    // What a screen reader says for the image, and the tool tip: in English, marked with
    // QT_TRANSLATE_NOOP("ImageToolbar", ...) and translated when the toolbar is built.
    const char* Name;
    const char* ToolTip;
};

// A toolbar of image-only 16 × 16 buttons along the top of a window's client area, at its
// design place like every other control. A click reports the button's index, from 1, left to
// right.
QToolBar* BuildImageToolbar(QWidget* parent, const QString& name, int width,
                            std::span<const ToolbarButtonSpec> buttons,
                            const std::function<void(int)>& clicked);
// The button built with that key; nullptr when the toolbar has none.
QAction* ToolbarButton(const QToolBar& toolbar, const char* key);
