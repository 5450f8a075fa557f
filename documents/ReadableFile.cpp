#include "documents/ReadableFile.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// How many bytes a read of the rest of a file asks for at a time.
constexpr qsizetype ReadBlockBytes = 64 * 1024;
} // namespace

ReadableFile::ReadableFile(const QString& fileName) : owned_(true) {
    const QByteArray name = QFile::encodeName(fileName);
    // Without O_NONBLOCK, opening a FIFO waits for a writer; without O_NOCTTY a terminal could
    // become the program's own.
    int handle = -1;
    do
        handle = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    while (handle < 0 && errno == EINTR);
    if (handle < 0) {
        missing_ = errno == ENOENT;
        failure_ = qt_error_string(errno);
        return;
    }
    // The type of what was opened, not of what the name pointed to a moment before.
    struct stat status {};
    if (::fstat(handle, &status) != 0)
        failure_ = qt_error_string(errno);
    else if (S_ISDIR(status.st_mode))
        failure_ = QCoreApplication::translate("FileRead", "It is a folder.");
    else if (!S_ISREG(status.st_mode))
        failure_ = QCoreApplication::translate("FileRead", "It is not a regular file.");
    if (!failure_.isEmpty()) {
        ::close(handle);
        return;
    }
    // A regular file has its bytes at hand: its reads may wait as they always do.
    const int flags = ::fcntl(handle, F_GETFL);
    if (flags != -1)
        ::fcntl(handle, F_SETFL, flags & ~O_NONBLOCK);
    handle_ = handle;
}

ReadableFile::ReadableFile(int handle) : handle_(handle) {}

ReadableFile ReadableFile::StandardInput() {
    // Left as it is: its open file may be shared with the shell, which set its mode.
    return ReadableFile(STDIN_FILENO);
}

ReadableFile::~ReadableFile() {
    if (owned_ && handle_ >= 0)
        ::close(handle_);
}

std::string_view ReadableFile::Peek(std::size_t count) {
    peeked_.erase(0, peekedRead_);
    peekedRead_ = 0;
    if (peeked_.size() < count) {
        const std::size_t had = peeked_.size();
        peeked_.resize(count);
        peeked_.resize(had + ReadHandle(peeked_.data() + had, count - had));
    }
    return std::string_view(peeked_).substr(0, count);
}

std::size_t ReadableFile::Read(char* buffer, std::size_t count) {
    const std::size_t peeked = std::min(count, peeked_.size() - peekedRead_);
    std::copy_n(peeked_.data() + peekedRead_, peeked, buffer);
    peekedRead_ += peeked;
    return peeked + ReadHandle(buffer + peeked, count - peeked);
}

std::size_t ReadableFile::ReadHandle(char* buffer, std::size_t count) {
    std::size_t filled = 0;
    while (filled < count && handle_ >= 0 && !ended_ && failure_.isEmpty()) {
        const ssize_t got = ::read(handle_, buffer + filled, count - filled);
        if (got > 0)
            filled += static_cast<std::size_t>(got);
        else if (got == 0)
            ended_ = true;
        else if (errno == EAGAIN || errno == EWOULDBLOCK)
            WaitForBytes();
        else if (errno != EINTR)
            failure_ = qt_error_string(errno);
    }
    return filled;
}

QByteArray ReadableFile::ReadUpTo(qsizetype limit) {
    QByteArray bytes;
    while (bytes.size() < limit) {
        const qsizetype had = bytes.size();
        const qsizetype wanted = std::min(ReadBlockBytes, limit - had);
        bytes.resize(had + wanted);
        const auto got =
            static_cast<qsizetype>(Read(bytes.data() + had, static_cast<std::size_t>(wanted)));
        bytes.resize(had + got);
        if (got < wanted)
            break;
    }
    return bytes;
}

void ReadableFile::WaitForBytes() {
    pollfd waited{handle_, POLLIN, 0};
    while (::poll(&waited, 1, -1) < 0) {
        if (errno != EINTR) {
            failure_ = qt_error_string(errno);
            return;
        }
    }
}
