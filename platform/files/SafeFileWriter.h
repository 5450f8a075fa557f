#pragma once

#include <QIODevice>
#include <QString>

#include <QtGlobal>

#include <sys/types.h>

// Writes a file that takes its name only once it is whole, so that the old file of that name
// stays as it was until then and a failed or killed write leaves nothing behind: the bytes go to
// an unnamed file in the target's folder (a hidden named one where the file system has none),
// every write and the final size are checked, and the file is named over the old one last.
// An old file is never written in place. Only a writer killed in the instant between naming its
// whole file and renaming it over the old one leaves it under its hidden name; the next writer
// in the folder removes it. A link is followed: its target is written, and the
// link stays a link. An old file is replaced, not written through: its other hard links keep the
// old bytes. The new file keeps the old one's permissions, and its owner and group where the
// writer may give them.
class SafeFileWriter final : public QIODevice {
public:
    // Why a file could not be written.
    enum class Failure {
        None,
        NotRegularFile,    // the name is taken by a folder, a device, a pipe or a socket
        ReadOnly,          // the old file may not be changed
        NameTooLong,       // the file system takes no name that long
        FolderTakesNoFile, // no new file can be made in the folder
        Write,             // the system refused: errorString() says why
    };

    // Where the bytes wait to be named: an unnamed file, or a hidden named one where the file
    // system cannot make unnamed files (and for tests of that path).
    enum class Waiting { Unnamed, Named };

    explicit SafeFileWriter(const QString& fileName, Waiting waiting = Waiting::Unnamed);
    ~SafeFileWriter() override;
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    // Checks the target and makes the file the bytes go to; nothing of the folder changes yet.
    bool Open();
    // Names the file once every byte is on the disk: false, with nothing changed, when any
    // write failed or fell short.
    bool Commit();
    // Open(), the bytes, and Commit(): false, with nothing changed, when any of them failed.
    bool WriteWhole(const char* data, qint64 size);

    Failure Failed() const { return failure_; }
    // Why, for the user, without a full stop: "The folder does not allow new files".
    QString Reason() const;
    // The file the bytes go to, once Open() followed any link.
    const QString& Target() const { return target_; }
    // The folder the file goes to.
    QString Folder() const;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    bool Fail(Failure failure, int error);
    void OpenNamed();
    bool NameUnnamed();
    int LinkUnnamed(const QByteArray& name) const;
    void Discard();

    QString fileName_;
    Waiting waiting_;
    QString target_;
    bool replaces_ = false; // an old file of the name is replaced
    unsigned oldMode_ = 0;  // its permissions, which the new file keeps
    uid_t oldOwner_ = 0;    // and its owner and group, where the writer may give them
    gid_t oldGroup_ = 0;
    int folder_ = -1;
    int handle_ = -1;
    QString temporaryName_; // empty: the file has no name yet
    qint64 written_ = 0;
    int writeError_ = 0; // the first write's errno that failed
    Failure failure_ = Failure::None;
};
