#include "platform/files/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {
QString TranslationFile(const QString& folder, const QString& language) {
    return QDir(folder).filePath(QStringLiteral("quorvalith_") + language + QStringLiteral(".qm"));
}
} // namespace

QString InterfaceLanguage(const QStringList& uiLanguages, const QString& folder) {
    for (const QString& uiLanguage : uiLanguages) {
        // "de-Latn-AT": language, script, country.
        QStringList parts = uiLanguage.split(QLatin1Char('-'));
        if (uiLanguage == QLatin1String("C") || parts.front() == QLatin1String("en"))
            return {};
        for (; !parts.isEmpty(); parts.removeLast()) {
            const QString language = parts.join(QLatin1Char('_'));
            if (QFileInfo::exists(TranslationFile(folder, language)))
                return language;
        }
    }
    return {};
}

QString TranslationsFolder() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/" QV_TRANSLATIONS_FROM_PROGRAM));
}

void InstallTranslations(const QString& folder, const QStringList& uiLanguages) {
    const QString language = InterfaceLanguage(uiLanguages, folder);
    if (language.isEmpty())
        return;
    // Both belong to the application object, loaded or not.
    auto* own = new QTranslator(QCoreApplication::instance());
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (own->load(TranslationFile(folder, language)))
        QCoreApplication::installTranslator(own);
    if (qt->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
}
