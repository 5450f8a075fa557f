#include "platform/widgets/Forms.h"

#include <QObject>
#include <QWidget>

namespace {
QList<QWidget*>& LoadedWindows() {
    static QList<QWidget*> windows;
    return windows;
}
} // namespace

void Forms::Load(QWidget* window) {
    if (LoadedWindows().contains(window))
        return;
    LoadedWindows().append(window);
    QObject::connect(window, &QObject::destroyed, window,
                     [window] { LoadedWindows().removeAll(window); });
}

QList<QWidget*> Forms::Loaded() {
    return LoadedWindows();
}
