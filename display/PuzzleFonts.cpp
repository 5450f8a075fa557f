#include "display/PuzzleFonts.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>

namespace {
const QString FontPackage = QStringLiteral("fonts-liberation2");
}

bool PuzzleFontsInstalled() {
    for (const QString& family :
         {QStringLiteral("Times New Roman"), QStringLiteral("Courier New")}) {
        const QFontMetricsF metrics{QFont(family)};
        for (char16_t letter = u'A'; letter <= u'Z'; ++letter)
            if (!metrics.inFont(QChar(letter)))
                return false;
    }
    return true;
}

QString MissingFontsFailure() {
    //: A command-line failure, after the file's name and a colon; %1 is the package's name.
    return QCoreApplication::translate(
               "PuzzleFonts", "no font with the puzzle's letters is installed (install the package "
                              "%1)")
        .arg(FontPackage);
}

QString MissingFontsPrompt() {
    //: %1 is the package's name.
    return QCoreApplication::translate(
               "PuzzleFonts",
               "No font with the puzzle's letters is installed, so they show as empty "
               "boxes, on screen and on paper.\n\nInstall the package %1.")
        .arg(FontPackage);
}
