#include "FileBytes.h"
#include "MainWindowFixture.h"
#include "Permissions.h"
#include "SmallDisk.h"
#include "TestMain.h"
#include "documents/PuzzleFile.h"
#include "documents/ReadableFile.h"
#include "documents/TitleValidator.h"
#include "platform/core/FileSizeSignal.h"
#include "platform/widgets/EventHook.h"
#include "platform/widgets/Forms.h"
#include "platform/widgets/WordListBox.h"
#include "shell/frmMain.h"
#include "wordlist/ListWordSource.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QToolBar>

#include <csignal>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
const QString SaveQuestion =
    QStringLiteral("Do you want to save the changes you made to your Quorvalith?");
const QString OpenFilter =
    QStringLiteral("Quorvalith Files (*.qvl)|*.qvl|Word lists (*.txt;*.csv)|*.txt;*.csv");
const QString SaveFilter = QStringLiteral("Quorvalith Files (*.qvl)|*.qvl|All File (*.*)|*.*");
const QString OldFormatMessage =
    QStringLiteral("This is a Quorvalith 2.1 file. For maximum performance, saving this file "
                   "will update it to 2.1.1 format.");
const QString RejectedMessage = QStringLiteral("Not a valid Quorvalith 2.2 File or file corrupted");
const QString QuotesMessage = QStringLiteral(
    "A puzzle file cannot keep these double quotes where they stand, so they will be saved as "
    "single quotes:\n");
const QString EntriesLeftOut = QStringLiteral(" words. Only the first 101 were read; saving it "
                                              "will keep only those.");

// The commands that end the document, and so ask first whether to save it.
enum class Leaving { NewPuzzle, Open, Quit, CloseBox };
// The answer to that question and, after a Yes, how the save goes.
enum class SaveAnswer { Cancel, No, YesSaved, YesDialogCancelled, YesWriteFailed };
// The edit, after a load, that moves a double quote to where the file cannot keep it.
enum class QuoteEdit { None, SpaceBeforeTitle, CommaAfterTitle, QuoteStartsWord };
enum class SaveCommand { Save, SaveAs };
// What an open meets in place of a puzzle file.
enum class BadFile { Rejected, Folder, Pipe, NoText, NoWords };
// Who holds the other end of a pipe.
enum class PipeWriter { None, Silent };
// How the document in the window came to be.
enum class TitleStart { Start, Loaded, LoadedThenNew };
// How the input reaches the title box.
enum class TitleInput { Typed, Pasted, Backspace };
// A change of a saved document, other than a new word.
enum class DocumentChange { TitleTyped, TitleClicked, WordEdited, WordDeleted, ToolbarDelete };

// Types each character, whatever its keyboard: Qt Test's own typing knows Latin-1 only.
void Type(QWidget* box, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
        QApplication::sendEvent(box, &release);
    }
}

// Every file of a folder with its bytes, and every subfolder: what a failed save must leave.
QMap<QString, QByteArray> FolderContents(const QString& path) {
    QMap<QString, QByteArray> contents;
    const QDir folder(path);
    for (const QString& name :
         folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        contents.insert(name, ReadBytes(folder.filePath(name)));
    return contents;
}

// Files may grow to no more than `limit` bytes while it lives, as on a full disk; unlike file
// permissions it holds for root too.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t limit) {
        getrlimit(RLIMIT_FSIZE, &before_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN); // a failed write, not a killed program
        rlimit lowered = before_;
        lowered.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit before_{};
    void (*oldHandler_)(int) = nullptr;
};
// A puzzle file whose entries after the title are W1, W2, ... Wn.
QByteArray FileWithEntries(int count) {
    QByteArray bytes = "\"2.2\"\r\n\"T\"\r\n";
    for (int i = 1; i <= count; ++i)
        bytes += "\"W" + QByteArray::number(i) + "\"\r\n";
    return bytes;
}

QStringList Entries(int count) {
    QStringList entries;
    for (int i = 1; i <= count; ++i)
        entries << QStringLiteral("W%1").arg(i);
    return entries;
}
} // namespace

class TestDocuments : public QObject, private MainWindowFixture {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> folder;

    QLineEdit* Title() { return Control<QLineEdit>("txtTitle"); }
    QString Path(const QString& name) const { return folder->filePath(name); }
    QString File(const QString& name, const QByteArray& bytes) const {
        WriteBytes(Path(name), bytes);
        return Path(name);
    }
    QStringList Words() {
        QStringList words;
        auto* list = Control<QListWidget>("lstWordlist");
        for (int i = 0; i < list->count(); ++i)
            words << list->item(i)->text();
        return words;
    }
    void AddWord(const QString& word) {
        QTest::keyClicks(Control("txtNewWords"), word);
        QTest::mouseClick(Control("cmdEnter"), Qt::LeftButton);
    }
    void ClickTitle() { QTest::mouseClick(Title(), Qt::LeftButton); }
    void Menu(const char* name) { Control<QAction>(name)->trigger(); }
    void Leave(Leaving command) {
        switch (command) {
        case Leaving::NewPuzzle:
            Menu("mnuNewPuzzle");
            break;
        case Leaving::Open:
            Menu("mnuOpen");
            break;
        case Leaving::Quit:
            Menu("mnuExit");
            break;
        case Leaving::CloseBox:
            window->close();
            break;
        }
    }
    void ToolbarButton(int index) { window->Toolbar1->actions().at(index - 1)->trigger(); }
    void Open(const QString& path) {
        platform.FileAnswers.enqueue(path);
        Menu("mnuOpen");
    }
    void SaveAs(const QString& path) {
        platform.FileAnswers.enqueue(path);
        Menu("mnuSaveAs");
    }
    // Picks the listed word at `position`, as a click on it does.
    void PickWord(int position) {
        auto* list = Control<QListWidget>("lstWordlist");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(position)).center());
    }
    bool Enabled(const char* name) {
        QObject* control = window->findChild<QObject*>(QString::fromLatin1(name));
        if (auto* action = qobject_cast<QAction*>(control))
            return action->isEnabled();
        return qobject_cast<QWidget*>(control)->isEnabled();
    }

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init() {
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
        OpenWindow();
        QVERIFY(ActivateWindow());
    }
    void cleanup() {
        CloseWindow();
        folder.reset();
    }

    // The file procedures.
    void saveAsWritesTitleAndWordsInListOrder();
    void openLoads_data();
    void openLoads();
    void loadedFileSavesBackByteIdentical_data();
    void loadedFileSavesBackByteIdentical();
    void entriesPastTheCountAreAtLeastSo();
    void quotesTheFileCannotKeepAreToldOf_data();
    void quotesTheFileCannotKeepAreToldOf();
    void longEntriesStayWholeAndShowShort();
    void saveAsWithEmptyTitleProposesEmptyName();
    void saveAsProposesAFileNameMadeOfTheTitle_data();
    void saveAsProposesAFileNameMadeOfTheTitle();
    void newPuzzleWithoutChangesResetsAtOnce();
    void openedListIsANewPuzzle_data();
    void openedListIsANewPuzzle();

    // The save question and the commands it guards.
    void saveQuestion_data();
    void saveQuestion();
    void cancelDoesNotLinger();
    void noCountsAsSaved();

    // Which file a save goes to.
    void saveGoesToTheSaveAsFile();
    void everyChangeAfterSaveAsGoesToItsFile_data();
    void everyChangeAfterSaveAsGoesToItsFile();
    void saveAfterSaveAsGoesToTheNewFile();
    void saveAfterNewAndOpenGoesToTheOpenedFile();
    void openDialogStartsFromTheKeptFileName();
    void missingFileIsCreatedBySave();

    // Failures.
    void saveUnderAFileSizeLimitKeepsTheProgram();
    void failedSaveDestroysNothing_data();
    void failedSaveDestroysNothing();
    void saveInAReadOnlyFolder_data();
    void saveInAReadOnlyFolder();
    void saveOnAFullDiskKeepsTheOldFile_data();
    void saveOnAFullDiskKeepsTheOldFile();
    void killedSaveLeavesTheOldFileOrTheNew();
    void failedOpenTakesTheFileAway_data();
    void failedOpenTakesTheFileAway();
    void openingAPipeWaitsForNoWriter_data();
    void openingAPipeWaitsForNoWriter();

    void editEndsWithTheDocument_data();
    void editEndsWithTheDocument();
    void toolbarSaveButton();
    void toolbarNewOpenAndDelete();

    // The title box.
    void titleClickAndFocusLoss();
    void typedTitleIsTheUsersOwn_data();
    void typedTitleIsTheUsersOwn();
    void typingAfterSaveAsksAgain();
    void clickAfterLoadKeepsTheTitle();
    void titleTakesOnlyWhatTheFileHolds_data();
    void titleTakesOnlyWhatTheFileHolds();

    void terminateClosesWindowsMostRecentFirst_data();
    void terminateClosesWindowsMostRecentFirst();
};

void TestDocuments::saveAsWritesTitleAndWordsInListOrder() {
    ClickTitle();
    QTest::keyClicks(Title(), QStringLiteral("Animals"));
    AddWord(QStringLiteral("DOG"));
    AddWord(QStringLiteral("CAT"));
    QVERIFY(!window->Document.PuzzleSaved);

    SaveAs(Path(QStringLiteral("zoo")));

    QCOMPARE(platform.FileDialogs.size(), 1);
    const FileDialogRequest& request = platform.FileDialogs.first();
    QCOMPARE(request.Mode, FileDialogMode::Save);
    QCOMPARE(request.Filter, SaveFilter);
    QCOMPARE(request.FilterIndex, 1);
    QCOMPARE(request.FileName, QStringLiteral("Animals.qvl"));
    // No extension is added to the chosen name.
    QCOMPARE(ReadBytes(Path(QStringLiteral("zoo"))),
             QByteArray("\"2.2\"\r\n\"Animals\"\r\n\"CAT\"\r\n\"DOG\"\r\n"));
    QVERIFY(window->Document.PuzzleSaved);
    QCOMPARE(window->windowTitle(), QStringLiteral("Quorvalith-Animals"));
    QCOMPARE(window->Document.CurrentFileName, Path(QStringLiteral("zoo")));
    // Save As does not make Save available; the next word does.
    QVERIFY(!Enabled("mnuSave"));
    QVERIFY(platform.Messages.isEmpty());
}

void TestDocuments::openLoads_data() {
    QTest::addColumn<QByteArray>("bytes"); // the file does not exist when null
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("messageTitle");
    QTest::addColumn<bool>("adopted"); // the file became the document's file

    const QString newPuzzle = QStringLiteral("New Puzzle");
    QTest::newRow("words in file order")
        << QByteArray("\"2.2\"\r\n\"Animals\"\r\n\"DOG\"\r\n\"CAT\"\r\n") << "Animals"
        << QStringList{"DOG", "CAT"} << QString() << QString() << true;
    QTest::newRow("old format") << QByteArray("\"Quorvalith2.1\"\r\n\"Old\"\r\n\"ANT\"\r\n")
                                << "Old" << QStringList{"ANT"} << OldFormatMessage << "Important!"
                                << true;
    QTest::newRow("rejected") << QByteArray("\"2.1\"\r\n\"Other\"\r\n\"ANT\"\r\n") << newPuzzle
                              << QStringList() << RejectedMessage << "WARNING!" << false;
    QTest::newRow("empty file") << QByteArray("") << newPuzzle << QStringList() << QString()
                                << QString() << true;
    QTest::newRow("missing file") << QByteArray() << newPuzzle << QStringList() << QString()
                                  << QString() << true;
    QTest::newRow("ends after the title") << QByteArray("\"2.2\"\r\n\"Bare\"\r\n") << "Bare"
                                          << QStringList() << QString() << QString() << true;
    QTest::newRow("empty entry ends the words")
        << QByteArray("\"2.2\"\r\n\"T\"\r\n\"ONE\"\r\n\r\n\"TWO\"\r\n") << "T" << QStringList{"ONE"}
        << QString() << QString() << true;

    // Entries as they stand: beyond the typing rules, repeated, and more than 40 of them.
    QByteArray many =
        "\"2.2\"\r\n\"Many\"\r\n\"  lead\"\r\n\"x-1, 2\"\r\n\"twenty one characters\"\r\n"
        "\"b\"\r\n\"b\"\r\n";
    QStringList manyWords = {"  lead", "x-1, 2", "twenty one characters", "b", "b"};
    for (int i = manyWords.size(); i < 101; ++i) {
        many += "\"W" + QByteArray::number(i) + "\"\r\n";
        manyWords << QStringLiteral("W%1").arg(i);
    }
    QTest::newRow("101 entries as they stand")
        << many << "Many" << manyWords << QString() << QString() << true;
    // The entries left out would be lost at the next save.
    QTest::newRow("102 entries, the first 101 loaded")
        << QByteArray(many + "\"beyond\"\r\n") << "Many" << manyWords
        << QStringLiteral("This file holds 102") + EntriesLeftOut << "Important!" << true;
    QTest::newRow("150 entries, the first 101 loaded")
        << FileWithEntries(150) << "T" << Entries(101)
        << QStringLiteral("This file holds 150") + EntriesLeftOut << "Important!" << true;
    QTest::newRow("a title longer than 64 KiB")
        << QByteArray("\"2.2\"\r\n\"" + QByteArray(MaxValueLength + 1, 't') + "\"\r\n\"ANT\"\r\n")
        << newPuzzle << QStringList() << RejectedMessage << "WARNING!" << false;
    QTest::newRow("the 101st entry longer than 64 KiB")
        << QByteArray(FileWithEntries(100) + QByteArray(MaxValueLength + 1, 'w') + "\r\n")
        << newPuzzle << QStringList() << RejectedMessage << "WARNING!" << false;
}

void TestDocuments::openLoads() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, title);
    QFETCH(QStringList, words);
    QFETCH(QString, message);
    QFETCH(QString, messageTitle);
    QFETCH(bool, adopted);
    const QString path = Path(QStringLiteral("puzzle.qvl"));
    if (!bytes.isNull())
        WriteBytes(path, bytes);

    Open(path);

    const FileDialogRequest& request = platform.FileDialogs.first();
    QCOMPARE(request.Mode, FileDialogMode::Open);
    QCOMPARE(request.Filter, OpenFilter);
    QCOMPARE(request.FilterIndex, 1);
    if (message.isEmpty()) {
        QVERIFY(platform.Messages.isEmpty());
    } else {
        QCOMPARE(platform.Messages.size(), 1);
        QCOMPARE(platform.Messages[0].Prompt, message);
        QCOMPARE(platform.Messages[0].Title, messageTitle);
        QCOMPARE(platform.Messages[0].Buttons, MsgBoxButtons::OK);
    }
    QCOMPARE(Title()->text(), title);
    QCOMPARE(Control<QLabel>("lblBigTitle")->text(), title);
    QCOMPARE(Words(), words);
    QCOMPARE(Control<QLabel>("lblWordCount")->text(), QString::number(words.size()));
    QCOMPARE(window->windowTitle(), QStringLiteral("Quorvalith-") + title);
    QVERIFY(window->Document.PuzzleSaved);
    QCOMPARE(window->Document.CurrentFileName, adopted ? path : QString());
    QCOMPARE(Enabled("mnuSave"), adopted);
    QVERIFY(Enabled("mnuSaveAs"));
    QVERIFY(Enabled("cmdCreatePuzzle"));
    if (adopted)
        QVERIFY(window->Document.TitleEntered);
}

void TestDocuments::loadedFileSavesBackByteIdentical_data() {
    QTest::addColumn<QByteArray>("bytes");
    QByteArray highTitle;
    for (int byte = 0x80; byte <= 0xFF; ++byte)
        highTitle += static_cast<char>(byte);
    // A title of 128 characters, longer than can be typed, and words out of alphabetical order.
    QTest::newRow("bytes 80 to FF, file order")
        << QByteArray("\"2.2\"\r\n\"" + highTitle + "\"\r\n\"zebra\"\r\n\"a,b\"\r\n\"Ant\"\r\n");
    QTest::newRow("no words") << QByteArray("\"2.2\"\r\n\"Alone\"\r\n");
    // Longer than a line box holds unless told otherwise.
    QTest::newRow("title of 40000 characters")
        << QByteArray("\"2.2\"\r\n\"" + QByteArray(40000, 't') + "\"\r\n\"ANT\"\r\n");
    QTest::newRow("empty title") << QByteArray("\"2.2\"\r\n\"\"\r\n\"ANT\"\r\n");
    QTest::newRow("title and entry of the longest length")
        << QByteArray("\"2.2\"\r\n\"" + QByteArray(MaxValueLength, 't') + "\"\r\n\"" +
                      QByteArray(MaxValueLength, 'w') + "\"\r\n");
    // Between quotes these would read back cut at their double quote.
    QTest::newRow("unquoted values holding double quotes")
        << QByteArray("\"2.2\"\r\nTi\"tle\r\n\"CAT\"\r\n12\" ruler\r\n");
}

void TestDocuments::loadedFileSavesBackByteIdentical() {
    QFETCH(QByteArray, bytes);
    const QString path = File(QStringLiteral("round.qvl"), bytes);
    Open(path);
    WriteBytes(path, QByteArray()); // the save must write it all anew
    Menu("mnuSave");
    QCOMPARE(ReadBytes(path), bytes);
    QVERIFY(platform.Messages.isEmpty());
}

void TestDocuments::entriesPastTheCountAreAtLeastSo() {
    // Past the loaded entries only the first few MiB are counted.
    const int entries = 2'000'000;
    const QString path = File(QStringLiteral("huge.qvl"), FileWithEntries(entries));
    Open(path);

    QCOMPARE(platform.Messages.size(), 1);
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^This file holds at least (\\d+)") +
                           QRegularExpression::escape(EntriesLeftOut) + u'$')
            .match(platform.Messages[0].Prompt);
    QVERIFY2(match.hasMatch(), qPrintable(platform.Messages[0].Prompt));
    const int counted = match.captured(1).toInt();
    QVERIFY2(counted > 101 && counted < entries, qPrintable(match.captured(1)));
    QCOMPARE(platform.Messages[0].Title, QStringLiteral("Important!"));
    QCOMPARE(Words().size(), 101);
    QCOMPARE(window->Document.CurrentFileName, path);

    // As the message says, a save keeps the first 101.
    ClickTitle();
    Menu("mnuSave");
    QCOMPARE(ReadBytes(path), FileWithEntries(101));
}

void TestDocuments::quotesTheFileCannotKeepAreToldOf_data() {
    QTest::addColumn<QuoteEdit>("edit");
    QTest::addColumn<QByteArray>("saved");
    QTest::addColumn<QString>("message"); // after the common start; empty: none
    QTest::addColumn<QString>("title");   // after the save, and when opened again
    QTest::addColumn<QStringList>("words");

    const QStringList loaded{"CAT", "12\" ruler"};
    QTest::newRow("as loaded") << QuoteEdit::None
                               << QByteArray("\"2.2\"\r\nTi\"tle\r\n\"CAT\"\r\n12\" ruler\r\n")
                               << QString() << "Ti\"tle" << loaded;
    // Unquoted, the reader would skip the leading space, or end the value at the comma.
    QTest::newRow("a space in front of the title")
        << QuoteEdit::SpaceBeforeTitle
        << QByteArray("\"2.2\"\r\n\" Ti'tle\"\r\n\"CAT\"\r\n12\" ruler\r\n") << "\nTitle:  Ti'tle"
        << " Ti'tle" << loaded;
    QTest::newRow("a comma in the title")
        << QuoteEdit::CommaAfterTitle
        << QByteArray("\"2.2\"\r\n\"Ti'tle,\"\r\n\"CAT\"\r\n12\" ruler\r\n") << "\nTitle: Ti'tle,"
        << "Ti'tle," << loaded;
    // Unquoted, it would open a quoted value.
    QTest::newRow("a word edited to start with its quote")
        << QuoteEdit::QuoteStartsWord
        << QByteArray("\"2.2\"\r\nTi\"tle\r\n\"CAT\"\r\n\"' ruler\"\r\n") << "\nWord 2: ' ruler"
        << "Ti\"tle" << QStringList{"CAT", "' ruler"};
}

void TestDocuments::quotesTheFileCannotKeepAreToldOf() {
    QFETCH(QuoteEdit, edit);
    QFETCH(QByteArray, saved);
    QFETCH(QString, message);
    QFETCH(QString, title);
    QFETCH(QStringList, words);
    const QString path =
        File(QStringLiteral("quotes.qvl"), "\"2.2\"\r\nTi\"tle\r\n\"CAT\"\r\n12\" ruler\r\n");
    Open(path);
    QCOMPARE(Title()->text(), QStringLiteral("Ti\"tle"));
    switch (edit) {
    case QuoteEdit::None:
        break;
    case QuoteEdit::SpaceBeforeTitle:
    case QuoteEdit::CommaAfterTitle: {
        const bool before = edit == QuoteEdit::SpaceBeforeTitle;
        ClickTitle();
        QTest::keyClick(Title(), before ? Qt::Key_Home : Qt::Key_End);
        Type(Title(), before ? QStringLiteral(" ") : QStringLiteral(","));
        break;
    }
    case QuoteEdit::QuoteStartsWord: {
        auto* list = Control<QListWidget>("lstWordlist");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(1)).center());
        QTest::mouseClick(Control("cmdEditWord"), Qt::LeftButton);
        auto* box = Control<QLineEdit>("txtNewWords");
        QCOMPARE(box->text(), QStringLiteral("12\" ruler"));
        QTest::keyClick(box, Qt::Key_Home);
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::mouseClick(Control("cmdEnter"), Qt::LeftButton);
        break;
    }
    }

    Menu("mnuSave");

    if (message.isEmpty()) {
        QVERIFY(platform.Messages.isEmpty());
    } else {
        QCOMPARE(platform.Messages.size(), 1);
        QCOMPARE(platform.Messages[0].Prompt, QuotesMessage + message);
        QCOMPARE(platform.Messages[0].Title, QStringLiteral("Important!"));
        QCOMPARE(platform.Messages[0].Buttons, MsgBoxButtons::OK);
    }
    QCOMPARE(ReadBytes(path), saved);
    QVERIFY(window->Document.PuzzleSaved);
    // The window shows what the file now holds, and opening it again gives the same.
    for (int opened = 0; opened < 2; ++opened) {
        QCOMPARE(Title()->text(), title);
        QCOMPARE(Words(), words);
        QCOMPARE(window->windowTitle(), QStringLiteral("Quorvalith-") + title);
        Open(path);
    }
    QCOMPARE(platform.Messages.size(), message.isEmpty() ? 0 : 1);
}

void TestDocuments::longEntriesStayWholeAndShowShort() {
    const QString longest(MaxValueLength, u'w');
    const QString longer = QString(1000, u'x') + u'y';
    const QByteArray bytes = "\"2.2\"\r\n\"T\"\r\n\"" + longest.toLatin1() + "\"\r\n\"CAT\"\r\n\"" +
                             longer.toLatin1() + "\"\r\n";
    const QString path = File(QStringLiteral("long.qvl"), bytes);
    Open(path);

    auto* list = Control<WordListBox>("lstWordlist");
    const QStringList entries{longest, "CAT", longer};
    QCOMPARE(Words(), entries);
    auto* delegate = qobject_cast<QStyledItemDelegate*>(list->itemDelegate());
    QVERIFY(delegate);
    for (int position = 0; position < entries.size(); ++position) {
        QCOMPARE(list->List(position), entries[position]);
        QCOMPARE(ListWordSource(*list).Entry(position), entries[position].toStdU16String());
        // What the item shows: the start of a long entry, no more than a column could show.
        const QString shown =
            delegate->displayText(list->model()->index(position, 0).data(), QLocale());
        if (entries[position].size() <= WordListBox::DisplayLength) {
            QCOMPARE(shown, entries[position]);
        } else {
            QCOMPARE(shown.size(), WordListBox::DisplayLength + 1);
            QVERIFY(entries[position].startsWith(shown.chopped(1)));
        }
    }
    // Saved whole.
    WriteBytes(path, QByteArray());
    Menu("mnuSave");
    QCOMPARE(ReadBytes(path), bytes);
}

void TestDocuments::saveAsWithEmptyTitleProposesEmptyName() {
    AddWord(QStringLiteral("ANT"));
    ClickTitle(); // empties the default title
    SaveAs(Path(QStringLiteral("untitled")));
    QCOMPARE(platform.FileDialogs.size(), 1);
    QCOMPARE(platform.FileDialogs.first().FileName, QString());
    QCOMPARE(ReadBytes(Path(QStringLiteral("untitled"))),
             QByteArray("\"2.2\"\r\n\"\"\r\n\"ANT\"\r\n"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Quorvalith-"));
}

void TestDocuments::saveAsProposesAFileNameMadeOfTheTitle_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("loaded"); // from a file, past the typing limit; else typed
    QTest::addColumn<QString>("proposed");
    // A slash would send the dialog into a folder "Grade 3".
    QTest::newRow("slash") << QStringLiteral("Grade 3/4 Animals") << false
                           << QStringLiteral("Grade 3-4 Animals.qvl");
    QTest::newRow("slashes") << QStringLiteral("/Zoo//Day/") << false
                             << QStringLiteral("-Zoo--Day-.qvl");
    // A leading dot would hide the file.
    QTest::newRow("dots and spaces")
        << QStringLiteral(" . ..Zoo Day  ") << false << QStringLiteral("Zoo Day.qvl");
    QTest::newRow("nothing left") << QStringLiteral(". .") << false << QString();
    // File names take 255 bytes of UTF-8, ".qvl" included, cut between whole letters.
    QTest::newRow("300 letters") << QString(300, u'a') << true << QString(251, u'a') + ".qvl";
    QTest::newRow("two-byte letters")
        << QString(300, u'\u00e9') << true << QString(125, u'\u00e9') + ".qvl";
}

void TestDocuments::saveAsProposesAFileNameMadeOfTheTitle() {
    QFETCH(QString, title);
    QFETCH(bool, loaded);
    QFETCH(QString, proposed);
    if (loaded) {
        Open(File(QStringLiteral("long.qvl"),
                  "\"2.2\"\r\n\"" + title.toLatin1() + "\"\r\n\"ANT\"\r\n"));
        QCOMPARE(Title()->text(), title);
    } else {
        AddWord(QStringLiteral("ANT"));
        ClickTitle();
        QTest::keyClicks(Title(), title);
        QCOMPARE(Title()->text(), title);
    }
    const QString path = Path(QStringLiteral("saved.qvl"));
    SaveAs(path);
    QCOMPARE(platform.FileDialogs.last().FileName, proposed);
    // The title itself stays as it is.
    QCOMPARE(Title()->text(), title);
    QVERIFY(QFile::exists(path));
}

void TestDocuments::newPuzzleWithoutChangesResetsAtOnce() {
    Open(File(QStringLiteral("a.qvl"), "\"2.2\"\r\n\"Kept\"\r\n\"ANT\"\r\n"));
    QTest::keyClicks(Control("txtNewWords"), QStringLiteral("HALF"));
    Menu("mnuNewPuzzle");
    QVERIFY(platform.Messages.isEmpty());
    QCOMPARE(Title()->text(), QStringLiteral("New Puzzle"));
    QCOMPARE(Control<QLabel>("lblBigTitle")->text(), QStringLiteral("New Puzzle"));
    QVERIFY(Words().isEmpty());
    QCOMPARE(Control<QLabel>("lblWordCount")->text(), QStringLiteral("0"));
    QCOMPARE(Control<QLineEdit>("txtNewWords")->text(), QString());
    QCOMPARE(window->focusWidget(), Control("txtNewWords"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Quorvalith-New Puzzle"));
    QVERIFY(!Enabled("mnuSave"));
    QVERIFY(!Enabled("mnuSaveAs"));
    QVERIFY(Enabled("cmdCreatePuzzle")); // the reset does not take it away
    QVERIFY(window->Document.CurrentFileName.isEmpty());
    QVERIFY(window->Document.PuzzleSaved);
}

void TestDocuments::openedListIsANewPuzzle_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QString>("said"); // part of the one message about the entries; empty: none

    QTest::newRow("lines") << "Farm Animals.txt" << QByteArray("PIG\nCOW\n") << "Farm Animals"
                           << QStringList{"COW", "PIG"} << QString();
    QTest::newRow("UTF-16 with a byte-order mark, CSV")
        << "Zoo.csv"
        << QByteArray(QStringEncoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom)
                          .encode(QStringLiteral("LION,TIGER\r\n")))
        << "Zoo" << QStringList{"LION", "TIGER"} << QString();
    QTest::newRow("entries left out, a name without a suffix")
        << "Birds" << QByteArray("OWL\n1234\nEMU\n") << "Birds" << QStringList{"EMU", "OWL"}
        << "\"1234\"";
}

void TestDocuments::openedListIsANewPuzzle() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, title);
    QFETCH(QStringList, words);
    QFETCH(QString, said);
    const QString list = File(name, bytes);
    AddWord(QStringLiteral("HEN"));
    // As any Open, it asks first about the changes.
    platform.MessageAnswers.enqueue(MsgBoxResult::No);

    Open(list);

    QCOMPARE(platform.Messages.first().Prompt, SaveQuestion);
    QCOMPARE(platform.Messages.size(), said.isEmpty() ? 1 : 2);
    if (!said.isEmpty())
        QVERIFY2(platform.Messages.last().Prompt.contains(said),
                 qPrintable(platform.Messages.last().Prompt));
    QCOMPARE(Title()->text(), title);
    QCOMPARE(window->windowTitle(), QStringLiteral("Quorvalith-") + title);
    QCOMPARE(Words(), words);
    QCOMPARE(Control<QLabel>("lblWordCount")->text(), QString::number(words.size()));
    // A new puzzle that has no file yet: saving it asks where, with a name made of the title.
    QVERIFY(!window->Document.PuzzleSaved);
    QVERIFY(window->Document.CurrentFileName.isEmpty());
    QVERIFY(!Enabled("mnuSave"));
    QVERIFY(Enabled("mnuSaveAs"));
    QVERIFY(Enabled("cmdCreatePuzzle"));
    const QString saved = Path(QStringLiteral("saved.qvl"));
    platform.FileAnswers.enqueue(saved);
    ToolbarButton(3);
    QCOMPARE(platform.FileDialogs.last().Mode, FileDialogMode::Save);
    QCOMPARE(platform.FileDialogs.last().FileName, title + QStringLiteral(".qvl"));
    std::vector<std::u16string> entries;
    for (const QString& word : words)
        entries.push_back(word.toStdU16String());
    QCOMPARE(ReadBytes(saved),
             QByteArray::fromStdString(WritePuzzleFile(title.toStdU16String(), entries)));
    QCOMPARE(ReadBytes(list), bytes);
    QCOMPARE(window->Document.CurrentFileName, saved);
}

void TestDocuments::saveQuestion_data() {
    QTest::addColumn<Leaving>("command");
    QTest::addColumn<SaveAnswer>("answer");
    QTest::addColumn<bool>("goesOn");

    const std::pair<Leaving, const char*> commands[] = {{Leaving::NewPuzzle, "New Puzzle"},
                                                        {Leaving::Open, "Open"},
                                                        {Leaving::Quit, "Quit"},
                                                        {Leaving::CloseBox, "close box"}};
    for (const auto& [command, commandName] : commands) {
        const auto row = [command = command, commandName = commandName](
                             SaveAnswer answer, const char* answerName, bool goesOn) {
            QTest::addRow("%s, %s", commandName, answerName) << command << answer << goesOn;
        };
        row(SaveAnswer::Cancel, "Cancel", false);
        row(SaveAnswer::No, "No", true);
        row(SaveAnswer::YesSaved, "Yes, saved", true);
        // A save that did not happen is not a save: the unsaved word is kept.
        row(SaveAnswer::YesDialogCancelled, "Yes, dialog cancelled", false);
        row(SaveAnswer::YesWriteFailed, "Yes, write failed", false);
    }
}

void TestDocuments::saveQuestion() {
    QFETCH(Leaving, command);
    QFETCH(SaveAnswer, answer);
    QFETCH(bool, goesOn);
    AddWord(QStringLiteral("ANT"));
    WriteBytes(Path(QStringLiteral("plain")), "not a folder");
    const QString saved = Path(QStringLiteral("saved.qvl"));

    const bool yes = answer != SaveAnswer::Cancel && answer != SaveAnswer::No;
    platform.MessageAnswers.enqueue(answer == SaveAnswer::Cancel ? MsgBoxResult::Cancel
                                    : answer == SaveAnswer::No   ? MsgBoxResult::No
                                                                 : MsgBoxResult::Yes);
    switch (answer) {
    case SaveAnswer::YesSaved:
        platform.FileAnswers.enqueue(saved);
        break;
    case SaveAnswer::YesDialogCancelled:
        platform.FileAnswers.enqueue(std::nullopt);
        break;
    case SaveAnswer::YesWriteFailed:
        platform.FileAnswers.enqueue(Path(QStringLiteral("plain/saved.qvl")));
        break;
    case SaveAnswer::Cancel:
    case SaveAnswer::No:
        break;
    }

    Leave(command); // the Open command's own dialog is then cancelled

    QVERIFY(!platform.Messages.isEmpty());
    QCOMPARE(platform.Messages[0].Prompt, SaveQuestion);
    QCOMPARE(platform.Messages[0].Title, QStringLiteral("Important"));
    QCOMPARE(platform.Messages[0].Buttons, MsgBoxButtons::YesNoCancel);
    QCOMPARE(platform.Messages.size(), answer == SaveAnswer::YesWriteFailed ? 2 : 1);
    QCOMPARE(QFile::exists(saved), answer == SaveAnswer::YesSaved);
    if (yes) {
        QVERIFY(!platform.FileDialogs.isEmpty());
        QCOMPARE(platform.FileDialogs.first().Mode, FileDialogMode::Save);
    }

    const bool opened =
        !platform.FileDialogs.isEmpty() && platform.FileDialogs.last().Mode == FileDialogMode::Open;
    switch (command) {
    case Leaving::NewPuzzle:
        QCOMPARE(Words().isEmpty(), goesOn);
        break;
    case Leaving::Open:
        QCOMPARE(opened, goesOn);
        break;
    case Leaving::Quit:
    case Leaving::CloseBox:
        QCOMPARE(window->isVisible(), !goesOn);
        break;
    }
    if (!goesOn) {
        QCOMPARE(Words(), QStringList{"ANT"});
        QVERIFY(!window->Document.PuzzleSaved);
        QVERIFY(window->isVisible());
    }
}

void TestDocuments::cancelDoesNotLinger() {
    AddWord(QStringLiteral("ANT"));
    platform.MessageAnswers << MsgBoxResult::Cancel << MsgBoxResult::No;
    Menu("mnuNewPuzzle");
    QCOMPARE(Words(), QStringList{"ANT"});
    Menu("mnuNewPuzzle");
    QCOMPARE(platform.Prompts(), (QStringList{SaveQuestion, SaveQuestion}));
    QVERIFY(Words().isEmpty());
}

void TestDocuments::noCountsAsSaved() {
    AddWord(QStringLiteral("ANT"));
    platform.MessageAnswers << MsgBoxResult::No;
    Menu("mnuOpen"); // answered No, then the Open dialog is cancelled
    QCOMPARE(Words(), QStringList{"ANT"});
    Menu("mnuExit");
    QCOMPARE(platform.Prompts(), QStringList{SaveQuestion});
    QVERIFY(!window->isVisible());
}

void TestDocuments::saveGoesToTheSaveAsFile() {
    AddWord(QStringLiteral("ANT"));
    SaveAs(Path(QStringLiteral("a.qvl")));
    AddWord(QStringLiteral("BEE"));
    QVERIFY(Enabled("mnuSave"));
    Menu("mnuSave");
    QCOMPARE(platform.FileDialogs.size(), 1);
    QCOMPARE(ReadBytes(Path(QStringLiteral("a.qvl"))),
             QByteArray("\"2.2\"\r\n\"New Puzzle\"\r\n\"ANT\"\r\n\"BEE\"\r\n"));
    QVERIFY(window->Document.PuzzleSaved);
}

void TestDocuments::everyChangeAfterSaveAsGoesToItsFile_data() {
    QTest::addColumn<DocumentChange>("change");
    QTest::addColumn<QByteArray>("saved"); // what Save then writes
    QTest::newRow("title typed") << DocumentChange::TitleTyped
                                 << QByteArray("\"2.2\"\r\n\"Zoo Day\"\r\n\"ANT\"\r\n\"BEE\"\r\n");
    QTest::newRow("title clicked") << DocumentChange::TitleClicked
                                   << QByteArray("\"2.2\"\r\n\"Zoo\"\r\n\"ANT\"\r\n\"BEE\"\r\n");
    QTest::newRow("word edited") << DocumentChange::WordEdited
                                 << QByteArray("\"2.2\"\r\n\"Zoo\"\r\n\"ANTS\"\r\n\"BEE\"\r\n");
    QTest::newRow("word deleted") << DocumentChange::WordDeleted
                                  << QByteArray("\"2.2\"\r\n\"Zoo\"\r\n\"ANT\"\r\n");
    QTest::newRow("word deleted from the toolbar")
        << DocumentChange::ToolbarDelete << QByteArray("\"2.2\"\r\n\"Zoo\"\r\n\"BEE\"\r\n");
}

void TestDocuments::everyChangeAfterSaveAsGoesToItsFile() {
    QFETCH(DocumentChange, change);
    QFETCH(QByteArray, saved);
    ClickTitle();
    QTest::keyClicks(Title(), QStringLiteral("Zoo"));
    AddWord(QStringLiteral("ANT"));
    AddWord(QStringLiteral("BEE"));
    const QString path = Path(QStringLiteral("zoo.qvl"));
    SaveAs(path);
    QVERIFY(!Enabled("mnuSave"));

    switch (change) {
    case DocumentChange::TitleTyped:
        Title()->setFocus();
        Title()->end(false);
        QTest::keyClicks(Title(), QStringLiteral(" Day"));
        break;
    case DocumentChange::TitleClicked:
        ClickTitle();
        break;
    case DocumentChange::WordEdited:
        PickWord(0);
        QTest::mouseClick(Control("cmdEditWord"), Qt::LeftButton);
        QTest::keyClicks(Control("txtNewWords"), QStringLiteral("S"));
        QTest::mouseClick(Control("cmdEnter"), Qt::LeftButton);
        break;
    case DocumentChange::WordDeleted:
        PickWord(1);
        QTest::mouseClick(Control("cmdDelete"), Qt::LeftButton);
        break;
    case DocumentChange::ToolbarDelete:
        PickWord(0);
        ToolbarButton(4);
        break;
    }
    QVERIFY(!window->Document.PuzzleSaved);
    QVERIFY(Enabled("mnuSave"));

    // The toolbar's Save writes the file the document has, without asking where: no second file
    // under a new name.
    ToolbarButton(3);
    QCOMPARE(platform.FileDialogs.size(), 1);
    QCOMPARE(FolderContents(folder->path()),
             (QMap<QString, QByteArray>{{QStringLiteral("zoo.qvl"), saved}}));
    QVERIFY(window->Document.PuzzleSaved);
    QVERIFY(platform.Messages.isEmpty());
}

void TestDocuments::saveAfterSaveAsGoesToTheNewFile() {
    const QByteArray first = "\"2.2\"\r\n\"First\"\r\n\"ANT\"\r\n";
    const QString a = File(QStringLiteral("a.qvl"), first);
    Open(a);
    SaveAs(Path(QStringLiteral("b.qvl")));
    ClickTitle();
    QTest::keyClicks(Title(), QStringLiteral("!"));
    Menu("mnuSave");
    QCOMPARE(ReadBytes(a), first);
    QCOMPARE(ReadBytes(Path(QStringLiteral("b.qvl"))),
             QByteArray("\"2.2\"\r\n\"First!\"\r\n\"ANT\"\r\n"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Quorvalith-First!"));
}

void TestDocuments::saveAfterNewAndOpenGoesToTheOpenedFile() {
    Menu("mnuNewPuzzle");
    const QString a = File(QStringLiteral("a.qvl"), "\"2.2\"\r\n\"First\"\r\n\"ANT\"\r\n");
    Open(a);
    ClickTitle();
    QTest::keyClicks(Title(), QStringLiteral("!"));
    Menu("mnuSave");
    QCOMPARE(platform.FileDialogs.size(), 1);
    QCOMPARE(ReadBytes(a), QByteArray("\"2.2\"\r\n\"First!\"\r\n\"ANT\"\r\n"));
}

void TestDocuments::openDialogStartsFromTheKeptFileName() {
    const QString a = File(QStringLiteral("a.qvl"), "\"2.2\"\r\n\"Kept\"\r\n\"ANT\"\r\n");
    Open(a);
    Menu("mnuOpen"); // cancelled
    SaveAs(Path(QStringLiteral("b.qvl")));
    Menu("mnuOpen"); // cancelled
    Menu("mnuNewPuzzle");
    Open(a);
    Menu("mnuOpen"); // cancelled
    QStringList started;
    for (const FileDialogRequest& request : platform.FileDialogs)
        started << request.FileName;
    // Once New Puzzle has run, every reset forgets the dialog's file name.
    QCOMPARE(started, (QStringList{QString(), a, QStringLiteral("Kept.qvl"),
                                   Path(QStringLiteral("b.qvl")), QString(), QString()}));
}

void TestDocuments::missingFileIsCreatedBySave() {
    const QString path = Path(QStringLiteral("new.qvl"));
    Open(path);
    ClickTitle();
    QTest::keyClicks(Title(), QStringLiteral("Fresh"));
    Menu("mnuSave");
    QCOMPARE(ReadBytes(path), QByteArray("\"2.2\"\r\n\"Fresh\"\r\n"));
}

void TestDocuments::saveUnderAFileSizeLimitKeepsTheProgram() {
    ClickTitle();
    QTest::keyClicks(Title(), QStringLiteral("Kept"));
    AddWord(QStringLiteral("ANT"));
    const QString path = Path(QStringLiteral("limited.qvl"));
    // In a child process, set up as the program sets itself up, and with the signal's default
    // action until then; the parent sees whether the save killed it.
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        IgnoreFileSizeSignal();
        alarm(30);
        const rlimit limit{10, 10};
        setrlimit(RLIMIT_FSIZE, &limit);
        const bool saved = window->SaveFile(path);
        const bool reported = platform.Messages.size() == 1 &&
                              platform.Messages[0].Prompt.contains(QDir::toNativeSeparators(path));
        _exit(!saved && reported && !window->Document.PuzzleSaved ? 0 : 1);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY2(
        !WIFSIGNALED(status),
        qPrintable(
            QStringLiteral("killed by signal %1").arg(WIFSIGNALED(status) ? WTERMSIG(status) : 0)));
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    QVERIFY(!QFile::exists(path));
}

void TestDocuments::failedSaveDestroysNothing_data() {
    QTest::addColumn<SaveCommand>("command");
    QTest::addColumn<QString>("target"); // empty: the document's own file
    QTest::addColumn<bool>("fullDisk");
    QTest::newRow("Save As into a regular file")
        << SaveCommand::SaveAs << "plain/puzzle.qvl" << false;
    QTest::newRow("Save As onto a folder") << SaveCommand::SaveAs << "folder" << false;
    QTest::newRow("Save As over a file, disk full") << SaveCommand::SaveAs << "old.qvl" << true;
    QTest::newRow("Save, disk full") << SaveCommand::Save << QString() << true;
}

void TestDocuments::failedSaveDestroysNothing() {
    QFETCH(SaveCommand, command);
    QFETCH(QString, target);
    QFETCH(bool, fullDisk);
    const QString own = File(QStringLiteral("own.qvl"), "\"2.2\"\r\n\"Kept\"\r\n\"ANT\"\r\n");
    File(QStringLiteral("plain"), "not a folder");
    File(QStringLiteral("old.qvl"), "\"2.2\"\r\n\"Old\"\r\n\"BEE\"\r\n");
    QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("folder")));
    Open(own);
    ClickTitle();
    QTest::keyClicks(Title(), QStringLiteral(" and changed"));
    const QMap<QString, QByteArray> before = FolderContents(folder->path());
    const QString path = target.isEmpty() ? own : Path(target);

    {
        // The new file is longer than the limit; the old ones are not.
        std::optional<FileSizeLimit> limit;
        if (fullDisk)
            limit.emplace(30);
        if (command == SaveCommand::Save)
            Menu("mnuSave");
        else
            SaveAs(path);
    }

    QCOMPARE(platform.Messages.size(), 1);
    QVERIFY2(platform.Messages[0].Prompt.contains(QDir::toNativeSeparators(path)),
             qPrintable(platform.Messages[0].Prompt));
    QCOMPARE(platform.Messages[0].Buttons, MsgBoxButtons::OK);
    QCOMPARE(FolderContents(folder->path()), before);
    QVERIFY(!window->Document.PuzzleSaved);
    QCOMPARE(window->windowTitle(), QStringLiteral("Quorvalith-Kept"));
    QCOMPARE(window->Document.CurrentFileName, own);
    QCOMPARE(Title()->text(), QStringLiteral("Kept and changed"));
}

void TestDocuments::saveInAReadOnlyFolder_data() {
    QTest::addColumn<bool>("writableFile");
    QTest::addColumn<bool>("newFile"); // by Save As, else Save over the document's own
    QTest::addColumn<bool>("fullDisk");
    QTest::addColumn<QString>("reason");
    // The old file is never written in place: where no new file can be made beside it, the
    // save fails before anything is touched.
    const QString noNewFiles = QStringLiteral("The folder does not allow new files");
    QTest::newRow("writable file") << true << false << false << noNewFiles;
    QTest::newRow("read-only file") << false << false << false << "The file is read-only";
    QTest::newRow("new file") << true << true << false << noNewFiles;
    QTest::newRow("writable file, disk full") << true << false << true << noNewFiles;
}

void TestDocuments::saveInAReadOnlyFolder() {
    QFETCH(bool, writableFile);
    QFETCH(bool, newFile);
    QFETCH(bool, fullDisk);
    QFETCH(QString, reason);
    QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("locked")));
    const QString own =
        File(QStringLiteral("locked/own.qvl"), "\"2.2\"\r\n\"Kept\"\r\n\"ANT\"\r\n");
    if (!writableFile)
        QVERIFY(QFile::setPermissions(own, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    Open(own);
    ClickTitle();
    QTest::keyClicks(Title(), QStringLiteral(" and changed"));
    const QString path = newFile ? Path(QStringLiteral("locked/new.qvl")) : own;
    const QMap<QString, QByteArray> before = FolderContents(Path(QStringLiteral("locked")));

    {
        const ReadOnlyFolder locked(Path(QStringLiteral("locked")));
        const PermissionsObeyed obeyed;
        if (QFile(Path(QStringLiteral("locked/probe"))).open(QIODevice::WriteOnly))
            QSKIP("this process may create files in a read-only folder");
        std::optional<FileSizeLimit> limit;
        if (fullDisk)
            limit.emplace(30);
        if (newFile)
            SaveAs(path);
        else
            Menu("mnuSave");
    }

    QVERIFY(!window->Document.PuzzleSaved);
    QCOMPARE(platform.Messages.size(), 1);
    QCOMPARE(platform.Messages[0].Prompt,
             QStringLiteral("The puzzle could not be saved.\n\n") + QDir::toNativeSeparators(path) +
                 QLatin1Char('\n') + reason +
                 QStringLiteral(". Your puzzle is still open; save it in another folder with "
                                "Save As."));
    QCOMPARE(window->windowTitle(), QStringLiteral("Quorvalith-Kept"));
    QCOMPARE(window->Document.CurrentFileName, own);
    QCOMPARE(Title()->text(), QStringLiteral("Kept and changed"));
    QCOMPARE(FolderContents(Path(QStringLiteral("locked"))), before);
}

void TestDocuments::saveOnAFullDiskKeepsTheOldFile_data() {
    QTest::addColumn<SaveCommand>("command");
    QTest::addColumn<QString>("target"); // empty: the document's own file
    QTest::newRow("Save") << SaveCommand::Save << QString();
    QTest::newRow("Save As over another file") << SaveCommand::SaveAs << "disk/old.qvl";
    QTest::newRow("Save As a new file") << SaveCommand::SaveAs << "disk/new.qvl";
}

void TestDocuments::saveOnAFullDiskKeepsTheOldFile() {
    QFETCH(SaveCommand, command);
    QFETCH(QString, target);
    QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("disk")));
    const SmallDisk disk(Path(QStringLiteral("disk")), 64);
    if (!disk.Mounted())
        QSKIP("this process may not mount a file system");
    const QString own = File(QStringLiteral("disk/own.qvl"), "\"2.2\"\r\n\"Kept\"\r\n\"ANT\"\r\n");
    File(QStringLiteral("disk/old.qvl"), "\"2.2\"\r\n\"Old\"\r\n\"BEE\"\r\n");
    Open(own);
    ClickTitle();
    QTest::keyClicks(Title(), QStringLiteral(" and changed"));
    disk.Fill();
    const QMap<QString, QByteArray> before = FolderContents(Path(QStringLiteral("disk")));
    const QString path = target.isEmpty() ? own : Path(target);

    if (command == SaveCommand::Save)
        Menu("mnuSave");
    else
        SaveAs(path);

    QCOMPARE(platform.Messages.size(), 1);
    QCOMPARE(platform.Messages[0].Prompt,
             QStringLiteral("The puzzle could not be saved.\n\n") + QDir::toNativeSeparators(path) +
                 QStringLiteral("\nNo space left on device. Your puzzle is still open; save it in "
                                "another folder with Save As."));
    QCOMPARE(FolderContents(Path(QStringLiteral("disk"))), before);
    QVERIFY(!window->Document.PuzzleSaved);
    QCOMPARE(window->Document.CurrentFileName, own);
}

void TestDocuments::killedSaveLeavesTheOldFileOrTheNew() {
    const QByteArray old = "\"2.2\"\r\n\"Kept\"\r\n\"ANT\"\r\n";
    const QString own = File(QStringLiteral("own.qvl"), old);
    Open(own);
    ClickTitle();
    QTest::keyClicks(Title(), QStringLiteral(" and changed"));
    for (int i = 0; i < 300; ++i)
        AddWord(QStringLiteral("W%1").arg(i));
    QByteArray saved = "\"2.2\"\r\n\"Kept and changed\"\r\n";
    for (const QString& word : Words())
        saved += "\"" + word.toLatin1() + "\"\r\n";

    // A child saves over and over until it is killed, at moments spread over a save's time.
    // The file is always the old one or the new one, whole; beside it there is at most the new
    // one, whole, under its hidden name when the kill came between naming it and renaming it,
    // and the next save takes that away.
    for (int trial = 0; trial < 40; ++trial) {
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            alarm(30);
            for (;;)
                window->SaveFile(own);
        }
        usleep(static_cast<useconds_t>(200 + trial * 250));
        kill(child, SIGKILL);
        QCOMPARE(waitpid(child, nullptr, 0), child);
        const QMap<QString, QByteArray> files = FolderContents(folder->path());
        QVERIFY(files.contains(QStringLiteral("own.qvl")));
        for (auto file = files.begin(); file != files.end(); ++file) {
            QVERIFY2(file.value() == saved ||
                         (file.key() == QLatin1String("own.qvl") && file.value() == old),
                     qPrintable(file.key()));
            QVERIFY2(file.key() == QLatin1String("own.qvl") ||
                         file.key().startsWith(QLatin1String(".quorvalith-")),
                     qPrintable(file.key()));
        }
    }
    QVERIFY(window->SaveFile(own));
    QCOMPARE(FolderContents(folder->path()).keys(), QStringList{QStringLiteral("own.qvl")});
}

void TestDocuments::failedOpenTakesTheFileAway_data() {
    QTest::addColumn<BadFile>("kind");
    QTest::addColumn<QString>("message"); // empty: one that names the file; PATH stands for it
    QTest::newRow("rejected") << BadFile::Rejected << RejectedMessage;
    QTest::newRow("a folder") << BadFile::Folder << QString();
    // A pipe would keep a reader waiting for ever.
    QTest::newRow("a pipe")
        << BadFile::Pipe << "The puzzle file could not be read.\n\nPATH\nIt is not a regular file.";
    // Neither a puzzle file nor a list of words.
    QTest::newRow("no text") << BadFile::NoText
                             << "The word list could not be opened.\n\nPATH\nIt is not a text "
                                "file: it holds NUL bytes.";
    QTest::newRow("a list without words")
        << BadFile::NoWords << "The word list could not be opened.\n\nPATH\nIt holds no words.";
}

void TestDocuments::failedOpenTakesTheFileAway() {
    QFETCH(BadFile, kind);
    QFETCH(QString, message);
    const QByteArray first = "\"2.2\"\r\n\"First\"\r\n\"ANT\"\r\n";
    const QString a = File(QStringLiteral("a.qvl"), first);
    const QString bad = Path(QStringLiteral("bad"));
    switch (kind) {
    case BadFile::Rejected:
        WriteBytes(bad, "\"2.1\"\r\n\"Other\"\r\n\"BEE\"\r\n");
        break;
    case BadFile::Folder:
        QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("bad")));
        break;
    case BadFile::Pipe:
        QCOMPARE(mkfifo(QFile::encodeName(bad).constData(), 0600), 0);
        break;
    case BadFile::NoText:
        WriteBytes(bad, QByteArray("\x7f"
                                   "ELF\0\0\x01",
                                   7));
        break;
    case BadFile::NoWords:
        WriteBytes(bad, "\r\n,;\r\n");
        break;
    }
    message.replace(QStringLiteral("PATH"), QDir::toNativeSeparators(bad));
    Open(a);
    QCOMPARE(window->Document.CurrentFileName, a);

    Open(bad);

    QCOMPARE(platform.Messages.size(), 1);
    if (message.isEmpty())
        QVERIFY2(platform.Messages[0].Prompt.contains(QDir::toNativeSeparators(bad)),
                 qPrintable(platform.Messages[0].Prompt));
    else
        QCOMPARE(platform.Messages[0].Prompt, message);
    QCOMPARE(platform.Messages[0].Buttons, MsgBoxButtons::OK);
    QVERIFY(Words().isEmpty());
    QCOMPARE(Title()->text(), QStringLiteral("New Puzzle"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Quorvalith-New Puzzle"));
    QCOMPARE(Control<QLabel>("lblWordCount")->text(), QStringLiteral("0"));
    QVERIFY(window->Document.CurrentFileName.isEmpty());
    QVERIFY(!Enabled("mnuSave"));
    QVERIFY(Enabled("mnuSaveAs"));
    QVERIFY(Enabled("cmdCreatePuzzle"));
    // Saving now asks where; neither file is written.
    ToolbarButton(3);
    QCOMPARE(platform.FileDialogs.size(), 3);
    QCOMPARE(platform.FileDialogs.last().Mode, FileDialogMode::Save);
    QCOMPARE(ReadBytes(a), first);
}

void TestDocuments::openingAPipeWaitsForNoWriter_data() {
    QTest::addColumn<PipeWriter>("writer");
    QTest::newRow("no writer") << PipeWriter::None;
    QTest::newRow("a writer that writes nothing") << PipeWriter::Silent;
}

// The opening that both readers of a named file go through: it refuses a pipe at once, by what
// it opened, whatever stood at the name a moment before.
void TestDocuments::openingAPipeWaitsForNoWriter() {
    QFETCH(PipeWriter, writer);
    const QString path = Path(QStringLiteral("words.txt"));
    const QByteArray name = QFile::encodeName(path);
    QCOMPARE(mkfifo(name.constData(), 0600), 0);
    // A writer can only come where a reader is.
    const int keptOpen = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
    const int written = writer == PipeWriter::Silent ? ::open(name.constData(), O_WRONLY) : -1;
    if (writer == PipeWriter::None)
        ::close(keptOpen);

    QString failure;
    std::size_t read = 1;
    std::unique_ptr<QThread> opening(QThread::create([&] {
        ReadableFile file(path);
        failure = file.Failure();
        char byte = 0;
        read = file.Read(&byte, 1);
    }));
    opening->start();
    const bool ended = opening->wait(QDeadlineTimer(30000));
    if (!ended) {
        // A writer that comes and goes sets the waiting reader free, so the test can end.
        ::close(::open(name.constData(), O_WRONLY | O_NONBLOCK));
        if (written >= 0)
            ::close(written);
        opening->wait();
    }
    if (writer == PipeWriter::Silent) {
        ::close(written);
        ::close(keptOpen);
    }
    QVERIFY2(ended, "the opening waited on the pipe");
    QCOMPARE(failure, QStringLiteral("It is not a regular file."));
    QCOMPARE(read, std::size_t{0});
}

void TestDocuments::editEndsWithTheDocument_data() {
    QTest::addColumn<Leaving>("command");
    QTest::addColumn<MsgBoxResult>("answer");            // to the save question
    QTest::addColumn<std::optional<QByteArray>>("file"); // the one Open takes; none: cancelled
    QTest::addColumn<bool>("ends");
    const std::optional<QByteArray> none;
    QTest::newRow("New Puzzle") << Leaving::NewPuzzle << MsgBoxResult::No << none << true;
    QTest::newRow("Open") << Leaving::Open << MsgBoxResult::No
                          << std::optional<QByteArray>(
                                 "\"2.2\"\r\n\"B\"\r\n\"ONE\"\r\n\"TWO\"\r\n\"THREE\"\r\n")
                          << true;
    QTest::newRow("Open, rejected file")
        << Leaving::Open << MsgBoxResult::No << std::optional<QByteArray>("\"1.0\"\r\n") << true;
    // Nothing else changes either, so the edit goes on.
    QTest::newRow("Open, save question cancelled")
        << Leaving::Open << MsgBoxResult::Cancel << none << false;
    QTest::newRow("Open, dialog cancelled") << Leaving::Open << MsgBoxResult::No << none << false;
}

void TestDocuments::editEndsWithTheDocument() {
    QFETCH(Leaving, command);
    QFETCH(MsgBoxResult, answer);
    QFETCH(std::optional<QByteArray>, file);
    QFETCH(bool, ends);
    AddWord(QStringLiteral("Apple"));
    auto* list = Control<QListWidget>("lstWordlist");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(0)).center());
    QTest::mouseClick(Control("cmdEditWord"), Qt::LeftButton);
    QVERIFY(window->Edit.EditMode);

    platform.MessageAnswers << answer;
    if (file)
        platform.FileAnswers.enqueue(File(QStringLiteral("b.qvl"), *file));
    else
        platform.FileAnswers.enqueue(std::nullopt);
    Leave(command);

    auto* enter = Control<QPushButton>("cmdEnter");
    QCOMPARE(window->Edit.EditMode, !ends);
    QCOMPARE(enter->text(), ends ? QStringLiteral("Enter") : QStringLiteral("Enter (EditMode)"));
    if (!ends)
        return;
    QCOMPARE(window->Edit.EditIndex, 0);
    QVERIFY(!Control("cmdEditWord")->isVisibleTo(window.get()));
    QVERIFY(!Control("cmdDelete")->isVisibleTo(window.get()));
    // A word typed now is a new word of the new document.
    const QStringList before = Words();
    AddWord(QStringLiteral("Kiwi"));
    QCOMPARE(Words().size(), before.size() + 1);
    QVERIFY(Words().contains(QStringLiteral("Kiwi")));
    for (const QString& word : before)
        QVERIFY(Words().contains(word));
}

void TestDocuments::toolbarSaveButton() {
    ToolbarButton(3);
    QCOMPARE(platform.Prompts(),
             QStringList{QStringLiteral("You must have at least one word to save the puzzle.")});
    QCOMPARE(platform.Messages[0].Title, QStringLiteral("Quorvalith"));
    QCOMPARE(platform.Messages[0].Buttons, MsgBoxButtons::OK);
    QVERIFY(platform.FileDialogs.isEmpty());

    AddWord(QStringLiteral("ANT"));
    platform.FileAnswers.enqueue(Path(QStringLiteral("a.qvl")));
    ToolbarButton(3); // Save As, the document has no file yet
    QCOMPARE(platform.FileDialogs.size(), 1);
    QCOMPARE(platform.FileDialogs[0].Mode, FileDialogMode::Save);

    AddWord(QStringLiteral("BEE"));
    ToolbarButton(3); // Save, into that file
    QCOMPARE(platform.FileDialogs.size(), 1);
    QCOMPARE(ReadBytes(Path(QStringLiteral("a.qvl"))),
             QByteArray("\"2.2\"\r\n\"New Puzzle\"\r\n\"ANT\"\r\n\"BEE\"\r\n"));
    QCOMPARE(platform.Messages.size(), 1);
}

void TestDocuments::toolbarNewOpenAndDelete() {
    Open(File(QStringLiteral("a.qvl"), "\"2.2\"\r\n\"Kept\"\r\n\"ANT\"\r\n"));
    ToolbarButton(2); // cancelled
    QCOMPARE(platform.FileDialogs.size(), 2);
    QCOMPARE(platform.FileDialogs[1].Mode, FileDialogMode::Open);
    QCOMPARE(platform.FileDialogs[1].Filter, OpenFilter);
    QCOMPARE(Words(), QStringList{"ANT"});

    ToolbarButton(1);
    QVERIFY(Words().isEmpty());
    QCOMPARE(window->windowTitle(), QStringLiteral("Quorvalith-New Puzzle"));

    // Delete with no word picked only empties the word box and puts the focus there.
    Title()->setFocus();
    Control<QLineEdit>("txtNewWords")->setText(QStringLiteral("HALF"));
    ToolbarButton(4);
    QCOMPARE(Control<QLineEdit>("txtNewWords")->text(), QString());
    QCOMPARE(window->focusWidget(), Control("txtNewWords"));
    QVERIFY(platform.Messages.isEmpty());
}

void TestDocuments::titleClickAndFocusLoss() {
    auto* bigTitle = Control<QLabel>("lblBigTitle");
    ClickTitle();
    QCOMPARE(Title()->text(), QString());
    QCOMPARE(bigTitle->text(), QString());
    QVERIFY(window->Document.TitleEntered);
    QVERIFY(!window->Document.PuzzleSaved);
    // The caption does not follow the title while it is typed.
    QTest::keyClicks(Title(), QStringLiteral("Birds"));
    QCOMPARE(bigTitle->text(), QStringLiteral("Birds"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Quorvalith - New Puzzle"));

    // Leaving the box with a title keeps it; leaving it empty brings the default back.
    Control("txtNewWords")->setFocus(Qt::TabFocusReason);
    QCOMPARE(Title()->text(), QStringLiteral("Birds"));
    ClickTitle(); // the user's own title stays
    QCOMPARE(Title()->text(), QStringLiteral("Birds"));
    Title()->clear();
    Control("txtNewWords")->setFocus(Qt::TabFocusReason);
    QCOMPARE(Title()->text(), QStringLiteral("New Puzzle"));
    QCOMPARE(bigTitle->text(), QStringLiteral("New Puzzle"));
    QVERIFY(!window->Document.TitleEntered);
}

void TestDocuments::typedTitleIsTheUsersOwn_data() {
    QTest::addColumn<TitleStart>("before");
    QTest::addColumn<QString>("keys");  // {…} is one key with its modifiers
    QTest::addColumn<QString>("title"); // the title after the keys
    QTest::addColumn<bool>("edited");   // the document is marked as changed

    // The focus is in the title box, reached by the keyboard, with the default shown.
    QTest::newRow("typed into the default") << TitleStart::Start << "Fruit"
                                            << "Fruit" << true;
    QTest::newRow("select all, then typed") << TitleStart::Start << "{Ctrl+A}County Fair"
                                            << "County Fair" << true;
    QTest::newRow("typed after the caret moved") << TitleStart::Start << "{Home}{Right}Zoo"
                                                 << "Zoo" << true;
    QTest::newRow("Backspace empties the default") << TitleStart::Start << "{Backspace}"
                                                   << "" << true;
    QTest::newRow("pasted into the default") << TitleStart::Start << "{Ctrl+V}"
                                             << "Pasted" << true;
    QTest::newRow("keys that edit nothing")
        << TitleStart::Start << "{Ctrl+A}{Ctrl+C}{End}{Left}{Shift+Home}"
        << "New Puzzle" << false;
    // After a load and New Puzzle the title counts as entered, but the default is still the
    // program's.
    QTest::newRow("typed into the default after New") << TitleStart::LoadedThenNew << "Fruit"
                                                      << "Fruit" << true;
    QTest::newRow("a loaded title is edited, not replaced") << TitleStart::Loaded << "{End}s"
                                                            << "Loadeds" << true;
    // The user's own "New Puzzle" is not the default: typing goes on from it.
    QTest::newRow("typed up to the default's text, and on")
        << TitleStart::Start << "New Puzzle{End}s"
        << "New Puzzles" << true;
}

void TestDocuments::typedTitleIsTheUsersOwn() {
    QFETCH(TitleStart, before);
    QFETCH(QString, keys);
    QFETCH(QString, title);
    QFETCH(bool, edited);
    QApplication::clipboard()->setText(QStringLiteral("Pasted"));
    if (before != TitleStart::Start)
        Open(File(QStringLiteral("a.qvl"), "\"2.2\"\r\n\"Loaded\"\r\n\"ANT\"\r\n"));
    if (before == TitleStart::LoadedThenNew)
        Menu("mnuNewPuzzle");
    Control("txtNewWords")->setFocus();
    QTest::keyClick(Control("txtNewWords"), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(window->focusWidget(), Title());

    static const QRegularExpression token(QStringLiteral("\\{([^}]+)\\}|[^{]+"));
    for (const QRegularExpressionMatch& match : token.globalMatch(keys)) {
        if (match.captured(1).isEmpty()) {
            QTest::keyClicks(Title(), match.captured(0));
            continue;
        }
        const QKeyCombination key = QKeySequence(match.captured(1))[0];
        QTest::keyClick(Title(), key.key(), key.keyboardModifiers());
    }
    QCOMPARE(Title()->text(), title);
    QCOMPARE(Control<QLabel>("lblBigTitle")->text(), title);
    QCOMPARE(window->Document.PuzzleSaved, !edited);
    if (!edited)
        return;
    // The title is the user's own: a click keeps it, and New asks first.
    QVERIFY(window->Document.TitleEntered);
    if (!title.isEmpty()) {
        ClickTitle();
        QCOMPARE(Title()->text(), title);
    }
    platform.MessageAnswers << MsgBoxResult::Cancel;
    Menu("mnuNewPuzzle");
    QCOMPARE(platform.Prompts(), QStringList{SaveQuestion});
    QCOMPARE(Title()->text(), title);
}

void TestDocuments::typingAfterSaveAsksAgain() {
    ClickTitle();
    QTest::keyClicks(Title(), QStringLiteral("Anim"));
    AddWord(QStringLiteral("ANT"));
    const QString path = Path(QStringLiteral("a.qvl"));
    SaveAs(path);
    QVERIFY(window->Document.PuzzleSaved);
    Title()->setFocus();
    Title()->end(false);
    QTest::keyClicks(Title(), QStringLiteral("als"));
    QVERIFY(!window->Document.PuzzleSaved);
    // Quit asks, and Yes saves the whole title into the file, without asking where.
    platform.MessageAnswers << MsgBoxResult::Yes;
    Menu("mnuExit");
    QCOMPARE(platform.Prompts(), QStringList{SaveQuestion});
    QCOMPARE(platform.FileDialogs.size(), 1);
    QCOMPARE(ReadBytes(path), QByteArray("\"2.2\"\r\n\"Animals\"\r\n\"ANT\"\r\n"));
    QVERIFY(!window->isVisible());
}

void TestDocuments::clickAfterLoadKeepsTheTitle() {
    Open(File(QStringLiteral("a.qvl"), "\"2.2\"\r\n\"Loaded\"\r\n\"ANT\"\r\n"));
    QVERIFY(window->Document.PuzzleSaved);
    ClickTitle();
    QCOMPARE(Title()->text(), QStringLiteral("Loaded"));
    QVERIFY(!window->Document.PuzzleSaved);
}

void TestDocuments::titleTakesOnlyWhatTheFileHolds_data() {
    QTest::addColumn<QString>("start"); // put there by the program
    QTest::addColumn<TitleInput>("how");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    const QString thirty(30, u'a');
    const QString long35(35, u'b');
    QTest::newRow("typed double quote") << "" << TitleInput::Typed << "a\"b"
                                        << "ab";
    QTest::newRow("typed Windows-1252 letters")
        << "" << TitleInput::Typed << QStringLiteral("€Ÿé") << QStringLiteral("€Ÿé");
    QTest::newRow("typed Greek letter") << "" << TitleInput::Typed << QStringLiteral("Ωx") << "x";
    QTest::newRow("pasted double quote") << "" << TitleInput::Pasted << "say \"hi\""
                                         << "";
    QTest::newRow("pasted line end") << "" << TitleInput::Pasted << "two\nlines"
                                     << "";
    QTest::newRow("pasted Windows-1252 text")
        << "" << TitleInput::Pasted << QStringLiteral("café – bar") << QStringLiteral("café – bar");
    QTest::newRow("pasted emoji") << "" << TitleInput::Pasted << QStringLiteral("\U0001F600") << "";
    QTest::newRow("31st character typed") << thirty << TitleInput::Typed << "c" << thirty;
    QTest::newRow("paste beyond 30")
        << QString(25, u'a') << TitleInput::Pasted << "123456" << QString(25, u'a');
    QTest::newRow("paste up to 30")
        << QString(25, u'a') << TitleInput::Pasted << "12345" << QString(25, u'a') + "12345";
    // A longer title from a file is kept whole and can be shortened, but not lengthened.
    QTest::newRow("long title shortened")
        << long35 << TitleInput::Backspace << QString() << QString(34, u'b');
    QTest::newRow("long title lengthened") << long35 << TitleInput::Typed << "c" << long35;
    QTest::newRow("title with quote edited") << "a\"b" << TitleInput::Typed << "c"
                                             << "a\"bc";
}

void TestDocuments::titleTakesOnlyWhatTheFileHolds() {
    QFETCH(QString, start);
    QFETCH(TitleInput, how);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    // As a load puts it there: the user's own, to edit.
    window->TitleRule->SetProgramText(start);
    window->Document.TitleEntered = true;
    QCOMPARE(Title()->text(), start);
    Title()->setFocus();
    Title()->end(false);
    switch (how) {
    case TitleInput::Typed:
        Type(Title(), input);
        break;
    case TitleInput::Pasted:
        QApplication::clipboard()->setText(input);
        QTest::keyClick(Title(), Qt::Key_V, Qt::ControlModifier);
        break;
    case TitleInput::Backspace:
        QTest::keyClick(Title(), Qt::Key_Backspace);
        break;
    }
    QCOMPARE(Title()->text(), expected);
    QCOMPARE(Control<QLabel>("lblBigTitle")->text(), expected);
}

void TestDocuments::terminateClosesWindowsMostRecentFirst_data() {
    QTest::addColumn<bool>("quit"); // else the main window's close box
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QStringList>("closed");
    QTest::newRow("Quit") << true << false << QStringList{"second", "first", "main"};
    QTest::newRow("close box") << false << false << QStringList{"main", "second", "first"};
    // The windows closed before the main window refuses stay closed.
    QTest::newRow("Quit, cancelled") << true << true << QStringList{"second", "first", "main"};
    QTest::newRow("close box, cancelled") << false << true << QStringList{"main"};
}

void TestDocuments::terminateClosesWindowsMostRecentFirst() {
    QFETCH(bool, quit);
    QFETCH(bool, cancel);
    QFETCH(QStringList, closed);
    QStringList order;
    const auto watch = [&order](QWidget* watched, const QString& name) {
        EventHook::Install(watched, [&order, name](QEvent* event) {
            if (event->type() == QEvent::Close)
                order << name;
            return false;
        });
    };
    QWidget first;
    QWidget second;
    for (QWidget* other : {&first, &second}) {
        Forms::Load(other);
        other->show();
    }
    watch(window.get(), QStringLiteral("main"));
    watch(&first, QStringLiteral("first"));
    watch(&second, QStringLiteral("second"));
    if (cancel) {
        AddWord(QStringLiteral("ANT"));
        platform.MessageAnswers.enqueue(MsgBoxResult::Cancel);
    }

    if (quit)
        Menu("mnuExit");
    else
        window->close();

    QCOMPARE(order, closed);
    QCOMPARE(window->isVisible(), cancel);
    QCOMPARE(first.isVisible(), cancel && !quit);
    QCOMPARE(second.isVisible(), cancel && !quit);
    QCOMPARE(platform.Messages.size(), cancel ? 1 : 0);
}

QV_TEST_MAIN(TestDocuments)
#include "tst_documents.moc"
