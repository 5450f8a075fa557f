#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

// Colours and helpers every window of the program shares.
inline const QColor LightYellow(255, 255, 192);
inline const QColor DarkRed(128, 0, 0);

void SetControlFont(QWidget* control, const QString& family, double points, bool bold, bool italic);
void SetTextColour(QWidget* control, const QColor& colour);
// Paints a window's background, and gives its text the colours it has on a light desktop
// (black on the background, black on white in its boxes and lists): a dark desktop would
// otherwise write near-white text on the window's light colour.
// Every window given the same colours shares one palette.
void SetWindowColours(QWidget* window, const QColor& background);
// Gives a control its window's palette as it is, under the same key: an inherited palette is a
// copy with a key of its own in every window, and the style keeps the pictures it draws of a
// button (pressed, under the pointer) under that key, a new set for every window made.
void ShareWindowPalette(QWidget* control);
// A window of fixed size with a minimize button when asked, never a maximize button.
void FixWindowSize(QWidget* window, QSize size, bool minimizeButton);
// Where a window's frame goes on a screen's available area: centred on `centre` and kept
// inside the area, or at the area's top left corner when it does not fit, so that its caption,
// menu and toolbar are always on the screen.
QPoint WindowPlace(QSize frame, const QRect& centre, const QRect& available);
// The largest client size up to `design` whose frame fits the available area of the window's
// screen, on a small screen or under a large scaling.
QSize SizeOnScreen(const QWidget* window, QSize design);
// Centres a window on another one, or on its screen when there is none, as WindowPlace says.
void CentreWindow(QWidget* window, const QWidget* over = nullptr);
