#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cerrno>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

// A real disk that fills up: a small file system of its own mounted on a folder, seen by this
// process and the programs it starts only, and gone with them. Mounting needs the power to
// administer the system; without it Mounted() is false and the test says so.
class SmallDisk {
public:
    // A disk of `kilobytes` on `folder`, which must exist and stay empty until it is mounted.
    SmallDisk(const QString& folder, int kilobytes) : folder_(folder) {
        if (!OwnMounts())
            return;
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
        mounted_ = mount("quorvalith-test", QFile::encodeName(folder_).constData(), "tmpfs", 0,
                         options.constData()) == 0;
    }
    ~SmallDisk() {
        if (mounted_)
            umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Mounted() const { return mounted_; }

    // Fills the disk with a hidden file until it takes no more, or until only `room` bytes
    // are left.
    void Fill(qint64 room = 0) const {
        const int handle =
            open(QFile::encodeName(QDir(folder_).filePath(QStringLiteral(".fill"))).constData(),
                 O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (handle < 0)
            return;
        const QByteArray block(4096, 'x');
        for (;;) {
            if (room > 0 && Free() <= room + block.size())
                break;
            if (write(handle, block.constData(), static_cast<size_t>(block.size())) <= 0)
                break;
        }
        close(handle);
    }

private:
    // This process gets its own view of the mounts, once, which passes nothing on to the
    // system's.
    static bool OwnMounts() {
        static const bool own = unshare(CLONE_NEWNS) == 0 &&
                                mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        return own;
    }
    qint64 Free() const {
        struct statvfs disk {};
        if (statvfs(QFile::encodeName(folder_).constData(), &disk) != 0)
            return 0;
        return static_cast<qint64>(disk.f_bavail * disk.f_frsize);
    }

    QString folder_;
    bool mounted_ = false;
};
