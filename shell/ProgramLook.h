#pragma once

#include <QColor>
#include <QSize>
#include <QString>

class QWidget;

// Colours and helpers shared by the program's windows.
inline const QColor LightYellow(255, 255, 192);
inline const QColor DarkRed(128, 0, 0);

void SetControlFont(QWidget* control, const QString& family, double points, bool bold, bool italic);
void SetTextColour(QWidget* control, const QColor& colour);
void SetBackground(QWidget* window, const QColor& colour);
// A window of fixed size with a minimize button when asked, never a maximize button.
void FixWindowSize(QWidget* window, QSize size, bool minimizeButton);
// Centres a window on another one, or on its screen when there is none.
void CentreWindow(QWidget* window, const QWidget* over = nullptr);
// The program's icon.
void SetProgramIcon(QWidget* window);
