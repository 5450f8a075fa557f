#include "DrawingTestData.h"
#include "PdfText.h"
#include "SpokenLanguage.h"
#include "TestMain.h"
#include "TsFile.h"
#include "display/PuzzleDrawing.h"
#include "platform/files/PrinterSurface.h"

#include <QImage>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

Q_DECLARE_METATYPE(PuzzleOptions)
Q_DECLARE_METATYPE(CopyLabel)
Q_DECLARE_METATYPE(DirectionChoice)

namespace {
const QString Translations = QStringLiteral(QV_TRANSLATIONS);

const QStringList Fruits = {"Apple", "apricot", "Banana", "cherry", "Lemon", "MANGO"};

// A text of the printed page: its English source, and the numbers it fills in.
struct PageText {
    const char* Source;
    int First = 0;
    int Second = 0;
};

// A page printed as the print command prints it, to a PDF on A4.
QString PrintPage(const QString& fileName, bool key, const PuzzleOptions& options, CopyLabel copy) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFileName(fileName);
    if (!printer.setPageSize(QPageSize(QPageSize::A4)))
        qFatal("the paper was not taken");
    PrinterSurface page(printer);
    const LetterGrid grid = GridOfSide(12);
    const std::vector<WordSpan> spans = key ? SpansInEveryDirection(12) : std::vector<WordSpan>();
    if (!PrintPuzzlePage(page, QStringLiteral("Orchard"), Fruits, grid.View(), spans, options,
                         copy))
        qFatal("the page was not printed");
    return fileName;
}

// The words of a printed page, in reading order, as one text.
QString PageWords(const QString& fileName) {
    QStringList words;
    for (const PdfWord& word : ReadPdf(fileName).Words)
        words << word.Text;
    return words.join(u' ');
}
} // namespace

// The lines the program writes on the printed page, in every language it speaks: each as its
// translation has it, on a real PDF; in English, the page as it always was.
class TestTranslatedPage : public QObject {
    Q_OBJECT

private slots:
    void pageSpeaksTheLanguage_data();
    void pageSpeaksTheLanguage();
    void englishPageIsUnchanged();
    void pageSpeaksToPupils_data();
    void pageSpeaksToPupils();
};

void TestTranslatedPage::pageSpeaksTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("key");
    QTest::addColumn<PuzzleOptions>("options");
    QTest::addColumn<CopyLabel>("copy");
    QTest::addColumn<QList<PageText>>("texts"); // under the title, top to bottom

    PuzzleOptions both;
    both.NameLine = true;
    both.InstructionsLine = true;
    both.Directions = DirectionChoice::Forward;
    PuzzleOptions acrossDown;
    acrossDown.InstructionsLine = true;
    acrossDown.Directions = DirectionChoice::AcrossDown;
    PuzzleOptions all;
    all.InstructionsLine = true;
    const char* forwardLine =
        "Find the words: they go across, down and diagonally, always forwards.";
    for (const QString& language : SpokenLanguages()) {
        const auto row = [&](const char* name) -> QTestData& {
            return QTest::addRow("%s: %s", qPrintable(language), name) << language;
        };
        row("answer key") << true << PuzzleOptions{} << CopyLabel{}
                          << QList<PageText>{{"Answer Key"}};
        row("a puzzle printed with its key")
            << false << PuzzleOptions{} << CopyLabel{1, 1, true} << QList<PageText>{{"Puzzle"}};
        row("copy 2 of 3, name and instructions lines")
            << false << both << CopyLabel{2, 3}
            << QList<PageText>{
                   {"Puzzle %1 of %2", 2, 3}, {forwardLine}, {"Name: ________  Date: ________"}};
        row("key 2 of 3, across and down")
            << true << acrossDown << CopyLabel{2, 3}
            << QList<PageText>{{"Answer Key %1 of %2", 2, 3},
                               {"Find the words: they go across and down."}};
        row("every direction") << false << all << CopyLabel{}
                               << QList<PageText>{{"Find the words: they go across, down and "
                                                   "diagonally, forwards and backwards."}};
    }
}

void TestTranslatedPage::pageSpeaksTheLanguage() {
    QFETCH(QString, language);
    QFETCH(bool, key);
    QFETCH(PuzzleOptions, options);
    QFETCH(CopyLabel, copy);
    QFETCH(QList<PageText>, texts);
    const bool english = language == QLatin1String("en");
    // The translator's texts, as the .ts file has them.
    const QList<TsMessage> messages =
        english ? QList<TsMessage>()
                : ReadTs(QStringLiteral(QV_TS_FOLDER "/quorvalith_%1.ts").arg(language));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const SpokenLanguage spoken(language, Translations);
    QVERIFY2(spoken.Spoken(), "the translation of the language translates nothing");
    const QString page =
        PageWords(PrintPage(dir.filePath(QStringLiteral("page.pdf")), key, options, copy));

    // Each line as its translation says it, in order after the title, and nothing in English.
    qsizetype from = page.indexOf(QStringLiteral("Orchard"));
    QVERIFY(from >= 0);
    for (const PageText& text : texts) {
        const QString source = QString::fromUtf8(text.Source);
        QString line =
            english ? source : FinishedTranslation(messages, QStringLiteral("PrintedPage"), source);
        QVERIFY2(!line.isEmpty(), qPrintable(QStringLiteral("not translated: ") + source));
        QString englishLine = source;
        if (text.First > 0) {
            line = line.arg(text.First).arg(text.Second);
            englishLine = englishLine.arg(text.First).arg(text.Second);
        }
        // As the PDF's reader gives it: words one space apart.
        line = line.simplified();
        englishLine = englishLine.simplified();
        const qsizetype at = page.indexOf(line, from);
        QVERIFY2(at > from,
                 qPrintable(QStringLiteral("\"%1\" is not on the page:\n%2").arg(line, page)));
        from = at + line.size();
        if (line != englishLine)
            QVERIFY2(!page.contains(englishLine), qPrintable(englishLine));
    }
}

// With the user's languages English (the tests' LANGUAGE=en), the program installs no
// translation and the page is the one printed without any, pixel for pixel.
void TestTranslatedPage::englishPageIsUnchanged() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    PuzzleOptions every;
    every.NameLine = true;
    every.InstructionsLine = true;
    const QString plain =
        PrintPage(dir.filePath(QStringLiteral("plain.pdf")), true, every, CopyLabel{2, 3});
    InstallTranslations(Translations);
    const QString english =
        PrintPage(dir.filePath(QStringLiteral("english.pdf")), true, every, CopyLabel{2, 3});
    qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>());
    QCOMPARE(PageWords(english), PageWords(plain));
    QCOMPARE(PdfPageImage(english, 72), PdfPageImage(plain, 72));
}

void TestTranslatedPage::pageSpeaksToPupils_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<DirectionChoice>("directions");
    QTest::addColumn<QString>("line"); // as a teacher of the language writes it for pupils
    QTest::addColumn<CopyLabel>("copy");
    QTest::addColumn<QString>("label"); // the key's, under the title

    QTest::newRow("de: forwards")
        << "de" << DirectionChoice::Forward
        << "Finde die Wörter: Sie stehen waagerecht, senkrecht und diagonal, immer vorwärts."
        << CopyLabel{2, 3} << "Lösung 2 von 3";
    QTest::newRow("de: across and down")
        << "de" << DirectionChoice::AcrossDown
        << "Finde die Wörter: Sie stehen waagerecht und senkrecht." << CopyLabel{} << "Lösung";
    QTest::newRow("fr: every direction")
        << "fr" << DirectionChoice::All
        << "Retrouve les mots : ils sont placés à l'horizontale, à la verticale et en diagonale, à "
           "l'endroit et à l'envers."
        << CopyLabel{2, 3} << "Solution 2 sur 3";
    QTest::newRow("fr: across and down")
        << "fr" << DirectionChoice::AcrossDown
        << "Retrouve les mots : ils sont placés de gauche à droite et de haut en bas."
        << CopyLabel{} << "Solution";
    QTest::newRow("es: forwards")
        << "es" << DirectionChoice::Forward
        << "Busca las palabras: están en horizontal, en vertical y en diagonal, nunca al revés."
        << CopyLabel{2, 3} << "Solución 2 de 3";
    QTest::newRow("es: across and down")
        << "es" << DirectionChoice::AcrossDown
        << "Busca las palabras: están en horizontal y en vertical." << CopyLabel{} << "Solución";
}

// The instructions speak to the pupil who solves the puzzle, as a teacher would write them, and
// a key is one key.
void TestTranslatedPage::pageSpeaksToPupils() {
    QFETCH(QString, language);
    QFETCH(DirectionChoice, directions);
    QFETCH(QString, line);
    QFETCH(CopyLabel, copy);
    QFETCH(QString, label);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const SpokenLanguage spoken(language, Translations);
    QVERIFY2(spoken.Spoken(), "the translation of the language translates nothing");
    PuzzleOptions options;
    options.InstructionsLine = true;
    options.Directions = directions;
    const QString page =
        PageWords(PrintPage(dir.filePath(QStringLiteral("key.pdf")), true, options, copy));
    // The key's label before its grid's code, then the line; the PDF's reader gives a no-break
    // space as a space.
    const qsizetype at = page.indexOf(label + QStringLiteral(" \u00b7 "));
    QVERIFY2(at > 0, qPrintable(page));
    QVERIFY2(page.indexOf(line, at) > at,
             qPrintable(QStringLiteral("\"%1\" is not on the page:\n%2").arg(line, page)));
}

QV_TEST_MAIN(TestTranslatedPage)
#include "tst_translatedpage.moc"
