#include "documents/WordListFile.h"

#include "documents/ReadableFile.h"
#include "platform/core/Cp1252.h"
#include "wordlist/TextList.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <array>
#include <string_view>

QString DecodeWordList(const QByteArray& bytes) {
    // Marked, it is read as the mark says, whatever it holds: what editors save as "Unicode" is
    // UTF-16 with a mark.
    struct Marked {
        QByteArrayView Mark;
        QStringConverter::Encoding Encoding;
    };
    static constexpr std::array<Marked, 3> Marks = {{
        {"\xEF\xBB\xBF", QStringConverter::Utf8},
        {"\xFF\xFE", QStringConverter::Utf16LE},
        {"\xFE\xFF", QStringConverter::Utf16BE},
    }};
    for (const Marked& marked : Marks)
        if (bytes.startsWith(marked.Mark))
            return QStringDecoder(marked.Encoding, QStringDecoder::Flag::Stateless |
                                                       QStringDecoder::Flag::ConvertInitialBom)
                .decode(bytes.sliced(marked.Mark.size()));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return QString::fromStdU16String(
        DecodeCp1252(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
}

WordListFileRead ReadWordListFile(const QString& fileName) {
    ReadableFile file(fileName);
    if (file.Missing())
        return {{}, QCoreApplication::translate("WordListFile", "There is no such file.")};
    return ReadWordList(file);
}

WordListFileRead ReadWordList(ReadableFile& file) {
    // One byte more tells a list that is too large, a writer that never stops included.
    const QByteArray bytes = file.ReadUpTo(MaxWordListFileBytes + 1);
    if (!file.Failure().isEmpty())
        return {{}, file.Failure()};
    if (bytes.size() > MaxWordListFileBytes)
        return {{},
                QCoreApplication::translate(
                    "WordListFile", "It is larger than 1 MiB, too large for a list of words.")};
    // Looked for in the text: in UTF-16 every Latin letter has a NUL byte beside it.
    const QString text = DecodeWordList(bytes);
    if (text.contains(QChar(0)))
        return {{},
                QCoreApplication::translate("WordListFile",
                                            "It is not a text file: it holds NUL bytes.")};
    return {text, {}};
}

QString ListFailure(const WordListFileRead& list) {
    if (!list.Failure.isEmpty() || TextEntryReader(list.Text).Next())
        return list.Failure;
    return QCoreApplication::translate("frmMain", "It holds no words.");
}
