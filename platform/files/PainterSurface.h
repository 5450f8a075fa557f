#pragma once

#include "platform/files/TwipsSurface.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLineF>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QTransform>

#include <algorithm>
#include <functional>
#include <optional>

// The drawing that the picture box and the printer share. Fonts are resolved for the device
// itself and the painter is never scaled, since a scaled painter would scale a font's size a
// second time; twips become device units here instead.
class PainterSurface : public TwipsSurface {
public:
    static constexpr double TwipsPerInch = 1440;
    static constexpr double TwipsPerPoint = 20;

    void SetFontName(const QString& name) override {
        ChangeFont([&] { font_.setFamily(name); });
    }
    void SetFontSize(double points) override {
        ChangeFont([&] { font_.setPointSizeF(points); });
    }
    void SetFontBold(bool bold) override {
        ChangeFont([&] { font_.setBold(bold); });
    }
    void SetFontItalic(bool italic) override {
        ChangeFont([&] { font_.setItalic(italic); });
    }
    // Read from the pixel size the device gives: Qt shares one font between devices of other
    // resolutions at equal pixel sizes, so the point size it reports may be another device's.
    double FontSize() const override {
        return Resolved().PixelSize / UnitsPerTwip() / TwipsPerPoint;
    }

    double TextWidth(const QString& text) const override {
        return Resolved().Metrics.horizontalAdvance(text) / UnitsPerTwip();
    }
    double TextHeight() const override { return Resolved().LineSpacing / UnitsPerTwip(); }

    void SetCurrentX(double x) override { x_ = x; }
    void SetCurrentY(double y) override { y_ = y; }
    double CurrentX() const override { return x_; }
    double CurrentY() const override { return y_; }

    void Print(const QString& text) override {
        const DeviceFontInfo& info = Resolved();
        const double k = UnitsPerTwip();
        PaintText(info.Font, textColor_, QPointF(x_ * k, y_ * k + info.Ascent), text);
        x_ = 0;
        y_ += info.LineSpacing / k;
    }

    // A width below 1 would be undefined for the pen; it draws the thin line instead.
    void SetDrawWidth(int width) override { drawWidth_ = std::max(1, width); }

    void Line(double x1, double y1, double x2, double y2) override {
        const double k = UnitsPerTwip();
        const QPen pen(Qt::black, drawWidth_ * TwipsPerDrawWidth * k);
        const QLineF line(x1 * k, y1 * k, x2 * k, y2 * k);
        PaintLine(line, pen);
        x_ = x2;
        y_ = y2;
    }

    void Capsule(double x1, double y1, double x2, double y2, double radius, const QColor& line,
                 const QColor& fill) override {
        const double k = UnitsPerTwip();
        // A rounded bar along the x axis, as long as the segment, turned and moved onto it; a
        // segment of no length gives a circle.
        const QLineF segment(x1 * k, y1 * k, x2 * k, y2 * k);
        const double r = radius * k;
        QPainterPath bar;
        bar.addRoundedRect(QRectF(-r, -r, segment.length() + 2 * r, 2 * r), r, r);
        const QPainterPath shape =
            QTransform().translate(segment.x1(), segment.y1()).rotate(-segment.angle()).map(bar);
        PaintShape(shape, QPen(line, drawWidth_ * TwipsPerDrawWidth * k),
                   fill.alpha() == 0 ? QBrush(Qt::NoBrush) : QBrush(fill));
    }

protected:
    PainterSurface(const QFont& font, const QColor& textColor)
        : font_(font), textColor_(textColor) {}

    // The device that fonts are measured on; its resolution sets the units of Paint.
    virtual const QPaintDevice& Device() const = 0;
    // Runs one drawing step on the device, in device units.
    virtual void Paint(const std::function<void(QPainter&)>& step) = 0;
    // Draws a line of text from its baseline, in device units.
    virtual void PaintText(const QFont& font, const QColor& color, QPointF baseline,
                           const QString& text) {
        // The step may be kept and run again later: it holds copies, not references.
        Paint([font, color, baseline, text](QPainter& painter) {
            painter.setFont(font);
            painter.setPen(color);
            painter.drawText(baseline, text);
        });
    }

    // Draws a straight line with `pen`, in device units.
    virtual void PaintLine(const QLineF& line, const QPen& pen) {
        Paint([line, pen](QPainter& painter) {
            painter.setPen(pen);
            painter.drawLine(line);
        });
    }
    // Draws a shape smoothed, outlined with `pen` and filled with `brush`, in device units.
    virtual void PaintShape(const QPainterPath& shape, const QPen& pen, const QBrush& brush) {
        Paint([shape, pen, brush](QPainter& painter) { DrawSmoothed(painter, shape, pen, brush); });
    }
    static void DrawSmoothed(QPainter& painter, const QPainterPath& shape, const QPen& pen,
                             const QBrush& brush) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(pen);
        painter.setBrush(brush);
        painter.drawPath(shape);
        painter.restore();
    }

    double UnitsPerTwip() const { return Device().logicalDpiX() / TwipsPerInch; }

private:
    // The current font as the device gives it, resolved once per change of the font: a grid
    // prints hundreds of letters in one font.
    struct DeviceFontInfo {
        explicit DeviceFontInfo(const QFont& font)
            : Font(font), Metrics(font), Ascent(Metrics.ascent()),
              LineSpacing(Metrics.lineSpacing()), PixelSize(QFontInfo(font).pixelSize()) {
            // A kept step may be painted on another device (the picture box's widget): the
            // size in the device's own units travels with the font.
            Font.setPixelSize(PixelSize);
        }
        QFont Font;
        QFontMetricsF Metrics;
        double Ascent;
        double LineSpacing;
        int PixelSize;
    };

    template <typename Change> void ChangeFont(Change change) {
        change();
        resolved_.reset();
    }
    const DeviceFontInfo& Resolved() const {
        if (!resolved_)
            resolved_.emplace(QFont(font_, &Device()));
        return *resolved_;
    }

    QFont font_;
    mutable std::optional<DeviceFontInfo> resolved_;
    QColor textColor_;
    double x_ = 0;
    double y_ = 0;
    int drawWidth_ = 1;
};
