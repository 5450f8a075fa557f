#include "PdfText.h"
#include "RecordingSurface.h"
#include "TestMain.h"
#include "platform/files/GreyPng.h"
#include "platform/files/PrinterSurface.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/PictureSurface.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

const QColor LightYellow(255, 255, 192);

// Liberation Mono, the face behind "Courier New", advances every character by 1229/2048 em.
double MonoWidth(const QString& text, double points) {
    return text.size() * 1229.0 / 2048.0 * points * 20;
}

// Runs a poppler tool on a file and gives its standard output.
QString RunPoppler(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForStarted() || !process.waitForFinished(60000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

int PdfPageCount(const QString& path) {
    static const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)$"),
                                          QRegularExpression::MultilineOption);
    const auto m = pages.match(RunPoppler(QStringLiteral("pdfinfo"), {path}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// A PDF printer with the given margins in points.
std::unique_ptr<QPrinter> PdfPrinter(const QString& path, QPageSize::PageSizeId size,
                                     QPageLayout::Orientation orientation,
                                     const QMarginsF& margins) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    printer->setPageLayout(QPageLayout(QPageSize(size), orientation, margins, QPageLayout::Point));
    return printer;
}

// The smallest rectangle holding every pixel that differs from the background.
QRect InkBounds(const QImage& image, const QColor& background) {
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != background)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

QImage Snapshot(PictureBox& box) {
    return box.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The picture surface as it would be without its glyph runs: its text drawn by drawText at every
// paint, as the printer draws it.
class DrawTextSurface final : public PainterSurface {
public:
    explicit DrawTextSurface(PictureBox& box)
        : PainterSurface(box.font(), box.palette().color(QPalette::WindowText)), box_(box) {}

    double ScaleWidth() const override { return box_.TwipsWidth(); }
    double ScaleHeight() const override { return box_.TwipsHeight(); }
    bool EndDoc() override { return true; }

private:
    const QPaintDevice& Device() const override { return twips_; }
    void Paint(const std::function<void(QPainter&)>& step) override { box_.Record(step); }

    PictureBox& box_;
    TwipsPicture twips_;
};

} // namespace

class TestSurfaces : public QObject {
    Q_OBJECT

private slots:
    void greyPngReadsBackAsWritten_data();
    void greyPngReadsBackAsWritten();
    void printerPutsTextAtItsPosition_data();
    void printerPutsTextAtItsPosition();
    void printerScaleWidthIsThePrintableWidth_data();
    void printerScaleWidthIsThePrintableWidth();
    void printerMakesOnePage();
    void printerThatCannotStartFails_data();
    void printerThatCannotStartFails();

    void fontsKeepTheirSize_data();
    void fontsKeepTheirSize();

    void newPictureBoxIsBlank();
    void pictureShowsTextDrawnBeforeTheBoxWasShown_data();
    void pictureShowsTextDrawnBeforeTheBoxWasShown();
    void pictureKeepsEarlierDrawing();
    void pictureLineIsBlackAndAsWideAsSet_data();
    void pictureLineIsBlackAndAsWideAsSet();
    void printEndsTheLine();
    void pictureLayersUnderTheDrawing();
    void pictureTextFollowsItsFont();
    void picturePaintedAheadFollowsTheLastChange_data();
    void picturePaintedAheadFollowsTheLastChange();
    void pictureCapsuleRoundsItsSegment_data();
    void pictureCapsuleRoundsItsSegment();
    void glyphRunsPaintWhatDrawTextPaints_data();
    void glyphRunsPaintWhatDrawTextPaints();

    void recordingKeepsEveryOperation();
    void recordingMeasuresByItsRules();
};

void TestSurfaces::printerPutsTextAtItsPosition_data() {
    QTest::addColumn<QString>("font");
    QTest::addColumn<double>("size");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");

    QTest::newRow("title") << "Times New Roman" << 26.0 << true << true << "Quorvalith" << 3000.5
                           << 720.0;
    QTest::newRow("word list") << "Times New Roman" << 11.0 << false << false << "Lantern" << 720.0
                               << 1800.0;
    QTest::newRow("grid letter") << "Courier New" << 13.5 << false << false << "Q" << 8000.0
                                 << 9000.0;
    QTest::newRow("small grid") << "Courier New" << 7.2 << false << false << "MMMMMMMMMM" << 1440.0
                                << 14400.0;
}

void TestSurfaces::printerPutsTextAtItsPosition() {
    QFETCH(QString, font);
    QFETCH(double, size);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(QString, text);
    QFETCH(double, x);
    QFETCH(double, y);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("page.pdf"));
    const QMarginsF margins(36, 54, 45, 27);
    auto printer = PdfPrinter(path, QPageSize::A4, QPageLayout::Portrait, margins);
    PrinterSurface surface(*printer);
    QVERIFY(printer->paintingActive());
    surface.SetFontName(font);
    surface.SetFontSize(size);
    surface.SetFontBold(bold);
    surface.SetFontItalic(italic);
    surface.SetCurrentX(x);
    surface.SetCurrentY(y);
    surface.Print(text);
    const double width = surface.TextWidth(text);
    QVERIFY(surface.EndDoc());

    const auto words = ReadPdf(path).Words;
    QCOMPARE(words.size(), std::size_t(1));
    QCOMPARE(words[0].Text, text);
    // Points on the sheet: the printable area begins at the margins.
    const QRectF& box = words[0].Box;
    const double tolerance = 0.5;
    QVERIFY2(qAbs(box.left() - (margins.left() + x / 20)) < tolerance,
             qPrintable(QString::number(box.left())));
    QVERIFY2(qAbs(box.top() - (margins.top() + y / 20)) < tolerance,
             qPrintable(QString::number(box.top())));
    QVERIFY2(qAbs(box.width() - width / 20) < tolerance, qPrintable(QString::number(box.width())));
}

void TestSurfaces::printerScaleWidthIsThePrintableWidth_data() {
    QTest::addColumn<QPageSize::PageSizeId>("size");
    QTest::addColumn<QPageLayout::Orientation>("orientation");
    QTest::addColumn<QMarginsF>("margins");
    QTest::addColumn<double>("width");

    QTest::newRow("letter, inch margins")
        << QPageSize::Letter << QPageLayout::Portrait << QMarginsF(72, 72, 72, 72) << 6.5 * 1440;
    QTest::newRow("letter across, uneven margins")
        << QPageSize::Letter << QPageLayout::Landscape << QMarginsF(36, 18, 108, 18) << 9.0 * 1440;
    QTest::newRow("A4, no margins")
        << QPageSize::A4 << QPageLayout::Portrait << QMarginsF(0, 0, 0, 0) << 210 / 25.4 * 1440;
}

void TestSurfaces::printerScaleWidthIsThePrintableWidth() {
    QFETCH(QPageSize::PageSizeId, size);
    QFETCH(QPageLayout::Orientation, orientation);
    QFETCH(QMarginsF, margins);
    QFETCH(double, width);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    auto printer = PdfPrinter(dir.filePath(QStringLiteral("page.pdf")), size, orientation, margins);
    PrinterSurface surface(*printer);
    QVERIFY(printer->paintingActive());
    // Within the printer's own rounding to whole dots and points.
    QVERIFY2(qAbs(surface.ScaleWidth() - width) < 15,
             qPrintable(QString::number(surface.ScaleWidth())));
    QVERIFY(surface.EndDoc());
}

void TestSurfaces::printerMakesOnePage() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("page.pdf"));
    auto printer =
        PdfPrinter(path, QPageSize::Letter, QPageLayout::Portrait, QMarginsF(18, 18, 18, 18));
    PrinterSurface surface(*printer);
    QVERIFY(printer->paintingActive());
    surface.SetFontName(QStringLiteral("Courier New"));
    surface.SetFontSize(14);
    // Printing past the bottom edge starts no second page.
    for (double y = 0; y < 20000; y += 560) {
        surface.SetCurrentX(720);
        surface.SetCurrentY(y);
        surface.Print(QStringLiteral("ROW"));
    }
    surface.Line(504, 1584, 9000, 1584);
    QVERIFY(surface.EndDoc());
    QCOMPARE(PdfPageCount(path), 1);
}

void TestSurfaces::printerThatCannotStartFails_data() {
    QTest::addColumn<QString>("file");

    QTest::newRow("missing folder") << "missing/page.pdf";
    QTest::newRow("a folder") << ".";
}

void TestSurfaces::printerThatCannotStartFails() {
    QFETCH(QString, file);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = QDir::cleanPath(dir.filePath(file));
    auto printer = PdfPrinter(path, QPageSize::A4, QPageLayout::Portrait, QMarginsF());
    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    PrinterSurface surface(*printer);
    QVERIFY(!printer->paintingActive());
    surface.SetCurrentX(720);
    surface.SetCurrentY(720);
    surface.Print(QStringLiteral("Nothing"));
    surface.Line(0, 0, 1440, 1440);
    QVERIFY(!surface.EndDoc());
    QVERIFY(!QFileInfo(path).isFile());
}

void TestSurfaces::fontsKeepTheirSize_data() {
    QTest::addColumn<bool>("onPaper");
    QTest::addColumn<double>("size");

    QTest::newRow("picture, small") << false << 6.0;
    QTest::newRow("picture, large") << false << 20.0;
    QTest::newRow("paper, capped grid") << true << 14.0;
    QTest::newRow("paper, thirty rows") << true << 7.2;
}

void TestSurfaces::fontsKeepTheirSize() {
    QFETCH(bool, onPaper);
    QFETCH(double, size);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    PictureBox box;
    auto printer = PdfPrinter(dir.filePath(QStringLiteral("page.pdf")), QPageSize::A4,
                              QPageLayout::Portrait, QMarginsF());
    std::unique_ptr<TwipsSurface> surface;
    if (onPaper)
        surface = std::make_unique<PrinterSurface>(*printer);
    else
        surface = std::make_unique<PictureSurface>(box);
    surface->SetFontName(QStringLiteral("Courier New"));
    surface->SetFontSize(size);

    const QString text = QStringLiteral("MMMMMMMMMM");
    QVERIFY2(qAbs(surface->FontSize() - size) < 0.1,
             qPrintable(QString::number(surface->FontSize())));
    QVERIFY2(qAbs(surface->TextWidth(text) - MonoWidth(text, size)) < 0.01 * MonoWidth(text, size),
             qPrintable(QString::number(surface->TextWidth(text))));
}

void TestSurfaces::newPictureBoxIsBlank() {
    PictureBox box;
    box.resize(100, 80);
    box.SetBackColor(LightYellow);
    QCOMPARE(box.TwipsWidth(), 1500);
    QCOMPARE(box.TwipsHeight(), 1200);
    QVERIFY(InkBounds(Snapshot(box), LightYellow).isEmpty());
}

void TestSurfaces::pictureShowsTextDrawnBeforeTheBoxWasShown_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");

    QTest::newRow("first cell") << "W" << 625.2 << 625.0;
    QTest::newRow("last cell of thirty") << "M" << 6252.0 << 6252.0;
    QTest::newRow("word") << "WORDSEARCH" << 1500.0 << 3000.0;
}

void TestSurfaces::pictureShowsTextDrawnBeforeTheBoxWasShown() {
    QFETCH(QString, text);
    QFETCH(double, x);
    QFETCH(double, y);

    PictureBox box;
    box.resize(521, 521);
    box.SetBackColor(LightYellow);
    PictureSurface surface(box);
    QCOMPARE(surface.ScaleWidth(), 7815.0);
    // The box's own font: "Courier New" 8.25 pt.
    QCOMPARE(surface.FontSize(), 8.25);
    QVERIFY(qAbs(surface.TextWidth(text) - MonoWidth(text, 8.25)) < 1);
    surface.SetCurrentX(x);
    surface.SetCurrentY(y);
    surface.Print(text);
    const QRectF cell(x / 15, y / 15, surface.TextWidth(text) / 15, (surface.CurrentY() - y) / 15);

    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QRect ink = InkBounds(Snapshot(box), LightYellow);
    QVERIFY(!ink.isEmpty());
    // The text hangs from its top left corner and fills the width it was measured at.
    QVERIFY2(cell.adjusted(-1, -1, 1, 1).contains(ink), qPrintable(QStringLiteral("ink %1,%2 %3x%4")
                                                                       .arg(ink.x())
                                                                       .arg(ink.y())
                                                                       .arg(ink.width())
                                                                       .arg(ink.height())));
    QVERIFY(ink.left() - cell.left() < 2);
    QVERIFY(ink.top() - cell.top() < cell.height() / 2);
    QVERIFY(ink.width() > cell.width() - 3);
}

void TestSurfaces::pictureKeepsEarlierDrawing() {
    PictureBox box;
    box.resize(300, 300);
    box.SetBackColor(LightYellow);
    PictureSurface surface(box);
    surface.SetCurrentX(150);
    surface.SetCurrentY(150);
    surface.Print(QStringLiteral("A"));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    surface.SetCurrentX(3000);
    surface.SetCurrentY(3000);
    surface.Print(QStringLiteral("B"));
    box.hide();
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    const QImage image = Snapshot(box);
    QVERIFY(!InkBounds(image.copy(0, 0, 100, 100), LightYellow).isEmpty());
    QVERIFY(!InkBounds(image.copy(190, 190, 100, 100), LightYellow).isEmpty());
}

void TestSurfaces::pictureLayersUnderTheDrawing() {
    PictureBox box;
    box.resize(300, 300);
    box.SetBackColor(LightYellow);
    const QColor fill(204, 220, 250);
    PictureSurface marks(box, 0);
    marks.Capsule(1500, 1500, 3000, 1500, 900, fill, fill);
    PictureSurface drawing(box);
    drawing.SetFontSize(24);
    drawing.SetCurrentX(1500);
    drawing.SetCurrentY(1200);
    drawing.Print(QStringLiteral("W"));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    // The drawing's ink lies over the mark, in its own colour.
    const QImage both = Snapshot(box);
    const QRect ink = InkBounds(both, LightYellow);
    int black = 0;
    for (int y = ink.top(); y <= ink.bottom(); ++y)
        for (int x = ink.left(); x <= ink.right(); ++x)
            black += both.pixelColor(x, y) == Qt::black;
    QVERIFY(black > 10);
    QCOMPARE(both.pixelColor(150, 100), fill);

    // Hidden, the mark's layer leaves the drawing as it is without it; shown, it is back;
    // cleared, it is gone while the drawing stays.
    box.ShowLayer(0, false);
    const QImage hidden = Snapshot(box);
    QCOMPARE(hidden.pixelColor(150, 100), LightYellow);
    box.ShowLayer(0, true);
    QCOMPARE(Snapshot(box), both);
    box.Cls(0);
    QCOMPARE(Snapshot(box), hidden);
    box.Cls();
    QVERIFY(InkBounds(Snapshot(box), LightYellow).isEmpty());
}

void TestSurfaces::pictureTextFollowsItsFont() {
    // The same letter in a small font and then a large one, beside the large one alone.
    PictureBox both;
    PictureBox large;
    for (PictureBox* box : {&both, &large}) {
        box->resize(300, 300);
        box->SetBackColor(LightYellow);
    }
    PictureSurface twice(both);
    twice.SetCurrentX(150);
    twice.SetCurrentY(150);
    twice.Print(QStringLiteral("W"));
    PictureSurface once(large);
    for (PictureSurface* surface : {&twice, &once}) {
        surface->SetFontSize(24);
        surface->SetCurrentX(1500);
        surface->SetCurrentY(1500);
        surface->Print(QStringLiteral("W"));
    }
    for (PictureBox* box : {&both, &large}) {
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box));
    }
    const QRect second(90, 90, 210, 210);
    QCOMPARE(Snapshot(both).copy(second), Snapshot(large).copy(second));
}

void TestSurfaces::picturePaintedAheadFollowsTheLastChange_data() {
    QTest::addColumn<bool>("cleared");
    QTest::addColumn<bool>("added");
    QTest::addColumn<double>("scale");

    QTest::newRow("a mark added") << false << true << 2.0;
    QTest::newRow("cleared and drawn afresh") << true << true << 2.0;
    QTest::newRow("cleared") << true << false << 2.0;
    QTest::newRow("scaled once more") << false << false << 1.5;
}

void TestSurfaces::picturePaintedAheadFollowsTheLastChange() {
    QFETCH(bool, cleared);
    QFETCH(bool, added);
    QFETCH(double, scale);
    const QColor fill(204, 220, 250);
    const auto first = [&](PictureSurface& marks) {
        marks.Capsule(750, 750, 2250, 750, 300, Qt::black, fill);
    };
    const auto second = [&](PictureSurface& marks) {
        marks.Capsule(750, 2250, 750, 3000, 300, Qt::black, fill);
    };

    // A shown box, scaled: its marks are painted ahead on another thread, and changed at once.
    PictureBox box;
    box.resize(300, 300);
    box.SetBackColor(LightYellow);
    PictureSurface marks(box, 0);
    first(marks);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.SetScale(2);
    if (cleared)
        box.Cls(0);
    if (added)
        second(marks);
    box.SetScale(scale);

    // The same marks drawn into a box at that scale from the start.
    PictureBox fresh;
    fresh.resize(300, 300);
    fresh.SetBackColor(LightYellow);
    fresh.SetScale(scale);
    PictureSurface freshMarks(fresh, 0);
    if (!cleared)
        first(freshMarks);
    if (added)
        second(freshMarks);
    fresh.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fresh));
    QCOMPARE(Snapshot(box), Snapshot(fresh));
}

void TestSurfaces::pictureCapsuleRoundsItsSegment_data() {
    QTest::addColumn<QLineF>("segment"); // in twips

    QTest::newRow("across") << QLineF(1500, 2250, 3000, 2250);
    QTest::newRow("diagonal, backwards") << QLineF(3000, 3000, 1500, 1500);
    QTest::newRow("no length: a circle") << QLineF(2250, 2250, 2250, 2250);
}

void TestSurfaces::pictureCapsuleRoundsItsSegment() {
    QFETCH(QLineF, segment);
    PictureBox box;
    box.resize(300, 300);
    box.SetBackColor(LightYellow);
    PictureSurface surface(box);
    surface.SetDrawWidth(2);
    const QColor line(30, 90, 200);
    const QColor fill(204, 220, 250);
    const double radius = 300;
    surface.Capsule(segment.x1(), segment.y1(), segment.x2(), segment.y2(), radius, line, fill);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QImage image = Snapshot(box);
    const auto colourAt = [&](QPointF twips) {
        return image.pixelColor((twips / PictureBox::TwipsPerPixel).toPoint());
    };

    // Filled along the segment; outlined at the radius all round it, beyond its ends too;
    // nothing farther out.
    const QPointF along =
        segment.length() > 0 ? (segment.p2() - segment.p1()) / segment.length() : QPointF(1, 0);
    const QPointF across(-along.y(), along.x());
    for (const QPointF point : {segment.p1(), segment.center(), segment.p2()})
        QCOMPARE(colourAt(point), fill);
    // The outline is smoothed: a pixel next to the point has nearly its colour.
    const auto lineNear = [&](QPointF twips) {
        const QPoint pixel = (twips / PictureBox::TwipsPerPixel).toPoint();
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const QColor c = image.pixelColor(pixel + QPoint(dx, dy));
                if (qAbs(c.red() - line.red()) + qAbs(c.green() - line.green()) +
                        qAbs(c.blue() - line.blue()) <
                    60)
                    return true;
            }
        return false;
    };
    for (const QPointF point :
         {segment.center() + across * radius, segment.center() - across * radius,
          segment.p1() - along * radius, segment.p2() + along * radius})
        QVERIFY(lineNear(point));
    for (const QPointF point :
         {segment.center() + across * (radius + 60), segment.p1() - along * (radius + 60),
          segment.p2() + along * (radius + 60)})
        QCOMPARE(colourAt(point), LightYellow);

    // Cls leaves the background only.
    box.Cls();
    QVERIFY(InkBounds(Snapshot(box), LightYellow).isEmpty());
}

void TestSurfaces::pictureLineIsBlackAndAsWideAsSet_data() {
    QTest::addColumn<int>("drawWidth");
    QTest::addColumn<int>("pixels");

    QTest::newRow("thin") << 1 << 1;
    QTest::newRow("three") << 3 << 3;
    QTest::newRow("none is thin") << 0 << 1;
}

void TestSurfaces::pictureLineIsBlackAndAsWideAsSet() {
    QFETCH(int, drawWidth);
    QFETCH(int, pixels);

    PictureBox box;
    box.resize(300, 300);
    box.SetBackColor(LightYellow);
    PictureSurface surface(box);
    surface.SetDrawWidth(drawWidth);
    surface.Line(300, 1515, 3000, 1515);
    QCOMPARE(surface.CurrentX(), 3000.0);
    QCOMPARE(surface.CurrentY(), 1515.0);

    const QImage image = Snapshot(box);
    const QRect ink = InkBounds(image, LightYellow);
    QCOMPARE(ink.height(), pixels);
    QVERIFY(qAbs(ink.center().y() - 101) <= 1);
    QVERIFY(qAbs(ink.left() - 20) <= pixels);
    QVERIFY(qAbs(ink.right() - 200) <= pixels);
    QCOMPARE(image.pixelColor(110, ink.center().y()), QColor(Qt::black));
}

void TestSurfaces::printEndsTheLine() {
    PictureBox box;
    PictureSurface surface(box);
    surface.SetCurrentX(500);
    surface.SetCurrentY(700);
    surface.Print(QStringLiteral("A"));
    QCOMPARE(surface.CurrentX(), 0.0);
    // The next line starts at least a font height further down, and not two.
    const double advance = surface.CurrentY() - 700;
    QVERIFY2(advance >= 8.25 * 20 && advance < 2 * 8.25 * 20, qPrintable(QString::number(advance)));
}

void TestSurfaces::glyphRunsPaintWhatDrawTextPaints_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<double>("points");
    QTest::addColumn<double>("scale");

    // The grid's letters, the puzzle's title and its word list, in the faces the fonts package
    // gives them; the box from smaller than its design to the largest screens'.
    struct Face {
        const char* Family;
        bool Bold;
        double Points;
    };
    for (const Face& face : {Face{"Courier New", false, 8.25}, Face{"Courier New", true, 14},
                             Face{"Times New Roman", true, 26}, Face{"Times New Roman", false, 11}})
        for (const double scale : {0.75, 1.0, 1.5, 2.25, 3.0})
            QTest::addRow("%s%s %g pt at %g", face.Family, face.Bold ? " bold" : "", face.Points,
                          scale)
                << QString::fromLatin1(face.Family) << face.Bold << face.Points << scale;
}

void TestSurfaces::glyphRunsPaintWhatDrawTextPaints() {
    QFETCH(QString, family);
    QFETCH(bool, bold);
    QFETCH(double, points);
    QFETCH(double, scale);
    // Capitals and small letters with accents, composed and with combining marks, and a grid's
    // row of letters and spaces.
    const QStringList lines = {QStringLiteral(u"ÀÉÎÕÜ ÇÑ ÅØÆ"), QStringLiteral(u"àéîõü çñ ßÿ"),
                               QStringLiteral(u"E\u0301 A\u0300 N\u0303 O\u0308"),
                               QStringLiteral(u"Q W É R T Y")};

    PictureBox shaped;
    PictureBox drawn;
    PictureSurface runs(shaped);
    DrawTextSurface text(drawn);
    for (PictureBox* box : {&shaped, &drawn}) {
        box->resize(960, 640);
        box->SetBackColor(LightYellow);
        box->SetScale(scale);
    }
    for (TwipsSurface* surface : std::initializer_list<TwipsSurface*>{&runs, &text}) {
        surface->SetFontName(family);
        surface->SetFontBold(bold);
        surface->SetFontSize(points);
        surface->SetCurrentX(150);
        surface->SetCurrentY(90);
        for (const QString& line : lines) {
            surface->SetCurrentX(150 + 7.5 / scale); // off the pixel grid too
            surface->Print(line);
        }
        // A line shaped before, in a smaller font: shaped again, not taken from the last.
        surface->SetFontSize(points * 0.75);
        surface->SetCurrentX(150);
        surface->Print(lines[0]);
    }
    // The real face, not a fallback that the fonts package would replace.
    QFont font(family);
    font.setBold(bold);
    QVERIFY2(QFontInfo(font).family().startsWith(QLatin1String("Liberation")),
             qPrintable(QFontInfo(font).family()));

    for (PictureBox* box : {&shaped, &drawn}) {
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box));
    }
    const QImage expected = Snapshot(drawn);
    // Every line drawn, whole inside the box.
    const QRect ink = InkBounds(expected, LightYellow);
    QVERIFY(!ink.isEmpty());
    QVERIFY2(QRect(QPoint(1, 1), expected.size() - QSize(2, 2)).contains(ink),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(ink.x())
                            .arg(ink.y())
                            .arg(ink.width())
                            .arg(ink.height())));
    QCOMPARE(Snapshot(shaped), expected);
}

void TestSurfaces::recordingKeepsEveryOperation() {
    using Kind = RecordedOperation::Kind;
    RecordingSurface surface({QStringLiteral("Courier New"), 8.25, false, false});
    surface.SetFontName(QStringLiteral("Times New Roman"));
    surface.SetFontSize(26);
    surface.SetFontBold(true);
    surface.SetFontItalic(true);
    surface.SetCurrentX(1234.5);
    surface.SetCurrentY(720);
    surface.Print(QStringLiteral("Title"));
    QCOMPARE(surface.CurrentX(), 0.0);
    QCOMPARE(surface.CurrentY(), 720.0 + 26 * 20);
    surface.SetDrawWidth(1);
    surface.Line(504, 1584, 9000, 1584);
    QCOMPARE(surface.CurrentX(), 9000.0);
    QCOMPARE(surface.CurrentY(), 1584.0);
    QVERIFY(surface.EndDoc());

    const RecordedFont title{QStringLiteral("Times New Roman"), 26, true, true};
    const auto& operations = surface.Operations();
    std::vector<Kind> kinds;
    for (const auto& operation : operations)
        kinds.push_back(operation.kind);
    QCOMPARE(kinds,
             (std::vector<Kind>{Kind::FontName, Kind::FontSize, Kind::FontBold, Kind::FontItalic,
                                Kind::Print, Kind::DrawWidth, Kind::Line, Kind::EndDoc}));
    QCOMPARE(operations[0].font,
             (RecordedFont{QStringLiteral("Times New Roman"), 8.25, false, false}));
    QCOMPARE(operations[1].font.size, 26.0);

    const auto prints = surface.OperationsOf(Kind::Print);
    QCOMPARE(prints.size(), std::size_t(1));
    QCOMPARE(prints[0].text, QStringLiteral("Title"));
    QCOMPARE(prints[0].from, QPointF(1234.5, 720));
    QCOMPARE(prints[0].font, title);

    const auto lines = surface.OperationsOf(Kind::Line);
    QCOMPARE(lines.size(), std::size_t(1));
    QCOMPARE(lines[0].from, QPointF(504, 1584));
    QCOMPARE(lines[0].to, QPointF(9000, 1584));
    QCOMPARE(lines[0].drawWidth, 1);
}

void TestSurfaces::recordingMeasuresByItsRules() {
    RecordingSurface surface;
    surface.SetFontSize(11);
    QCOMPARE(surface.FontSize(), 11.0);
    QCOMPARE(surface.TextWidth(QStringLiteral("Lantern")), 700.0);
    QCOMPARE(surface.TextWidth(QString()), 0.0);

    surface.SetScaleWidth(11500);
    surface.SetFontSizeRule([](const RecordedFont& font) { return font.size - 0.02; });
    surface.SetTextWidthRule(
        [](const QString& text, const RecordedFont& font) { return text.size() * font.size; });
    QCOMPARE(surface.ScaleWidth(), 11500.0);
    QCOMPARE(surface.FontSize(), 10.98);
    QCOMPARE(surface.TextWidth(QStringLiteral("Lantern")), 77.0);
}

void TestSurfaces::greyPngReadsBackAsWritten_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("a page's width") << QSize(2479, 40);
    QTest::newRow("one pixel") << QSize(1, 1);
    QTest::newRow("odd sizes") << QSize(37, 23);
}

// Every grey level, in every place, read back by Qt's own reader as it was written, with its
// resolution.
void TestSurfaces::greyPngReadsBackAsWritten() {
    QFETCH(QSize, size);
    QImage image(size, QImage::Format_Grayscale8);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.scanLine(y)[x] = static_cast<uchar>((x * 7 + y * 13) % 256);
    image.setDotsPerMeterX(11811);
    image.setDotsPerMeterY(11811);
    QBuffer png;
    QVERIFY(png.open(QIODevice::WriteOnly));
    QVERIFY(WriteGreyPng(image, png));
    QImage read;
    QVERIFY(read.loadFromData(png.data(), "PNG"));
    QCOMPARE(read.convertToFormat(QImage::Format_Grayscale8), image);
    QCOMPARE(read.dotsPerMeterX(), 11811);
    // A colour image is not this writer's.
    QVERIFY(!WriteGreyPng(image.convertToFormat(QImage::Format_RGB32), png));
}

QV_TEST_MAIN(TestSurfaces)
#include "tst_surfaces.moc"
