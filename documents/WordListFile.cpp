#include "documents/WordListFile.h"

#include "documents/FileRead.h"
#include "platform/Cp1252.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <string_view>

QString DecodeWordList(const QByteArray& bytes) {
    static const QByteArray ByteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");
    // Marked as UTF-8, it is read as UTF-8, whatever it holds.
    if (bytes.startsWith(ByteOrderMark))
        return QString::fromUtf8(bytes.sliced(ByteOrderMark.size()));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return QString::fromStdU16String(
        DecodeCp1252(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
}

WordListFileRead ReadWordListFile(const QString& fileName) {
    const QFileInfo info(fileName);
    if (!info.exists())
        return {{}, QCoreApplication::translate("WordListFile", "There is no such file.")};
    if (const QString reason = NotRegularFileReason(info); !reason.isEmpty())
        return {{}, reason};
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, file.errorString()};
    return ReadWordList(file);
}

WordListFileRead ReadWordList(QFileDevice& file) {
    // One byte more tells a list that is too large, even a file that grew since it was looked
    // at.
    const QByteArray bytes = file.read(MaxWordListFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return {{}, file.errorString()};
    if (bytes.size() > MaxWordListFileBytes)
        return {{},
                QCoreApplication::translate(
                    "WordListFile", "It is larger than 1 MiB, too large for a list of words.")};
    if (bytes.contains('\0'))
        return {{},
                QCoreApplication::translate("WordListFile",
                                            "It is not a text file: it holds NUL bytes.")};
    return {DecodeWordList(bytes), {}};
}
