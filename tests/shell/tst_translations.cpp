#include "TestMain.h"
#include "platform/Translations.h"
#include "shell/CommandLine.h"

#include <QLocale>
#include <QProcess>
#include <QTest>
#include <QTranslator>

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void languageFollowsTheUsersLanguages_data();
    void languageFollowsTheUsersLanguages();
    void commandLineSpeaksTheTranslation();
    void programSpeaksTheLocalesLanguageFromItsStart_data();
    void programSpeaksTheLocalesLanguageFromItsStart();
};

void TestTranslations::cleanup() {
    // A translator leaves the application as it goes.
    qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>());
}

void TestTranslations::languageFollowsTheUsersLanguages_data() {
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("language");
    const auto locale = [](const char* name) { return QLocale(QLatin1String(name)).uiLanguages(); };
    QTest::newRow("de_DE") << locale("de_DE") << "de";
    QTest::newRow("de_AT") << locale("de_AT") << "de";
    QTest::newRow("fr_CA") << locale("fr_CA") << "fr";
    QTest::newRow("es_MX") << locale("es_MX") << "es";
    QTest::newRow("en_US: the source language") << locale("en_US") << "";
    QTest::newRow("C") << locale("C") << "";
    QTest::newRow("a language without a translation") << locale("ja_JP") << "";
    QTest::newRow("the next preferred one that has one")
        << QStringList{"ja-JP", "ja", "fr"} << "fr";
    QTest::newRow("English preferred to one that has one")
        << QStringList{"en-GB", "en", "de"} << "";
    QTest::newRow("nothing asked for") << QStringList() << "";
}

void TestTranslations::languageFollowsTheUsersLanguages() {
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, language);
    // The translations the build made of the .ts files.
    QCOMPARE(InterfaceLanguage(uiLanguages, QStringLiteral(QV_TRANSLATIONS)), language);
}

void TestTranslations::commandLineSpeaksTheTranslation() {
    InstallTranslations(QStringLiteral(QV_TEST_TRANSLATIONS), {"de-AT", "de"});
    const QString help = CommandLineHelp();
    // The program's own text, translated; Qt's, from Qt's German; one not translated stays as
    // it is in English.
    QVERIFY2(help.contains(u"Diese Hilfe zeigen und beenden."), qPrintable(help));
    QVERIFY2(help.contains(u"Aufruf:"), qPrintable(help));
    QVERIFY2(help.contains(u"Show the program's version and exit."), qPrintable(help));
    QCOMPARE(ParseCommandLine({"quorvalith", "--pdf", "out.pdf", "--copies", "0", "in.qvl"}).Text,
             QStringLiteral("--copies nimmt eine Zahl von 1 bis 100, nicht „0“."));
}

void TestTranslations::programSpeaksTheLocalesLanguageFromItsStart_data() {
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("usage");
    QTest::newRow("LANGUAGE German") << "LANGUAGE"
                                     << "de"
                                     << "Aufruf:";
    QTest::newRow("LANG French of Canada") << "LANG"
                                           << "fr_CA.UTF-8"
                                           << "Utilisation :";
    QTest::newRow("LC_ALL Spanish of Mexico") << "LC_ALL"
                                              << "es_MX.UTF-8"
                                              << "Uso:";
    QTest::newRow("LANGUAGE English") << "LANGUAGE"
                                      << "en_US"
                                      << "Usage:";
    QTest::newRow("C") << "LC_ALL"
                       << "C"
                       << "Usage:";
}

// The translations are installed before the command line is read, from where the build tree keeps
// them as the installed program does: the help's first line is Qt's own text, in the language of
// the program's translation.
void TestTranslations::programSpeaksTheLocalesLanguageFromItsStart() {
    QFETCH(QString, variable);
    QFETCH(QString, value);
    QFETCH(QString, usage);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(variable, value);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(QV_PROGRAM), {QStringLiteral("--help")});
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitCode(), 0);
    const QString help = QString::fromUtf8(program.readAllStandardOutput());
    QVERIFY2(help.startsWith(usage), qPrintable(help));
}

QV_TEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
