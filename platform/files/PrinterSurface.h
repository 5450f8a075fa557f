#pragma once

#include "platform/files/GlyphRuns.h"
#include "platform/files/PainterSurface.h"

#include <QImage>
#include <QPainter>
#include <QRect>

#include <optional>
#include <vector>

class QPagedPaintDevice;

// Draws pages on a printer or a PDF writer, in twips from the top left corner of its printable
// area, or one page on another device (an image, a vector drawing) whose printable area the
// caller gives.
// The document starts when the surface is made; a printer that cannot start it (no printer,
// a file that cannot be written) leaves the surface inactive: it then draws nothing and its
// EndDoc fails.
class PrinterSurface final : public PainterSurface {
public:
    explicit PrinterSurface(QPagedPaintDevice& printer);
    // One page on `page`, its printable area at `printable`, in the device's units.
    PrinterSurface(QPaintDevice& page, const QRect& printable);

    double ScaleWidth() const override;
    double ScaleHeight() const override;
    // Sends the page and starts the next, which draws from the top again; false when the
    // printer failed, or the device has one page only.
    bool NewPage();
    // Sends the last page and ends the document.
    bool EndDoc() override;

private:
    const QPaintDevice& Device() const override;
    void Paint(const std::function<void(QPainter&)>& step) override;
    void PaintLine(const QLineF& line, const QPen& pen) override;
    void PaintShape(const QPainterPath& shape, const QPen& pen, const QBrush& brush) override;
    // Runs `draw` on a 32-bit copy of the grey page's pixels within `reach` (in the painter's
    // units), then copies their grey back.
    void PaintOnGreyCopy(const QRectF& reach, const std::function<void(QPainter&)>& draw);
    void PaintText(const QFont& font, const QColor& color, QPointF baseline,
                   const QString& text) override;

    QPaintDevice& device_;
    QPagedPaintDevice* const printer_;
    // The printable area's size in device units.
    int width_;
    int height_;
    QPainter painter_;
    // The lines a PDF or a picture was given, shaped.
    ShapedLines shapedLines_;
    // The font last given to the painter of a vector drawing, if any.
    std::optional<QFont> paintedFont_;
    // The grey page a picture is drawn on, if it is one.
    QImage* greyPage_;
    // The pixels under the shape being drawn on the grey page, 32 bits each.
    std::vector<QRgb> copyPixels_;
};
