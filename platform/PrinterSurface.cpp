#include "platform/PrinterSurface.h"

#include <QPagedPaintDevice>

PrinterSurface::PrinterSurface(QPagedPaintDevice& printer)
    : PainterSurface(QFont(), Qt::black), printer_(printer) {
    painter_.begin(&printer_);
}

double PrinterSurface::ScaleWidth() const {
    // The printer's own width is that of its printable area, in device units.
    return printer_.width() / UnitsPerTwip();
}

bool PrinterSurface::NewPage() {
    return painter_.isActive() && printer_.newPage();
}

bool PrinterSurface::EndDoc() {
    return painter_.isActive() && painter_.end();
}

const QPaintDevice& PrinterSurface::Device() const {
    return printer_;
}

void PrinterSurface::Paint(const std::function<void(QPainter&)>& step) {
    if (painter_.isActive())
        step(painter_);
}
