#include "platform/files/PrinterSurface.h"

#include <QPagedPaintDevice>

PrinterSurface::PrinterSurface(QPagedPaintDevice& printer)
    : PainterSurface(QFont(), Qt::black), device_(printer), printer_(&printer),
      // The printer's own width is that of its printable area, and it draws from its corner.
      width_(printer.width()), height_(printer.height()) {
    painter_.begin(&printer);
}

PrinterSurface::PrinterSurface(QPaintDevice& page, const QRect& printable)
    : PainterSurface(QFont(), Qt::black), device_(page), printer_(nullptr),
      width_(printable.width()), height_(printable.height()) {
    if (painter_.begin(&page))
        painter_.translate(printable.topLeft());
}

double PrinterSurface::ScaleWidth() const {
    return width_ / UnitsPerTwip();
}

double PrinterSurface::ScaleHeight() const {
    return height_ / UnitsPerTwip();
}

bool PrinterSurface::NewPage() {
    return painter_.isActive() && printer_ && printer_->newPage();
}

bool PrinterSurface::EndDoc() {
    return painter_.isActive() && painter_.end();
}

const QPaintDevice& PrinterSurface::Device() const {
    return device_;
}

void PrinterSurface::Paint(const std::function<void(QPainter&)>& step) {
    if (painter_.isActive())
        step(painter_);
}
