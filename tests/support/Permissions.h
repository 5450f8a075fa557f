#pragma once

#include <QFile>
#include <QString>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

// While it lives, this thread obeys file permissions even as root: it gives up the powers to
// override them (reading and searching have one of their own), which it keeps permitted and
// takes back at the end.
class PermissionsObeyed {
public:
    PermissionsObeyed() { givenUp_ = Change(Overrides, 0); }
    ~PermissionsObeyed() { Change(0, givenUp_); }
    PermissionsObeyed(const PermissionsObeyed&) = delete;
    PermissionsObeyed& operator=(const PermissionsObeyed&) = delete;

private:
    static constexpr unsigned Overrides = 1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH;

    // Gives up the effective powers of `off` and takes back those of `on`; the powers it gave
    // up.
    static unsigned Change(unsigned off, unsigned on) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
        if ((off | on) == 0 || syscall(SYS_capget, &header, data) != 0)
            return 0;
        const unsigned givenUp = data[0].effective & off;
        data[0].effective = (data[0].effective & ~off) | (on & data[0].permitted);
        return syscall(SYS_capset, &header, data) == 0 ? givenUp : 0;
    }

    unsigned givenUp_ = 0;
};

// A folder that takes no new file while it lives; the files in it keep their own permissions.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(QString path) : path_(std::move(path)) {
        chmod(QFile::encodeName(path_).constData(), 0555);
    }
    ~ReadOnlyFolder() { chmod(QFile::encodeName(path_).constData(), 0755); }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    QString path_;
};
