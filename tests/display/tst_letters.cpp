#include "FileBytes.h"
#include "MainWindowFixture.h"
#include "PdfText.h"
#include "TestMain.h"
#include "display/PuzzleAccessible.h"
#include "display/PuzzleDrawing.h"
#include "display/frmPuzzle.h"
#include "engine/WordSpans.h"
#include "platform/widgets/ImageToolbar.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/PictureSurface.h"
#include "platform/widgets/WordListBox.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {
// The program's own options in a language's letters.
PuzzleOptions InLetters(Language letters, bool small) {
    PuzzleOptions options;
    options.Letters = letters;
    options.SmallLetters = small;
    return options;
}
} // namespace

// Words of a language on the user's whole road: typed, saved, opened again, made into a puzzle,
// shown, printed and solved with the mouse.
class TestLetters : public QObject, private MainWindowFixture {
    Q_OBJECT

    QTemporaryDir home;

    QString DocumentsFolder() const {
        return QDir(home.path()).filePath(QStringLiteral("Documents"));
    }
    QAction* Menu(const char* name) const { return Control<QAction>(name); }
    QStringList Items() const {
        auto* list = Control<WordListBox>("lstWordlist");
        QStringList items;
        for (int position = 0; position < list->ListCount(); ++position)
            items << list->List(position);
        return items;
    }
    // Types the words as a keyboard gives them, each taken by Enter.
    void EnterWords(const QStringList& words) {
        auto* box = Control<QLineEdit>("txtNewWords");
        box->setFocus();
        for (const QString& word : words) {
            for (const QChar character : word)
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key(character.toUpper().unicode()),
                                    QString(character), Qt::NoModifier);
            QTest::mouseClick(Control<QPushButton>("cmdEnter"), Qt::LeftButton);
        }
    }
    frmPuzzle* CreatePuzzle() {
        QTest::mouseClick(Control<QPushButton>("cmdCreatePuzzle"), Qt::LeftButton);
        return window->PuzzleWindow;
    }
    // The labels of the listed words, in the list's order.
    static QStringList Labels(const frmPuzzle& puzzle, qsizetype count) {
        QStringList labels;
        for (qsizetype k = 0; k < count; ++k)
            labels << puzzle.lblWords[static_cast<std::size_t>(k)]->text();
        return labels;
    }
    // The letters the engine's grid holds along the word's place.
    QString Placed(const WordSpan& span) const {
        const auto step = [](int from, int to) { return (to > from) - (to < from); };
        QString letters;
        for (int row = span.FirstRow, column = span.FirstColumn;;
             row += step(span.FirstRow, span.LastRow),
                 column += step(span.FirstColumn, span.LastColumn)) {
            letters += QChar(window->Engine.PuzzleArray[row][column]);
            if (row == span.LastRow && column == span.LastColumn)
                return letters;
        }
    }
    // Drags over the word's letters in the puzzle window, as a solver does.
    void Solve(frmPuzzle& puzzle, const WordSpan& span) const {
        auto* grid = FindControl<PictureBox>(&puzzle, "pctPuzzle");
        PictureSurface picture(*grid);
        const ScreenGridLayout layout(picture, GridOf(window->Engine));
        const auto at = [&](int row, int column) {
            return grid->PixelsOf(layout.Centre(row, column)).toPoint();
        };
        const QPoint from = at(span.FirstRow, span.FirstColumn);
        const QPoint to = at(span.LastRow, span.LastColumn);
        QTest::mousePress(grid, Qt::LeftButton, {}, from);
        QTest::mouseMove(grid, (from + to) / 2);
        QTest::mouseMove(grid, to);
        QTest::mouseRelease(grid, Qt::LeftButton, {}, to);
    }
    static bool Struck(const frmPuzzle& puzzle, int slot) {
        const QLabel* label = puzzle.lblWords[static_cast<std::size_t>(slot - 1)];
        return label->font().strikeOut();
    }
    // Prints the shown puzzle to the PDF the print command names, and reads it back.
    PdfPage Print(frmPuzzle& puzzle) {
        platform.PrinterAnswers.enqueue(true);
        ToolbarButton(*puzzle.PuzzleToolbar, "Print")->trigger();
        return ReadPdf(QDir(DocumentsFolder()).filePath(QStringLiteral("New Puzzle.pdf")));
    }
    // The grid's letters on a page, in reading order: its words of one character.
    static QString PrintedLetters(const PdfPage& page) {
        QString letters;
        for (const PdfWord& word : page.Words)
            if (word.Text.size() == 1)
                letters += word.Text;
        return letters;
    }
    QString GridLetters() const {
        QString letters;
        for (int row = 1; row <= window->Engine.PuzzleSize; ++row)
            for (int column = 1; column <= window->Engine.PuzzleSize; ++column)
                letters += QChar(window->Engine.PuzzleArray[row][column]);
        return letters;
    }

private slots:
    void initTestCase() {
        QVERIFY(home.isValid());
        qputenv("HOME", home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", QDir(home.path()).filePath(".config").toLocal8Bit());
        QVERIFY(QDir().mkpath(DocumentsFolder()));
    }
    void init() { OpenWindow(); }
    void cleanup() {
        CloseWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void frenchWordsFromTypingToSolving();
    void sharpSInCapitalsAndSmallLetters_data();
    void sharpSInCapitalsAndSmallLetters();
    void wordsWithoutAccentsAndHyphens_data();
    void wordsWithoutAccentsAndHyphens();
};

void TestLetters::frenchWordsFromTypingToSolving() {
    window->TakeOptions(InLetters(Language::French, false));
    const QStringList typed = {u"\u00C9l\u00E9phant"_qs, u"z\u00E8bre"_qs, u"Girafe"_qs};
    EnterWords(typed);
    QStringList listed = Items();
    QCOMPARE(QSet<QString>(listed.begin(), listed.end()),
             QSet<QString>(typed.begin(), typed.end()));

    // Saved in the file's 8-bit letters, and opened again as they were typed.
    const QString file = QDir(DocumentsFolder()).filePath(QStringLiteral("Savane.qvl"));
    platform.FileAnswers.enqueue(file);
    Menu("mnuSaveAs")->trigger();
    const QByteArray bytes = ReadBytes(file);
    QVERIFY2(bytes.contains("\r\n\"\xC9l\xE9phant\"\r\n") && bytes.contains("\"z\xE8"
                                                                            "bre\""),
             bytes.constData());
    Menu("mnuNewPuzzle")->trigger();
    QCOMPARE(Items(), QStringList());
    platform.FileAnswers.enqueue(file);
    Menu("mnuOpen")->trigger();
    QCOMPARE(Items(), listed);

    // Made and shown in French capitals, every word placed whole.
    frmPuzzle* puzzle = CreatePuzzle();
    QVERIFY(puzzle && puzzle->isVisible());
    QStringList capitals;
    for (const QString& word : listed)
        capitals << word.toUpper();
    QCOMPARE(Labels(*puzzle, listed.size()), capitals);
    const std::vector<WordSpan> spans = PlacedWordSpans(window->Engine);
    QCOMPARE(spans.size(), std::size_t(3));
    for (const WordSpan& span : spans)
        QCOMPARE(Placed(span), capitals[span.Slot - 1]);

    // Printed so: the list in capitals, the grid letter for letter, É and È among them.
    const PdfPage page = Print(*puzzle);
    QStringList printed;
    for (const PdfWord& word : page.Words)
        printed << word.Text;
    // After the title, "New Puzzle".
    QCOMPARE(printed.mid(2, 3), capitals);
    QCOMPARE(PrintedLetters(page), GridLetters());
    QVERIFY(PrintedLetters(page).count(u'\u00C9') >= 2);

    // Solved with the mouse.
    for (const WordSpan& span : spans) {
        QVERIFY(!Struck(*puzzle, span.Slot));
        Solve(*puzzle, span);
        QVERIFY2(Struck(*puzzle, span.Slot), qPrintable(capitals[span.Slot - 1]));
    }
    QVERIFY(puzzle->windowTitle().endsWith(QStringLiteral("all 3 words found")));
}

void TestLetters::sharpSInCapitalsAndSmallLetters_data() {
    QTest::addColumn<bool>("small");
    QTest::addColumn<QString>("grid");  // as the engine holds the word
    QTest::addColumn<QString>("shown"); // as the labels and the page show it

    QTest::newRow("capitals: SS") << false << "STRASSE"
                                  << "STRASSE";
    QTest::newRow("small letters: \u00DF, the list as typed")
        << true << u"STRA\u00DFE"_qs << u"Stra\u00DFe"_qs;
}

void TestLetters::sharpSInCapitalsAndSmallLetters() {
    QFETCH(bool, small);
    QFETCH(QString, grid);
    QFETCH(QString, shown);
    window->TakeOptions(InLetters(Language::German, small));
    EnterWords({u"Stra\u00DFe"_qs});
    QCOMPARE(Items(), QStringList{u"Stra\u00DFe"_qs});
    platform.MessageAnswers.enqueue(MsgBoxResult::No); // not saved first
    frmPuzzle* puzzle = CreatePuzzle();
    QVERIFY(puzzle && puzzle->isVisible());

    const std::vector<WordSpan> spans = PlacedWordSpans(window->Engine);
    QCOMPARE(spans.size(), std::size_t(1));
    QCOMPARE(Placed(spans[0]), grid);
    QCOMPARE(Labels(*puzzle, 1), QStringList{shown});
    // The grid as shown and as a screen reader reads it: the word's letters made small.
    const QString rows = FindControl<PictureBox>(puzzle, "pctPuzzle")->accessibleDescription();
    QCOMPARE(rows,
             small ? GridRows(GridOf(window->Engine)).toLower() : GridRows(GridOf(window->Engine)));

    const PdfPage page = Print(*puzzle);
    QCOMPARE(page.Words.size() > 2 ? page.Words[2].Text : QString(), shown);
    const QString letters = GridLetters();
    QCOMPARE(PrintedLetters(page), small ? letters.toLower() : letters);
    // With capitals no ß is left to give the word away; with small letters the fill draws it.
    QCOMPARE(letters.contains(u'\u00DF'), small);

    Solve(*puzzle, spans[0]);
    QVERIFY(Struck(*puzzle, 1));
}

void TestLetters::wordsWithoutAccentsAndHyphens_data() {
    QTest::addColumn<Language>("letters");
    QTest::addColumn<bool>("small");
    QTest::addColumn<bool>("leaveOut");
    QTest::addColumn<QStringList>("typed");  // as the list keeps them, in its order
    QTest::addColumn<QStringList>("hidden"); // as the grid holds them
    QTest::addColumn<QStringList>("shown");  // as the labels and the page show them

    const QStringList french = {u"\u00E0 bient\u00F4t"_qs, u"aujourd'hui"_qs, u"l\u00E0-bas"_qs,
                                u"\u0153uf"_qs};
    QTest::newRow("French with accents")
        << Language::French << false << false << french
        << QStringList{u"\u00C0BIENT\u00D4T"_qs, "AUJOURDHUI", u"L\u00C0BAS"_qs, u"\u0152UF"_qs}
        << QStringList{u"\u00C0 BIENT\u00D4T"_qs, u"AUJOURD'HUI"_qs, u"L\u00C0-BAS"_qs,
                       u"\u0152UF"_qs};
    QTest::newRow("French without accents")
        << Language::French << false << true << french
        << QStringList{"ABIENTOT", "AUJOURDHUI", "LABAS", "OEUF"}
        << QStringList{u"\u00C0 BIENT\u00D4T"_qs, u"AUJOURD'HUI"_qs, u"L\u00C0-BAS"_qs,
                       u"\u0152UF"_qs};
    const QStringList german = {u"\u00C4pfel"_qs, u"\u00D6l"_qs, u"T\u00FCr"_qs, u"\u00DCbung"_qs};
    QTest::newRow("German without accents, in small letters")
        << Language::German << true << true << german
        << QStringList{"AEPFEL", "OEL", "TUER", "UEBUNG"} << german;
}

void TestLetters::wordsWithoutAccentsAndHyphens() {
    QFETCH(Language, letters);
    QFETCH(bool, small);
    QFETCH(bool, leaveOut);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, hidden);
    QFETCH(QStringList, shown);
    PuzzleOptions options = InLetters(letters, small);
    options.LeaveOutAccents = leaveOut;
    window->TakeOptions(options);
    QStringList reversed = typed;
    std::reverse(reversed.begin(), reversed.end());
    EnterWords(reversed);
    QCOMPARE(Items(), typed);
    platform.MessageAnswers.enqueue(MsgBoxResult::No); // not saved first
    frmPuzzle* puzzle = CreatePuzzle();
    QVERIFY(puzzle && puzzle->isVisible());
    QCOMPARE(Labels(*puzzle, typed.size()), shown);

    const std::vector<WordSpan> spans = PlacedWordSpans(window->Engine);
    QCOMPARE(spans.size(), static_cast<std::size_t>(typed.size()));
    for (const WordSpan& span : spans)
        QCOMPARE(Placed(span), hidden[span.Slot - 1]);
    const QString grid = GridLetters();
    if (leaveOut)
        for (const QChar c : grid)
            QVERIFY2(c >= u'A' && c <= u'Z', qPrintable(QString(c)));

    // The page lists them as the window does.
    const PdfPage page = Print(*puzzle);
    QStringList printed;
    for (const PdfWord& word : page.Words)
        printed << word.Text;
    QCOMPARE(printed.mid(2).join(u' ').startsWith(shown.join(u' ')), true);

    for (const WordSpan& span : spans) {
        Solve(*puzzle, span);
        QVERIFY2(Struck(*puzzle, span.Slot), qPrintable(shown[span.Slot - 1]));
    }
    QVERIFY(puzzle->windowTitle().endsWith(QStringLiteral("all 4 words found")));
}

QV_TEST_MAIN(TestLetters)
#include "tst_letters.moc"
