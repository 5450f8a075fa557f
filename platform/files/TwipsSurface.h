#pragma once

#include <QColor>
#include <QString>

// A drawing surface measured in twips (1/1440 inch, 20 to the point), as the puzzle window's
// picture box and the printer both are. Text is placed by its top left corner at the current
// position; every print ends the line (the position moves to the start of the next line).
class TwipsSurface {
public:
    virtual ~TwipsSurface() = default;

    virtual void SetFontName(const QString& name) = 0;
    virtual void SetFontSize(double points) = 0;
    virtual void SetFontBold(bool bold) = 0;
    virtual void SetFontItalic(bool italic) = 0;
    // The size the device gives the current font, read back in points.
    virtual double FontSize() const = 0;

    // Width and height of the drawable (printable) area.
    virtual double ScaleWidth() const = 0;
    virtual double ScaleHeight() const = 0;
    // Printed width of a string in the current font.
    virtual double TextWidth(const QString& text) const = 0;
    // Height of a line of text in the current font: what a print moves down by.
    virtual double TextHeight() const = 0;

    virtual void SetCurrentX(double x) = 0;
    virtual void SetCurrentY(double y) = 0;
    virtual double CurrentX() const = 0;
    virtual double CurrentY() const = 0;
    virtual void Print(const QString& text) = 0;

    // One unit of the draw width is one 96-dpi pixel, on screen and on paper alike.
    static constexpr double TwipsPerDrawWidth = 15;
    // Line width in units of TwipsPerDrawWidth; 1 is a thin line.
    virtual void SetDrawWidth(int width) = 0;
    // A straight black line between two points; the current position becomes its end.
    virtual void Line(double x1, double y1, double x2, double y2) = 0;
    // A capsule round the segment between two points: every point within `radius` of it,
    // outlined in `line` at the draw width and filled with `fill` (transparent for none). The
    // current position stays.
    virtual void Capsule(double x1, double y1, double x2, double y2, double radius,
                         const QColor& line, const QColor& fill) = 0;

    // Ends the document: the page goes out. False when the device failed.
    virtual bool EndDoc() = 0;
};
