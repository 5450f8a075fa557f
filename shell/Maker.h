#pragma once

#include <QUrl>

// The maker's web page, a setting of the build.
inline QUrl MakerWebPage() {
    return QUrl(QStringLiteral(QV_MAKER_URL));
}
