#pragma once

#include "platform/TwipsSurface.h"

#include <QColor>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPointF>

#include <algorithm>
#include <functional>

// The drawing that the picture box and the printer share. Fonts are resolved for the device
// itself and the painter is never scaled, since a scaled painter would scale a font's size a
// second time; twips become device units here instead.
class PainterSurface : public TwipsSurface {
public:
    static constexpr double TwipsPerInch = 1440;
    static constexpr double TwipsPerPoint = 20;
    // One unit of the draw width is one 96-dpi pixel, on screen and on paper alike.
    static constexpr double TwipsPerDrawWidth = 15;

    void SetFontName(const QString& name) override { font_.setFamily(name); }
    void SetFontSize(double points) override { font_.setPointSizeF(points); }
    void SetFontBold(bool bold) override { font_.setBold(bold); }
    void SetFontItalic(bool italic) override { font_.setItalic(italic); }
    // Read from the pixel size the device gives: Qt shares one font between devices of other
    // resolutions at equal pixel sizes, so the point size it reports may be another device's.
    double FontSize() const override {
        return QFontInfo(DeviceFont()).pixelSize() / UnitsPerTwip() / TwipsPerPoint;
    }

    double TextWidth(const QString& text) const override {
        return QFontMetricsF(DeviceFont()).horizontalAdvance(text) / UnitsPerTwip();
    }

    void SetCurrentX(double x) override { x_ = x; }
    void SetCurrentY(double y) override { y_ = y; }
    double CurrentX() const override { return x_; }
    double CurrentY() const override { return y_; }

    void Print(const QString& text) override {
        const QFont font = DeviceFont();
        const QFontMetricsF metrics(font);
        const double k = UnitsPerTwip();
        const QPointF baseline(x_ * k, y_ * k + metrics.ascent());
        Paint([&](QPainter& painter) {
            painter.setFont(font);
            painter.setPen(textColor_);
            painter.drawText(baseline, text);
        });
        x_ = 0;
        y_ += metrics.lineSpacing() / k;
    }

    // A width below 1 would be undefined for the pen; it draws the thin line instead.
    void SetDrawWidth(int width) override { drawWidth_ = std::max(1, width); }

    void Line(double x1, double y1, double x2, double y2) override {
        const double k = UnitsPerTwip();
        const QPen pen(Qt::black, drawWidth_ * TwipsPerDrawWidth * k);
        Paint([&](QPainter& painter) {
            painter.setPen(pen);
            painter.drawLine(QPointF(x1 * k, y1 * k), QPointF(x2 * k, y2 * k));
        });
        x_ = x2;
        y_ = y2;
    }

protected:
    PainterSurface(const QFont& font, const QColor& textColor)
        : font_(font), textColor_(textColor) {}

    // The device that fonts are measured on; its resolution sets the units of Paint.
    virtual const QPaintDevice& Device() const = 0;
    // Runs one drawing step on the device, in device units.
    virtual void Paint(const std::function<void(QPainter&)>& step) = 0;

    double UnitsPerTwip() const { return Device().logicalDpiX() / TwipsPerInch; }

private:
    QFont DeviceFont() const { return QFont(font_, &Device()); }

    QFont font_;
    QColor textColor_;
    double x_ = 0;
    double y_ = 0;
    int drawWidth_ = 1;
};
