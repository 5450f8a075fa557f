#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QPointF>
#include <QString>

#include <map>

class QColor;
class QPainter;

// A line of text shaped once and drawn again as often as needed: what QPainter::drawText draws
// at a baseline, pixel for pixel, without shaping the text at every draw.
class ShapedLines {
public:
    // The glyphs of the text in the font, placed from its baseline's start; kept for the next
    // line of the same text in the same font.
    QList<QGlyphRun> Shaped(const QFont& font, const QString& text);

private:
    QFont font_;
    std::map<QString, QList<QGlyphRun>> shaped_;
};

void DrawShaped(QPainter& painter, QPointF baseline, const QList<QGlyphRun>& runs,
                const QColor& color);
