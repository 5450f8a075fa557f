#include "platform/files/GlyphRuns.h"

#include <QColor>
#include <QPainter>
#include <QTextLayout>

QList<QGlyphRun> ShapedLines::Shaped(const QFont& font, const QString& text) {
    if (!(font == font_)) {
        font_ = font;
        shaped_.clear();
    }
    const auto kept = shaped_.find(text);
    if (kept != shaped_.end())
        return kept->second;
    QTextLayout layout(text, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    QList<QGlyphRun> runs = layout.glyphRuns();
    // The layout puts its baseline at the line's ascent; the runs go from the baseline itself,
    // so that a draw adds nothing to the point that drawText would be given.
    for (QGlyphRun& run : runs) {
        QList<QPointF> positions = run.positions();
        for (QPointF& position : positions)
            position.ry() -= line.ascent();
        run.setPositions(positions);
    }
    shaped_.emplace(text, runs);
    return runs;
}

void DrawShaped(QPainter& painter, QPointF baseline, const QList<QGlyphRun>& runs,
                const QColor& color) {
    painter.setPen(color);
    for (const QGlyphRun& run : runs)
        painter.drawGlyphRun(baseline, run);
}
