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

// The rows, each after its filter byte 0 (none), as one zlib stream.
bool CompressedRows(const QImage& image, QByteArray& out) {
    z_stream stream{};
    if (deflateInit(&stream, Z_BEST_SPEED) != Z_OK)
        return false;
    const auto width = static_cast<uInt>(image.width());
    QByteArray row(static_cast<qsizetype>(width) + 1, '\0');
    out.resize(static_cast<qsizetype>(
        deflateBound(&stream, static_cast<uLong>(width + 1) * static_cast<uLong>(image.height()))));
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    bool ok = true;
    for (int y = 0; ok && y < image.height(); ++y) {
        std::copy_n(image.constScanLine(y), width, row.begin() + 1);
        stream.next_in = reinterpret_cast<Bytef*>(row.data());
        stream.avail_in = width + 1;
        ok = deflate(&stream, y + 1 == image.height() ? Z_FINISH : Z_NO_FLUSH) != Z_STREAM_ERROR &&
             stream.avail_in == 0;
    }
    ok = ok && stream.avail_out > 0;
    out.resize(static_cast<qsizetype>(stream.total_out));
    deflateEnd(&stream);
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
