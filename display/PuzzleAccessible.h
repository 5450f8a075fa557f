#pragma once

#include "engine/PuzzleGrid.h"
#include "engine/WordSpans.h"

#include <QString>
#include <QWidget>

#include <optional>

class QAccessibleInterface;

// Holds the word labels, so a screen reader meets them as one list. It covers the window from
// the first label on, and shows nothing of its own.
class WordColumns final : public QWidget {
public:
    using QWidget::QWidget;
};

// What a screen reader meets in the puzzle window: the window as a frame, and the word columns
// as a list of the words shown.
QAccessibleInterface* PuzzleWindowInterface(const QString& className, QObject* object);

// The grid is a drawing: a screen reader is told its letters in words, by its name (with the
// keyboard's cell, when there is one) and by its description.
QString GridName(PuzzleGrid grid, std::optional<GridCell> cursor);
QString GridRows(PuzzleGrid grid);
