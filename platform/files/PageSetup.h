#pragma once

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QString>

// What a page is printed or written on, as a printer lays it out (the paper, its margins, the
// resolution) and what the document says of itself: all the PDF and picture writers need of a
// printer, without one.
struct PageSetup {
    QPageLayout Layout;
    int Resolution = 1200;
    QString Title;
    QString Creator;
    QPagedPaintDevice::PdfVersion PdfVersion = QPagedPaintDevice::PdfVersion_1_4;
};
