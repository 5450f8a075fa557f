#pragma once

#include <QApplication>
#include <QPalette>

// The desktop's palette turned dark, as a dark theme gives it, while the object lives.
class DarkDesktop {
public:
    DarkDesktop() {
        QPalette dark = saved_;
        const QColor face(53, 53, 53);
        const QColor ink(232, 232, 232);
        dark.setColor(QPalette::Window, face);
        dark.setColor(QPalette::WindowText, ink);
        dark.setColor(QPalette::Base, QColor(30, 30, 30));
        dark.setColor(QPalette::Text, ink);
        dark.setColor(QPalette::Button, face);
        dark.setColor(QPalette::ButtonText, ink);
        QApplication::setPalette(dark);
    }
    ~DarkDesktop() { QApplication::setPalette(saved_); }
    DarkDesktop(const DarkDesktop&) = delete;
    DarkDesktop& operator=(const DarkDesktop&) = delete;

private:
    const QPalette saved_ = QApplication::palette();
};
