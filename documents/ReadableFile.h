#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <string>
#include <string_view>

// A file opened to be read whole: a regular file of that name, or the standard input.
//
// A name is opened before its type is looked at, and without waiting: a pipe or a device put in
// a regular file's place would keep an open, or a read, waiting forever. Every read runs until
// it has what it asked for or the file ends: a pipe gives its bytes in pieces, as the writer
// writes them, and a descriptor set not to block says it has none yet.
class ReadableFile {
public:
    // Opens the named file; anything but a regular file is refused.
    explicit ReadableFile(const QString& fileName);
    // The standard input, whatever it is: a pipe, a terminal or a file.
    static ReadableFile StandardInput();
    ~ReadableFile();
    ReadableFile(const ReadableFile&) = delete;
    ReadableFile& operator=(const ReadableFile&) = delete;

    // There is no file of that name.
    bool Missing() const { return missing_; }
    // Why the file could not be opened or read; empty while all is well.
    const QString& Failure() const { return failure_; }

    // The file's first bytes, at most `count`; the reads that follow still give them.
    std::string_view Peek(std::size_t count);
    // Copies the next `count` bytes to `buffer`, fewer only where the file ends or a read
    // fails, and says how many.
    std::size_t Read(char* buffer, std::size_t count);
    // The rest of the file, but no more than `limit` bytes.
    QByteArray ReadUpTo(qsizetype limit);

private:
    explicit ReadableFile(int handle);
    // Reads from the descriptor alone, as Read does.
    std::size_t ReadHandle(char* buffer, std::size_t count);
    // Waits until a descriptor set not to block has bytes, or has ended.
    void WaitForBytes();

    int handle_ = -1;
    bool owned_ = false;
    bool ended_ = false;
    bool missing_ = false;
    QString failure_;
    std::string peeked_;         // read ahead by Peek
    std::size_t peekedRead_ = 0; // of those, given by Read since
};
