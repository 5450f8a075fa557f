#include "platform/files/TitleFileName.h"

#include <QFile>
#include <QTextBoundaryFinder>

namespace {
// The longest file name, in bytes of the file system's encoding, that file systems take.
constexpr qsizetype LongestFileName = 255;

// The longest start of `name` that fits with the extension, cut between whole characters so
// that no letter loses its accent or half of its code.
QString CutToFit(const QString& name, const QString& extension) {
    const qsizetype room = LongestFileName - QFile::encodeName(extension).size();
    // Every character takes at least one byte: what lies beyond `room` characters never fits.
    const QString start = name.left(room + 1);
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, start);
    qsizetype fits = 0;
    for (qsizetype end = characters.toNextBoundary(); end != -1;
         end = characters.toNextBoundary()) {
        if (QFile::encodeName(start.left(end)).size() > room)
            break;
        fits = end;
    }
    return start.left(fits);
}

// Leading dots would hide the file, and a lone ".." would name a folder.
QString WithoutLeadingDots(const QString& name) {
    qsizetype first = 0;
    while (first < name.size() && (name[first] == QLatin1Char('.') || name[first].isSpace()))
        ++first;
    return name.mid(first);
}
} // namespace

QString TitleFileName(const QString& title, const QString& extension) {
    // A slash would name a folder that is not there, and a file name cannot hold a zero.
    QString name = title;
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    name.replace(QChar(u'\0'), QLatin1Char('-'));
    name = CutToFit(WithoutLeadingDots(name), extension).trimmed();
    return name.isEmpty() ? QString() : name + extension;
}
