#include "platform/files/GreyPng.h"

#include <QByteArray>
#include <QIODevice>
#include <QImage>

#include <zlib.h>

#include <algorithm>

namespace {
void AppendBigEndian(QByteArray& bytes, quint32 value) {
    for (const int shift : {24, 16, 8, 0})
        bytes += static_cast<char>((value >> shift) & 0xFF);
}

// A chunk: its length, its type and data, and their checksum.
bool WriteChunk(QIODevice& device, const char* type, const QByteArray& data) {
    QByteArray chunk;
    AppendBigEndian(chunk, static_cast<quint32>(data.size()));
    chunk += type;
    chunk += data;
    const auto* checked = reinterpret_cast<const Bytef*>(chunk.constData() + 4);
    AppendBigEndian(chunk, static_cast<quint32>(crc32(crc32(0, nullptr, 0), checked,
                                                      static_cast<uInt>(chunk.size() - 4))));
    return device.write(chunk) == chunk.size();
}

// Deflates `size` bytes into `out` on `stream`, which ends its output on a byte of its own and
// forgets what came before (a full flush), or ends the stream; false when zlib failed.
bool Deflate(z_stream& stream, const uchar* data, uInt size, int flush, QByteArray& out) {
    stream.next_in = const_cast<Bytef*>(data);
    stream.avail_in = size;
    do {
        const qsizetype written = out.size();
        const uInt room = deflateBound(&stream, size) + 64;
        out.resize(written + room);
        stream.next_out = reinterpret_cast<Bytef*>(out.data() + written);
        stream.avail_out = room;
        const int result = deflate(&stream, flush);
        out.resize(written + room - stream.avail_out);
        if (result == Z_STREAM_ERROR)
            return false;
    } while (stream.avail_out == 0 || stream.avail_in > 0);
    return true;
}

// The rows, each after its filter byte 0 (none), as one zlib stream. Most of a page's rows are
// white paper, and deflate took 14 ms a page at its fastest level, most of a picture's time:
// each run of white rows is given the same few bytes, deflated once for a white row on its own,
// and zlib deflates the rows with ink only, forgetting what came before each run of white so
// that nothing refers back past it. The stream decodes to the same rows. (30 puzzles and keys:
// 2.1 s to 1.8 s; zlib's run-length strategy saved 0.08 s more and made a key a quarter larger.)
bool CompressedRows(const QImage& image, QByteArray& out) {
    const auto width = static_cast<uInt>(image.width());
    QByteArray white(static_cast<qsizetype>(width) + 1, '\xFF');
    white[0] = '\0';
    const auto* whiteRow = reinterpret_cast<const uchar*>(white.constData());
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return false;
    QByteArray whiteBytes;
    bool ok = Deflate(stream, whiteRow, width + 1, Z_FULL_FLUSH, whiteBytes);
    deflateReset(&stream);
    out = QByteArray("\x78\x01", 2); // deflate with a 32 KiB window, fastest
    const uLong whiteSum = adler32(adler32(0, nullptr, 0), whiteRow, width + 1);
    uLong sum = adler32(0, nullptr, 0);
    QByteArray row(static_cast<qsizetype>(width) + 1, '\0');
    const auto* rowBytes = reinterpret_cast<const uchar*>(row.constData());
    bool inkBefore = false;
    for (int y = 0; ok && y < image.height(); ++y) {
        const uchar* pixels = image.constScanLine(y);
        if (std::equal(pixels, pixels + width, whiteRow + 1)) {
            // What zlib holds goes out first, and it forgets it.
            if (inkBefore)
                ok = Deflate(stream, nullptr, 0, Z_FULL_FLUSH, out);
            inkBefore = false;
            out += whiteBytes;
            sum = adler32_combine(sum, whiteSum, static_cast<z_off_t>(width) + 1);
            continue;
        }
        std::copy_n(pixels, width, row.begin() + 1);
        sum = adler32(sum, rowBytes, width + 1);
        ok = Deflate(stream, rowBytes, width + 1, Z_NO_FLUSH, out);
        inkBefore = true;
    }
    ok = ok && Deflate(stream, nullptr, 0, Z_FINISH, out);
    deflateEnd(&stream);
    AppendBigEndian(out, static_cast<quint32>(sum));
    return ok;
}
} // namespace

bool WriteGreyPng(const QImage& image, QIODevice& device) {
    if (image.format() != QImage::Format_Grayscale8 || image.isNull())
        return false;
    QByteArray header;
    AppendBigEndian(header, static_cast<quint32>(image.width()));
    AppendBigEndian(header, static_cast<quint32>(image.height()));
    header += QByteArray("\x08\x00\x00\x00\x00", 5); // 8 bits of grey, no interlace
    QByteArray resolution;
    AppendBigEndian(resolution, static_cast<quint32>(image.dotsPerMeterX()));
    AppendBigEndian(resolution, static_cast<quint32>(image.dotsPerMeterY()));
    resolution += '\x01'; // per metre
    QByteArray rows;
    static const QByteArray Signature("\x89PNG\r\n\x1a\n", 8);
    return CompressedRows(image, rows) && device.write(Signature) == Signature.size() &&
           WriteChunk(device, "IHDR", header) && WriteChunk(device, "pHYs", resolution) &&
           WriteChunk(device, "IDAT", rows) && WriteChunk(device, "IEND", QByteArray());
}
