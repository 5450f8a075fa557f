#include "TestMain.h"
#include "TsFile.h"

#include <QDebug>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>

namespace {
// The placeholders of a text, %1 to %99, %L1 and %n, in order of their numbers.
QStringList Placeholders(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%L?(\\d{1,2}|n)"));
    QStringList found;
    for (auto match = placeholder.globalMatch(text); match.hasNext();)
        found << match.next().captured();
    std::sort(found.begin(), found.end());
    return found;
}

// How many mnemonics a text marks: an & before anything but another one.
int Mnemonics(const QString& text) {
    int count = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i)
        if (text[i] == u'&') {
            if (text[i + 1] != u'&')
                ++count;
            ++i;
        }
    return count;
}

// What a translation of `source` changes that the program needs as it is; empty where nothing.
QString Broken(const QString& source, const QString& translation) {
    QStringList faults;
    if (Placeholders(translation) != Placeholders(source))
        faults << QStringLiteral("placeholders %1 for %2")
                      .arg(Placeholders(translation).join(u' '), Placeholders(source).join(u' '));
    if (translation.count(u'\n') != source.count(u'\n'))
        faults << QStringLiteral("%1 line ends for %2")
                      .arg(translation.count(u'\n'))
                      .arg(source.count(u'\n'));
    if (Mnemonics(translation) != Mnemonics(source))
        faults << QStringLiteral("%1 mnemonics for %2")
                      .arg(Mnemonics(translation))
                      .arg(Mnemonics(source));
    return faults.join(QStringLiteral(", "));
}

// Fails naming every one of `found`, which a test's message alone would cut short.
void VerifyNone(const QStringList& found, const char* what) {
    for (const QString& each : found)
        qWarning().noquote() << each;
    if (!found.isEmpty())
        QTest::qFail(qPrintable(QStringLiteral("%1 %2, each named above")
                                    .arg(found.size())
                                    .arg(QLatin1String(what))),
                     __FILE__, __LINE__);
}

// What a translation into `language` sets in type against that language's own rules: its
// quotation marks, its spaces before punctuation, its multiplication sign; empty where nothing.
QString Mistyped(const QString& language, const QString& translation) {
    QStringList faults;
    if (translation.contains(u'"'))
        faults << QStringLiteral("straight double quotes");
    static const QRegularExpression letterX(QStringLiteral("(\\d|%\\d) ?[xX] ?(\\d|%\\d)"));
    if (translation.contains(letterX))
        faults << QStringLiteral("an X for \u00d7");
    const auto marks = [&](const QString& wrong) {
        for (const QChar mark : wrong)
            if (translation.contains(mark))
                faults << QStringLiteral("the mark ") + mark;
    };
    if (language == QLatin1String("de")) {
        // „…“
        marks(QStringLiteral("\u00ab\u00bb\u201d"));
    } else if (language == QLatin1String("fr")) {
        // « … », and a no-break space before : ; ! ? but in an address or a file pattern.
        marks(QStringLiteral("\u201e\u201c\u201d"));
        static const QRegularExpression bare(QStringLiteral(
            "[^\\x{a0}\\x{202f}](?!://)[:;!?](?!\\*)|^[:;!?]|\\x{ab}(?![\\x{a0}\\x{202f}])|"
            "(?<![\\x{a0}\\x{202f}])\\x{bb}"));
        for (auto match = bare.globalMatch(translation); match.hasNext();)
            faults << QStringLiteral("no no-break space at \"") + match.next().captured() +
                          QLatin1Char('"');
    } else if (language == QLatin1String("es")) {
        // «…», and a question or an exclamation opened as well as closed.
        marks(QStringLiteral("\u201e\u201c\u201d"));
        if (translation.count(u'?') != translation.count(u'\u00bf') ||
            translation.count(u'!') != translation.count(u'\u00a1'))
            faults << QStringLiteral("a ? or ! without its \u00bf or \u00a1");
    }
    return faults.join(QStringLiteral(", "));
}

// A menu's or a button's text as a message names it: without its mnemonic and its dots.
QString CommandName(QString text) {
    text.remove(QRegularExpression(QStringLiteral("&(?=[^&])")));
    if (text.endsWith(QLatin1String("...")))
        text.chop(3);
    return text;
}

// The lines of a desktop entry, by key: "Name[de]" gives the German name.
QHash<QString, QString> DesktopEntry(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("%s cannot be read", qPrintable(fileName));
    QHash<QString, QString> entry;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (const qsizetype equals = line.indexOf(u'='); equals > 0)
            entry.insert(line.left(equals), line.mid(equals + 1));
    }
    return entry;
}

// The texts of the metainfo's elements of one name, in `language` ("" for the untranslated).
QStringList MetainfoTexts(const QString& fileName, const QString& element,
                          const QString& language) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("%s cannot be read", qPrintable(fileName));
    QStringList texts;
    QXmlStreamReader xml(&file);
    while (xml.readNext() != QXmlStreamReader::Invalid && !xml.atEnd())
        if (xml.isStartElement() && xml.name() == element &&
            xml.attributes().value(QLatin1String("xml:lang")) == language)
            texts << xml.readElementText().simplified();
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(fileName), qPrintable(xml.errorString()));
    return texts;
}

const QString TsFolder = QStringLiteral(QV_TS_FOLDER);
} // namespace

// The translations as a translator's lupdate run leaves them: brought up to date with the
// sources in copies of the .ts files, never the repository's.
class TestTranslationFiles : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void lupdateFindsNothingToTranslate_data();
    void lupdateFindsNothingToTranslate();
    void translationsKeepWhatTheProgramFillsIn_data();
    void translationsKeepWhatTheProgramFillsIn();
    void translationsSetTheLanguagesType_data();
    void translationsSetTheLanguagesType();
    void messagesNameCommandsAsTheWindowShowsThem_data();
    void messagesNameCommandsAsTheWindowShowsThem();
    void desktopSpeaksTheLanguage_data();
    void desktopSpeaksTheLanguage();

private:
    QTemporaryDir copies_;
};

void TestTranslationFiles::initTestCase() {
    QVERIFY(copies_.isValid());
    const QStringList files = QDir(TsFolder).entryList({QStringLiteral("*.ts")}, QDir::Files);
    QCOMPARE(files.size(), 3);
    QJsonArray translations;
    for (const QString& file : files) {
        QVERIFY(QFile::copy(QDir(TsFolder).filePath(file), copies_.filePath(file)));
        QFile::setPermissions(copies_.filePath(file), QFile::ReadOwner | QFile::WriteOwner);
        translations.append(copies_.filePath(file));
    }

    // The sources the build's update_translations target gives lupdate, with the copies for
    // the translations.
    const QString project = copies_.filePath(QStringLiteral("project.json"));
    QProcess cmake;
    cmake.start(QStringLiteral(QV_CMAKE),
                {QStringLiteral("-DIN_FILE=" QV_LUPDATE_PROJECT),
                 QStringLiteral("-DOUT_FILE=") + project, QStringLiteral("-P"),
                 QStringLiteral(QV_LUPDATE_PROJECT_SCRIPT)});
    QVERIFY(cmake.waitForFinished(60000));
    QCOMPARE(cmake.exitCode(), 0);
    QFile projectFile(project);
    QVERIFY(projectFile.open(QIODevice::ReadWrite));
    QJsonObject description = QJsonDocument::fromJson(projectFile.readAll()).object();
    QVERIFY(description.contains(QLatin1String("sources")));
    description[QLatin1String("translations")] = translations;
    projectFile.resize(0);
    projectFile.write(QJsonDocument(description).toJson());
    projectFile.close();

    // As the target runs it, but keeping the messages whose sources went, to name them.
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(QV_LUPDATE),
                  {QStringLiteral("-project"), project, QStringLiteral("-locations"),
                   QStringLiteral("none"), QStringLiteral("-source-language"),
                   QStringLiteral("en")});
    QVERIFY(lupdate.waitForFinished(120000));
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());
}

void TestTranslationFiles::lupdateFindsNothingToTranslate_data() {
    QTest::addColumn<QString>("file");
    for (const char* language : {"de", "fr", "es"})
        QTest::newRow(language) << QStringLiteral("quorvalith_%1.ts").arg(QLatin1String(language));
}

// Every message the sources show is translated, and none is left whose source went.
void TestTranslationFiles::lupdateFindsNothingToTranslate() {
    QFETCH(QString, file);
    const QList<TsMessage> messages = ReadTs(copies_.filePath(file));
    QVERIFY(!messages.isEmpty());
    QStringList left;
    for (const TsMessage& message : messages) {
        const bool empty = std::all_of(message.Translations.begin(), message.Translations.end(),
                                       [](const QString& text) { return text.isEmpty(); });
        if (!message.Type.isEmpty() || message.Translations.isEmpty() || empty)
            left << (message.Type.isEmpty() ? QStringLiteral("empty") : message.Type) +
                        QStringLiteral(" ") + message.Name();
    }
    VerifyNone(left, "messages not translated");
}

void TestTranslationFiles::translationsKeepWhatTheProgramFillsIn_data() {
    lupdateFindsNothingToTranslate_data();
}

// A translation keeps its source's placeholders, line ends and mnemonic.
void TestTranslationFiles::translationsKeepWhatTheProgramFillsIn() {
    QFETCH(QString, file);
    QStringList broken;
    for (const TsMessage& message : ReadTs(copies_.filePath(file)))
        for (const QString& translation : message.Translations) {
            const QString fault =
                translation.isEmpty() ? QString() : Broken(message.Source, translation);
            if (!fault.isEmpty())
                broken << message.Name() + QStringLiteral(" as \"") + translation +
                              QStringLiteral("\": ") + fault;
        }
    VerifyNone(broken, "translations that change what the program fills in");
}

void TestTranslationFiles::translationsSetTheLanguagesType_data() {
    QTest::addColumn<QString>("language");
    for (const char* language : {"de", "fr", "es"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// Quotation marks, no-break spaces and signs as the language sets them in print.
void TestTranslationFiles::translationsSetTheLanguagesType() {
    QFETCH(QString, language);
    QStringList mistyped;
    for (const TsMessage& message :
         ReadTs(copies_.filePath(QStringLiteral("quorvalith_%1.ts").arg(language))))
        for (const QString& translation : message.Translations)
            if (const QString fault = Mistyped(language, translation); !fault.isEmpty())
                mistyped << message.Name() + QStringLiteral(" as \"") + translation +
                                QStringLiteral("\": ") + fault;
    VerifyNone(mistyped, "translations set in another language's type");
}

void TestTranslationFiles::messagesNameCommandsAsTheWindowShowsThem_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("command"); // of frmMain
    const struct {
        const char* Context;
        const char* Source;
        const char* Command;
    } messages[] = {
        {"CreatePuzzle", "Then press Create Puzzle again.", "Create Puzzle"},
        {"CreatePuzzle",
         "The words do not fit into a puzzle of %1 by %1 letters.\n\nPressing Create Puzzle again "
         "may place them; if not, delete some words or shorten them.",
         "Create Puzzle"},
        {"FileMessages", "%1. Your puzzle is still open; save it in another folder with Save As.",
         "Sav&e As"},
    };
    for (const char* language : {"de", "fr", "es"})
        for (const auto& message : messages)
            QTest::addRow("%s: %s", language, message.Source)
                << QString::fromLatin1(language) << QString::fromLatin1(message.Context)
                << QString::fromLatin1(message.Source) << QString::fromLatin1(message.Command);
}

// A message that tells the user to press a button or choose a menu names it as the window shows
// it, in the quotation marks the messages put round an entry.
void TestTranslationFiles::messagesNameCommandsAsTheWindowShowsThem() {
    QFETCH(QString, language);
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, command);
    const QList<TsMessage> messages =
        ReadTs(copies_.filePath(QStringLiteral("quorvalith_%1.ts").arg(language)));
    const QString quotes =
        FinishedTranslation(messages, QStringLiteral("TextListMessage"), QStringLiteral("\"%1\""));
    const QString shown = FinishedTranslation(messages, QStringLiteral("frmMain"), command);
    const QString message = FinishedTranslation(messages, context, source);
    QVERIFY(!quotes.isEmpty() && !shown.isEmpty() && !message.isEmpty());
    const QString named = quotes.arg(CommandName(shown));
    QVERIFY2(message.contains(named), qPrintable(message + QStringLiteral(" names no ") + named));
}

void TestTranslationFiles::desktopSpeaksTheLanguage_data() {
    translationsSetTheLanguagesType_data();
}

// The menu's entry and the software centre's page in the language, as much as in English.
void TestTranslationFiles::desktopSpeaksTheLanguage() {
    QFETCH(QString, language);
    const QString desktopFile = QFINDTESTDATA("../../resources/org.quorvalith.Quorvalith.desktop");
    const QString metainfoFile =
        QFINDTESTDATA("../../resources/org.quorvalith.Quorvalith.metainfo.xml.in");
    QVERIFY(!desktopFile.isEmpty() && !metainfoFile.isEmpty());
    const QHash<QString, QString> entry = DesktopEntry(desktopFile);
    for (const char* key : {"Name", "GenericName", "Comment", "Keywords"}) {
        const QString english = entry.value(QString::fromLatin1(key));
        const QString translated = entry.value(QStringLiteral("%1[%2]").arg(key, language));
        QVERIFY2(!translated.isEmpty(), key);
        // Only the program's name is the same in every language.
        if (qstrcmp(key, "Name") != 0)
            QVERIFY2(translated != english, key);
    }
    for (const QString element : {"name", "summary", "p", "caption"})
        QCOMPARE(MetainfoTexts(metainfoFile, element, language).size(),
                 MetainfoTexts(metainfoFile, element, QString()).size());
    // The menu and the software centre say the same of the program.
    QCOMPARE(MetainfoTexts(metainfoFile, QStringLiteral("summary"), language),
             QStringList{entry.value(QStringLiteral("Comment[%1]").arg(language))});
}

QV_TEST_GUILESS_MAIN(TestTranslationFiles)
#include "tst_translationfiles.moc"
