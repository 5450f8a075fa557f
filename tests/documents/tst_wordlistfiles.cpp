#include "FileBytes.h"
#include "MainWindowFixture.h"
#include "Permissions.h"
#include "TestMain.h"
#include "platform/widgets/WordListBox.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <sys/stat.h>
#include <utility>

namespace {
const QString ImportFilter =
    QStringLiteral("Text Files (*.txt;*.csv)|*.txt;*.csv|All Files (*.*)|*.*");
const QString ExportFilter = QStringLiteral("Text Files (*.txt)|*.txt|All Files (*.*)|*.*");

// What an import meets in place of a list of words.
enum class NoList { TooLarge, NulBytes, Utf16Nul, Empty, Blank, Folder, Pipe, Missing, Unreadable };
// What an export meets where the list is to go.
enum class NoPlace { Folder, ReadOnlyFile, MissingFolder };
} // namespace

class TestWordListFiles : public QObject, private MainWindowFixture {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> folder;

    QString Path(const QString& name) const { return folder->filePath(name); }
    QString File(const QString& name, const QByteArray& bytes) const {
        WriteBytes(Path(name), bytes);
        return Path(name);
    }
    QStringList Items() {
        auto* list = Control<WordListBox>("lstWordlist");
        QStringList items;
        for (int position = 0; position < list->ListCount(); ++position)
            items << list->List(position);
        return items;
    }
    void Enter(const QString& word) {
        QTest::keyClicks(Control("txtNewWords"), word);
        QTest::mouseClick(Control("cmdEnter"), Qt::LeftButton);
    }
    void Import(const QString& path) {
        platform.FileAnswers.enqueue(path);
        Control<QAction>("mnuImportWords")->trigger();
    }
    void Export(const QString& path) {
        platform.FileAnswers.enqueue(path);
        Control<QAction>("mnuExportWords")->trigger();
    }
    QString Failure(const char* failure, const QString& path, const QString& reason) {
        return QString::fromLatin1(failure) + QStringLiteral("\n\n") +
               QDir::toNativeSeparators(path) + QLatin1Char('\n') + reason;
    }

private slots:
    void init() {
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
        OpenWindow();
    }
    void cleanup() {
        CloseWindow();
        folder.reset();
    }

    void importAddsTheWordsToTheList_data();
    void importAddsTheWordsToTheList();
    void importRefusesWhatIsNoList_data();
    void importRefusesWhatIsNoList();
    void exportWritesOneWordALine();
    void failedExportDestroysNothing_data();
    void failedExportDestroysNothing();
    void exportOfAnEmptyList();
};

void TestWordListFiles::importAddsTheWordsToTheList_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("message"); // empty: none

    QTest::newRow("UTF-8 lines") << QByteArray("apple\ncherry\nbanana\n")
                                 << QStringList{"apple", "banana", "cherry"}
                                 << "Words added: 2 of 3.\n\n\"cherry\" (already in the list)";
    // The mark is no character of the first word.
    QTest::newRow("UTF-8 with a byte-order mark, CSV")
        << QByteArray("\xEF\xBB\xBF"
                      "apple,banana\r\ncaf\xC3\xA9\r\n")
        << QStringList{"apple", "banana", "café", "cherry"} << "";
    QTest::newRow("Windows-1252") << QByteArray("caf\xE9;gar\xE7on")
                                  << QStringList{"café", "cherry", "garçon"} << "";
    // Marked as UTF-8, it is read as UTF-8 even where a byte is none.
    QTest::newRow("a byte-order mark before Windows-1252")
        << QByteArray("\xEF\xBB\xBF"
                      "caf\xE9")
        << QStringList{"caf", "cherry"}
        << "Words added: 1 of 1.\n\n\"caf\uFFFD\" → \"caf\" (characters left out)";
    // What editors save as "Unicode": UTF-16 after a byte-order mark, either way round.
    for (const auto& [row, encoding] :
         {std::pair{"UTF-16 LE with a byte-order mark", QStringConverter::Utf16LE},
          std::pair{"UTF-16 BE with a byte-order mark", QStringConverter::Utf16BE}})
        QTest::newRow(row) << QByteArray(QStringEncoder(encoding, QStringEncoder::Flag::WriteBom)
                                             .encode(u"apple\r\ncaf\u00E9\r\ngar\u00E7on\r\n"_qs))
                           << QStringList{"apple", "café", "cherry", "garçon"} << "";
    QTest::newRow("1 MiB, no more") << "apple" + QByteArray(1024 * 1024 - 6, ' ') + "\n"
                                    << QStringList{"apple", "cherry"} << "";
}

void TestWordListFiles::importAddsTheWordsToTheList() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, items);
    QFETCH(QString, message);
    Enter(QStringLiteral("cherry"));
    window->Document.PuzzleSaved = true;

    Import(File(QStringLiteral("fruit.txt"), bytes));

    QCOMPARE(platform.FileDialogs.size(), 1);
    QCOMPARE(platform.FileDialogs[0].Mode, FileDialogMode::Open);
    QCOMPARE(platform.FileDialogs[0].Filter, ImportFilter);
    QCOMPARE(platform.FileDialogs[0].FilterIndex, 1);
    QCOMPARE(Items(), items);
    QCOMPARE(platform.Prompts(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(Control<QLabel>("lblWordCount")->text(), QString::number(items.size()));
    QVERIFY(!window->Document.PuzzleSaved);
    // Importing is no opening: the document keeps its title and file.
    QCOMPARE(window->windowTitle(), QStringLiteral("Quorvalith - New Puzzle"));
    QCOMPARE(window->Document.CurrentFileName, QString());
}

void TestWordListFiles::importRefusesWhatIsNoList_data() {
    QTest::addColumn<NoList>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("over 1 MiB") << NoList::TooLarge
                                << "It is larger than 1 MiB, too large for a list of words.";
    QTest::newRow("NUL bytes") << NoList::NulBytes << "It is not a text file: it holds NUL bytes.";
    QTest::newRow("a NUL in UTF-16")
        << NoList::Utf16Nul << "It is not a text file: it holds NUL bytes.";
    QTest::newRow("empty") << NoList::Empty << "It holds no words.";
    QTest::newRow("blank lines") << NoList::Blank << "It holds no words.";
    QTest::newRow("a folder") << NoList::Folder << "It is a folder.";
    // A pipe would keep the reading waiting for a writer that never comes.
    QTest::newRow("a pipe") << NoList::Pipe << "It is not a regular file.";
    QTest::newRow("missing") << NoList::Missing << "There is no such file.";
    QTest::newRow("unreadable") << NoList::Unreadable << "Permission denied";
}

void TestWordListFiles::importRefusesWhatIsNoList() {
    QFETCH(NoList, kind);
    QFETCH(QString, reason);
    const QString path = Path(QStringLiteral("list.txt"));
    switch (kind) {
    case NoList::TooLarge:
        WriteBytes(path, "apple\n" + QByteArray(1024 * 1024 - 5, ' '));
        break;
    case NoList::NulBytes:
        WriteBytes(path, QByteArray("apple\n\0pear\n", 12));
        break;
    case NoList::Utf16Nul:
        WriteBytes(path, QByteArray("\xFF\xFE"
                                    "a\0\n\0\0\0b\0",
                                    10));
        break;
    case NoList::Empty:
        WriteBytes(path, QByteArray());
        break;
    case NoList::Blank:
        WriteBytes(path, "\r\n \r\n,;\t\r\n");
        break;
    case NoList::Folder:
        QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("list.txt")));
        break;
    case NoList::Pipe:
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        break;
    case NoList::Missing:
        break;
    case NoList::Unreadable:
        WriteBytes(path, "apple\n");
        QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
        break;
    }
    Enter(QStringLiteral("cherry"));
    window->Document.PuzzleSaved = true;
    {
        const PermissionsObeyed obeyed;
        if (kind == NoList::Unreadable && QFile(path).open(QIODevice::ReadOnly))
            QSKIP("this process may read any file");
        Import(path);
    }
    QCOMPARE(platform.Prompts(),
             QStringList{Failure("The word list could not be imported.", path, reason)});
    QCOMPARE(Items(), QStringList{"cherry"});
    QVERIFY(window->Document.PuzzleSaved);
}

void TestWordListFiles::exportWritesOneWordALine() {
    // Loaded words may hold what typing refuses; they go out as they stand, in list order.
    platform.FileAnswers.enqueue(File(QStringLiteral("zoo.qvl"),
                                      "\"2.2\"\r\n\"Zoo\"\r\n\"Cr\xE8me br\xFBl\xE9\"\r\n"
                                      "\"ANT\"\r\n\"ant \"\r\n"));
    Control<QAction>("mnuOpen")->trigger();
    const QString path = Path(QStringLiteral("zoo.txt"));

    Export(path);

    QCOMPARE(platform.FileDialogs.size(), 2);
    const FileDialogRequest& request = platform.FileDialogs[1];
    QCOMPARE(request.Mode, FileDialogMode::Save);
    QCOMPARE(request.Filter, ExportFilter);
    QCOMPARE(request.FilterIndex, 1);
    QCOMPARE(request.FileName, QStringLiteral("Zoo.txt"));
    QCOMPARE(ReadBytes(path), QByteArray("Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9\nANT\nant \n"));
    QVERIFY(platform.Messages.isEmpty());
    // Exporting is no saving: the document is as it was.
    QVERIFY(window->Document.PuzzleSaved);
    QCOMPARE(window->Document.CurrentFileName, Path(QStringLiteral("zoo.qvl")));
}

void TestWordListFiles::failedExportDestroysNothing_data() {
    QTest::addColumn<NoPlace>("place");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a folder") << NoPlace::Folder
                              << "The name belongs to something that is not a regular file";
    QTest::newRow("a read-only file") << NoPlace::ReadOnlyFile << "The file is read-only";
    QTest::newRow("a folder that is not there")
        << NoPlace::MissingFolder << "No such file or directory";
}

void TestWordListFiles::failedExportDestroysNothing() {
    QFETCH(NoPlace, place);
    QFETCH(QString, reason);
    const QByteArray old = "old\n";
    QString path = Path(QStringLiteral("words.txt"));
    switch (place) {
    case NoPlace::Folder:
        QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("words.txt")));
        break;
    case NoPlace::ReadOnlyFile:
        WriteBytes(path, old);
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
        break;
    case NoPlace::MissingFolder:
        path = Path(QStringLiteral("gone/words.txt"));
        break;
    }
    Enter(QStringLiteral("cherry"));

    Export(path);

    QCOMPARE(
        platform.Prompts(),
        QStringList{Failure("The word list could not be exported.", path,
                            reason + QStringLiteral(". Export the words to another folder."))});
    if (place == NoPlace::ReadOnlyFile)
        QCOMPARE(ReadBytes(path), old);
    QCOMPARE(QDir(folder->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             place == NoPlace::MissingFolder ? QStringList() : QStringList{"words.txt"});
}

void TestWordListFiles::exportOfAnEmptyList() {
    Control<QAction>("mnuExportWords")->trigger();
    QCOMPARE(platform.Prompts(), QStringList{"There are no words to export."});
    QVERIFY(platform.FileDialogs.isEmpty());
}

QV_TEST_MAIN(TestWordListFiles)
#include "tst_wordlistfiles.moc"
