#pragma once

#include "platform/files/Translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTranslator>

// The languages the program speaks: English, its source language, and those of its translations.
inline QStringList SpokenLanguages() {
    return {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")};
}

// The program in `language` for as long as this lives: its translation and Qt's installed from
// `folder` as the program installs them at start for a user who reads that language.
class SpokenLanguage {
public:
    SpokenLanguage(const QString& language, const QString& folder) : language_(language) {
        InstallTranslations(folder, {language});
    }
    ~SpokenLanguage() { qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>()); }
    SpokenLanguage(const SpokenLanguage&) = delete;
    SpokenLanguage& operator=(const SpokenLanguage&) = delete;

    // Whether the program speaks the language: English needs nothing, another language the
    // program's own translation of it, loaded and translating something.
    bool Spoken() const {
        if (language_ == QLatin1String("en"))
            return true;
        const QString file = QStringLiteral("quorvalith_") + language_ + QStringLiteral(".qm");
        for (const QTranslator* translator :
             QCoreApplication::instance()->findChildren<QTranslator*>())
            if (QFileInfo(translator->filePath()).fileName() == file && !translator->isEmpty())
                return true;
        return false;
    }

private:
    QString language_;
};
