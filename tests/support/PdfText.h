#pragma once

#include <QDir>
#include <QFile>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QtGlobal>

// One word of a printed PDF, in points from the top left corner of its sheet.
struct PdfWord {
    QString Text;
    QRectF Box;
};

// A PDF as pdftotext -bbox, a reader independent of the one that wrote it, finds it: the size
// of its (last) sheet, its words in reading order and the number of its pages.
struct PdfPage {
    QSizeF Size;
    QList<PdfWord> Words;
    int Pages = 0;
};

// A word's text as pdftotext writes it into its XHTML, with the five entities of XML.
inline QString Unescaped(QString text) {
    text.replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&apos;"), QLatin1String("'"));
    return text.replace(QLatin1String("&amp;"), QLatin1String("&"));
}

inline PdfPage ReadPdf(const QString& fileName) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-bbox"), fileName, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
        qFatal("pdftotext (poppler-utils) could not read the printed page");
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
    PdfPage page;
    static const QRegularExpression pageTag(
        QString::fromLatin1(R"x(<page width="([\d.]+)" height="([\d.]+)">)x"));
    for (auto match = pageTag.globalMatch(html); match.hasNext();) {
        const auto m = match.next();
        page.Size = {m.captured(1).toDouble(), m.captured(2).toDouble()};
        ++page.Pages;
    }
    static const QRegularExpression wordTag(QString::fromLatin1(
        R"x(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)x"));
    for (auto match = wordTag.globalMatch(html); match.hasNext();) {
        const auto m = match.next();
        const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
        page.Words.append({Unescaped(m.captured(5)), QRectF(topLeft, bottomRight)});
    }
    return page;
}

// The first page of a PDF as pdftoppm, a reader independent of the writer, shows it at `dpi`.
inline QImage PdfPageImage(const QString& fileName, int dpi = 36) {
    const QString image = fileName + QStringLiteral(".page");
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                    QStringLiteral("-singlefile"), fileName, image});
    if (!pdftoppm.waitForFinished(30000) || pdftoppm.exitCode() != 0)
        qFatal("pdftoppm (poppler-utils) could not show the printed page");
    const QImage page(image + QStringLiteral(".png"));
    QFile::remove(image + QStringLiteral(".png"));
    return page;
}
