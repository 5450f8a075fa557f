#include "TestMain.h"
#include "commandline/CommandLine.h"
#include "platform/files/Translations.h"

#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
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
    void commandLineQuotesInTheLanguage_data();
    void commandLineQuotesInTheLanguage();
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

void TestTranslations::commandLineQuotesInTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("note"); // of "kiwi!", after the list's name and a colon
    QTest::newRow("en") << "en"
                        << "\"kiwi!\" taken as \"kiwi\": characters left out";
    QTest::newRow("de") << "de"
                        << "\u201ekiwi!\u201c \u00fcbernommen als \u201ekiwi\u201c: Zeichen "
                           "weggelassen";
    QTest::newRow("fr")
        << "fr"
        << "\u00ab\u00a0kiwi!\u00a0\u00bb devient \u00ab\u00a0kiwi\u00a0\u00bb\u00a0: "
           "caract\u00e8res omis";
    QTest::newRow("es") << "es"
                        << "\u00abkiwi!\u00bb se toma como \u00abkiwi\u00bb: caracteres "
                           "omitidos";
}

// The program's notes on a list's entries quote them in the language's own marks.
void TestTranslations::commandLineQuotesInTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, note);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString list = dir.filePath(QStringLiteral("Zoo.txt"));
    QFile file(list);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("LION\nkiwi!\n");
    file.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANGUAGE"), language);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(QV_PROGRAM),
                  {QStringLiteral("--pdf"), dir.filePath(QStringLiteral("Zoo.pdf")), list});
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(program.readAllStandardError()),
             QStringLiteral("quorvalith: %1: %2\n").arg(list, note));
}

QV_TEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
