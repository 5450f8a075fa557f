// Renders an SVG drawing as a square PNG: the package's hicolor icons at fixed sizes, made at
// build time by Qt's SVG renderer, the one that draws the program's window icon.
// Usage: qv_render_icon DRAWING.svg SIDE OUT.png

#include <QImage>
#include <QImageReader>
#include <QString>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fputs("usage: qv_render_icon DRAWING.svg SIDE OUT.png\n", stderr);
        return 2;
    }
    const int side = QString::fromLatin1(argv[2]).toInt();
    if (side <= 0) {
        std::fprintf(stderr, "qv_render_icon: %s is no size\n", argv[2]);
        return 2;
    }
    // Without Qt's SVG plugin there is no "svg" format, and the read fails rather than drawing
    // nothing.
    QImageReader reader(QString::fromLocal8Bit(argv[1]), "svg");
    reader.setScaledSize(QSize(side, side));
    const QImage image = reader.read();
    if (image.isNull()) {
        std::fprintf(stderr, "qv_render_icon: %s: %s\n", argv[1], qPrintable(reader.errorString()));
        return 1;
    }
    if (!image.save(QString::fromLocal8Bit(argv[3]), "png")) {
        std::fprintf(stderr, "qv_render_icon: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
