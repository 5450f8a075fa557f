#include "platform/widgets/PictureBox.h"

#include "platform/files/PainterSurface.h"
#include "platform/widgets/AccessibleFactory.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <QThreadPool>
#include <QTimer>

#include <memory>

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

// The steps painted in twips onto clear pixels of that size; null when there are none.
QImage Painted(const std::vector<std::function<void(QPainter&)>>& steps, QSize pixels, qreal ratio,
               double scale) {
    if (steps.empty())
        return QImage();
    QImage painted(pixels, QImage::Format_ARGB32_Premultiplied);
    painted.setDevicePixelRatio(ratio);
    painted.fill(Qt::transparent);
    QPainter painter(&painted);
    painter.scale(scale / PictureBox::TwipsPerPixel, scale / PictureBox::TwipsPerPixel);
    for (const auto& step : steps)
        step(painter);
    return painted;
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
    for (Layer& layer : layers_) {
        Forget(layer);
        layer.Stale = true;
    }
    update();
    if (isVisible())
        PaintAhead();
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

void PictureBox::Record(const std::function<void(QPainter&)>& step, int layer, StepThread thread) {
    // The steps themselves are kept and run again whenever the layer is painted, as a picture
    // would replay them; keeping them costs next to nothing, where a picture per step costs a
    // painter each.
    Layer& kept = layers_[static_cast<std::size_t>(layer)];
    Forget(kept);
    kept.Steps.push_back(step);
    kept.AnyThread = kept.AnyThread && thread == StepThread::Any;
    kept.Stale = true;
    update();
}

void PictureBox::Cls(int layer) {
    Layer& cleared = layers_[static_cast<std::size_t>(layer)];
    Forget(cleared);
    cleared.Steps.clear();
    cleared.AnyThread = true;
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

void PictureBox::Forget(Layer& layer) {
    if (layer.Painting.valid())
        layer.Painting.wait();
    layer.Painting = {};
}

void PictureBox::Ready(Layer& layer) {
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = size() * ratio;
    const auto current = [&](const QImage& image) {
        return image.isNull() ? layer.Steps.empty()
                              : image.size() == pixels && image.devicePixelRatio() == ratio;
    };
    if (layer.Painting.valid()) {
        QImage painted = layer.Painting.get();
        if (current(painted)) {
            layer.Pixels = std::move(painted);
            layer.Stale = false;
        }
    }
    if (!layer.Stale && current(layer.Pixels))
        return;
    layer.Stale = false;
    layer.Pixels = Painted(layer.Steps, pixels, ratio, scale_);
}

void PictureBox::PaintAhead() {
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = size() * ratio;
    for (Layer& layer : layers_) {
        if (!layer.Stale || !layer.AnyThread || layer.Steps.empty() || layer.Painting.valid())
            continue;
        auto promise = std::make_shared<std::promise<QImage>>();
        layer.Painting = promise->get_future();
        // The other thread paints copies of the steps, and never touches the box.
        QThreadPool::globalInstance()->start(
            [promise, steps = layer.Steps, pixels, ratio, scale = scale_] {
                promise->set_value(Painted(steps, pixels, ratio, scale));
            });
    }
}

void PictureBox::showEvent(QShowEvent* event) {
    // A window shown waits for the window manager before its first paint: the box readies its
    // layers meanwhile.
    PaintAhead();
    ReadyLaterOn();
    QWidget::showEvent(event);
}

void PictureBox::ReadyLaterOn() {
    if (readyingLater_)
        return;
    readyingLater_ = true;
    QTimer::singleShot(0, this, [this] {
        readyingLater_ = false;
        for (Layer& layer : layers_)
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
            painter.drawImage(0, 0, layer.Pixels);
    }
    if (hiddenStale)
        ReadyLaterOn();
}
