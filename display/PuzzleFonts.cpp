#include "display/PuzzleFonts.h"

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
    return QStringLiteral("no font with the puzzle's letters is installed (install the package "
                          "%1)")
        .arg(FontPackage);
}

QString MissingFontsPrompt() {
    return QStringLiteral("No font with the puzzle's letters is installed, so they show as empty "
                          "boxes, on screen and on paper.\n\nInstall the package %1.")
        .arg(FontPackage);
}
