#include "documents/PuzzleFile.h"
#include "documents/PuzzleFileReader.h"
#include "platform/core/Cp1252.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

QByteArray Fixture(const QString& name) {
    const QString path = QFINDTESTDATA(QStringLiteral("fixtures/") + name);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("missing fixture %s", qPrintable(name));
    }
    return file.readAll();
}

std::string_view View(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

QByteArray Bytes(const std::string& bytes) {
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

QByteArray AllBytes() {
    QByteArray all;
    for (int byte = 0; byte < 256; ++byte) {
        all.append(static_cast<char>(byte));
    }
    return all;
}

QStringList ToStringList(const std::vector<std::u16string>& values) {
    QStringList list;
    for (const auto& value : values) {
        list << QString::fromStdU16String(value);
    }
    return list;
}

std::vector<std::u16string> ToWords(const QStringList& list) {
    std::vector<std::u16string> words;
    for (const auto& word : list) {
        words.push_back(word.toStdU16String());
    }
    return words;
}

// A puzzle file whose entries after the title are W1, W2, ... Wn.
QByteArray FileWithEntries(int count) {
    QByteArray bytes = "\"2.2\"\r\n\"T\"\r\n";
    for (int i = 1; i <= count; ++i) {
        bytes += "\"W" + QByteArray::number(i) + "\"\r\n";
    }
    return bytes;
}

QStringList Entries(int count) {
    QStringList list;
    for (int i = 1; i <= count; ++i) {
        list << QStringLiteral("W%1").arg(i);
    }
    return list;
}

// Chunk sizes that cut values, quotes and line ends at every place, and the program's own.
const std::vector<std::size_t> ChunkSizes = {1, 2, 3, ReadChunkBytes};

// A file that never ends: its head, then its pattern over and over. It counts what it gave.
class EndlessFile {
public:
    EndlessFile(QByteArray head, QByteArray pattern)
        : head_(std::move(head)), pattern_(std::move(pattern)) {}

    PuzzleFileSource Source() {
        return [this](char* buffer, std::size_t count) {
            for (std::size_t i = 0; i < count; ++i, ++given_) {
                const auto at = static_cast<qsizetype>(given_);
                buffer[i] =
                    at < head_.size() ? head_[at] : pattern_[(at - head_.size()) % pattern_.size()];
            }
            return count;
        };
    }
    std::size_t Given() const { return given_; }

private:
    QByteArray head_;
    QByteArray pattern_;
    std::size_t given_ = 0;
};

} // namespace

class TestPuzzleFile : public QObject {
    Q_OBJECT

private slots:
    void writerGivesTheFileBytes_data();
    void writerGivesTheFileBytes();
    void readerDividesValues_data();
    void readerDividesValues();
    void readerStaysAtTheEnd();
    void readPuzzleFileLoads_data();
    void readPuzzleFileLoads();
    void firstValueTellsAPuzzleFile_data();
    void firstValueTellsAPuzzleFile();
    void longValueRejectsTheFile_data();
    void longValueRejectsTheFile();
    void readingStopsWhateverTheFileHolds_data();
    void readingStopsWhateverTheFileHolds();
    void entriesPastTheLoadedAreCounted_data();
    void entriesPastTheLoadedAreCounted();
    void loadedFileWritesBackUnchanged_data();
    void loadedFileWritesBackUnchanged();
    void valueWithQuoteReadsBack_data();
    void valueWithQuoteReadsBack();
    void cp1252DecodesAsTheSystemCodec();
    void cp1252EncodesEveryByteBack();
    void cp1252ReplacesWhatItCannotHold_data();
    void cp1252ReplacesWhatItCannotHold();
    void cp1252CanEncodeMatchesTheEncoder();
};

void TestPuzzleFile::writerGivesTheFileBytes_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("size");

    QTest::newRow("Animals, CAT, DOG")
        << QStringLiteral("Animals") << QStringList{u"CAT"_qs, u"DOG"_qs}
        << QStringLiteral("animals.qvl") << 32;
    QTest::newRow("no words") << QStringLiteral("Animals") << QStringList{}
                              << QStringLiteral("nowords.qvl") << 18;
    QTest::newRow("empty title") << QString() << QStringList{u"CAT"_qs}
                                 << QStringLiteral("emptytitle.qvl") << 18;
}

void TestPuzzleFile::writerGivesTheFileBytes() {
    QFETCH(QString, title);
    QFETCH(QStringList, words);
    QFETCH(QString, fixture);
    QFETCH(int, size);

    const QByteArray written = Bytes(WritePuzzleFile(title.toStdU16String(), ToWords(words)));
    QCOMPARE(written, Fixture(fixture));
    QCOMPARE(written.size(), size);
}

void TestPuzzleFile::readerDividesValues_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("values");

    QTest::newRow("quoted and unquoted") << QByteArray("\"a\"\r\nb\r\n") << QStringList{"a", "b"};
    QTest::newRow("comma inside quotes") << QByteArray("\"a,b\"\r\n") << QStringList{"a,b"};
    QTest::newRow("unquoted comma") << QByteArray("a,b\r\n") << QStringList{"a", "b"};
    QTest::newRow("comma after quotes") << QByteArray("\"a\",\"b\"") << QStringList{"a", "b"};
    QTest::newRow("leading spaces skipped")
        << QByteArray("   a\r\n  \"b\"\r\n") << QStringList{"a", "b"};
    QTest::newRow("spaces inside quotes kept") << QByteArray("\" a \"") << QStringList{" a "};
    QTest::newRow("unquoted trailing spaces kept") << QByteArray("a  \r\n") << QStringList{"a  "};
    QTest::newRow("text after closing quote skipped")
        << QByteArray("\"a\"xy z,\"b\" junk\r\nc") << QStringList{"a", "b", "c"};
    QTest::newRow("quote inside unquoted value") << QByteArray("a\"b\r\n") << QStringList{"a\"b"};
    QTest::newRow("empty line") << QByteArray("a\r\n\r\nb") << QStringList{"a", "", "b"};
    QTest::newRow("line of spaces") << QByteArray("a\r\n   \r\nb") << QStringList{"a", "", "b"};
    QTest::newRow("two quotes") << QByteArray("\"\"\r\nb") << QStringList{"", "b"};
    QTest::newRow("leading comma") << QByteArray(",a") << QStringList{"", "a"};
    QTest::newRow("comma before line end") << QByteArray("a,\r\nb") << QStringList{"a", "", "b"};
    QTest::newRow("CR LF is one line end") << QByteArray("a\r\nb") << QStringList{"a", "b"};
    QTest::newRow("lone LF and lone CR") << QByteArray("a\nb\rc") << QStringList{"a", "b", "c"};
    QTest::newRow("LF CR is two line ends") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
    QTest::newRow("last line without line end")
        << QByteArray("a\r\n\"b\"") << QStringList{"a", "b"};
    QTest::newRow("unclosed quote runs to the end")
        << QByteArray("a\r\n\"b, c") << QStringList{"a", "b, c"};
    QTest::newRow("line end ends an unclosed quote")
        << QByteArray("\"ab\r\ncd\"\r\n") << QStringList{"ab", "cd\""};
    QTest::newRow("lone quote") << QByteArray("\"") << QStringList{""};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    QTest::newRow("only spaces") << QByteArray("   ") << QStringList{};
    QTest::newRow("trailing comma at the end") << QByteArray("a,") << QStringList{"a"};
    QTest::newRow("8-bit characters")
        << QByteArray("\"\x80\xe9\"\r\n\x9f") << QStringList{u"\u20AC\u00E9"_qs, u"\u0178"_qs};
}

void TestPuzzleFile::readerDividesValues() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, values);

    for (const std::size_t chunk : ChunkSizes) {
        PuzzleFileReader reader(MemorySource(View(bytes)), chunk);
        QStringList read;
        // Twice as many as the bytes could hold: a reader that never ends fails here, not hangs.
        for (qsizetype i = 0; i <= 2 * bytes.size() + 1; ++i) {
            const auto value = reader.NextValue();
            if (!value) {
                break;
            }
            read << QString::fromStdU16String(*value);
        }
        QVERIFY(!reader.TooLong());
        QCOMPARE(read, values);
    }
}

void TestPuzzleFile::readerStaysAtTheEnd() {
    PuzzleFileReader reader("a\r\n");
    QVERIFY(reader.NextValue().has_value());
    QVERIFY(!reader.NextValue().has_value());
    QVERIFY(!reader.NextValue().has_value());
}

void TestPuzzleFile::readPuzzleFileLoads_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<PuzzleFileVersion>("version");
    QTest::addColumn<bool>("hasTitle");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<bool>("endOfFile");

    using V = PuzzleFileVersion;
    const QStringList catDog{u"CAT"_qs, u"DOG"_qs};

    QTest::newRow("written file") << Fixture(u"animals.qvl"_qs) << V::Current << true
                                  << u"Animals"_qs << catDog << true;
    QTest::newRow("unquoted version") << QByteArray("2.2\r\n\"Animals\"\r\nCAT\r\nDOG")
                                      << V::Current << true << u"Animals"_qs << catDog << true;
    QTest::newRow("previous marker")
        << QByteArray("\"Quorvalith2.1\"\r\n\"Animals\"\r\n\"CAT\"\r\n\"DOG\"\r\n") << V::Previous
        << true << u"Animals"_qs << catDog << true;
    QTest::newRow("marker differing in case")
        << QByteArray("\"quorvalith2.1\"\r\n\"Animals\"\r\n\"CAT\"\r\n") << V::Rejected << false
        << QString() << QStringList{} << false;
    QTest::newRow("version with a space inside quotes")
        << QByteArray("\"2.2 \"\r\n\"Animals\"\r\n") << V::Rejected << false << QString()
        << QStringList{} << false;
    QTest::newRow("empty first line") << QByteArray("\r\n\"Animals\"\r\n\"CAT\"\r\n") << V::Rejected
                                      << false << QString() << QStringList{} << false;
    QTest::newRow("not a puzzle file") << QByteArray("hello, world\r\n") << V::Rejected << false
                                       << QString() << QStringList{} << false;
    QTest::newRow("empty file") << QByteArray() << V::Missing << false << QString() << QStringList{}
                                << true;
    QTest::newRow("ends after the version")
        << QByteArray("\"2.2\"\r\n") << V::Current << false << QString() << QStringList{} << true;
    QTest::newRow("ends after the title") << Fixture(u"nowords.qvl"_qs) << V::Current << true
                                          << u"Animals"_qs << QStringList{} << true;
    QTest::newRow("empty title") << Fixture(u"emptytitle.qvl"_qs) << V::Current << true << QString()
                                 << QStringList{u"CAT"_qs} << true;
    QTest::newRow("empty line ends the words")
        << QByteArray("\"2.2\"\r\n\"T\"\r\n\"CAT\"\r\n\r\n\"DOG\"\r\n") << V::Current << true
        << u"T"_qs << QStringList{u"CAT"_qs} << false;
    QTest::newRow("two quotes end the words")
        << QByteArray("\"2.2\"\r\n\"T\"\r\n\"CAT\"\r\n\"\"\r\n\"DOG\"\r\n") << V::Current << true
        << u"T"_qs << QStringList{u"CAT"_qs} << false;
    QTest::newRow("entries as they stand")
        << QByteArray("\"2.2\"\r\n\"T\"\r\n\" cat 2!\"\r\n\"DOG\"\r\n\"DOG\"\r\n"
                      "\"AN ENTRY OF MORE THAN TWENTY LETTERS\"\r\n")
        << V::Current << true << u"T"_qs
        << QStringList{u" cat 2!"_qs, u"DOG"_qs, u"DOG"_qs,
                       u"AN ENTRY OF MORE THAN TWENTY LETTERS"_qs}
        << true;
    QTest::newRow("commas quoted and unquoted")
        << QByteArray("\"2.2\"\r\n\"T, too\"\r\n\"A,B\"\r\nC,D\r\n") << V::Current << true
        << u"T, too"_qs << QStringList{u"A,B"_qs, u"C"_qs, u"D"_qs} << true;
    QTest::newRow("100 entries") << FileWithEntries(100) << V::Current << true << u"T"_qs
                                 << Entries(100) << true;
    QTest::newRow("101 entries") << FileWithEntries(101) << V::Current << true << u"T"_qs
                                 << Entries(101) << false;
    QTest::newRow("150 entries") << FileWithEntries(150) << V::Current << true << u"T"_qs
                                 << Entries(101) << false;
}

void TestPuzzleFile::readPuzzleFileLoads() {
    QFETCH(QByteArray, bytes);
    QFETCH(PuzzleFileVersion, version);
    QFETCH(bool, hasTitle);
    QFETCH(QString, title);
    QFETCH(QStringList, words);
    QFETCH(bool, endOfFile);

    for (const std::size_t chunk : ChunkSizes) {
        const PuzzleFileContents contents = ReadPuzzleFile(MemorySource(View(bytes)), chunk);
        QCOMPARE(contents.Version, version);
        QCOMPARE(contents.HasTitle, hasTitle);
        QCOMPARE(QString::fromStdU16String(contents.Title), title);
        QCOMPARE(ToStringList(contents.Words), words);
        QCOMPARE(contents.EndOfFile, endOfFile);
    }
}

void TestPuzzleFile::firstValueTellsAPuzzleFile_data() {
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<bool>("puzzleFile");

    QTest::newRow("this format") << QByteArray("\"2.2\"\r\n\"Animals\"\r\n") << true;
    QTest::newRow("the previous format") << QByteArray("\"Quorvalith2.1\"\r\n") << true;
    // Another version, or a damaged file: a puzzle file all the same, which the reader rejects.
    QTest::newRow("another version") << QByteArray("\"2.1\"\r\n\"Other\"\r\n") << true;
    QTest::newRow("a later version, spaces before, a comma after")
        << QByteArray("  \"3.0.1\",\"Other\"") << true;
    QTest::newRow("a version with a name and a space")
        << QByteArray("\"Quorvalith 3.0\"\n") << true;
    QTest::newRow("a version, its closing quote lost") << QByteArray("\"2.1\r\nOther") << true;
    QTest::newRow("this format without quotes") << QByteArray("2.2\r\n\"Animals\"") << true;
    // Lists of words typed up elsewhere.
    QTest::newRow("lines of words") << QByteArray("CAT\nDOG\n") << false;
    QTest::newRow("a quoted word") << QByteArray("\"CAT\",\"DOG\"") << false;
    QTest::newRow("a quoted number") << QByteArray("\"2\"\r\n") << false;
    QTest::newRow("a version-like word") << QByteArray("\"2.1b\"\r\n") << false;
    QTest::newRow("another version without quotes") << QByteArray("2.1\r\nCAT") << false;
    QTest::newRow("a marked UTF-16 list") << QByteArray("\xFF\xFE\"\x00"
                                                        "2\x00")
                                          << false;
    QTest::newRow("nothing") << QByteArray() << false;
}

void TestPuzzleFile::firstValueTellsAPuzzleFile() {
    QFETCH(QByteArray, head);
    QFETCH(bool, puzzleFile);
    QCOMPARE(OpensAsPuzzleFile(View(head)), puzzleFile);
}

void TestPuzzleFile::longValueRejectsTheFile_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("rejected");
    QTest::addColumn<int>("titleLength");
    QTest::addColumn<int>("entries"); // in the file, as counted

    const auto row = [](const char* name, const QByteArray& bytes, bool rejected, int titleLength,
                        int entries) {
        QTest::newRow(name) << bytes << rejected << titleLength << entries;
    };
    const QByteArray head = "\"2.2\"\r\n";
    const auto text = [](int length) { return QByteArray(length, 't'); };
    const auto quoted = [](const QByteArray& value) -> QByteArray {
        return '"' + value + "\"\r\n";
    };
    const int longest = MaxValueLength;

    row("title of the longest length", head + quoted(text(longest)) + "CAT\r\n", false, longest, 1);
    row("title one longer", head + quoted(text(longest + 1)), true, 0, 0);
    row("unquoted title of the longest length", head + text(longest) + "\r\n", false, longest, 0);
    row("unquoted title one longer", head + text(longest + 1), true, 0, 0);
    row("leading spaces count", head + QByteArray(10, ' ') + quoted(text(longest - 10 + 1)), true,
        0, 0);
    row("leading spaces up to the longest", head + QByteArray(10, ' ') + quoted(text(longest - 10)),
        false, longest - 10, 0);
    row("text skipped after the quote counts", head + "\"t\"" + QByteArray(longest, 'x') + "\r\n",
        true, 0, 0);
    row("version too long", text(longest + 1) + "\r\n", true, 0, 0);
    row("101st entry too long", FileWithEntries(100) + quoted(text(longest + 1)), true, 0, 0);
    // Past the loaded entries a value is only counted, whatever its length.
    row("entry past the 101st longer",
        FileWithEntries(101) + quoted(text(longest + 1)) + "LAST\r\n", false, 1, 103);
}

void TestPuzzleFile::longValueRejectsTheFile() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, rejected);
    QFETCH(int, titleLength);
    QFETCH(int, entries);

    for (const std::size_t chunk : {std::size_t{7}, ReadChunkBytes}) {
        const PuzzleFileContents contents = ReadPuzzleFile(MemorySource(View(bytes)), chunk);
        QCOMPARE(contents.Version == PuzzleFileVersion::Rejected, rejected);
        QCOMPARE(contents.HasTitle, !rejected);
        QCOMPARE(static_cast<int>(contents.Title.size()), titleLength);
        QCOMPARE(static_cast<int>(contents.EntryCount), entries);
        QCOMPARE(contents.Words.size(), std::min<std::size_t>(entries, MaxLoadedWords));
    }
}

void TestPuzzleFile::readingStopsWhateverTheFileHolds_data() {
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArray>("pattern"); // repeated without end
    QTest::addColumn<bool>("rejected");
    QTest::addColumn<int>("words");
    QTest::addColumn<int>("wordLength");

    const QByteArray head = "\"2.2\"\r\n\"T\"\r\n";
    QTest::newRow("one value") << QByteArray() << QByteArray("x") << true << 0 << 0;
    QTest::newRow("spaces") << QByteArray() << QByteArray(" ") << true << 0 << 0;
    QTest::newRow("text after a closing quote")
        << QByteArray("\"2.2\"") << QByteArray("z") << true << 0 << 0;
    QTest::newRow("a title") << QByteArray("\"2.2\"\r\n\"") << QByteArray("t") << true << 0 << 0;
    QTest::newRow("empty lines") << head << QByteArray("\r\n") << false << 0 << 0;
    QTest::newRow("short entries") << head << QByteArray("\"W\"\r\n") << false << 101 << 1;
    QTest::newRow("entries of the longest length")
        << head << QByteArray(QByteArray(MaxValueLength, 'w') + "\r\n") << false << 101
        << MaxValueLength;
}

void TestPuzzleFile::readingStopsWhateverTheFileHolds() {
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, pattern);
    QFETCH(bool, rejected);
    QFETCH(int, words);
    QFETCH(int, wordLength);

    for (const std::size_t chunk : {std::size_t{7}, ReadChunkBytes}) {
        EndlessFile file(head, pattern);
        const PuzzleFileContents contents = ReadPuzzleFile(file.Source(), chunk);
        QVERIFY2(file.Given() <= MaxBytesRead(chunk), qPrintable(QString::number(file.Given())));
        QCOMPARE(contents.Version == PuzzleFileVersion::Rejected, rejected);
        QCOMPARE(static_cast<int>(contents.Words.size()), words);
        for (const std::u16string& word : contents.Words) {
            QCOMPARE(static_cast<int>(word.size()), wordLength);
        }
        // Past the loaded entries the count goes on only as far as its bytes allow.
        QCOMPARE(contents.EntryCountStopped, words == MaxLoadedWords);
        if (contents.EntryCountStopped) {
            const std::size_t counted = EntryCountBytes / static_cast<std::size_t>(pattern.size());
            QVERIFY2(contents.EntryCount >= MaxLoadedWords + counted,
                     qPrintable(QString::number(contents.EntryCount)));
        }
    }
}

void TestPuzzleFile::entriesPastTheLoadedAreCounted_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("entries");

    QTest::newRow("100 entries") << FileWithEntries(100) << 100;
    QTest::newRow("101 entries") << FileWithEntries(101) << 101;
    QTest::newRow("150 entries") << FileWithEntries(150) << 150;
    QTest::newRow("150 entries, a line of spaces after the 120th")
        << QByteArray(FileWithEntries(120) + "   \r\n" + FileWithEntries(30).mid(12)) << 120;
    QTest::newRow("150 entries, unquoted, with commas")
        << QByteArray(FileWithEntries(101) + QByteArray("a,b\r\n").repeated(24) + "c") << 150;
}

void TestPuzzleFile::entriesPastTheLoadedAreCounted() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, entries);

    for (const std::size_t chunk : ChunkSizes) {
        const PuzzleFileContents contents = ReadPuzzleFile(MemorySource(View(bytes)), chunk);
        QCOMPARE(static_cast<int>(contents.EntryCount), entries);
        QVERIFY(!contents.EntryCountStopped);
        QCOMPARE(ToStringList(contents.Words), Entries(std::min(entries, MaxLoadedWords)));
    }
}

void TestPuzzleFile::loadedFileWritesBackUnchanged_data() {
    QTest::addColumn<QString>("fixture");
    for (const char* name :
         {"animals.qvl", "nowords.qvl", "emptytitle.qvl", "highbytes.qvl", "quotes.qvl"}) {
        QTest::newRow(name) << QString::fromLatin1(name);
    }
}

void TestPuzzleFile::loadedFileWritesBackUnchanged() {
    QFETCH(QString, fixture);

    const QByteArray bytes = Fixture(fixture);
    const PuzzleFileContents contents = ReadPuzzleFile(View(bytes));
    QCOMPARE(contents.Version, PuzzleFileVersion::Current);
    QCOMPARE(Bytes(WritePuzzleFile(contents.Title, contents.Words)), bytes);
}

void TestPuzzleFile::valueWithQuoteReadsBack_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("readBack");

    // Unquoted, a value runs to the next comma or line end.
    QTest::newRow("quote inside") << "Ti\"tle" << QByteArray("Ti\"tle\r\n") << "Ti\"tle";
    QTest::newRow("quote at the end") << "12\"" << QByteArray("12\"\r\n") << "12\"";
    QTest::newRow("trailing spaces") << "a\" b " << QByteArray("a\" b \r\n") << "a\" b ";
    // Without quotes these would not read back: the leading space would be skipped, the value
    // would open a quoted one, the comma would end it.
    QTest::newRow("leading space") << " Ti\"tle" << QByteArray("\" Ti'tle\"\r\n") << " Ti'tle";
    QTest::newRow("starts with a quote") << "\"tle\"" << QByteArray("\"'tle'\"\r\n") << "'tle'";
    QTest::newRow("holds a comma")
        << "Ti\"tle, x" << QByteArray("\"Ti'tle, x\"\r\n") << "Ti'tle, x";
    QTest::newRow("no quote, a comma") << "a, b" << QByteArray("\"a, b\"\r\n") << "a, b";
}

void TestPuzzleFile::valueWithQuoteReadsBack() {
    QFETCH(QString, value);
    QFETCH(QByteArray, line);
    QFETCH(QString, readBack);

    const std::u16string text = value.toStdU16String();
    QCOMPARE(QString::fromStdU16String(SavedValue(text)), readBack);
    // As the title and as a word alike.
    const QByteArray written = Bytes(WritePuzzleFile(text, {text}));
    QCOMPARE(written, "\"2.2\"\r\n" + line + line);
    const PuzzleFileContents contents = ReadPuzzleFile(View(written));
    QCOMPARE(QString::fromStdU16String(contents.Title), readBack);
    QCOMPARE(ToStringList(contents.Words), QStringList{readBack});
}

void TestPuzzleFile::cp1252DecodesAsTheSystemCodec() {
    QStringDecoder systemCodec("windows-1252");
    if (!systemCodec.isValid()) {
        QSKIP("Qt was built without a Windows-1252 codec");
    }
    const QByteArray all = AllBytes();
    QCOMPARE(QString::fromStdU16String(DecodeCp1252(View(all))), systemCodec.decode(all));
}

void TestPuzzleFile::cp1252EncodesEveryByteBack() {
    const QByteArray all = AllBytes();
    QCOMPARE(Bytes(EncodeCp1252(DecodeCp1252(View(all)))), all);
}

void TestPuzzleFile::cp1252ReplacesWhatItCannotHold_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("outside the set") << u"A\u0100B\u4E2D"_qs << QByteArray("A?B?");
    QTest::newRow("C1 control without a byte") << u"\u0080\u0081"_qs << QByteArray("?\x81");
    QTest::newRow("surrogate pair is one character") << u"a\U0001F600b"_qs << QByteArray("a?b");
    QTest::newRow("lone surrogates")
        << QString(QChar(0xDE00)) + u'x' + QChar(0xD83D) << QByteArray("?x?");
}

void TestPuzzleFile::cp1252ReplacesWhatItCannotHold() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);

    QCOMPARE(Bytes(EncodeCp1252(text.toStdU16String())), bytes);
}

void TestPuzzleFile::cp1252CanEncodeMatchesTheEncoder() {
    int encodable = 0;
    for (char32_t code = 0; code <= 0xFFFF; ++code) {
        const auto c = static_cast<char16_t>(code);
        const bool roundTrips =
            DecodeCp1252(EncodeCp1252(std::u16string(1, c))) == std::u16string(1, c);
        if (Cp1252CanEncode(c) != roundTrips) {
            QFAIL(qPrintable(QStringLiteral("U+%1").arg(code, 4, 16, QLatin1Char('0'))));
        }
        encodable += roundTrips ? 1 : 0;
    }
    QCOMPARE(encodable, 256);
}

QTEST_APPLESS_MAIN(TestPuzzleFile)
#include "tst_puzzlefile.moc"
