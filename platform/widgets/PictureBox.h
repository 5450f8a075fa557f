#pragma once

#include <QColor>
#include <QImage>
#include <QPicture>
#include <QRectF>
#include <QWidget>

#include <array>
#include <cmath>
#include <functional>
#include <future>
#include <vector>

class QPainter;

// A device whose unit is the twip: fonts resolved on it are sized for 1440 dots per inch.
class TwipsPicture final : public QPicture {
protected:
    int metric(PaintDeviceMetric metric) const override;
};

// The puzzle window's picture box. It keeps everything drawn into it, in twips, and shows it
// at 15 twips to the pixel times its scale whenever it is painted; a new one is blank, and Cls
// makes it so again.
// What is drawn goes to its top layer, the drawing; marks may go to the layers under it. Each
// layer is kept as pixels once painted, so a change to one paints that one again, and a layer
// hidden or shown paints none. When the box is shown or scaled, layers of shapes alone are
// painted on other threads while the window lays itself out.
class PictureBox : public QWidget {
    Q_OBJECT

public:
    static constexpr int TwipsPerPixel = 15;
    // Layers from the bottom up; the drawing is the top one.
    static constexpr int LayerCount = 3;
    static constexpr int DrawingLayer = LayerCount - 1;

    explicit PictureBox(QWidget* parent = nullptr);

    QColor BackColor() const { return backColor_; }
    void SetBackColor(const QColor& color);

    // Pixels of the box to a design pixel: a scaled box shows the same twips larger or smaller,
    // so what is drawn keeps its place in twips at every size.
    double Scale() const { return scale_; }
    void SetScale(double scale);
    int TwipsWidth() const { return static_cast<int>(std::lround(TwipsAt(width()))); }
    int TwipsHeight() const { return static_cast<int>(std::lround(TwipsAt(height()))); }
    double TwipsAt(double pixels) const { return pixels * TwipsPerPixel / scale_; }
    QPointF TwipsAt(QPointF pixels) const { return pixels * TwipsPerPixel / scale_; }
    QPointF PixelsOf(QPointF twips) const { return twips * scale_ / TwipsPerPixel; }
    QRectF PixelsOf(const QRectF& twips) const;

    // The part of the drawing a screen reader or a magnifier is given as the image, in twips;
    // the whole box until one is set.
    void SetImageArea(const QRectF& twips);
    QRect ImageRect() const;

    // Where a step may be painted: text only on the box's own thread, whose fonts it uses;
    // shapes on any.
    enum class StepThread { Own, Any };
    // Keeps one drawing step, painted in twips, and shows it from the next paint on.
    void Record(const std::function<void(QPainter&)>& step, int layer = DrawingLayer,
                StepThread thread = StepThread::Own);
    // Forgets every step of the layer; Cls of the drawing leaves the box blank but for marks.
    void Cls(int layer = DrawingLayer);
    // A hidden layer keeps its steps, and is made ready while the box is idle, so that showing
    // it draws nothing.
    void ShowLayer(int layer, bool shown);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Layer {
        std::vector<std::function<void(QPainter&)>> Steps;
        QImage Pixels;
        bool Stale = true;
        bool Shown = true;
        // Whether every step may be painted on another thread.
        bool AnyThread = true;
        // The pixels being painted on another thread, for the steps and the scale as they are.
        std::future<QImage> Painting;
    };
    // Paints the layer's steps into its pixels, when they are not the box's as it is now.
    void Ready(Layer& layer);
    // Starts painting the stale layers of shapes on other threads.
    void PaintAhead();
    // The layer's steps or the box's scale change: pixels being painted for them are of no use.
    static void Forget(Layer& layer);
    // Readies the stale layers, shown or hidden, once the event loop is idle.
    void ReadyLaterOn();

    QColor backColor_;
    double scale_ = 1.0;
    QRectF imageArea_;
    std::array<Layer, LayerCount> layers_;
    bool readyingLater_ = false;
};
