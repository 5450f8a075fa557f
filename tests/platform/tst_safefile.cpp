#include "FileBytes.h"
#include "Permissions.h"
#include "SmallDisk.h"
#include "TestMain.h"
#include "platform/core/WriteFully.h"
#include "platform/files/SafeFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <memory>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {
using Waiting = SafeFileWriter::Waiting;
using Failure = SafeFileWriter::Failure;

// How the target's name is taken before the write.
enum class Before { Nothing, OldFile, LinkToOldFile, LinkToNothing };

// Every entry of a folder, hidden ones too, with its bytes; links by where they lead.
QMap<QString, QByteArray> FolderContents(const QString& path) {
    QMap<QString, QByteArray> contents;
    const QDir folder(path);
    for (const QFileInfo& entry : folder.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                       QDir::Hidden | QDir::System)) {
        contents.insert(entry.fileName(), entry.isSymLink() ? "-> " + entry.symLinkTarget().toUtf8()
                                          : entry.isFile()  ? ReadBytes(entry.filePath())
                                                            : QByteArray("(not a file)"));
    }
    return contents;
}

struct stat StatusOf(const QString& path) {
    struct stat info {};
    stat(QFile::encodeName(path).constData(), &info);
    return info;
}

mode_t ModeOf(const QString& path) {
    return StatusOf(path).st_mode & 07777;
}

// Work done by a process of its own, a second program as the system sees it, started at once.
class ChildProcess {
public:
    // `work` says what went wrong, or nothing.
    explicit ChildProcess(const std::function<QByteArray()>& work) {
        int report[2];
        if (pipe2(report, O_CLOEXEC) != 0)
            qFatal("cannot make a pipe");
        child_ = fork();
        if (child_ == 0) {
            close(report[0]);
            const QByteArray wrong = work();
            _exit(WriteFully(report[1], wrong.constData(), std::size_t(wrong.size())) == 0 ? 0 : 1);
        }
        close(report[1]);
        report_ = report[0];
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Waits for the work to end: what went wrong, or nothing.
    QByteArray Wrong() {
        QByteArray wrong;
        char buffer[512];
        for (ssize_t got; (got = read(report_, buffer, sizeof buffer)) != 0;)
            if (got > 0)
                wrong.append(buffer, got);
            else if (errno != EINTR)
                break;
        close(report_);
        int status = 0;
        if (waitpid(child_, &status, 0) != child_ || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            wrong += " (the process did not end well)";
        return wrong;
    }

private:
    pid_t child_ = -1;
    int report_ = -1;
};

// A user and a group of neither the test nor the files it makes.
constexpr uid_t OtherUser = 4321;
constexpr gid_t OtherGroup = 8765;
// The user and group that own nothing.
constexpr uid_t Nobody = 65534;
constexpr gid_t NoGroup = 65534;

// Bytes enough to take several writes, and more than a nearly full disk takes.
QByteArray Pages(int kilobytes) {
    QByteArray bytes;
    for (int i = 0; bytes.size() < kilobytes * 1024; ++i)
        bytes += "page " + QByteArray::number(i) + " of a long document\n";
    return bytes;
}
} // namespace

Q_DECLARE_METATYPE(Waiting)
Q_DECLARE_METATYPE(Failure)
Q_DECLARE_METATYPE(Before)

class TestSafeFile : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder;
    QString Path(const QString& name) const { return folder->filePath(name); }

private slots:
    void init() { folder = std::make_unique<QTemporaryDir>(); }
    void cleanup() { folder.reset(); }

    void namedOnlyWhenWhole_data();
    void namedOnlyWhenWhole();
    void refusedBeforeAnythingIsTouched_data();
    void refusedBeforeAnythingIsTouched();
    void fullDiskNamesNothing_data();
    void fullDiskNamesNothing();
    void abandonedFilesAreRemoved();
    void oldOwnersAreKept_data();
    void oldOwnersAreKept();
    void writersInOneFolderLoseNothing();
};

void TestSafeFile::namedOnlyWhenWhole_data() {
    QTest::addColumn<Waiting>("waiting");
    QTest::addColumn<Before>("before");
    for (const auto& [waiting, kind] :
         {std::pair{Waiting::Unnamed, "unnamed"}, std::pair{Waiting::Named, "named"}}) {
        QTest::addRow("%s, new file", kind) << waiting << Before::Nothing;
        QTest::addRow("%s, over an old file", kind) << waiting << Before::OldFile;
        QTest::addRow("%s, through a link", kind) << waiting << Before::LinkToOldFile;
        QTest::addRow("%s, through a link to nothing yet", kind)
            << waiting << Before::LinkToNothing;
    }
}

void TestSafeFile::namedOnlyWhenWhole() {
    QFETCH(Waiting, waiting);
    QFETCH(Before, before);
    QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("kept")));
    const QString name = Path(QStringLiteral("puzzle.pdf"));
    const QString target = before == Before::LinkToOldFile || before == Before::LinkToNothing
                               ? Path(QStringLiteral("kept/puzzle.pdf"))
                               : name;
    if (before != Before::Nothing && before != Before::LinkToNothing) {
        WriteBytes(target, "the old pages");
        QVERIFY(chmod(QFile::encodeName(target).constData(), 0640) == 0);
    }
    if (before == Before::LinkToOldFile || before == Before::LinkToNothing)
        QVERIFY(QFile::link(QStringLiteral("kept/puzzle.pdf"), name));
    const QMap<QString, QByteArray> untouched = FolderContents(folder->path());
    const QMap<QString, QByteArray> keptUntouched = FolderContents(Path(QStringLiteral("kept")));
    const QByteArray pages = Pages(300);

    SafeFileWriter file(name, waiting);
    QVERIFY2(file.Open(), qPrintable(file.errorString()));
    QCOMPARE(file.Target(), target);
    for (qsizetype at = 0; at < pages.size(); at += 4096)
        QCOMPARE(file.write(pages.mid(at, 4096)), qMin<qint64>(4096, pages.size() - at));
    // Until it is whole the old name holds what it held; an unnamed file is not seen at all.
    QCOMPARE(ReadBytes(target), before == Before::Nothing || before == Before::LinkToNothing
                                    ? QByteArray()
                                    : QByteArray("the old pages"));
    if (waiting == Waiting::Unnamed) {
        QCOMPARE(FolderContents(folder->path()), untouched);
        QCOMPARE(FolderContents(Path(QStringLiteral("kept"))), keptUntouched);
    }
    QVERIFY2(file.Commit(), qPrintable(file.errorString()));

    QCOMPARE(ReadBytes(target), pages);
    const mode_t mask = umask(0);
    umask(mask);
    QCOMPARE(ModeOf(target), before == Before::OldFile || before == Before::LinkToOldFile
                                 ? mode_t(0640)
                                 : mode_t(0666 & ~mask));
    QStringList names = untouched.keys();
    if (before == Before::Nothing)
        names << QStringLiteral("puzzle.pdf");
    QCOMPARE(FolderContents(folder->path()).keys(), names);
    if (target != name) {
        QVERIFY(QFileInfo(name).isSymLink());
        QCOMPARE(FolderContents(Path(QStringLiteral("kept"))).keys(),
                 QStringList{QStringLiteral("puzzle.pdf")});
    }
}

void TestSafeFile::refusedBeforeAnythingIsTouched_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<Failure>("failure");
    QTest::newRow("a folder") << "folder" << Failure::NotRegularFile;
    QTest::newRow("a pipe") << "pipe" << Failure::NotRegularFile;
    QTest::newRow("a device") << "device" << Failure::NotRegularFile;
    QTest::newRow("a socket") << "socket" << Failure::NotRegularFile;
    QTest::newRow("a link to a device") << "link to device" << Failure::NotRegularFile;
    // Root may write it, but it grants writing to no one.
    QTest::newRow("a read-only file") << "read-only" << Failure::ReadOnly;
    QTest::newRow("a name too long") << "long name" << Failure::NameTooLong;
    QTest::newRow("a folder that takes no file") << "locked folder" << Failure::FolderTakesNoFile;
    QTest::newRow("a folder that is not there") << "missing folder" << Failure::Write;
}

void TestSafeFile::refusedBeforeAnythingIsTouched() {
    QFETCH(QString, kind);
    QFETCH(Failure, failure);
    QString name = Path(QStringLiteral("out.pdf"));
    const QByteArray path = QFile::encodeName(name);
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(name));
    } else if (kind == QLatin1String("pipe")) {
        QCOMPARE(mkfifo(path.constData(), 0600), 0);
    } else if (kind == QLatin1String("device") || kind == QLatin1String("link to device")) {
        // The numbers of the system's null device: whatever went wrong, writing to it is
        // harmless.
        const QByteArray device = kind == QLatin1String("device") ? path : path + ".device";
        if (mknod(device.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
            QSKIP("this process may not make device files");
        if (device != path)
            QVERIFY(QFile::link(QFile::decodeName(device), name));
    } else if (kind == QLatin1String("socket")) {
        const int listening = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        qstrncpy(address.sun_path, path.constData(), sizeof address.sun_path);
        QVERIFY(bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0);
        close(listening);
    } else if (kind == QLatin1String("read-only")) {
        WriteBytes(name, "the old pages");
        QVERIFY(chmod(path.constData(), 0444) == 0);
    } else if (kind == QLatin1String("long name")) {
        name = Path(QString(256, QLatin1Char('n')));
    } else if (kind == QLatin1String("missing folder")) {
        name = Path(QStringLiteral("Printed/out.pdf"));
    }
    const QMap<QString, QByteArray> before = FolderContents(folder->path());

    SafeFileWriter file(name);
    bool opened = false;
    {
        std::optional<ReadOnlyFolder> locked;
        std::optional<PermissionsObeyed> obeyed;
        if (kind == QLatin1String("locked folder")) {
            locked.emplace(folder->path());
            obeyed.emplace();
            if (QFile(Path(QStringLiteral("probe"))).open(QIODevice::WriteOnly))
                QSKIP("this process may create files in a read-only folder");
        }
        opened = file.Open();
    }

    QVERIFY(!opened);
    QCOMPARE(file.Failed(), failure);
    QVERIFY(!file.Reason().isEmpty());
    QVERIFY(!file.Commit());
    QCOMPARE(FolderContents(folder->path()), before);
}

void TestSafeFile::fullDiskNamesNothing_data() {
    QTest::addColumn<Waiting>("waiting");
    QTest::addColumn<bool>("oldFile");
    QTest::addColumn<int>("room"); // bytes the disk still takes
    for (const auto& [waiting, kind] :
         {std::pair{Waiting::Unnamed, "unnamed"}, std::pair{Waiting::Named, "named"}}) {
        QTest::addRow("%s, new file, disk full", kind) << waiting << false << 0;
        QTest::addRow("%s, over an old file, disk full", kind) << waiting << true << 0;
        // Part of the file goes to the disk before it is full.
        QTest::addRow("%s, over an old file, disk fills", kind) << waiting << true << 40 * 1024;
    }
}

void TestSafeFile::fullDiskNamesNothing() {
    QFETCH(Waiting, waiting);
    QFETCH(bool, oldFile);
    QFETCH(int, room);
    const SmallDisk disk(folder->path(), 256);
    if (!disk.Mounted())
        QSKIP("this process may not mount a file system");
    const QString name = Path(QStringLiteral("out.pdf"));
    if (oldFile)
        WriteBytes(name, "the old pages");
    disk.Fill(room);
    const QMap<QString, QByteArray> before = FolderContents(folder->path());
    const QByteArray pages = Pages(200);

    SafeFileWriter file(name, waiting);
    bool written = file.Open();
    for (qsizetype at = 0; written && at < pages.size(); at += 4096)
        written = file.write(pages.mid(at, 4096)) == qMin<qint64>(4096, pages.size() - at);
    // A failed write is not taken back by a later one.
    file.write("the end");

    QVERIFY(!written);
    QVERIFY(!file.Commit());
    QCOMPARE(file.Failed(), Failure::Write);
    QCOMPARE(file.Reason(), QStringLiteral("No space left on device"));
    QCOMPARE(FolderContents(folder->path()), before);
}

void TestSafeFile::abandonedFilesAreRemoved() {
    // Left by a writer killed between naming its file and renaming it over the old one.
    WriteBytes(Path(QStringLiteral(".quorvalith-abc123")), "a whole copy");
    // Another writer's, still at work: it holds its file locked.
    WriteBytes(Path(QStringLiteral(".quorvalith-def456")), "being written");
    const int held = open(QFile::encodeName(Path(QStringLiteral(".quorvalith-def456"))).constData(),
                          O_RDONLY | O_CLOEXEC);
    QVERIFY(held >= 0 && flock(held, LOCK_EX) == 0);
    // Not a name the writer gives.
    WriteBytes(Path(QStringLiteral(".quorvalith-notes")), "the user's");

    SafeFileWriter file(Path(QStringLiteral("out.pdf")));
    const bool written = file.Open() && file.write("pages") == 5 && file.Commit();
    close(held);

    QVERIFY(written);
    QCOMPARE(FolderContents(folder->path()).keys(),
             (QStringList{".quorvalith-def456", ".quorvalith-notes", "out.pdf"}));
}

void TestSafeFile::oldOwnersAreKept_data() {
    QTest::addColumn<Waiting>("waiting");
    QTest::addColumn<bool>("byRoot"); // root may give a file away; a user may not
    for (const auto& [waiting, kind] :
         {std::pair{Waiting::Unnamed, "unnamed"}, std::pair{Waiting::Named, "named"}}) {
        QTest::addRow("%s, written by root", kind) << waiting << true;
        QTest::addRow("%s, written by a user", kind) << waiting << false;
    }
}

void TestSafeFile::oldOwnersAreKept() {
    QFETCH(Waiting, waiting);
    QFETCH(bool, byRoot);
    if (geteuid() != 0)
        QSKIP("only root may give a file to another user");
    // Another user's file that anyone may write, with a set-user-ID bit, which giving a file
    // away takes.
    const QString name = Path(QStringLiteral("puzzle.qvl"));
    WriteBytes(name, "the old words");
    const QByteArray path = QFile::encodeName(name);
    QCOMPARE(chown(path.constData(), OtherUser, OtherGroup), 0);
    QCOMPARE(chmod(path.constData(), 04766), 0);
    QCOMPARE(chmod(QFile::encodeName(folder->path()).constData(), 0777), 0);

    auto write = [&] {
        SafeFileWriter file(name, waiting);
        return file.WriteWhole("new words", 9) ? QByteArray() : file.Reason().toUtf8();
    };
    if (byRoot) {
        QCOMPARE(write(), QByteArray());
    } else {
        ChildProcess user([&] {
            if (setgroups(0, nullptr) != 0 || setgid(NoGroup) != 0 || setuid(Nobody) != 0)
                return QByteArray("cannot become a user");
            return write();
        });
        QCOMPARE(user.Wrong(), QByteArray());
    }

    QCOMPARE(ReadBytes(name), QByteArray("new words"));
    const struct stat written = StatusOf(name);
    QCOMPARE(written.st_uid, byRoot ? OtherUser : Nobody);
    QCOMPARE(written.st_gid, byRoot ? OtherGroup : NoGroup);
    QCOMPARE(written.st_mode & 07777, mode_t(04766));
}

void TestSafeFile::writersInOneFolderLoseNothing() {
    // Two programs saving in one folder where files wait under hidden names, each one's cleaner
    // looking at the other's waiting files. A cleaner could take a file only in an instant, so
    // it takes many writes to meet one: they go to a disk in memory where one can be mounted,
    // which syncs at no cost.
    constexpr int Writes = 50000;
    const SmallDisk disk(folder->path(), 1024);
    const QStringList names{QStringLiteral("puzzle-1.qvl"), QStringLiteral("puzzle-2.qvl")};
    std::vector<std::unique_ptr<ChildProcess>> writers;
    for (const QString& name : names)
        writers.push_back(std::make_unique<ChildProcess>([&] {
            int failed = 0;
            QByteArray first;
            for (int i = 0; i < Writes; ++i) {
                const QByteArray words = "the words of save " + QByteArray::number(i);
                SafeFileWriter file(Path(name), Waiting::Named);
                if (!file.WriteWhole(words.constData(), words.size()) && failed++ == 0)
                    first = file.Reason().toUtf8();
            }
            return failed == 0 ? QByteArray()
                               : name.toUtf8() + ": " + QByteArray::number(failed) + " of " +
                                     QByteArray::number(Writes) + " writes failed: " + first + ". ";
        }));
    QByteArray wrong;
    for (const std::unique_ptr<ChildProcess>& writer : writers)
        wrong += writer->Wrong();
    QCOMPARE(wrong, QByteArray());

    // Each holds its last save, and no waiting file is left.
    QCOMPARE(FolderContents(folder->path()).keys(), names);
    for (const QString& name : names)
        QCOMPARE(ReadBytes(Path(name)), "the words of save " + QByteArray::number(Writes - 1));
}

QV_TEST_GUILESS_MAIN(TestSafeFile)
#include "tst_safefile.moc"
