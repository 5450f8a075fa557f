#pragma once

#include <cerrno>
#include <cstddef>
#include <unistd.h>

// Writes every byte to the open file, retrying a short write until the system says why it takes
// no more: 0, or the errno of the write that failed (EIO for one that wrote nothing).
inline int WriteFully(int handle, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(handle, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return written < 0 ? errno : EIO;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return 0;
}
