#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// The translation the program speaks to a reader of `uiLanguages`, the languages in the order the
// user prefers them (QLocale::uiLanguages(), from LANGUAGE, LC_ALL, LC_MESSAGES and LANG): the
// first of them that is English, the program's own language, or has a file
// "quorvalith_<language>.qm" in `folder`, tried from the most particular name down ("de_AT",
// then "de"). The language's name ("de"), or empty for English and where the folder holds none of
// them.
QString InterfaceLanguage(const QStringList& uiLanguages, const QString& folder);

// The folder the program's translations are installed in, found from the program's own: the build
// tree puts them in the same place beside the program. Needs the application object.
QString TranslationsFolder();

// Installs into the application object the translation from `folder` of the user's languages
// (InterfaceLanguage), and Qt's own of its dialogs and buttons in the same language, so that they
// speak as one; nothing for English. Translators go only into an application object: call it once
// the object exists, before any text is made. Both go with the application object.
void InstallTranslations(const QString& folder = TranslationsFolder(),
                         const QStringList& uiLanguages = QLocale::system().uiLanguages());
