#pragma once

#include "platform/files/GlyphRuns.h"
#include "platform/files/PainterSurface.h"
#include "platform/widgets/PictureBox.h"

// Draws into a picture box, which keeps the drawing and shows it whenever it is painted,
// also when it was drawn before the box was first shown.
class PictureSurface final : public PainterSurface {
public:
    // Starts with the box's own font, in the box's text colour; draws into the layer.
    explicit PictureSurface(PictureBox& box, int layer = PictureBox::DrawingLayer);

    double ScaleWidth() const override { return box_.TwipsWidth(); }
    double ScaleHeight() const override { return box_.TwipsHeight(); }
    // The box shows what was drawn at once; there is no page to send.
    bool EndDoc() override { return true; }

private:
    const QPaintDevice& Device() const override { return twips_; }
    // Steps other than text draw shapes, which the box may paint on any thread.
    void Paint(const std::function<void(QPainter&)>& step) override {
        box_.Record(step, layer_, PictureBox::StepThread::Any);
    }
    // The box draws its steps again at every scale: its text is shaped once, when drawn.
    void PaintText(const QFont& font, const QColor& color, QPointF baseline,
                   const QString& text) override;

    PictureBox& box_;
    int layer_;
    TwipsPicture twips_;
    ShapedLines shaped_;
};
