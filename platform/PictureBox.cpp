#include "platform/PictureBox.h"

#include "platform/PainterSurface.h"

#include <QPainter>

int TwipsPicture::metric(PaintDeviceMetric metric) const {
    switch (metric) {
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return static_cast<int>(PainterSurface::TwipsPerInch);
    default:
        return QPicture::metric(metric);
    }
}

PictureBox::PictureBox(QWidget* parent)
    : QWidget(parent), backColor_(palette().color(QPalette::Window)) {
    QFont font(QStringLiteral("Courier New"));
    font.setPointSizeF(8.25);
    setFont(font);
}

void PictureBox::SetBackColor(const QColor& color) {
    backColor_ = color;
    update();
}

void PictureBox::Record(const std::function<void(QPainter&)>& step) {
    // Each step is a picture of its own: a picture being recorded cannot be replayed.
    pictures_.emplace_back();
    QPainter painter(&pictures_.back());
    step(painter);
    painter.end();
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), backColor_);
    painter.scale(1.0 / TwipsPerPixel, 1.0 / TwipsPerPixel);
    for (const TwipsPicture& picture : pictures_)
        painter.drawPicture(0, 0, picture);
}
