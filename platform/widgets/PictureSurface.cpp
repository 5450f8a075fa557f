#include "platform/widgets/PictureSurface.h"

PictureSurface::PictureSurface(PictureBox& box, int layer)
    : PainterSurface(box.font(), box.palette().color(QPalette::WindowText)), box_(box),
      layer_(layer) {}

void PictureSurface::PaintText(const QFont& font, const QColor& color, QPointF baseline,
                               const QString& text) {
    box_.Record([runs = shaped_.Shaped(font, text), color,
                 baseline](QPainter& painter) { DrawShaped(painter, baseline, runs, color); },
                layer_);
}
