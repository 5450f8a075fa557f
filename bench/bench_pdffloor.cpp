// The floor of a batch of PDF worksheets: a program that only makes QPdfWriter write as much
// text as 100 puzzles and their keys hold, 200 pages each of a title, 25 x 25 single letters and
// 40 words, in the page's fonts and at its resolution, with nothing laid out or measured.
//   bench_pdffloor OUT.pdf

#include <QFont>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_pdffloor OUT.pdf\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QPdfWriter pdf(QString::fromLocal8Bit(argv[1]));
    pdf.setPageSize(QPageSize(QPageSize::Letter));
    pdf.setResolution(1200);
    QFont title(QStringLiteral("Times New Roman"));
    title.setPointSizeF(26);
    title.setBold(true);
    title.setItalic(true);
    QFont words(QStringLiteral("Times New Roman"));
    words.setPointSizeF(11);
    QFont letters(QStringLiteral("Courier New"));
    letters.setPointSizeF(8.6);
    constexpr int Side = 25;
    constexpr int Step = 1440; // device units: 8640 twips over 25 letters, at 1200 dots per inch
    QPainter painter(&pdf);
    for (int page = 0; page < 200; ++page) {
        if (page > 0)
            pdf.newPage();
        painter.setFont(title);
        painter.drawText(QPointF(3000, 800), QStringLiteral("Animals"));
        painter.setFont(words);
        for (int i = 0; i < 40; ++i)
            painter.drawText(QPointF(600 + (i / 10) * 1800, 1800 + (i % 10) * 275),
                             QStringLiteral("ELEPHANT"));
        painter.setFont(letters);
        for (int row = 0; row < Side; ++row)
            for (int column = 0; column < Side; ++column)
                painter.drawText(
                    QPointF(900 + column * Step / 4, 5000 + row * Step / 4),
                    QString(QChar(static_cast<char16_t>(u'A' + (row * 7 + column + page) % 26))));
    }
    return painter.end() ? 0 : 1;
}
