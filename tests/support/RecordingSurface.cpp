#include "RecordingSurface.h"

#include <algorithm>
#include <iterator>
#include <utility>

RecordingSurface::RecordingSurface(RecordedFont font)
    : font_(std::move(font)),
      textWidth_([](const QString& text, const RecordedFont&) { return 100.0 * text.size(); }),
      fontSize_([](const RecordedFont& asked) { return asked.size; }) {}

std::vector<RecordedOperation> RecordingSurface::OperationsOf(RecordedOperation::Kind kind) const {
    std::vector<RecordedOperation> found;
    std::copy_if(operations_.begin(), operations_.end(), std::back_inserter(found),
                 [kind](const RecordedOperation& operation) { return operation.kind == kind; });
    return found;
}

void RecordingSurface::SetFontName(const QString& name) {
    font_.name = name;
    Record(RecordedOperation::Kind::FontName);
}

void RecordingSurface::SetFontSize(double points) {
    font_.size = points;
    Record(RecordedOperation::Kind::FontSize);
}

void RecordingSurface::SetFontBold(bool bold) {
    font_.bold = bold;
    Record(RecordedOperation::Kind::FontBold);
}

void RecordingSurface::SetFontItalic(bool italic) {
    font_.italic = italic;
    Record(RecordedOperation::Kind::FontItalic);
}

void RecordingSurface::Print(const QString& text) {
    Record(RecordedOperation::Kind::Print, text, QPointF(x_, y_));
    x_ = 0;
    y_ += TextHeight();
}

void RecordingSurface::SetDrawWidth(int width) {
    drawWidth_ = width;
    Record(RecordedOperation::Kind::DrawWidth);
}

void RecordingSurface::Line(double x1, double y1, double x2, double y2) {
    Record(RecordedOperation::Kind::Line, {}, QPointF(x1, y1), QPointF(x2, y2));
    x_ = x2;
    y_ = y2;
}

void RecordingSurface::Capsule(double x1, double y1, double x2, double y2, double radius,
                               const QColor& line, const QColor& fill) {
    Record(RecordedOperation::Kind::Capsule, {}, QPointF(x1, y1), QPointF(x2, y2));
    operations_.back().radius = radius;
    operations_.back().line = line;
    operations_.back().fill = fill;
}

bool RecordingSurface::EndDoc() {
    Record(RecordedOperation::Kind::EndDoc);
    return true;
}

void RecordingSurface::Record(RecordedOperation::Kind kind, const QString& text, QPointF from,
                              QPointF to) {
    operations_.push_back({kind, font_, text, from, to, drawWidth_});
}
