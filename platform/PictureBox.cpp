#include "platform/PictureBox.h"

#include "platform/AccessibleFactory.h"
#include "platform/PainterSurface.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <QTimer>

namespace {
// What the box shows is a drawing: screen readers meet an image, named and described by
// whoever draws into it.
class PictureBoxAccessible final : public QAccessibleWidget {
public:
    explicit PictureBoxAccessible(PictureBox* box) : QAccessibleWidget(box, QAccessible::Graphic) {}

    QRect rect() const override {
        const auto* box = static_cast<const PictureBox*>(widget());
        const QRect image = box->ImageRect();
        return {box->mapToGlobal(image.topLeft()), image.size()};
    }
};

QAccessibleInterface* PictureBoxInterface(const QString& className, QObject* object) {
    if (className == QLatin1String("PictureBox"))
        return new PictureBoxAccessible(static_cast<PictureBox*>(object));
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
    InstallAccessibleFactory<PictureBoxInterface>();
    QFont font(QStringLiteral("Courier New"));
    font.setPointSizeF(8.25);
    setFont(font);
}

void PictureBox::SetBackColor(const QColor& color) {
    backColor_ = color;
    update();
}

void PictureBox::SetScale(double scale) {
    if (scale == scale_)
        return;
    scale_ = scale;
    for (Layer& layer : layers_)
        layer.Stale = true;
    update();
}

QRectF PictureBox::PixelsOf(const QRectF& twips) const {
    const double pixelsPerTwip = scale_ / TwipsPerPixel;
    return {twips.topLeft() * pixelsPerTwip, twips.size() * pixelsPerTwip};
}

void PictureBox::SetImageArea(const QRectF& twips) {
    imageArea_ = twips;
}

QRect PictureBox::ImageRect() const {
    return imageArea_.isEmpty() ? rect() : PixelsOf(imageArea_).toRect();
}

void PictureBox::Record(const std::function<void(QPainter&)>& step, int layer) {
    // The steps themselves are kept and run again whenever the layer is painted, as a picture
    // would replay them; keeping them costs next to nothing, where a picture per step costs a
    // painter each.
    Layer& kept = layers_[static_cast<std::size_t>(layer)];
    kept.Steps.push_back(step);
    kept.Stale = true;
    update();
}

void PictureBox::Cls(int layer) {
    Layer& cleared = layers_[static_cast<std::size_t>(layer)];
    cleared.Steps.clear();
    cleared.Stale = true;
    update();
}

void PictureBox::ShowLayer(int layer, bool shown) {
    Layer& changed = layers_[static_cast<std::size_t>(layer)];
    if (changed.Shown == shown)
        return;
    changed.Shown = shown;
    update();
}

void PictureBox::Ready(Layer& layer) {
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = size() * ratio;
    if (!layer.Stale && layer.Pixels.size() == pixels && layer.Pixels.devicePixelRatio() == ratio)
        return;
    layer.Stale = false;
    if (layer.Steps.empty()) {
        layer.Pixels = QPixmap();
        return;
    }
    layer.Pixels = QPixmap(pixels);
    layer.Pixels.setDevicePixelRatio(ratio);
    layer.Pixels.fill(Qt::transparent);
    QPainter painter(&layer.Pixels);
    painter.scale(scale_ / TwipsPerPixel, scale_ / TwipsPerPixel);
    for (const auto& step : layer.Steps)
        step(painter);
}

void PictureBox::ReadyHiddenLaterOn() {
    if (readyingLater_)
        return;
    readyingLater_ = true;
    QTimer::singleShot(0, this, [this] {
        readyingLater_ = false;
        for (Layer& layer : layers_)
            if (!layer.Shown)
                Ready(layer);
    });
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), backColor_);
    bool hiddenStale = false;
    for (Layer& layer : layers_) {
        if (!layer.Shown) {
            hiddenStale = hiddenStale || layer.Stale;
            continue;
        }
        Ready(layer);
        if (!layer.Pixels.isNull())
            painter.drawPixmap(0, 0, layer.Pixels);
    }
    if (hiddenStale)
        ReadyHiddenLaterOn();
}
