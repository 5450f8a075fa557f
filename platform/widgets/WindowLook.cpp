#include "platform/widgets/WindowLook.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <map>
#include <utility>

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

namespace {
// The palette with every role of every group set: Qt then takes it as it is, key and all, where a
// palette with roles left to inherit is copied, under a new key, into each widget given it.
QPalette Settled(QPalette palette) {
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto colourGroup = static_cast<QPalette::ColorGroup>(group);
            const auto colourRole = static_cast<QPalette::ColorRole>(role);
            palette.setBrush(colourGroup, colourRole, palette.brush(colourGroup, colourRole));
        }
    return palette;
}
} // namespace

void SetWindowColours(QWidget* window, const QColor& background) {
    // One palette for every window of a look. The style keeps pictures of its buttons under
    // their palette's key; a palette made anew for each window, as each puzzle's is, would add
    // a set of them with every window, for the life of the program.
    static std::map<std::pair<qint64, QRgb>, QPalette> made;
    const QPalette inherited = window->palette();
    auto [kept, added] = made.try_emplace({inherited.cacheKey(), background.rgba()});
    if (added) {
        QPalette palette = inherited;
        palette.setColor(QPalette::Window, background);
        // Disabled controls keep the desktop's colours: none of these windows has one.
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            palette.setColor(group, QPalette::WindowText, Qt::black);
            palette.setColor(group, QPalette::Base, Qt::white);
            palette.setColor(group, QPalette::Text, Qt::black);
        }
        kept->second = Settled(palette);
    }
    window->setPalette(kept->second);
    window->setAutoFillBackground(true);
}

void ShareWindowPalette(QWidget* control) {
    control->setPalette(control->window()->palette());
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

QPoint WindowPlace(QSize frame, const QRect& centre, const QRect& available) {
    if (frame.width() > available.width() || frame.height() > available.height())
        return available.topLeft();
    QRect placed(QPoint(), frame);
    placed.moveCenter(centre.center());
    // A window that fits stays whole on the screen, also when its owner does not.
    placed.moveLeft(std::clamp(placed.left(), available.left(),
                               available.left() + available.width() - frame.width()));
    placed.moveTop(std::clamp(placed.top(), available.top(),
                              available.top() + available.height() - frame.height()));
    return placed.topLeft();
}

namespace {
QMargins FrameMargins(const QWidget* window) {
    const QRect frame = window->frameGeometry();
    const QRect inside = window->geometry();
    return {inside.left() - frame.left(), inside.top() - frame.top(),
            frame.right() - inside.right(), frame.bottom() - inside.bottom()};
}

// The frame the window manager puts round a window. Until a window is first shown it has told
// none, so the frame of another window of the program stands in: the window manager frames them
// alike.
QMargins FrameOf(const QWidget* window) {
    QMargins margins = FrameMargins(window);
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (!margins.isNull())
            break;
        margins = FrameMargins(other);
    }
    return margins;
}

QSize FramedSize(const QWidget* window) {
    return window->size().grownBy(FrameOf(window));
}
} // namespace

QSize SizeOnScreen(const QWidget* window, QSize design) {
    const QScreen* screen = window->screen();
    if (!screen)
        return design;
    return design.boundedTo(screen->availableGeometry().size().shrunkBy(FrameOf(window)));
}

void CentreWindow(QWidget* window, const QWidget* over) {
    const QScreen* screen = (over ? over : window)->screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QPoint place =
        WindowPlace(FramedSize(window), over ? over->frameGeometry() : available, available);
    // A window not yet made takes the place as that of its frame (the window manager puts the
    // frame there when it first maps it); a window already made is moved by its frame.
    if (QWindow* handle = window->windowHandle())
        handle->setFramePosition(place);
    else
        window->move(place);
}
