#pragma once

#include "platform/PainterSurface.h"

#include <QPainter>

class QPagedPaintDevice;

// Draws pages on a printer or a PDF writer, in twips from the top left corner of its printable
// area.
// The document starts when the surface is made; a printer that cannot start it (no printer,
// a file that cannot be written) leaves the surface inactive: it then draws nothing and its
// EndDoc fails.
class PrinterSurface final : public PainterSurface {
public:
    explicit PrinterSurface(QPagedPaintDevice& printer);

    double ScaleWidth() const override;
    // Sends the page and starts the next, which draws from the top again; false when the
    // printer failed.
    bool NewPage();
    // Sends the last page and ends the document.
    bool EndDoc() override;

private:
    const QPaintDevice& Device() const override;
    void Paint(const std::function<void(QPainter&)>& step) override;

    QPagedPaintDevice& printer_;
    QPainter painter_;
};
