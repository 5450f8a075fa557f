#pragma once

#include <QDropEvent>
#include <QList>
#include <QMimeData>
#include <QString>
#include <QUrl>

// A drag entering or moving over a widget, or its drop there, as one event; null for any other
// event.
inline QDropEvent* DragEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return static_cast<QDropEvent*>(event);
    default:
        return nullptr;
    }
}

// The files of this computer that a drag carries, as a file manager drags them; none for a
// drag of text, or of a link to a web page.
inline QStringList DroppedFiles(const QMimeData& data) {
    QStringList files;
    for (const QUrl& url : data.urls())
        if (url.isLocalFile())
            files << url.toLocalFile();
    return files;
}
