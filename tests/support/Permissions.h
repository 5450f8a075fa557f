#pragma once

#include <QFile>
#include <QString>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

// While it lives, this thread obeys file permissions even as root: it gives up the power to
// override them, which it keeps permitted and takes back at the end.
class PermissionsObeyed {
public:
    PermissionsObeyed() { gaveUp_ = SetOverride(false); }
    ~PermissionsObeyed() {
        if (gaveUp_)
            SetOverride(true);
    }
    PermissionsObeyed(const PermissionsObeyed&) = delete;
    PermissionsObeyed& operator=(const PermissionsObeyed&) = delete;

private:
    // Whether the thread's power changed.
    static bool SetOverride(bool on) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
        constexpr unsigned Override = 1u << CAP_DAC_OVERRIDE;
        if (syscall(SYS_capget, &header, data) != 0 || !(data[0].permitted & Override) ||
            bool(data[0].effective & Override) == on)
            return false;
        data[0].effective = on ? data[0].effective | Override : data[0].effective & ~Override;
        return syscall(SYS_capset, &header, data) == 0;
    }

    bool gaveUp_ = false;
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
