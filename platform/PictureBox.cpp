#include "platform/PictureBox.h"

#include "platform/PainterSurface.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

namespace {
// What the box shows is a drawing: screen readers meet an image, named and described by
// whoever draws into it.
QAccessibleInterface* PictureBoxInterface(const QString& className, QObject* object) {
    if (className == QLatin1String("PictureBox"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    return nullptr;
}
} // namespace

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
    static const bool accessible = [] {
        QAccessible::installFactory(PictureBoxInterface);
        return true;
    }();
    Q_UNUSED(accessible);
    QFont font(QStringLiteral("Courier New"));
    font.setPointSizeF(8.25);
    setFont(font);
}

void PictureBox::SetBackColor(const QColor& color) {
    backColor_ = color;
    update();
}

void PictureBox::Record(const std::function<void(QPainter&)>& step) {
    // The steps themselves are kept and run again at each paint, as a picture would replay
    // them; keeping them costs next to nothing, where a picture per step costs a painter each.
    steps_.push_back(step);
    update();
}

void PictureBox::Cls() {
    steps_.clear();
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), backColor_);
    painter.scale(1.0 / TwipsPerPixel, 1.0 / TwipsPerPixel);
    for (const auto& step : steps_)
        step(painter);
}
