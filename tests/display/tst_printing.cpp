#include "MainWindowFixture.h"
#include "PdfText.h"
#include "TestMain.h"
#include "display/PrintFileName.h"
#include "display/PrintJobPrompts.h"
#include "display/frmPuzzle.h"
#include "display/frmWorksheets.h"
#include "platform/widgets/WordListBox.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cups/cups.h>

#include <algorithm>
#include <csignal>
#include <functional>

namespace {
const QString Title = QStringLiteral("Farm Animals");

// The private print system's folder, which the test script made; empty without one.
QString CupsFolder() {
    return qEnvironmentVariable("QV_CUPS_FOLDER");
}

// Runs one of the print system's tools, as an administrator would.
void Run(const QString& program, const QStringList& arguments) {
    QProcess tool;
    tool.start(program, arguments);
    QVERIFY2(tool.waitForFinished(30000) && tool.exitCode() == 0,
             qPrintable(program + QLatin1Char(' ') + arguments.join(u' ') + QStringLiteral(": ") +
                        QString::fromLocal8Bit(tool.readAllStandardError())));
}

QString Output(const QString& program, const QStringList& arguments) {
    QProcess tool;
    tool.start(program, arguments);
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0)
        qFatal("%s failed", qPrintable(program));
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// The document title a PDF's information gives.
QString PdfTitle(const QString& fileName) {
    for (const QString& line : Output(QStringLiteral("pdfinfo"), {fileName}).split(u'\n'))
        if (line.startsWith(QLatin1String("Title:")))
            return line.mid(6).trimmed();
    return {};
}

// The queue's jobs, the newest last.
QList<int> Jobs(const char* queue) {
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue, 0, CUPS_WHICHJOBS_ALL);
    QList<int> ids;
    for (int i = 0; i < count; ++i)
        ids << jobs[i].id;
    cupsFreeJobs(count, jobs);
    std::sort(ids.begin(), ids.end());
    return ids;
}

// The job's attributes as the print system keeps them, each as text.
QMap<QByteArray, QByteArray> JobAttributes(int id) {
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    const QByteArray uri = "ipp://localhost/jobs/" + QByteArray::number(id);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    QMap<QByteArray, QByteArray> attributes;
    for (ipp_attribute_t* attribute = ippFirstAttribute(response); attribute;
         attribute = ippNextAttribute(response)) {
        if (!ippGetName(attribute))
            continue;
        char value[1024];
        ippAttributeString(attribute, value, sizeof value);
        attributes.insert(ippGetName(attribute), value);
    }
    ippDelete(response);
    return attributes;
}

bool JobDone(int id) {
    const QByteArray state = JobAttributes(id).value("job-state");
    return state == "completed" || state == "canceled" || state == "aborted";
}

// The queue's output: the queues print PostScript, as the CUPS-PDF driver does before it
// makes its PDF.
QString QueueOutput(const QString& queue) {
    return QDir(CupsFolder()).filePath(QStringLiteral("out/%1.ps").arg(queue));
}

// The sheet's size, in points.
QSizeF SheetOf(const QString& postScript, const QString& pdfName) {
    Output(QStringLiteral("ps2pdf"), {postScript, pdfName});
    return ReadPdf(pdfName).Size;
}

// Where a page put ink, in points, as Ghostscript finds it.
QRectF InkOf(const QString& fileName) {
    QProcess gs;
    gs.start(QStringLiteral("gs"),
             {QStringLiteral("-q"), QStringLiteral("-dBATCH"), QStringLiteral("-dNOPAUSE"),
              QStringLiteral("-dSAFER"), QStringLiteral("-sDEVICE=bbox"), fileName});
    if (!gs.waitForFinished(60000) || gs.exitCode() != 0)
        qFatal("gs (Debian ghostscript) could not read %s", qPrintable(fileName));
    static const QRegularExpression box(
        QStringLiteral(R"(%%HiResBoundingBox: ([\d.]+) ([\d.]+) ([\d.]+) ([\d.]+))"));
    const auto m = box.match(QString::fromLatin1(gs.readAllStandardError()));
    if (!m.hasMatch())
        qFatal("gs found no ink in %s", qPrintable(fileName));
    return QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                  QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
}

// Each page's text as poppler's reader finds it, page by page.
QStringList PageTexts(const QString& fileName) {
    QStringList pages = Output(QStringLiteral("pdftotext"), {fileName, QStringLiteral("-")})
                            .split(u'\f', Qt::SkipEmptyParts);
    for (QString& page : pages)
        page = page.simplified();
    pages.removeAll(QString());
    return pages;
}

// The label and code under a worksheet's title ("Puzzle 2 of 3 · K7HFM"), or nothing.
QString LabelOf(const QString& page) {
    static const QRegularExpression label(
        QStringLiteral("(Puzzle|Answer Key)( \\d+ of \\d+)?( · [34679ACDEFGHJKMNPRTWXY]{5})?"));
    const auto m = label.match(page);
    return m.hasMatch() ? m.captured(0) : QString();
}

enum class Mishap { Rejecting, Deleted, Gone };
} // namespace

Q_DECLARE_METATYPE(Mishap)

// The puzzle window's Print through a print system of its own, as a teacher prints.
class TestPrinting : public QObject, private MainWindowFixture {
    Q_OBJECT

    QTemporaryDir home;
    frmPuzzle* puzzle = nullptr;

    // Why the print system's tests are skipped, as the test script found it.
    static QByteArray SkipReason() {
        return qgetenv("QV_CUPS_SKIP").isEmpty() ? QByteArray("no private print system")
                                                 : qgetenv("QV_CUPS_SKIP");
    }
    QString InHome(const QString& name) const { return QDir(home.path()).filePath(name); }
    // Prints with the dialog answered by `choose`; the print system's new job on `queue`, when
    // it made one.
    int Print(const std::function<void(QPrinter&)>& choose, const char* queue = "PDF") {
        const QList<int> before = Jobs(queue);
        platform.PrinterAnswers.enqueue(true);
        platform.PrinterChoices.enqueue(choose);
        puzzle->cmdPrint_Click();
        const QList<int> after = Jobs(queue);
        return after.size() > before.size() ? after.constLast() : 0;
    }

private slots:
    void initTestCase() {
        QVERIFY(home.isValid());
        qputenv("HOME", home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", InHome(QStringLiteral(".config")).toLocal8Bit());
    }
    void init() {
        OpenWindow();
        Control<QLineEdit>("txtTitle")->setText(Title);
        auto* list = Control<WordListBox>("lstWordlist");
        for (const char* word : {"COW", "HORSE", "SHEEP", "GOAT", "PIG", "DUCK"})
            list->AddItem(QString::fromLatin1(word), list->ListCount());
        window->cmdCreatePuzzle_Click();
        puzzle = window->PuzzleWindow;
        QVERIFY(puzzle);
        QCOMPARE(Control<QLabel>("lblBigTitle")->text(), Title);
    }
    void cleanup() {
        CloseWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A job the print system does not take is told, and the puzzle window stays as it was.
    void refusedJobIsTold_data() {
        QTest::addColumn<Mishap>("mishap");
        QTest::addColumn<QString>("printer");
        QTest::addColumn<QString>("told");
        QTest::newRow("queue refuses jobs")
            << Mishap::Rejecting << QStringLiteral("PDF")
            << QStringLiteral("The puzzle was not printed: the printer PDF does not accept jobs "
                              "now.\n\nThe print system says: ");
        QTest::newRow("printer deleted while the dialog is open")
            << Mishap::Deleted << QStringLiteral("Doomed")
            << QStringLiteral("The puzzle was not printed: the printer Doomed is not there any "
                              "more.\n\nThe print system says: ");
        QTest::newRow("print system gone before Print")
            << Mishap::Gone << QStringLiteral("PDF")
            << QStringLiteral("The puzzle was not printed: the print system is not running.");
    }
    void refusedJobIsTold() {
        if (CupsFolder().isEmpty())
            QSKIP(SkipReason().constData());
        QFETCH(Mishap, mishap);
        QFETCH(QString, printer);
        QFETCH(QString, told);
        const QByteArray server = qgetenv("CUPS_SERVER");
        const auto restore = qScopeGuard([&] {
            qputenv("CUPS_SERVER", server);
            Run(QStringLiteral("cupsaccept"), {QStringLiteral("PDF")});
        });
        if (mishap == Mishap::Deleted)
            Run(QStringLiteral("lpadmin"),
                {QStringLiteral("-p"), printer, QStringLiteral("-E"), QStringLiteral("-v"),
                 QStringLiteral("file:/dev/null")});
        const int job = Print(
            [&](QPrinter& chosen) {
                chosen.setPrinterName(printer);
                switch (mishap) {
                case Mishap::Rejecting:
                    Run(QStringLiteral("cupsreject"), {printer});
                    break;
                case Mishap::Deleted:
                    Run(QStringLiteral("lpadmin"), {QStringLiteral("-x"), printer});
                    break;
                case Mishap::Gone:
                    qputenv("CUPS_SERVER", QDir(CupsFolder()).filePath("gone.sock").toLocal8Bit());
                    break;
                }
            },
            "PDF");
        QCOMPARE(job, 0);
        QCOMPARE(platform.Messages.size(), 1);
        QVERIFY2(platform.Messages[0].Prompt.startsWith(told),
                 qPrintable(platform.Messages[0].Prompt));
        QVERIFY(window->PuzzleWindow == puzzle && puzzle->isVisible());
    }

    // While the print system is silent the window's events go on; the user hears of it and
    // may print to a PDF file instead.
    void silentPrintSystemLeavesTheWindowRunning() {
        if (CupsFolder().isEmpty())
            QSKIP(SkipReason().constData());
        const pid_t cupsd = qEnvironmentVariableIntValue("QV_CUPSD_PID");
        QVERIFY(cupsd > 0);
        QVERIFY(::kill(cupsd, SIGSTOP) == 0);
        const auto resume = qScopeGuard([cupsd] { ::kill(cupsd, SIGCONT); });
        int ticks = 0;
        QTimer ticking;
        connect(&ticking, &QTimer::timeout, [&ticks] { ++ticks; });
        ticking.start(50);
        const QString fileName = InHome(QStringLiteral("Instead.pdf"));
        platform.MessageAnswers.enqueue(MsgBoxResult::Yes);
        platform.FileAnswers.enqueue(fileName);
        puzzle->cmdPrint_Click();
        QVERIFY2(ticks > 10, qPrintable(QString::number(ticks)));
        QCOMPARE(platform.PrinterDialogs, 0);
        QCOMPARE(platform.Prompts(), QStringList{SilentPrintSystemPrompt()});
        QCOMPARE(platform.Messages[0].Buttons, MsgBoxButtons::YesNo);
        QCOMPARE(ReadPdf(fileName).Pages, 1);
        QCOMPARE(PdfTitle(fileName), Title);
    }

    // The paper the user picks is the paper printed, whatever the queue's own default, and the
    // page on it is the program's own, not fitted to other paper.
    void chosenPaperIsPrinted_data() {
        QTest::addColumn<QString>("queue");
        QTest::addColumn<QPageSize::PageSizeId>("paper");
        QTest::addColumn<QSizeF>("points");
        QTest::newRow("Letter on an A4 queue") << "PDF" << QPageSize::Letter << QSizeF(612, 792);
        QTest::newRow("Legal on an A4 queue") << "PDF" << QPageSize::Legal << QSizeF(612, 1008);
        QTest::newRow("A4 on a Letter queue") << "Letter" << QPageSize::A4 << QSizeF(595, 842);
    }
    void chosenPaperIsPrinted() {
        if (CupsFolder().isEmpty())
            QSKIP(SkipReason().constData());
        QFETCH(QString, queue);
        QFETCH(QPageSize::PageSizeId, paper);
        QFETCH(QSizeF, points);
        const QByteArray name = queue.toLatin1();
        const int job = Print(
            [&](QPrinter& chosen) {
                chosen.setPrinterName(queue);
                chosen.setPageSize(QPageSize(paper));
            },
            name.constData());
        QVERIFY2(job > 0, qPrintable(platform.Prompts().join(u'\n')));
        // The job names the paper in both forms, as the printer's own driver calls it.
        const QMap<QByteArray, QByteArray> attributes = JobAttributes(job);
        QVERIFY(!attributes.value("PageSize").isEmpty());
        QCOMPARE(attributes.value("media"), attributes.value("PageSize"));
        QTRY_VERIFY_WITH_TIMEOUT(JobDone(job), 60000);
        const QSizeF sheet = SheetOf(QueueOutput(queue), InHome(QStringLiteral("printed.pdf")));
        QVERIFY2(qAbs(sheet.width() - points.width()) < 1 &&
                     qAbs(sheet.height() - points.height()) < 1,
                 qPrintable(QStringLiteral("%1 x %2").arg(sheet.width()).arg(sheet.height())));
        // The same page printed to a file on the same paper: a page fitted to other paper
        // would have shrunk or grown.
        const QString own = InHome(QStringLiteral("own.pdf"));
        Print([&](QPrinter& chosen) {
            chosen.setOutputFileName(own);
            chosen.setPageSize(QPageSize(paper));
        });
        const QRectF ink = InkOf(QueueOutput(queue));
        const QRectF ownInk = InkOf(own);
        QVERIFY2(qAbs(ink.width() - ownInk.width()) < 0.5 &&
                     qAbs(ink.height() - ownInk.height()) < 0.5,
                 qPrintable(QStringLiteral("ink %1 x %2 pt, the program's own %3 x %4 pt")
                                .arg(ink.width())
                                .arg(ink.height())
                                .arg(ownInk.width())
                                .arg(ownInk.height())));
    }

    // A file cannot make copies: it holds the page as often as the dialog asked.
    void fileGetsItsCopies() {
        const QString fileName = InHome(QStringLiteral("Copies.pdf"));
        Print([&](QPrinter& chosen) {
            chosen.setOutputFileName(fileName);
            chosen.setCopyCount(3);
        });
        const PdfPage page = ReadPdf(fileName);
        QCOMPARE(page.Pages, 3);
        QCOMPARE(page.Words.size() % 3, 0);
        const qsizetype perPage = page.Words.size() / 3;
        for (qsizetype i = 0; i < perPage; ++i)
            QCOMPARE(page.Words[i + 2 * perPage].Text, page.Words[i].Text);
    }

    // The program starts without the print system's library and the dozen it brings: that is
    // loaded when the print system is first asked, as the jobs here are sent.
    void programStartsWithoutThePrintSystemLibrary() {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The dynamic linker then lists what the program loads as it starts, and runs nothing.
        environment.insert(QStringLiteral("LD_TRACE_LOADED_OBJECTS"), QStringLiteral("1"));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(QV_PROGRAM), {});
        QVERIFY(program.waitForFinished(30000));
        const QString loaded = QString::fromLocal8Bit(program.readAllStandardOutput());
        QVERIFY2(loaded.contains(QLatin1String("libQt6Widgets")), qPrintable(loaded));
        QVERIFY2(!loaded.contains(QLatin1String("libcups")), qPrintable(loaded));
    }

    // The queue, the printed document and every PDF the program writes carry the title; the
    // dialog's copies reach the job.
    void jobsAndPdfsCarryTheTitle() {
        const QString fileName = InHome(QStringLiteral("Titled.pdf"));
        Print([&](QPrinter& chosen) { chosen.setOutputFileName(fileName); });
        QCOMPARE(PdfTitle(fileName), Title);

        QTemporaryDir folder;
        QFile list(QDir(folder.path()).filePath(QStringLiteral("Animals.qvl")));
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.write("\"2.2\"\r\n\"Animals\"\r\n\"CAT\"\r\n\"DOG\"\r\n");
        list.close();
        const QString made = QDir(folder.path()).filePath(QStringLiteral("Animals.pdf"));
        Output(QStringLiteral(QV_PROGRAM), {QStringLiteral("--pdf"), made, list.fileName()});
        QCOMPARE(PdfTitle(made), QStringLiteral("Animals"));

        if (CupsFolder().isEmpty())
            QSKIP(SkipReason().constData());
        const int job = Print([](QPrinter& chosen) {
            chosen.setPrinterName(QStringLiteral("PDF"));
            chosen.setCopyCount(3);
        });
        QVERIFY2(job > 0, qPrintable(platform.Prompts().join(u'\n')));
        const QMap<QByteArray, QByteArray> attributes = JobAttributes(job);
        QCOMPARE(attributes.value("job-name"), Title.toUtf8());
        QCOMPARE(attributes.value("copies"), QByteArray("3"));
    }

    // Print Worksheets to a PDF file: the pages numbered and coded as the command line's, every
    // puzzle of the run a different one, the keys after them in the same order; the list and the
    // shown puzzle stay as they were.
    void worksheetsToAPdfFile_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("keys");
        QTest::addColumn<QStringList>("labels"); // without their codes
        QTest::newRow("one puzzle alone: no label") << 1 << false << QStringList{QString()};
        QTest::newRow("one puzzle and its key")
            << 1 << true << QStringList{QStringLiteral("Puzzle"), QStringLiteral("Answer Key")};
        QTest::newRow("three and their keys")
            << 3 << true
            << QStringList{
                   QStringLiteral("Puzzle 1 of 3"),     QStringLiteral("Puzzle 2 of 3"),
                   QStringLiteral("Puzzle 3 of 3"),     QStringLiteral("Answer Key 1 of 3"),
                   QStringLiteral("Answer Key 2 of 3"), QStringLiteral("Answer Key 3 of 3")};
        QTest::newRow("two without keys")
            << 2 << false
            << QStringList{QStringLiteral("Puzzle 1 of 2"), QStringLiteral("Puzzle 2 of 2")};
    }
    void worksheetsToAPdfFile() {
        QFETCH(int, count);
        QFETCH(bool, keys);
        QFETCH(QStringList, labels);
        const auto shown = window->Engine.PuzzleArray;
        const QString fileName = InHome(QStringLiteral("Worksheets.pdf"));
        platform.FileAnswers.enqueue(fileName);
        window->PrintWorksheets({count, keys, true});
        QCOMPARE(platform.Prompts(), QStringList());
        QCOMPARE(platform.PrinterDialogs, 0);
        QCOMPARE(platform.FileDialogs.size(), 1);
        QCOMPARE(platform.FileDialogs[0].FileName, PrintFileName(Title));
        QCOMPARE(PdfTitle(fileName), Title);

        const QStringList pages = PageTexts(fileName);
        QCOMPARE(pages.size(), labels.size());
        QStringList codes;
        for (int i = 0; i < pages.size(); ++i) {
            const QString label = LabelOf(pages[i]);
            QVERIFY2(label.startsWith(labels[i]), qPrintable(pages[i]));
            QVERIFY2(pages[i].contains(QStringLiteral("HORSE")), qPrintable(pages[i]));
            // A puzzle printed alone carries no code; every other page does.
            const QString code = label.section(QStringLiteral(" · "), 1);
            QCOMPARE(code.isEmpty(), count == 1 && !keys);
            codes << code;
        }
        // Each key answers to its puzzle, and no two puzzles share a grid.
        if (keys)
            for (int i = 0; i < count; ++i)
                QCOMPARE(codes[i + count], codes[i]);
        QCOMPARE(QSet<QString>(codes.begin(), codes.begin() + count).size(), count);
        QVERIFY(window->Engine.PuzzleArray == shown);
        QCOMPARE(Control<WordListBox>("lstWordlist")->ListCount(), 6);
        QCOMPARE(window->PuzzleWindow.data(), puzzle);
    }

    // To a printer the worksheets go as Print's page does: the dialog's file holds every page
    // as often as asked, and the print system's queue takes the job under the title.
    void worksheetsToAPrinter() {
        const QString fileName = InHome(QStringLiteral("Sheets.pdf"));
        platform.PrinterAnswers.enqueue(true);
        platform.PrinterChoices.enqueue([&](QPrinter& chosen) {
            chosen.setOutputFileName(fileName);
            chosen.setCopyCount(2);
        });
        window->PrintWorksheets({2, true, false});
        QCOMPARE(platform.Prompts(), QStringList());
        const QStringList pages = PageTexts(fileName);
        QCOMPARE(pages.size(), 8);
        QCOMPARE(LabelOf(pages[4]), LabelOf(pages[0]));
        QVERIFY(LabelOf(pages[3]).startsWith(QStringLiteral("Answer Key 2 of 2")));

        if (CupsFolder().isEmpty())
            QSKIP(SkipReason().constData());
        const QList<int> before = Jobs("PDF");
        platform.PrinterAnswers.enqueue(true);
        platform.PrinterChoices.enqueue(
            [](QPrinter& chosen) { chosen.setPrinterName(QStringLiteral("PDF")); });
        window->PrintWorksheets({3, false, false});
        QCOMPARE(platform.Prompts(), QStringList());
        const QList<int> after = Jobs("PDF");
        QCOMPARE(after.size(), before.size() + 1);
        QCOMPARE(JobAttributes(after.constLast()).value("job-name"), Title.toUtf8());
    }

    // A refused job is told as Print's is.
    void refusedWorksheetsAreTold() {
        if (CupsFolder().isEmpty())
            QSKIP(SkipReason().constData());
        const auto restore =
            qScopeGuard([] { Run(QStringLiteral("cupsaccept"), {QStringLiteral("PDF")}); });
        platform.PrinterAnswers.enqueue(true);
        platform.PrinterChoices.enqueue([](QPrinter& chosen) {
            chosen.setPrinterName(QStringLiteral("PDF"));
            Run(QStringLiteral("cupsreject"), {QStringLiteral("PDF")});
        });
        window->PrintWorksheets({2, false, false});
        QCOMPARE(platform.Messages.size(), 1);
        QVERIFY2(platform.Messages[0].Prompt.startsWith(
                     QStringLiteral("The puzzle was not printed: the printer PDF does not accept")),
                 qPrintable(platform.Messages[0].Prompt));
    }

    // The next Print offers the printer or file, and the paper, used last in this run.
    void lastChoiceIsOfferedAgain_data() {
        QTest::addColumn<bool>("toFile");
        QTest::newRow("printer") << false;
        QTest::newRow("file") << true;
    }
    void lastChoiceIsOfferedAgain() {
        QFETCH(bool, toFile);
        if (!toFile)
            if (CupsFolder().isEmpty())
                QSKIP(SkipReason().constData());
        const QString fileName = InHome(QStringLiteral("Last.pdf"));
        Print(
            [&](QPrinter& chosen) {
                if (toFile)
                    chosen.setOutputFileName(fileName);
                else
                    chosen.setPrinterName(QStringLiteral("Letter"));
                chosen.setPageSize(QPageSize(QPageSize::Legal));
            },
            "Letter");
        platform.PrinterAnswers.enqueue(false);
        puzzle->cmdPrint_Click();
        QCOMPARE(platform.PrintersOffered.size(), 2);
        const ScriptedPlatform::PrinterOffered& offered = platform.PrintersOffered[1];
        QCOMPARE(offered.OutputFileName, toFile ? fileName : QString());
        if (!toFile)
            QCOMPARE(offered.PrinterName, QStringLiteral("Letter"));
        QCOMPARE(offered.Paper.id(), QPageSize::Legal);
    }
};

QV_TEST_MAIN(TestPrinting)
#include "tst_printing.moc"
