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

QV_TEST_GUILESS_MAIN(TestTranslationFiles)
#include "tst_translationfiles.moc"
