#include "platform/files/SafeFileWriter.h"

#include "platform/core/WriteFully.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Links are followed as the system follows them; a loop ends in the system's own error.
constexpr int MostLinks = 40;

// The name a link leads to, even when nothing is there yet.
QString FollowLinks(const QString& fileName) {
    QString path = QFileInfo(fileName).absoluteFilePath();
    for (int hop = 0; hop < MostLinks; ++hop) {
        const QFileInfo info(path);
        if (!info.isSymLink())
            break;
        path = info.symLinkTarget();
    }
    return path;
}

// A file waits for its name under a hidden one beside the target: this start, then six random
// letters.
constexpr char WaitingStart[] = ".quorvalith-";
constexpr qsizetype WaitingLetters = 6;

QByteArray WaitingName() {
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray name = WaitingStart;
    for (qsizetype i = 0; i < WaitingLetters; ++i)
        name += Letters[QRandomGenerator::system()->bounded(int(sizeof Letters) - 1)];
    return name;
}

// Whether `name` in the folder is still the open file `file` is.
bool StillNamed(int folder, const char* name, const struct stat& file) {
    struct stat named {};
    return fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == file.st_dev &&
           named.st_ino == file.st_ino;
}

// A writer locks its file before it keeps a waiting name, and gives the lock up only once the
// name is gone, so a waiting file that can be locked was left by a writer that was killed in the
// instant between naming it and renaming it over the old file: it goes, so that such files never
// gather. It goes only while locked here and still under its name: a name that now holds another
// file is left to that file's writer.
void RemoveAbandoned(int folder) {
    const int listing = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* entries = listing >= 0 ? fdopendir(listing) : nullptr;
    if (!entries) {
        if (listing >= 0)
            close(listing);
        return;
    }
    while (const dirent* entry = readdir(entries)) {
        const QByteArray name(entry->d_name);
        if (!name.startsWith(WaitingStart) ||
            name.size() != qsizetype(sizeof WaitingStart) - 1 + WaitingLetters)
            continue;
        const int file = openat(folder, entry->d_name,
                                O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (file < 0)
            continue;
        struct stat waiting {};
        if (fstat(file, &waiting) == 0 && S_ISREG(waiting.st_mode) &&
            flock(file, LOCK_EX | LOCK_NB) == 0 && StillNamed(folder, entry->d_name, waiting))
            unlinkat(folder, entry->d_name, 0);
        close(file);
    }
    closedir(entries);
}

// Gives the new file the old one's owner and group where the writer may: root may give any, a
// user only a group they are in. What it may not give stays the writer's, which is no reason to
// keep the old file.
void KeepOwners(int handle, uid_t owner, gid_t group) {
    if (fchown(handle, owner, group) != 0 && fchown(handle, uid_t(-1), group) != 0)
        return;
}

mode_t NewFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}
} // namespace

SafeFileWriter::SafeFileWriter(const QString& fileName, Waiting waiting)
    : fileName_(fileName), waiting_(waiting) {}

SafeFileWriter::~SafeFileWriter() {
    Discard();
}

QString SafeFileWriter::Folder() const {
    return QFileInfo(target_.isEmpty() ? fileName_ : target_).absolutePath();
}

bool SafeFileWriter::Open() {
    target_ = FollowLinks(fileName_);
    const QByteArray name = QFile::encodeName(target_);
    struct stat old {};
    if (stat(name.constData(), &old) == 0) {
        if (!S_ISREG(old.st_mode))
            return Fail(Failure::NotRegularFile, EEXIST);
        // Root may write any file, but a file that grants writing to no one is kept as it is.
        if ((old.st_mode & 0222) == 0 || faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS))
            return Fail(Failure::ReadOnly, errno == EROFS ? EROFS : EACCES);
        replaces_ = true;
        oldMode_ = old.st_mode & 07777;
        oldOwner_ = old.st_uid;
        oldGroup_ = old.st_gid;
    } else if (errno != ENOENT) {
        return Fail(errno == ENAMETOOLONG ? Failure::NameTooLong : Failure::Write, errno);
    }

    folder_ = ::open(QFile::encodeName(Folder()).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder_ < 0)
        return Fail(errno == EACCES ? Failure::FolderTakesNoFile : Failure::Write, errno);
    if (waiting_ == Waiting::Unnamed) {
        handle_ = openat(folder_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        // A file system without unnamed files says so in one of these ways.
        if (handle_ < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL))
            waiting_ = Waiting::Named;
    }
    if (waiting_ == Waiting::Named)
        OpenNamed();
    if (handle_ < 0) {
        const bool refused = errno == EACCES || errno == EPERM || errno == EROFS;
        return Fail(refused ? Failure::FolderTakesNoFile : Failure::Write, errno);
    }
    // No cleaner sees the unnamed file before it is locked; the named one locked itself.
    if (temporaryName_.isEmpty())
        flock(handle_, LOCK_EX);
    RemoveAbandoned(folder_);
    return QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

// Another writer's cleaner may remove the new file in the instant before it is locked: the name
// is kept only when, once locked, it still holds this file, and another is made when it does not.
void SafeFileWriter::OpenNamed() {
    for (int attempt = 0; attempt < 100 && handle_ < 0; ++attempt) {
        const QByteArray name = WaitingName();
        handle_ = openat(folder_, name.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
        if (handle_ < 0) {
            if (errno != EEXIST)
                break;
            continue;
        }
        // A file system that takes no locks has no cleaner at work either.
        flock(handle_, LOCK_EX);
        struct stat made {};
        if (fstat(handle_, &made) == 0 && StillNamed(folder_, name.constData(), made)) {
            temporaryName_ = QFile::decodeName(name);
        } else {
            ::close(handle_);
            handle_ = -1;
        }
    }
}

qint64 SafeFileWriter::readData(char*, qint64) {
    return -1;
}

// Every write is checked, and a short one is retried until the disk says why it takes no more.
// After a failure nothing more is written: the file will not be named.
qint64 SafeFileWriter::writeData(const char* data, qint64 size) {
    if (writeError_ != 0)
        return -1;
    writeError_ = WriteFully(handle_, data, static_cast<std::size_t>(size));
    if (writeError_ != 0) {
        setErrorString(QString::fromLocal8Bit(std::strerror(writeError_)));
        return -1;
    }
    written_ += size;
    return size;
}

bool SafeFileWriter::Commit() {
    if (handle_ < 0)
        return false;
    if (writeError_ != 0)
        return Fail(Failure::Write, writeError_);
    struct stat written {};
    if (fstat(handle_, &written) != 0)
        return Fail(Failure::Write, errno);
    if (written.st_size != written_)
        return Fail(Failure::Write, EIO);
    // An old file keeps its owners and permissions; a new one gets those of any new file. The
    // owners come first: giving a file away takes its set-user-ID bit.
    if (replaces_)
        KeepOwners(handle_, oldOwner_, oldGroup_);
    if (fchmod(handle_, replaces_ ? oldMode_ : NewFileMode()) != 0 || fdatasync(handle_) != 0)
        return Fail(Failure::Write, errno);
    const QByteArray name = QFile::encodeName(QFileInfo(target_).fileName());
    if (temporaryName_.isEmpty() && !NameUnnamed())
        return false;
    if (!temporaryName_.isEmpty() &&
        renameat(folder_, QFile::encodeName(temporaryName_).constData(), folder_,
                 name.constData()) != 0)
        return Fail(Failure::Write, errno);
    temporaryName_.clear();
    QIODevice::close();
    ::close(handle_);
    handle_ = -1;
    return true;
}

bool SafeFileWriter::WriteWhole(const char* data, qint64 size) {
    return Open() && write(data, size) == size && Commit();
}

// A new file takes its name at once; an old one is replaced by a rename, which needs a name to
// rename from.
bool SafeFileWriter::NameUnnamed() {
    if (!replaces_) {
        const int error = LinkUnnamed(QFile::encodeName(QFileInfo(target_).fileName()));
        if (error == 0)
            return true;
        if (error != EEXIST)
            return Fail(Failure::Write, error);
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name = WaitingName();
        const int error = LinkUnnamed(name);
        if (error == 0) {
            temporaryName_ = QFile::decodeName(name);
            return true;
        }
        if (error != EEXIST)
            return Fail(Failure::Write, error);
    }
    return Fail(Failure::Write, EEXIST);
}

// The errno of giving the unnamed file `name` in its folder, or 0.
int SafeFileWriter::LinkUnnamed(const QByteArray& name) const {
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(handle_);
    if (linkat(AT_FDCWD, self.constData(), folder_, name.constData(), AT_SYMLINK_FOLLOW) == 0)
        return 0;
    if (errno != ENOENT)
        return errno;
    // Without /proc only a program that may read any file can name it.
    return linkat(handle_, "", folder_, name.constData(), AT_EMPTY_PATH) == 0 ? 0 : errno;
}

QString SafeFileWriter::Reason() const {
    switch (failure_) {
    case Failure::NotRegularFile:
        //: Why a file could not be written, without a full stop: a sentence follows it.
        return QCoreApplication::translate("SafeFileWriter",
                                           "The name belongs to something that is not a regular "
                                           "file");
    case Failure::ReadOnly:
        return QCoreApplication::translate("SafeFileWriter", "The file is read-only");
    case Failure::NameTooLong:
        return QCoreApplication::translate("SafeFileWriter", "The file name is too long");
    case Failure::FolderTakesNoFile:
        return QCoreApplication::translate("SafeFileWriter", "The folder does not allow new files");
    case Failure::None:
    case Failure::Write:
        break;
    }
    return errorString();
}

bool SafeFileWriter::Fail(Failure failure, int error) {
    failure_ = failure;
    setErrorString(failure == Failure::NotRegularFile
                       ? QCoreApplication::translate("SafeFileWriter", "Not a regular file")
                       : QString::fromLocal8Bit(std::strerror(error)));
    Discard();
    return false;
}

void SafeFileWriter::Discard() {
    if (isOpen())
        QIODevice::close();
    if (!temporaryName_.isEmpty())
        unlinkat(folder_, QFile::encodeName(temporaryName_).constData(), 0);
    temporaryName_.clear();
    for (int* handle : {&handle_, &folder_})
        if (*handle >= 0) {
            ::close(*handle);
            *handle = -1;
        }
}
